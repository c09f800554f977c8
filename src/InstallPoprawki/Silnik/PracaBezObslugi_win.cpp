#include "InstallPoprawki/Silnik/PracaBezObslugi_win.h"

#include <windows.h>

#include <cstdio>

#include "InstallPoprawki/Silnik/PoUdanejAktualizacji_win.h"
#include "InstallPoprawki/Silnik/Przywracanie_win.h"
#include "InstallPoprawki/Silnik/TAktualizacjaJX.h"
#include "InstallPoprawki/Silnik/Teksty.h"
#include "InstallPoprawki/Silnik/ZmianaFolderow_win.h"
#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/TStringList.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// A switch and its value: "/USER=Anna" gives "/USER" and "Anna"; without "=" the value is none.
struct TPrzelacznik {
    String Nazwa;
    std::optional<String> Wartosc;
};

TPrzelacznik Rozloz(const String& argument) {
    const size_t rowne = argument.find(u'=');
    if (rowne == String::npos)
        return {argument, std::nullopt};
    return {argument.substr(0, rowne), argument.substr(rowne + 1)};
}

const Char* const Przelaczniki[] = {u"/S",          u"/?",         u"/USER",
                                    u"/LOG",        u"/LANG",      u"/HELP",
                                    u"/PROGRAMFOLDER", u"/DATAFOLDER", u"/RESTARTREPLACE",
                                    u"/RESTORE"};

// Nobody to ask: a held file is replaced at the next restart when the switch says so (and the
// rights allow), otherwise the unpack fails as ever.
class TZajetePlikiBezObslugi : public IZajetyPlik {
public:
    explicit TZajetePlikiBezObslugi(bool p_ZastapPoRestarcie) : FZastap(p_ZastapPoRestarcie) {}
    TDecyzjaZajetego Zdecyduj(const String&, const std::vector<TProcesTrzymajacy>&,
                              bool p_PoRestarcie) override {
        return FZastap && p_PoRestarcie ? TDecyzjaZajetego::dzPoRestarcie
                                        : TDecyzjaZajetego::dzAnuluj;
    }
    void Zaplanowany(const String&) override {}

private:
    const bool FZastap;
};

String NazwaProgramu() {
    wchar_t bufor[MAX_PATH];
    const DWORD dl = GetModuleFileNameW(nullptr, bufor, MAX_PATH);
    return NazwaPlikuZeSciezki(ZW(bufor, dl));
}

// The lines of the run, written out in one piece at its end.
class TDziennik {
public:
    void Dodaj(const String& tekst) {
        // A line may hold carriage returns (the copy errors do): each part is a line.
        for (const String& czesc : PodzielNaLinie(tekst.empty() ? String(u"\r") : tekst))
            FLinie.push_back(czesc);
    }
    void Dodaj(const TStringList& lista) {
        for (int i = 0; i < lista.Count(); ++i)
            Dodaj(lista[i]);
    }
    // To the file (UTF-8 with its mark when the file is new, appended), or without a file to
    // standard output when there is one.
    void Zapisz(const String& plik, const String& naglowek) const {
        String tekst;
        if (!plik.empty())
            tekst += naglowek + u"\r\n";
        for (const String& l : FLinie)
            tekst += l + u"\r\n";
        if (plik.empty()) {
            NaWyjscie(tekst);
            return;
        }
        HANDLE h = CreateFileW(W(plik), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            // Nowhere else to say it: the log goes where it would go without the switch.
            NaWyjscie(tekst);
            return;
        }
        LARGE_INTEGER rozmiar = {};
        std::string dane =
            GetFileSizeEx(h, &rozmiar) && rozmiar.QuadPart == 0 ? "\xEF\xBB\xBF" : "";
        dane += TekstNaUTF8(tekst);
        DWORD zapisane = 0;
        WriteFile(h, dane.data(), static_cast<DWORD>(dane.size()), &zapisane, nullptr);
        CloseHandle(h);
    }

private:
    // A console gets the text as it is; a pipe or a file gets UTF-8. A program of the window
    // subsystem started from a console has no handle of its own: it borrows its parent's console.
    static void NaWyjscie(const String& tekst) {
        HANDLE h = GetStdHandle(STD_OUTPUT_HANDLE);
        if ((h == nullptr || h == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS))
            h = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
        if (h == nullptr || h == INVALID_HANDLE_VALUE)
            return;
        DWORD tryb = 0, zapisane = 0;
        if (GetConsoleMode(h, &tryb)) {
            WriteConsoleW(h, W(tekst), static_cast<DWORD>(tekst.size()), &zapisane, nullptr);
        } else {
            const std::string dane = TekstNaUTF8(tekst);
            WriteFile(h, dane.data(), static_cast<DWORD>(dane.size()), &zapisane, nullptr);
        }
    }

