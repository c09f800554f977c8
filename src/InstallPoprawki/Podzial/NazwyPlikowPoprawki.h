#pragma once
// What the patch builder checks before it makes a payload: texts that must fit their fields
// and the file names of the patch folder. Each answers the reason for refusing, or empty text.
#include <vector>

#include "JXFunkcje/Tekst.h"

// co names the text in the message ("The program code").
String BladDlugosciUTF8(const String& co, const String& tekst, size_t najwyzejBajtow);

// Every name must fit the table, be a plain file name the installer will write, differ from the
// others and from the payload's own resources in more than letter case (resource names ignore
// it), and one must be konfig.cfg. Every fault found, in the order of the names.
std::vector<String> BledyNazwPlikowPoprawki(const std::vector<String>& nazwy, bool english);
// The first of them in English, or empty text.
String BladNazwPlikowPoprawki(const std::vector<String>& nazwy);
