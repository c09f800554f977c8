/*
 * Registers the double field's class and converts its value to and from text, variants, masks and
 * the byte stream. Text from outside goes through LiczbaZTekstu: a strict kernel parse first, then
 * one retry after separator and blank clean-up. Displayed text uses the system settings, and
 * comparison is by plain numeric order.
 */
#include "TypyPolBazowe/Pola/TPoleDouble.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/FormatLiczb.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"

const TMetaPola& TPoleDouble::Klasa() {
    static const TMetaPola k(u"TPoleDouble", &TPoleZmiennoprzecinkowe::Klasa(),
                             FabrykaKlasy<TPoleDouble>,
                             MiejscePola<TPoleDouble>());
    return k;
}

bool TPoleDouble::LiczbaZTekstu(StringView tekst, double& wynik) {
    const TFormatSettings& fs = FormatJadra();
    // What GetJakoString gives a value that is not finite reads back to it.
    if (TryStrToFloat(tekst, wynik, fs) || NieskonczonaZTekstu(tekst, wynik))
        return true;
    // The other separator is chosen from the kernel's decimal separator.
    Char inny = fs.DecimalSeparator == u'.' ? u',' : u'.';
    String t(tekst);
    // Only the first occurrence is replaced. For example, with "." as the kernel's separator, "1
    // 234,5" becomes "1 234.5" and, without blanks, "1234.5".
    size_t p = t.find(inny);
    if (p != String::npos)
        t[p] = fs.DecimalSeparator;
    String bezBialych;
    for (Char c : t)
        if (c != u' ')
            bezBialych.push_back(c);
    return TryStrToFloat(bezBialych, wynik, fs);
}

void TPoleDouble::SetJakoString(const String& wartosc) {
    double v;
    if (!LiczbaZTekstu(wartosc, v))
        throw EConvertError(Format(u"'%s' nie jest poprawną liczbą zmiennoprzecinkową", {wartosc}));
    Wartosc = v;
}

void TPoleDouble::SetJakoVariant(const TWariant& wartosc) {
    if (wartosc.JestTekstem())
        SetJakoString(wartosc.DoTekstu());
    else
        Wartosc = wartosc.DoDouble();
}

String TPoleDouble::GetJakoString() const {
    return FloatToStr(Wartosc, UstawieniaSystemowe());
}

String TPoleDouble::WartWgMaski(const String& p_Maska, const TFormatSettings* p_FS) const {
    const TFormatSettings& fs = p_FS ? *p_FS : UstawieniaSystemowe();
    // Without a pattern, the caller's settings still set the decimal separator.
    return p_Maska.empty() ? FloatToStr(Wartosc, fs) : FormatFloat(p_Maska, Wartosc, fs);
}

int TPoleDouble::PorownajZ(const TPole& p_Pole, TPorownywaczDanych*) const {
    double b = static_cast<const TPoleDouble&>(p_Pole).Wartosc;
    // A NaN on either side gives 0, because both comparisons are false.
    return Wartosc < b ? -1 : (Wartosc > b ? 1 : 0);
}

void TPoleDouble::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych*) const {
    ZapiszDouble(p_Strumien, Wartosc);
}

void TPoleDouble::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) {
    ZglosOdczyt(p_Odczytywacz);
    Wartosc = WczytajDouble(p_Strumien);
}
