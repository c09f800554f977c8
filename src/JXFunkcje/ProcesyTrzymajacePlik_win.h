#pragma once
// Who holds a file open. The system's Restart Manager answers where it works; where it names no
// one (older systems, or one whose Restart Manager lists nothing, as Wine's) the system's list of
// every open handle is searched for handles of the same file.
#include <windows.h>

#include <vector>

#include "JXFunkcje/ProcesTrzymajacy.h"

// Whether a failed move of a file may be another process holding it open.
bool CzyBladZajetegoPliku(DWORD p_Kod);

// The processes holding the file, each once, this process left out; empty when none is found.
std::vector<TProcesTrzymajacy> ProcesyTrzymajacePlik(const String& p_Plik);

// The two ways, each alone: the ids of the processes.
std::vector<DWORD> PidyZMenedzeraRestartu(const String& p_Plik);
std::vector<DWORD> PidyZUchwytowSystemu(const String& p_Plik);
