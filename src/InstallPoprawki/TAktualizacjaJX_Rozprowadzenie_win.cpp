// Carrying out the plan: packages unpacked, files copied, COM components registered; every step
// reports through kronika and bledy in the interface language.
#include <windows.h>

#include "InstallPoprawki/Rozpakowanie_win.h"
#include "InstallPoprawki/TAktualizacjaJX.h"
#include "InstallPoprawki/Teksty.h"
#include "JXFunkcje/Format.h"
#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/Procesy_win.h"
#include "JXFunkcje/PrzegladFolderu_win.h"
#include "JXFunkcje/WinTekst_win.h"

namespace {

// The last-write DOS stamp in local time, -1 for a missing file (or a folder).
int32_t WiekPliku(const String& plik) {
    // The path is used as a search pattern and only its first match is read. A stamp that cannot
    // be converted also gives -1.
    TPrzegladFolderu przeglad(plik);
    auto w = przeglad.begin();
    uint32_t stempel = 0;
    if (w == przeglad.end() || w->CzyFolder() || !StempelDosCzasuPliku(w->OstatniZapis, stempel))
        return -1;
    return static_cast<int32_t>(stempel);
}

} // namespace

// Walks the plan in order. A failing copy or registration only adds to bledy, and the walk goes
// on.
bool TAktualizacjaJX::RozprowadzPoprawki() {
    TListaWPisowKonfCFG* plan = GetListaWPisowKonfCFG(AktualPlikiCFG);
    const int ile = plan->IleLiniaKonfiga();
    try {
        for (int i = 0; i < ile; ++i) {
            TLiniaKonfig* linia = plan->GetLiniaKonfiga(i);
            const String folder = linia->GetTekstPola(TLiniaKonfig::FolderDocelowy);
            const String plik = linia->GetTekstPola(TLiniaKonfig::PlikZrodlowy);
            const String operacja = linia->GetTekstPola(TLiniaKonfig::JakaOperacja);
            // The target folder is created before every entry, registrations included.
            UtworzFolderZRodzicamiWymagajacNazwy(folder);
            // A source whose name holds ".PAK" anywhere, in any case, is unpacked whatever its
            // operation letter.
            if (UpperCase(plik).find(u".PAK") != String::npos) {
                DekopresujPlik(FolderSpakowanychPlikow + plik, folder);
                continue;
            }
            // An empty operation becomes '\0', and unknown letters do nothing.
            switch (operacja.empty() ? u'\0' : operacja[0]) {
            case u'T': case u't': KopiujPlik(FolderSpakowanychPlikow + plik, folder); break;
            case u'N': case u'n': KopiujNowszyPlik(FolderSpakowanychPlikow + plik, folder); break;
            case u'R': case u'r': RejestrujBiblioteke(folder + plik); break;
            case u'C': case u'c': RejestrujSerwerCom(folder + plik); break;
            default: break;
            }
        }
    } catch (const std::exception& e) {
        // Only an exception that escapes a step ends the walk, and that is the only case that
        // returns false.
        bledy->Add(KomunikatWyjatku(e));
        return false;
    }
    return true;
}

bool TAktualizacjaJX::DekopresujPlik(const String& P_Spakowany, const String& p_FolderDocelowy) {
    String log;
    bool wynik = RozpakujPak(P_Spakowany, p_FolderDocelowy, log, CzyEnglish());
    (wynik ? kronika : bledy)->DopiszTekst(log);
    return wynik;
}

void TAktualizacjaJX::Kopiuj(const String& zrodlo, const String& cel, const String& liniaSukcesu,
                             const String& poczatekBledu) {
    // FALSE lets CopyFileW overwrite an existing target.
    if (CopyFileW(W(zrodlo), W(cel), FALSE))
        kronika->Add(liniaSukcesu);
    else
        bledy->Add(poczatekBledu + OpisBleduSystemu(GetLastError()));
}

void TAktualizacjaJX::KopiujPlik(const String& zrodlo, const String& folder) {
    const String nazwa = NazwaPlikuZeSciezki(zrodlo);
    const bool english = CzyEnglish();
    Kopiuj(zrodlo, folder + nazwa, Format(txtPrzekopiowano.Daj(english), {nazwa, folder}),
           Format(txtBladKopiowania.Daj(english), {nazwa, folder}) + CR +
               txtBladSpacja.Daj(english));
}

void TAktualizacjaJX::KopiujNowszyPlik(const String& zrodlo, const String& folder) {
    const String cel = folder + NazwaPlikuZeSciezki(zrodlo);
    // Setting the attributes to archive alone clears read-only, hidden and system. CopyFileW
    // refuses to overwrite read-only or hidden targets.
    SetFileAttributesW(W(cel), FILE_ATTRIBUTE_ARCHIVE);
    // A missing target (-1) loses to any existing source, so the file is copied. Equal stamps keep
    // the target.
    if (WiekPliku(cel) >= WiekPliku(zrodlo))
        return;
    const bool english = CzyEnglish();
    Kopiuj(zrodlo, cel, Format(txtPrzekopiowano.Daj(english), {zrodlo, folder}),
           Format(txtNieudaneKopiowanie.Daj(english), {zrodlo, folder}) + CR +
               txtBladDwukropek.Daj(english));
}

void TAktualizacjaJX::Rejestruj(const String& program, const String& parametry, const String& plik) {
    try {
        // A missing file ends the step silently, with no line in either log.
        if (!CzyPlikIstnieje(plik))
            return;
        String wynik;
        const bool english = CzyEnglish();
        // The process must both start and leave "0" in wynik. Anything else is logged as an error
        // together with that output.
        if (!UruchomProces(program, parametry, wynik, 3, SW_SHOW) || wynik != u"0")
            bledy->Add(txtBledyRejestracji.Daj(english) + plik + u": " + wynik);
        else
            kronika->Add(txtRejestracjaPomyslna.Daj(english) + plik);
    } catch (...) {
        // A failed registration step ends without a line; the walk goes on.
    }
}

void TAktualizacjaJX::RejestrujBiblioteke(const String& plik) {
    // /s keeps RegSvr32 from showing its own dialogs.
    Rejestruj(FolderWindows() + u"System32\\RegSvr32.exe", u"\"" + plik + u"\" /s", plik);
}

// A COM server registers itself: the file is run with /regserver.
void TAktualizacjaJX::RejestrujSerwerCom(const String& plik) {
    Rejestruj(plik, u"  /regserver ", plik);
}
