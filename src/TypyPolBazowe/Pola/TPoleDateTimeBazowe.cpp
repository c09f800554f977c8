/*
 * Holds the shared value, storage and parsing of the date-time fields. Each way in (text, variant,
 * copy, stream) passes the number through the subclass's Czesc, so a date field keeps only whole
 * days. The static readers turn several textual date and time layouts into TDateTime by the
 * kernel's format settings. They fall back from strict to looser forms and end in EConvertError
 * when none fits.
 */
#include "TypyPolBazowe/Pola/TPoleDateTimeBazowe.h"

#include <cmath>

#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/Liczby.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"

namespace {

[[noreturn]] void BladDaty(StringView tekst) {
    throw EConvertError(u"'" + String(tekst) + u"' is not a valid date");
}

const Char* const MiesiaceAngielskie[12] = {u"JAN", u"FEB", u"MAR", u"APR", u"MAY", u"JUN",
                                            u"JUL", u"AUG", u"SEP", u"OCT", u"NOV", u"DEC"};

} // namespace

const TMetaPola& TPoleDateTimeBazowe::Klasa() {
    // The factory is null, so this class is registered only as a base.
    static const TMetaPola k(u"TPoleDateTimeBazowe", &TPole::Klasa(), nullptr);
    return k;
}

TDateTime TylkoData(TDateTime v) {
    return std::trunc(v);
}

TDateTime TylkoCzas(TDateTime v) {
    // The absolute value keeps the time positive before the epoch: -1.25 truncates to -1, leaves
    // -0.25 and gives 0.25.
    return std::fabs(v - std::trunc(v));
}

void TPoleDateTimeBazowe::SetJakoString(const String& wartosc) {
    Wartosc = Czesc(StrToDateTime(wartosc, UstawieniaSystemowe()));
}

void TPoleDateTimeBazowe::SetJakoVariant(const TWariant& wartosc) {
    // Text goes through SetJakoString, so it is read with the system settings and not converted by
    // the variant.
    if (wartosc.JestTekstem()) {
        SetJakoString(wartosc.DoTekstu());
        return;
    }
    TDateTime v = wartosc.DoDaty();
    // Only values of the calendar come in: the text of anything else would not exist.
    if (!JestDataCzasem(v))
        throw EConvertError(u"Invalid argument to date encode");
    Wartosc = Czesc(v);
}

String TPoleDateTimeBazowe::WartWgMaski(const String& p_Maska, const TFormatSettings* p_FS) const {
    if (p_Maska.empty())
        return GetJakoString();
    // The caller's settings win over the system's, and they affect only the named parts of the
    // pattern.
    return FormatDateTime(p_Maska, Wartosc, p_FS ? *p_FS : UstawieniaSystemowe());
}

int TPoleDateTimeBazowe::PorownajZ(const TPole& p_Pole, TPorownywaczDanych*) const {
    // The cast assumes the other field is also a date-time field. Both raw values are compared,
    // whatever part each class keeps.
    TDateTime b = static_cast<const TPoleDateTimeBazowe&>(p_Pole).Wartosc;
    return Wartosc < b ? -1 : (Wartosc > b ? 1 : 0);
}

void TPoleDateTimeBazowe::PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) {
    // Copying from another date-time field trims the value to this class's part. For example, a
    // date-time of 3.75 copied into a date field gives 3.
    if (auto* inne = dynamic_cast<const TPoleDateTimeBazowe*>(&p_Pole))
        Wartosc = Czesc(inne->Wartosc);
    else
        TPole::PrzepiszDane(p_Pole, p_Kopier);
}

void TPoleDateTimeBazowe::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych*) const {
    ZapiszDouble(p_Strumien, Wartosc);
}

void TPoleDateTimeBazowe::WczytajZeStrumienia(TStream& p_Strumien,
                                              TOdczytywaczDanych* p_Odczytywacz) {
    ZglosOdczyt(p_Odczytywacz);
    Wartosc = Czesc(WczytajDouble(p_Strumien));
}

