#pragma once
// The installer run from the command line, for administrators: the start-up, the plan for one
// user and the distribution as the window does them, without any window or message box; the log
// to a file or to standard output; the outcome as the exit code.
#include <optional>
#include <vector>

#include "JXFunkcje/Tekst.h"

enum TKodWyjscia {
    kwSukces = 0,
    kwBledy = 1,        // the error list is not empty
    kwBladStartu = 2,   // damaged payload, unreadable konfig.cfg
    kwUzytkownik = 3,   // no such user, or none of the programs the patch concerns
    kwLiniaPolecen = 4, // a wrong command line
    kwNicDoPrzywrocenia = 5, // /RESTORE found no run to undo
    kwRestart = 3010,   // successful, and files wait for the next restart (as the system's installer)
};

struct TOpcjeBezObslugi {
    bool Cicho = false; // /S
    bool Pomoc = false; // /?
    std::optional<String> Uzytkownik;
    String PlikLogu;
    std::optional<bool> English;
    std::optional<String> FolderProgramu;
    std::optional<String> FolderDanych;
    bool ZastapPoRestarcie = false; // /RESTARTREPLACE
    bool Przywroc = false;          // /RESTORE
};

// Whether the command line is meant for the run without a window: it names one of its switches.
// Any other command line leaves the installer to its window; "/RESTORE" alone opens the window
// in restore mode.
bool CzyLiniaBezObslugi(const std::vector<String>& p_Argumenty);
bool CzyOknoPrzywracania(const std::vector<String>& p_Argumenty);

// False for a wrong command line, p_Blad then naming the argument at fault.
bool CzytajLiniePolecen(const std::vector<String>& p_Argumenty, TOpcjeBezObslugi& p_Opcje,
                        String& p_Blad);

// The whole run from the arguments (without the program's own name); the exit code.
int UruchomBezObslugi(const std::vector<String>& p_Argumenty);
