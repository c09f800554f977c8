#pragma once
// A process that holds a file open, as the log and the question about a file in use name it.
#include <cstdint>

#include "JXFunkcje/Tekst.h"

struct TProcesTrzymajacy {
    uint32_t Pid = 0;
    String Program;    // the file name of its program
    String Uzytkownik; // the Windows user running it; empty when it cannot be had
};
