/*
 * Formats one holding process for the log, picking the pattern with the user or without.
 */
#include "ArchiwumPak/ZajetyPlik.h"

#include "ArchiwumPak/TekstyPak.h"
#include "JXFunkcje/Format.h"

String OpisTrzymajacego(const TProcesTrzymajacy& p_Proces, bool p_English) {
    const unsigned pid = p_Proces.Pid;
    // An unknown program shows as "?" rather than as an empty slot.
    const String program = p_Proces.Program.empty() ? String(u"?") : p_Proces.Program;
    if (p_Proces.Uzytkownik.empty())
        return Format(txtTrzymajacyBezUzytkownika.Daj(p_English), {program, pid});
    return Format(txtTrzymajacy.Daj(p_English), {program, pid, p_Proces.Uzytkownik});
}