TDateTime TPoleDateTimeBazowe::DataZTekstu(StringView tekst) {
    const TFormatSettings& fs = FormatJadra();
    TDateTime d;
    // The strict reading is tried first, so the kernel's own short form is accepted unchanged.
    if (TryStrToDate(tekst, d, fs))
        return d;
    String t(tekst);
    // For example, with "-" as the separator, "01.02.2003" and "01/02/2003" become "01-02-2003"
    // before the second try.
    for (Char& c : t)
        if (c == u'-' || c == u'.' || c == u'/')
            c = fs.DateSeparator;
    if (TryStrToDate(t, d, fs))
        return d;
    // dd-MMM-yyyy, the month as an English abbreviation.
    if (t.size() < 9 || t[2] != fs.DateSeparator || t[6] != fs.DateSeparator)
        BladDaty(tekst);
    // Fixed positions are used: day at 0–1, month at 3–5, year from 7 for up to 4 characters. For
    // example, "05-jan-24" gives day 5, month 1 and year 24.
    int32_t dzien, rok;
    if (!TryStrToInt(t.substr(0, 2), dzien) || dzien < 1 || dzien > 31)
        BladDaty(tekst);
    String skrot = UpperCaseAscii(t.substr(3, 3));
    int miesiac = 0;
    for (int i = 0; i < 12; ++i)
        if (skrot == MiesiaceAngielskie[i])
            miesiac = i + 1;
    if (miesiac == 0 || !TryStrToInt(t.substr(7, 4), rok) || rok < 0)
        BladDaty(tekst);
    // A one- or two-digit year is taken as in the 2000s, so 24 becomes 2024.
    if (rok < 100)
        rok += 2000;
    if (!TryEncodeDate(rok, miesiac, dzien, d))
        BladDaty(tekst);
    return d;
}

TDateTime TPoleDateTimeBazowe::DataZTekstuXML(StringView tekst) {
    size_t sep = tekst.find_first_of(u"T ");
    StringView data = tekst;
    // The cut happens only when a digit follows the separator, so a "T" inside text does not split
    // it.
    if (sep != StringView::npos && sep + 1 < tekst.size() && tekst[sep + 1] >= u'0' &&
        tekst[sep + 1] <= u'9')
        data = tekst.substr(0, sep);
    try {
        return DataZTekstu(data);
    } catch (const EConvertError&) {
        // If the date text rule fails, the whole text, including any time, is read and then
        // trimmed to its days.
        return TylkoData(StrToDateTime(tekst, FormatJadra()));
    }
}

TDateTime TPoleDateTimeBazowe::CzasZTekstuXML(StringView tekst) {
    size_t sep = tekst.find(u'T');
    if (sep == StringView::npos)
        sep = tekst.find(u' ');
    StringView czas = sep == StringView::npos ? tekst : tekst.substr(sep + 1);
    const TFormatSettings& fs = FormatJadra();
    size_t kropka = czas.find(u'.');
    // The seconds' fraction is parsed apart from hh:mm:ss. For example, "10:00:00.5" gives the
    // time of 10:00:00 plus 0.5/86400.
    if (kropka != StringView::npos) {
        StringView ulamek = czas.substr(kropka + 1);
        // A "+hh:mm" zone after the fraction is dropped. A fraction with any other non-digit
        // raises the error below.
        ulamek = ulamek.substr(0, ulamek.find(u'+'));
        TDateTime t = StrToTime(czas.substr(0, kropka), fs);
        double sekundy = 0;
        if (ulamek.find_first_not_of(u"0123456789") != StringView::npos ||
            (!ulamek.empty() && !TryStrToFloat(u"0." + String(ulamek), sekundy)))
            throw EConvertError(u"'" + String(tekst) + u"' is not a valid time");
        return t + sekundy / 86400.0;
    }
    TDateTime t;
    if (TryStrToTime(czas, t, fs))
        return t;
    // The last resort reads the whole text as a date-time and keeps only the fraction.
    return TylkoCzas(StrToDateTime(tekst, fs));
}
