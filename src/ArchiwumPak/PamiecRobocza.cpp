#include "ArchiwumPak/PamiecRobocza.h"

#ifndef _WIN32
// PamiecRobocza_win.cpp holds the Windows form; elsewhere the pages come on first touch.
void ZaladujStrony(void*, size_t) {}
#endif