    std::vector<String> FLinie;
};

String Naglowek(const TAktualizacjaJX& a, const String& uzytkownik, bool english) {
    SYSTEMTIME t;
    GetLocalTime(&t);
    char czas[32];
    std::snprintf(czas, sizeof czas, "%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay,
                  t.wHour, t.wMinute, t.wSecond);
    return UTF8NaTekst(czas) + u"  " + NazwaProgramu() + u"  " + a.NazwaProgram + u" " +
           a.WersjaProg + u"  " + txtUzytkownik.Daj(english) + uzytkownik;
}

// The user of the plan: the name as the list of users has it, or none.
std::optional<String> ZnajdzUzytkownika(const TStringList& lista, const String& nazwa) {
    for (int i = 0; i < lista.Count(); ++i)
        if (SameText(lista[i], nazwa))
            return lista[i];
    return std::nullopt;
}

int Aktualizuj(TAktualizacjaJX& a, const TOpcjeBezObslugi& opcje, String& uzytkownik,
               TDziennik& dziennik) {
    const bool english = a.CzyEnglish();
    try {
        if (!a.WypakujPoprawki()) {
            dziennik.Dodaj(txtBladWypakowania.Daj(english) + CR + a.bledy->Text());
            return kwBladStartu;
        }
        a.WczytajDaneZRejestruJX();
        a.ZModListeUzytkWindows();
    } catch (const std::exception& e) {
        dziennik.Dodaj(txtBladWypakowania.Daj(english) + CR + KomunikatWyjatku(e));
        return kwBladStartu;
    }
    if (opcje.Uzytkownik) {
        std::optional<String> znaleziony =
            ZnajdzUzytkownika(*a.ListaUzytWindows, *opcje.Uzytkownik);
        if (!znaleziony) {
            dziennik.Dodaj(Format(txtNieMaUzytkownika.Daj(english), {*opcje.Uzytkownik}));
            String lista;
            for (int i = 0; i < a.ListaUzytWindows->Count(); ++i)
                lista += (i ? u", " : u" ") + (*a.ListaUzytWindows)[i];
            dziennik.Dodaj(txtUzytkownicyWindows.Daj(english) + lista);
            return kwUzytkownik;
        }
        uzytkownik = *znaleziony;
    } else {
        uzytkownik = ZnajdzUzytkownika(*a.ListaUzytWindows, a.UserWindows).value_or(a.UserWindows);
    }
    bool brak = false;
    a.ZModProgForUser(uzytkownik);
    a.ZNormalizujPlikCFG(brak);
    const bool zmianaFolderow = opcje.FolderProgramu.has_value();
    if (zmianaFolderow) {
        ZmienFolderyProgramow(a, *opcje.FolderProgramu, *opcje.FolderDanych);
        a.ZModProgForUser(uzytkownik);
        a.ZNormalizujPlikCFG(brak);
    }
    if (brak) {
        dziennik.Dodaj(Format(txtUzytkownikBezProgramow.Daj(english), {uzytkownik}));
        return kwUzytkownik;
    }

    if (opcje.Przywroc) {
        const TWynikPrzywrocenia wynik = PrzywrocPoprzednieWersje(a);
        if (wynik == TWynikPrzywrocenia::wpZBledami) {
            dziennik.Dodaj(txtPrzywrocenieNieudanePrzebieg.Daj(english));
            dziennik.Dodaj(*a.bledy);
            dziennik.Dodaj(*a.kronika);
            dziennik.Dodaj(txtPrzywrocenieNieudane.Daj(english));
            return kwBledy;
        }
        dziennik.Dodaj(*a.kronika);
        if (wynik == TWynikPrzywrocenia::wpPrzywrocono)
            dziennik.Dodaj(txtPrzywrocenieUdane.Daj(english));
        UsunFolderRoboczy(a);
        return wynik == TWynikPrzywrocenia::wpPrzywrocono ? kwSukces : kwNicDoPrzywrocenia;
    }

    TZajetePlikiBezObslugi zajete(opcje.ZastapPoRestarcie);
    a.DecyzjaZajetych = &zajete;
    a.RozprowadzPoprawki();
    a.DecyzjaZajetych = nullptr;
    if (a.bledy->Count() != 0) {
        dziennik.Dodaj(txtAktualizacjaNieudanaPrzebieg.Daj(english));
        dziennik.Dodaj(*a.bledy);
        dziennik.Dodaj(*a.kronika);
        dziennik.Dodaj(txtAktualizacjaNieudana.Daj(english));
        return kwBledy;
    }
    dziennik.Dodaj(*a.kronika);
    dziennik.Dodaj(txtAktualizacjaUdana.Daj(english));
    if (!a.PlikiPoRestarcie.empty())
        dziennik.Dodaj(txtUruchomPonownie.Daj(english));
    UsunFolderRoboczy(a);
    String bladRejestru;
    // The files are in place, but the registry does not point to them: a run with errors.
    if (zmianaFolderow && !ZapiszFolderyWRejestrze(a, bladRejestru)) {
        dziennik.Dodaj(bladRejestru);
        return kwBledy;
    }
    return a.PlikiPoRestarcie.empty() ? kwSukces : kwRestart;
}

} // namespace

