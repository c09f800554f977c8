#pragma once
// Text of console programs: UTF-8 bytes on the standard output or error, as they stand, so a
// program reading the pipe gets the same bytes on any code page.
#include "JXFunkcje/Tekst.h"

void WypiszNaKonsole(const String& tekst, bool naBledy = false);
