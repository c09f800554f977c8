// Code pages the library does not convert itself, through the system's conversion calls.
#include <climits>

#include "JXFunkcje/Tekst.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

[[noreturn]] void BladSystemu() {
    DWORD kod = GetLastError();
    throw EOSError(kod, OpisBleduSystemu(kod));
}

int Dlugosc(size_t dl) {
    // The system's conversions count in int.
    if (dl > INT_MAX)
        throw EConvertError(u"Tekst za długi do konwersji");
    return static_cast<int>(dl);
}

} // namespace

unsigned StronaAnsiWindows() {
    return GetACP();
}

String AnsiNaTekstSystemu(std::string_view dane, unsigned strona) {
    if (dane.empty())
        return String();
    const int dl = Dlugosc(dane.size());
    const int ile = MultiByteToWideChar(strona, 0, dane.data(), dl, nullptr, 0);
    if (ile <= 0)
        BladSystemu();
    String tekst(static_cast<size_t>(ile), u'\0');
    if (MultiByteToWideChar(strona, 0, dane.data(), dl, W(tekst), ile) != ile)
        BladSystemu();
    return tekst;
}

AnsiString TekstNaAnsiSystemu(StringView tekst, unsigned strona, char znakZastepczy,
                              bool* uzytoZastepczego) {
    if (uzytoZastepczego)
        *uzytoZastepczego = false;
    if (tekst.empty())
        return AnsiString();
    const int dl = Dlugosc(tekst.size());
    const auto* zrodlo = reinterpret_cast<const wchar_t*>(tekst.data());
    // UTF-7 takes neither flags nor a replacement; other pages replace only characters they
    // do not hold (no nearest look-alike).
    const bool utf7 = strona == 65000;
    const DWORD flagi = utf7 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* zastepczy = utf7 ? nullptr : &znakZastepczy;
    BOOL uzyto = FALSE;
    BOOL* uzytoWsk = utf7 ? nullptr : &uzyto;
    const int ile = WideCharToMultiByte(strona, flagi, zrodlo, dl, nullptr, 0, zastepczy, uzytoWsk);
    if (ile <= 0)
        BladSystemu();
    AnsiString wynik(static_cast<size_t>(ile), '\0');
    if (WideCharToMultiByte(strona, flagi, zrodlo, dl, wynik.data(), ile, zastepczy, uzytoWsk) !=
        ile)
        BladSystemu();
    if (uzytoZastepczego)
        *uzytoZastepczego = uzyto != FALSE;
    return wynik;
}
