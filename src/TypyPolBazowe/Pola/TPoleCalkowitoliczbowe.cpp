/*
 * Shared code of the integer fields: each subclass gives its value as int64 (DajLiczbe,
 * UstawLiczbe), along with its limits, byte width and sign. The text, variant and copy setters all
 * funnel into UstawWZakresie, which asserts the range before storing. The byte form writes a fixed
 * number of bytes and sign-extends them on reading.
 */
#include "TypyPolBazowe/Pola/TPoleCalkowitoliczbowe.h"

#include <cmath>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/FormatLiczb.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"

const TMetaPola& TPoleCalkowitoliczbowe::Klasa() {
    static const TMetaPola k(u"TPoleCalkowitoliczbowe", &TPoleNumeryczne::Klasa(), nullptr);
    return k;
}

void TPoleCalkowitoliczbowe::UstawWZakresie(int64_t v, const String& jakoTekst) {
    JX_ASSERT(v >= Minimum() && v <= Maksimum(),
              Format(u"%s: wartość poza zakresem = %s",
                     {NazwaKlasy(), jakoTekst.empty() ? String(u"?") : jakoTekst}));
    UstawLiczbe(v);
}

void TPoleCalkowitoliczbowe::SetJakoString(const String& wartosc) {
    int64_t v;
    if (!TryStrToInt64(wartosc, v))
        throw EConvertError(Format(u"'%s' is not a valid integer value", {wartosc}));
    UstawWZakresie(v, wartosc);
}

void TPoleCalkowitoliczbowe::SetJakoVariant(const TWariant& wartosc) {
    auto PozaZakresem = [&]() {
        JX_ASSERT(false,
                  Format(u"%s: wartość poza zakresem = %s", {NazwaKlasy(), wartosc.DoTekstu()}));
    };
    // Text is trimmed first, so " 42 " is set as 42.
    if (wartosc.JestTekstem()) {
        SetJakoString(Trim(wartosc.DoTekstu()));
        return;
    }
    if (wartosc.Typ() == varUInt64) {
        // Values above INT64_MAX cannot become int64 and are refused before the cast.
        if (wartosc.SurowyUInt() > static_cast<uint64_t>(INT64_MAX))
            PozaZakresem();
        UstawWZakresie(static_cast<int64_t>(wartosc.SurowyUInt()), wartosc.DoTekstu());
        return;
    }
    if (wartosc.JestCalkowity()) {
        UstawWZakresie(wartosc.SurowyInt(), wartosc.DoTekstu());
        return;
    }
    if (wartosc.JestZmiennoprzecinkowy()) {
        double d = wartosc.DoDouble();
        // Only finite whole numbers pass: 3.0 sets 3, while 3.5 is refused.
        JX_ASSERT(std::isfinite(d) && d == std::trunc(d),
                  Format(u"%s: Błędny typ Variant = %s",
                         {NazwaKlasy(), NazwaTypuWariantu(wartosc.Typ())}));
        // Beyond 2^63 a double no longer converts to a 64-bit integer.
        if (d < -9223372036854775808.0 || d >= 9223372036854775808.0)
            PozaZakresem();
        UstawWZakresie(static_cast<int64_t>(d), wartosc.DoTekstu());
        return;
    }
    JX_ASSERT(false, Format(u"%s: Błędny typ Variant = %s",
                            {NazwaKlasy(), NazwaTypuWariantu(wartosc.Typ())}));
}

String TPoleCalkowitoliczbowe::WartWgMaski(const String& p_Maska,
                                           const TFormatSettings* p_FS) const {
    if (p_Maska.empty())
        return GetJakoString();
    int64_t v = DajLiczbe();
    // A mask starting with "?" lists texts by value: with "?zero;one;two", the value 1 skips one
    // ";" and gives "one", while a negative value or 3 gives an empty text.
    if (p_Maska[0] == u'?') {
        if (v < 0)
            return String();
        size_t poczatek = 1;
        for (int64_t i = 0; i < v; ++i) {
            poczatek = p_Maska.find(u';', poczatek);
            if (poczatek == String::npos)
                return String();
            ++poczatek;
        }
        size_t koniec = p_Maska.find(u';', poczatek);
        return p_Maska.substr(poczatek, koniec == String::npos ? String::npos : koniec - poczatek);
    }
    // Any other mask is a number format, applied with the given settings or, without them, the
    // system's.
    return FormatFloat(p_Maska, static_cast<double>(v), p_FS ? *p_FS : UstawieniaSystemowe());
}

int TPoleCalkowitoliczbowe::PorownajZ(const TPole& p_Pole, TPorownywaczDanych*) const {
    int64_t a = DajLiczbe(), b = static_cast<const TPoleCalkowitoliczbowe&>(p_Pole).DajLiczbe();
    // Values are compared as int64, so fields of different integer classes order by value.
    return a < b ? -1 : (a > b ? 1 : 0);
}

void TPoleCalkowitoliczbowe::PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) {
    // A field of another integer class (a copy of an ancestor's fields) passes the range check.
    if (auto* inne = dynamic_cast<const TPoleCalkowitoliczbowe*>(&p_Pole))
        UstawWZakresie(inne->DajLiczbe(), inne->GetJakoString());
    else
        TPoleNumeryczne::PrzepiszDane(p_Pole, p_Kopier);
}

void TPoleCalkowitoliczbowe::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych*) const {
    // Negative values go out as their two's-complement bits, RozmiarBajtowy bytes wide.
    ZapiszLiczbe(p_Strumien, static_cast<uint64_t>(DajLiczbe()), RozmiarBajtowy());
}

void TPoleCalkowitoliczbowe::WczytajZeStrumienia(TStream& p_Strumien,
                                                 TOdczytywaczDanych* p_Odczytywacz) {
    ZglosOdczyt(p_Odczytywacz);
    int bajty = RozmiarBajtowy();
    uint64_t w = WczytajLiczbe(p_Strumien, bajty);
    // Sign extension applies to signed widths under 8 bytes: a 2-byte 0xFFFE has bit 15 set, so
    // the upper bits are filled, giving -2; 8-byte values need none.
    if (ZeZnakiem() && bajty < 8 && (w >> (8 * bajty - 1)) & 1)
        w |= ~uint64_t(0) << (8 * bajty);
    UstawLiczbe(static_cast<int64_t>(w));
}
