#include "JXFunkcje/InfoWersji_win.h"

#include <windows.h>

#include <cstring>
#include <vector>

#include "JXFunkcje/BibliotekiSystemu_win.h"
#include "JXFunkcje/Format.h"
#include "JXFunkcje/WinTekst_win.h"

namespace {

// version.dll is not one of the system's known DLLs: it is loaded at run time from the system
// folder, never imported (the loader would look for it beside the program first).
struct TFunkcjeWersji {
    decltype(&GetFileVersionInfoSizeW) Rozmiar = nullptr;
    decltype(&GetFileVersionInfoW) Czytaj = nullptr;
    decltype(&VerQueryValueW) Wartosc = nullptr;
};

template <class T> void Funkcja(HMODULE modul, const char* nazwa, T& funkcja) {
    funkcja = reinterpret_cast<T>(reinterpret_cast<void (*)()>(GetProcAddress(modul, nazwa)));
}

// Null when the library or one of its functions is missing.
const TFunkcjeWersji* FunkcjeWersji() {
    static const TFunkcjeWersji funkcje = [] {
        TFunkcjeWersji f;
        if (HMODULE modul = ZaladujBibliotekeSystemu(L"version.dll")) {
            Funkcja(modul, "GetFileVersionInfoSizeW", f.Rozmiar);
            Funkcja(modul, "GetFileVersionInfoW", f.Czytaj);
            Funkcja(modul, "VerQueryValueW", f.Wartosc);
        }
        return f;
    }();
    return funkcje.Rozmiar && funkcje.Czytaj && funkcje.Wartosc ? &funkcje : nullptr;
}

bool ZaczynaSieOdTekstow(const String& wpis) {
    const String tekstowe = u"\\StringFileInfo\\";
    return wpis.size() > tekstowe.size() &&
           SameText(StringView(wpis).substr(0, tekstowe.size()), tekstowe);
}

} // namespace

String SciezkaModulu() {
    std::vector<wchar_t> bufor(MAX_PATH);
    for (;;) {
        DWORD dl = GetModuleFileNameW(nullptr, bufor.data(), static_cast<DWORD>(bufor.size()));
        if (dl == 0)
            return String();
        if (dl < bufor.size())
            return ZW(bufor.data(), dl);
        bufor.resize(bufor.size() * 2);
    }
}

String DajInfoWersji(const String& wpis, const String& plik) {
    const TFunkcjeWersji* wersja = FunkcjeWersji();
    if (!wersja)
        return String();
    const String sciezka = plik.empty() ? SciezkaModulu() : plik;
    DWORD uchwyt = 0;
    DWORD wielkosc = wersja->Rozmiar(W(sciezka), &uchwyt);
    if (wielkosc == 0)
        return String();
    std::vector<BYTE> dane(wielkosc);
    if (!wersja->Czytaj(W(sciezka), 0, wielkosc, dane.data()))
        return String();

    String sciezkaWpisu = wpis;
    const String znacznik = u"%LANGID%";
    size_t poz = sciezkaWpisu.find(znacznik);
    if (poz != String::npos) {
        void* tlumaczenie = nullptr;
        UINT dl = 0;
        if (!wersja->Wartosc(dane.data(), L"\\VarFileInfo\\Translation", &tlumaczenie, &dl) ||
            dl < 4)
            return String();
        const WORD* para = static_cast<const WORD*>(tlumaczenie);
        sciezkaWpisu.replace(
            poz, znacznik.size(),
            Format(u"%.4X%.4X", {static_cast<unsigned>(para[0]), static_cast<unsigned>(para[1])}));
    }
    void* wartosc = nullptr;
    UINT dl = 0;
    if (!wersja->Wartosc(dane.data(), W(sciezkaWpisu), &wartosc, &dl) || !wartosc || dl == 0)
        return String();
    // The length of a text entry counts characters, its ending zero included; that of any other
    // entry (the root's record, the translations) counts bytes, given here as they lie.
    if (!ZaczynaSieOdTekstow(sciezkaWpisu)) {
        String surowe((dl + 1) / sizeof(Char), 0);
        std::memcpy(surowe.data(), wartosc, dl);
        return surowe;
    }
    String tekst(static_cast<const Char*>(wartosc), dl);
    size_t zero = tekst.find(Char(0));
    if (zero != String::npos)
        tekst.resize(zero);
    return tekst;
}
