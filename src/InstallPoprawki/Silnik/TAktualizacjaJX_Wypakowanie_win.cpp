// Start-up: the payload split into the working folder beside the installer, the configuration
// read from it, and the emergency folders of a user without the maker's programs.
#include "InstallPoprawki/Silnik/TAktualizacjaJX.h"

#include <windows.h>

#include "InstallPoprawki/Podzial/OperacjePakRozpak.h"
#include "InstallPoprawki/Podzial/OperacjePakRozpak_win.h"
#include "JXFunkcje/FolderAdministratorow_win.h"
#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/TekstyPomocnicze.h"
#include "JXFunkcje/WartosciStartowe_win.h"
#include "JXFunkcje/WinTekst_win.h"

bool TAktualizacjaJX::WypakujPoprawki() {
    if (PoprawkiBylyWypakowane)
        return true;
    FolderSpakowanychPlikow = DajKatalogExe() + NazwaFolderuRoboczego;
    if (TrybAdmin) {
        // An elevated run copies and registers what lies in the working folder, often beside the
        // installer in a folder any user may write to: a leftover of that name is not reused
        // but replaced by a folder open to administrators and SYSTEM only, so that no ordinary
        // user's process can swap a file between the split and its use.
        UsunDrzewoFolderu(FolderSpakowanychPlikow);
        if (UtworzFolderAdministratorow(FolderSpakowanychPlikow) != 0) {
            bledy->Add(TekstBleduRozdzielenia(TekstBleduFolderu(FolderSpakowanychPlikow, CzyEnglish()),
                                              CzyEnglish()));
            return false;
        }
    } else {
        UsunPlikiWgMaski(FolderSpakowanychPlikow, u"*.*", false);
        UtworzFolderZRodzicami(FolderSpakowanychPlikow);
    }
    String blad;
    if (!RozdzielPoprawke(FolderSpakowanychPlikow, NazwaProgram, WersjaProg, CzyEnglish(), blad)) {
        bledy->Add(blad);
        return false;
    }
    TListaWPisowKonfCFG* cfg = GetListaWPisowKonfCFG(PlikCFG);
    cfg->ZerujDane();
    if (!cfg->WczytajPlikCg(FolderSpakowanychPlikow, blad)) {
        bledy->Add(blad);
        return false;
    }
    PoprawkiBylyWypakowane = true;
    ListaProgramowPoprawki->Clear();
    for (TLiniaKonfig* linia : *cfg)
        ListaProgramowPoprawki->Add(linia->GetTekstPola(TLiniaKonfig::NazwaProgramRejestru));
    return true;
}

namespace {

// "JX" and every digit of today's date in the user's short date format.
String ZnacznikDaty() {
    wchar_t bufor[100];
    int dl = GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, bufor, 100);
    return u"JX" + ZostawCyfry(dl > 0 ? ZW(bufor, dl - 1) : String());
}

} // namespace

void TAktualizacjaJX::TworzFolderyStandardowe() {
    AwaryjnyFolderProgramu = DajKatalogExe() + NazwaFolderuRoboczego + ZnacznikDaty() + u"Prg\\";
    UtworzFolderZRodzicami(AwaryjnyFolderProgramu);
    UsunPlikiWgMaski(AwaryjnyFolderProgramu, u"*.*", false);
    AwaryjnyFolderDanych = DajKatalogExe() + NazwaFolderuRoboczego + ZnacznikDaty() + u"Dane\\";
    UtworzFolderZRodzicami(AwaryjnyFolderDanych);
    UsunPlikiWgMaski(AwaryjnyFolderDanych, u"*.*", false);
}
