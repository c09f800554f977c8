/*
 * Writes folders chosen by the user into the in-memory update records, and searches the chosen
 * user's records for PF32. The folder change fills both folder fields of each ProgramyJX record.
 * The PF32 search runs from the end of the AktualUzytk list.
 */
#include "InstallPoprawki/Silnik/ZmianaFolderow_win.h"

void ZmienFolderyProgramow(TAktualizacjaJX& p_Aktualizacja, const String& p_FolderProgramu,
                           const String& p_FolderDanych) {
    for (TDaneRejJX* r : *p_Aktualizacja.GetListaDanychRej(TAktualizacjaJX::ProgramyJX)) {
        r->SetTekstPola(TDaneRejJX::KatalogProgramu, p_FolderProgramu);
        r->SetTekstPola(TDaneRejJX::KatalogDanych, p_FolderDanych);
    }
}

bool CzyJestRekordPF32(TAktualizacjaJX& p_Aktualizacja) {
    int gdzie = 0;
    return p_Aktualizacja.GetListaDanychRej(TAktualizacjaJX::AktualUzytk)
        ->JestObiekt({TDaneRejJX::ProgramJX}, {u"PF32"}, gdzie, rlRozmLiterNiewazny, rwOdKonca,
                     INT_MAX);
}
