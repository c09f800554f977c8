// Stands in for the installer's window in tests: drives the update engine over the payload in
// its own resources the way the window does, without a window.
//   SilnikPoprawki [EN|PL] [USER]
// Without USER the window's preselection picks one. Prints UTF-8 lines ended by LF:
// "ADMIN: " (the run is elevated), "WYPAKOWANO: ", "PROGRAM: ", "WERSJA: ",
// "PROGRAMY_POPRAWKI: " (joined by |), "DRUGI_RAZ: " (a second split after a good one),
// "UZYTKOWNICY: " (joined by |), "UZYTKOWNIK: ", "PROGRAMY: " (joined by |), "BRAK: ", one
// "PLAN: source -> folder" per entry, "ROZPROWADZ: ", then one "K: " line per log item and one
// "B: " line per error item (carriage returns inside an item kept); "WYJATEK: " with the
// message of an error that reached it. Exit 0 when the error list is empty, 1 otherwise, 3
// after an error.
#include <windows.h>

#include "InstallPoprawki/Silnik/TAktualizacjaJX.h"
#include "JXFunkcje/Konsola_win.h"
#include "JXFunkcje/WinTekst_win.h"

namespace {

String Zmienna(const Char* nazwa) {
    wchar_t bufor[32768];
    DWORD dl = GetEnvironmentVariableW(W(nazwa), bufor, 32768);
    return dl > 0 && dl < 32768 ? ZW(bufor, dl) : String();
}

String Polacz(const TStringList& l) {
    String w;
    for (int i = 0; i < l.Count(); ++i)
        w += (i ? u"|" : u"") + l[i];
    return w;
}

void Wypisz(const String& klucz, const String& tekst) { WypiszNaKonsole(klucz + u": " + tekst + u"\n"); }

void WypiszListy(TAktualizacjaJX& a) {
    for (int i = 0; i < a.kronika->Count(); ++i)
        Wypisz(u"K", (*a.kronika)[i]);
    for (int i = 0; i < a.bledy->Count(); ++i)
        Wypisz(u"B", (*a.bledy)[i]);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    const bool english = argc < 2 || ZW(argv[1]) != u"PL";
    TAktualizacjaJX a;
    try {
        a.SetLogicznePola(TAktualizacjaJX::EnglishVersion, english);
        String pf32 = Zmienna(u"ProgramFiles(x86)");
        a.SetTekstPola(TAktualizacjaJX::PF32, pf32.empty() ? Zmienna(u"ProgramFiles") : pf32);
        Wypisz(u"ADMIN", a.TrybAdmin ? u"true" : u"false");
        const bool wypakowano = a.WypakujPoprawki();
        Wypisz(u"WYPAKOWANO", wypakowano ? u"true" : u"false");
        Wypisz(u"PROGRAM", a.NazwaProgram);
        Wypisz(u"WERSJA", a.WersjaProg);
        Wypisz(u"PROGRAMY_POPRAWKI", Polacz(*a.ListaProgramowPoprawki));
        if (!wypakowano) {
            WypiszListy(a);
            return 1;
        }
        Wypisz(u"DRUGI_RAZ", a.WypakujPoprawki() ? u"true" : u"false");
        a.WczytajDaneZRejestruJX();
        a.ZModListeUzytkWindows();
        Wypisz(u"UZYTKOWNICY", Polacz(*a.ListaUzytWindows));
        String uzytkownik = (*a.ListaUzytWindows)[0];
        for (int i = 0; a.ListaUzytWindows->Count() > 1 && i < a.ListaUzytWindows->Count(); ++i)
            if ((*a.ListaUzytWindows)[i] != a.UserWindows) {
                uzytkownik = (*a.ListaUzytWindows)[i];
                break;
            }
        if (argc >= 3)
            uzytkownik = ZW(argv[2]);
        Wypisz(u"UZYTKOWNIK", uzytkownik);
        a.ZModProgForUser(uzytkownik);
        bool brak = false;
        a.ZNormalizujPlikCFG(brak);
        String programy;
        for (TDaneRejJX* r : *a.GetListaDanychRej(TAktualizacjaJX::AktualUzytk))
            programy += (programy.empty() ? u"" : u"|") + r->GetTekstPola(TDaneRejJX::ProgramJX);
        Wypisz(u"PROGRAMY", programy);
        Wypisz(u"BRAK", brak ? u"true" : u"false");
        for (TLiniaKonfig* l : *a.GetListaWPisowKonfCFG(TAktualizacjaJX::AktualPlikiCFG))
            Wypisz(u"PLAN", l->GetTekstPola(TLiniaKonfig::PlikZrodlowy) + u" -> " +
                                l->GetTekstPola(TLiniaKonfig::FolderDocelowy));
        Wypisz(u"ROZPROWADZ", a.RozprowadzPoprawki() ? u"true" : u"false");
        WypiszListy(a);
        return a.bledy->Count() == 0 ? 0 : 1;
    } catch (const Exception& e) {
        WypiszListy(a);
        Wypisz(u"WYJATEK", e.Message());
        return 3;
    }
}
