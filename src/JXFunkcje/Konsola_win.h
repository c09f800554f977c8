#pragma once
// Text of console programs: UTF-8 bytes on the standard output or error, as they stand, so a
// program reading the pipe gets the same bytes on any code page.
#include "JXFunkcje/Tekst.h"

// A real console shows and types UTF-8 only when told so; pipes and files take the bytes as they
// are. WypiszNaKonsole tells it before its first write.
void UstawKonsoleUTF8();
void WypiszNaKonsole(const String& tekst, bool naBledy = false);
