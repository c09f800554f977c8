#pragma once
// Entries of a file's version information.
#include "JXFunkcje/Tekst.h"

// The text of an entry path such as "\StringFileInfo\%LANGID%\ProductName" (%LANGID% becomes
// the file's first translation); empty when the file (empty: the running module) has no version
// information or not that entry.
String DajInfoWersji(const String& wpis, const String& plik);

// The path of the running module.
String SciezkaModulu();