bool CzyLiniaBezObslugi(const std::vector<String>& p_Argumenty) {
    if (CzyOknoPrzywracania(p_Argumenty))
        return false;
    for (const String& argument : p_Argumenty) {
        const String nazwa = Rozloz(argument).Nazwa;
        for (const Char* p : Przelaczniki)
            if (SameText(nazwa, p))
                return true;
    }
    return false;
}

bool CzyOknoPrzywracania(const std::vector<String>& p_Argumenty) {
    return p_Argumenty.size() == 1 && SameText(p_Argumenty[0], u"/RESTORE");
}

bool CzytajLiniePolecen(const std::vector<String>& p_Argumenty, TOpcjeBezObslugi& p_Opcje,
                        String& p_Blad) {
    p_Opcje = TOpcjeBezObslugi();
    p_Blad.clear();
    // The first wrong argument is named; the rest is still read (the language of the message).
    auto zle = [&p_Blad](const String& argument) {
        if (p_Blad.empty())
            p_Blad = argument;
        return false;
    };
    for (const String& argument : p_Argumenty) {
        const TPrzelacznik p = Rozloz(argument);
        const String& n = p.Nazwa;
        // A switch with a value wants one, the others none; none is given twice.
        const bool zWartoscia = SameText(n, u"/USER") || SameText(n, u"/LOG") ||
                                SameText(n, u"/LANG") || SameText(n, u"/PROGRAMFOLDER") ||
                                SameText(n, u"/DATAFOLDER");
        if (zWartoscia != p.Wartosc.has_value() || (p.Wartosc && p.Wartosc->empty())) {
            zle(argument);
            continue;
        }
        if (SameText(n, u"/S") && !p_Opcje.Cicho)
            p_Opcje.Cicho = true;
        else if ((SameText(n, u"/?") || SameText(n, u"/HELP")) && !p_Opcje.Pomoc)
            p_Opcje.Pomoc = true;
        else if (SameText(n, u"/USER") && !p_Opcje.Uzytkownik)
            p_Opcje.Uzytkownik = *p.Wartosc;
        else if (SameText(n, u"/LOG") && p_Opcje.PlikLogu.empty())
            p_Opcje.PlikLogu = *p.Wartosc;
        else if (SameText(n, u"/LANG") && !p_Opcje.English && SameText(*p.Wartosc, u"PL"))
            p_Opcje.English = false;
        else if (SameText(n, u"/LANG") && !p_Opcje.English && SameText(*p.Wartosc, u"EN"))
            p_Opcje.English = true;
        else if (SameText(n, u"/PROGRAMFOLDER") && !p_Opcje.FolderProgramu)
            p_Opcje.FolderProgramu = *p.Wartosc;
        else if (SameText(n, u"/DATAFOLDER") && !p_Opcje.FolderDanych)
            p_Opcje.FolderDanych = *p.Wartosc;
        else if (SameText(n, u"/RESTARTREPLACE") && !p_Opcje.ZastapPoRestarcie)
            p_Opcje.ZastapPoRestarcie = true;
        else if (SameText(n, u"/RESTORE") && !p_Opcje.Przywroc)
            p_Opcje.Przywroc = true;
        else
            zle(argument);
    }
    if (!p_Blad.empty())
        return false;
    if (p_Opcje.FolderProgramu.has_value() != p_Opcje.FolderDanych.has_value())
        return zle(p_Opcje.FolderProgramu ? u"/DATAFOLDER" : u"/PROGRAMFOLDER");
    // A restore undoes the runs in the user's folders as they are: it changes no folder and
    // replaces nothing at a restart.
    if (p_Opcje.Przywroc && p_Opcje.ZastapPoRestarcie)
        return zle(u"/RESTARTREPLACE");
    if (p_Opcje.Przywroc && p_Opcje.FolderProgramu)
        return zle(u"/PROGRAMFOLDER");
    // Without /S only the usage may be asked for.
    if (!p_Opcje.Cicho && !p_Opcje.Pomoc)
        return zle(u"/S");
    return true;
}

