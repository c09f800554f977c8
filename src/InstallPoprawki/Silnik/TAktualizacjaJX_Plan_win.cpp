// The plan for the chosen user: configuration entries with their target folders resolved.
#include "InstallPoprawki/Silnik/TAktualizacjaJX.h"

namespace {

// A backslash appended unless the folder ends in one already (a slash does not count).
String ZUkosnikiem(const String& folder) {
    // A folder of "C:\JX" becomes "C:\JX\" and one of "C:\JX\" stays as it is, while an empty name
    // gives "\".
    return !folder.empty() && folder.back() == u'\\' ? folder : folder + u"\\";
}

} // namespace

// Returns true when some configuration line names a program of the current user. p_BrakProgramowJX
// is set when that user had no entries and a fallback was made.
bool TAktualizacjaJX::ZNormalizujPlikCFG(bool& p_BrakProgramowJX) {
    bool wynik = false;
    p_BrakProgramowJX = false;
    TListaDanychRej* programy = GetListaDanychRej(ProgramyJX);
    TListaDanychRej* aktualne = GetListaDanychRej(AktualUzytk);
    // With no entries for the user, one is built from UserWindows, NazwaProgram and the emergency
    // folders, and ProgramyJX is copied into AktualUzytk, so that lines can still match.
    if (aktualne->ListaPusta()) {
        p_BrakProgramowJX = true;
        TworzFolderyStandardowe();
        TDaneRejJX* r = programy->DodajWpisRejestru();
        r->SetTekstPola(TDaneRejJX::UzytkWindows, UserWindows);
        r->SetTekstPola(TDaneRejJX::ProgramJX, NazwaProgram);
        r->SetTekstPola(TDaneRejJX::KatalogProgramu, AwaryjnyFolderProgramu);
        r->SetTekstPola(TDaneRejJX::KatalogDanych, AwaryjnyFolderDanych);
        aktualne->KopiujDane(programy, nullptr);
    }
    TListaWPisowKonfCFG* plan = GetListaWPisowKonfCFG(AktualPlikiCFG);
    plan->ZerujDane();
    for (TLiniaKonfig* linia : *GetListaWPisowKonfCFG(PlikCFG)) {
        int gdzie = 0;
        // A line whose NazwaProgramRejestru matches no ProgramJX of the user, case ignored, stays
        // out of the plan.
        if (!aktualne->JestObiekt({TDaneRejJX::ProgramJX}, {linia->GetTekstPola(TLiniaKonfig::NazwaProgramRejestru)},
                                  gdzie, rlRozmLiterNiewazny, rwOdKonca, INT_MAX))
            continue;
        TDaneRejJX* r = aktualne->GetWpisRejestru(gdzie);
        auto* kopia = static_cast<TLiniaKonfig*>(plan->DopiszObiekt(linia));
        const String klucz = kopia->GetTekstPola(TLiniaKonfig::KluczDoFolderuDocel);
        const String podfolder = kopia->GetTekstPola(TLiniaKonfig::PodfolderDocelowy);
        // Example: KatalogProgramu "C:\JX" with podfolder "Bin" gives "C:\JX\Bin\". Other keys
        // keep the copied FolderDocelowy.
        if (klucz == u"Katalog programu")
            kopia->SetTekstPola(TLiniaKonfig::FolderDocelowy,
                                ZUkosnikiem(ZUkosnikiem(r->GetTekstPola(TDaneRejJX::KatalogProgramu)) + podfolder));
        else if (klucz == u"Katalog danych")
            kopia->SetTekstPola(TLiniaKonfig::FolderDocelowy,
                                ZUkosnikiem(ZUkosnikiem(r->GetTekstPola(TDaneRejJX::KatalogDanych)) + podfolder));
        wynik = true;
    }
    // Entries with the same source file and target folder, case ignored, remain once.
    plan->UsunDuplikatyObiektow({TLiniaKonfig::PlikZrodlowy, TLiniaKonfig::FolderDocelowy}, true, false,
                                rlRozmLiterNiewazny);
    return wynik;
}
