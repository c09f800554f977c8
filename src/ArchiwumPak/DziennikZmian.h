#pragma once
// What an unpack changes in its target folder, told to whoever keeps an account of it: each
// file before it changes (so that a run cut short still names it) and how its change ended. The
// archive layer only tells; what is kept, and where, is the caller's.
#include "JXFunkcje/Tekst.h"

enum class TWynikZmiany {
    wzZmieniony,   // the new file took the name (an installed file, if any, is in StareWersje)
    wzBezZmian,    // the change failed and the folder is as it was
    wzBezPliku,    // the installed file is in StareWersje, the new one did not take its place
    wzPoRestarcie, // both moves wait for the next restart of the system
};

class IDziennikZmian {
public:
    virtual ~IDziennikZmian() = default;
    // p_Folder ends with a separator; p_Nazwa is the file's name within it. p_Zastepuje: an
    // installed file of that name moves into StareWersje first. p_Nowy: the file that is to take
    // the name, as it stands now. Called before anything of the file moves.
    virtual void PrzedZmiana(const String& p_Folder, const String& p_Nazwa, bool p_Zastepuje,
                             const String& p_Nowy) = 0;
    virtual void PoZmianie(const String& p_Folder, const String& p_Nazwa, TWynikZmiany p_Wynik) = 0;
};