int UruchomBezObslugi(const std::vector<String>& p_Argumenty) {
    TOpcjeBezObslugi opcje;
    String blad;
    const bool poprawna = CzytajLiniePolecen(p_Argumenty, opcje, blad);
    TAktualizacjaJX a;
    const bool english = opcje.English.value_or(JezykAngielskiDlaLocale(GetThreadLocale()));
    a.SetLogicznePola(TAktualizacjaJX::EnglishVersion, english);
    a.SetTekstPola(TAktualizacjaJX::PF32, FolderPF32ZeSrodowiska());
    TDziennik dziennik;
    String uzytkownik = opcje.Uzytkownik.value_or(a.UserWindows);
    int kod = kwSukces;
    if (!poprawna || opcje.Pomoc) {
        if (!poprawna)
            dziennik.Dodaj(Format(txtBlednaLiniaPolecen.Daj(english), {blad}));
        dziennik.Dodaj(Format(txtUzycie.Daj(english), {NazwaProgramu(), NazwaProgramu()}));
        kod = poprawna ? kwSukces : kwLiniaPolecen;
    } else {
        try {
            kod = Aktualizuj(a, opcje, uzytkownik, dziennik);
        } catch (const std::exception& e) {
            // Nothing may end the run without its log and its code.
            dziennik.Dodaj(KomunikatWyjatku(e));
            kod = a.PoprawkiBylyWypakowane ? kwBledy : kwBladStartu;
        }
    }
    dziennik.Zapisz(opcje.PlikLogu, Naglowek(a, uzytkownik, english));
    return kod;
}
