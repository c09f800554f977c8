/*
 * Turns date-time values into text by the platform's pattern letters and reads dates and times
 * back by the order and separators of a TFormatSettings. Formatting decodes the value once in
 * TFormatowanie, then walks the pattern in runs of the same letter. Each run is appended to
 * FWynik, and the run recurses into the settings' own patterns for c, ddddd, dddddd and t. Reading
 * uses TSkaner, a cursor that skips spaces before every token. SkanujDate and SkanujCzas share one
 * scanner, so a date-time is a date followed in place by a time. The Try functions return false
 * and leave the output untouched on failure; the others throw EConvertError.
 */
#include "JXFunkcje/FormatDaty.h"

#include <chrono>
#include <cmath>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// 1 January 0001 and the day after 31 December 9999.
const double PierwszyDzien = -693593.0;
const double PoOstatnimDniu = 2958466.0;

// Takes the year from the system clock's date in UTC, not in local time.
int BiezacyRok() {
    using namespace std::chrono;
    year_month_day dzis{floor<days>(system_clock::now())};
    return static_cast<int>(dzis.year());
}

// Zero-pads to minCyfr and never cuts: 7 with minCyfr 2 gives "07", and 12345 stays whole.
String Cyfry(int v, int minCyfr) {
    String t = IntToStr(v);
    if (static_cast<int>(t.size()) < minCyfr)
        t.insert(0, static_cast<size_t>(minCyfr) - t.size(), u'0');
    return t;
}

Char Wielka(Char c) {
    return (c >= u'a' && c <= u'z') ? static_cast<Char>(c - 32) : c;
}

bool ZaczynaSieBezWielkosci(StringView tekst, size_t poz, StringView wzor) {
    if (tekst.size() - poz < wzor.size())
        return false;
    return SameText(tekst.substr(poz, wzor.size()), wzor);
}

// Whether the pattern shows the 12-hour clock.
bool MaAmPm(StringView wzorzec) {
    for (size_t i = 0; i < wzorzec.size(); ++i) {
        Char c = wzorzec[i];
        // Quoted text is skipped, so an "am/pm" inside quotes does not switch the hours to the
        // 12-hour clock. An unclosed quote ends the search with false.
        if (c == u'\'' || c == u'"') {
            size_t k = wzorzec.find(c, i + 1);
            if (k == StringView::npos)
                return false;
            i = k;
        } else if (ZaczynaSieBezWielkosci(wzorzec, i, u"am/pm") ||
                   ZaczynaSieBezWielkosci(wzorzec, i, u"a/p") ||
                   ZaczynaSieBezWielkosci(wzorzec, i, u"ampm")) {
            return true;
        }
    }
    return false;
}

// Holds one formatting run: the value, its decoded parts and a reference to the settings, which
// must outlive it. Every nested Dopisz call appends to the same FWynik.
class TFormatowanie {
public:
    TFormatowanie(TDateTime wartosc, const TFormatSettings& fs) : FWartosc(wartosc), FFs(fs) {
        FR = DecodeDateTime(wartosc);
    }

    void Dopisz(StringView wzorzec, int glebokosc) {
        // c, ddddd and t refer to other patterns; settings that refer back are cut off.
        if (glebokosc > 2)
            return;
        // Decided per pattern level, so an am/pm inside the long time format affects only the
        // hours written while that format is expanded.
        bool zegar12 = MaAmPm(wzorzec);
        Char ostatni = 0;
        size_t i = 0;
        while (i < wzorzec.size()) {
            Char c = wzorzec[i];
            Char z = Wielka(c);
            size_t ile = 1;
            // A run counts the same letter in either case, so "dD" is two d's. Separators reset
            // ile to 1 below, so each one is handled on its own.
            while (i + ile < wzorzec.size() && Wielka(wzorzec[i + ile]) == z)
                ++ile;
            if (z >= u'A' && z <= u'Z') {
                // An m run whose last preceding letter is h means minutes. Separators are not
                // letters, so in "hh:mm" the last letter is still H when mm is reached.
                if (z == u'M' && ostatni == u'H')
                    z = u'N';
            }
            switch (z) {
            case u'\'':
            case u'"': {
                // An unclosed quote takes the rest of the pattern as literal text. Continue skips
                // both the ostatni update and the i += ile step.
                size_t k = wzorzec.find(c, i + 1);
                if (k == StringView::npos)
                    k = wzorzec.size();
                FWynik.append(wzorzec.substr(i + 1, k - i - 1));
                i = k + 1;
                continue;
            }
            case u'/':
                FWynik.push_back(FFs.DateSeparator);
                ile = 1;
                break;
            case u':':
                FWynik.push_back(FFs.TimeSeparator);
                ile = 1;
                break;
            case u'C':
                ile = 1;
                Dopisz(FFs.ShortDateFormat, glebokosc + 1);
                // c adds the long time only when the value has a fractional part, so a value at
                // midnight shows the date alone.
                if (FWartosc != std::trunc(FWartosc)) {
                    FWynik.push_back(u' ');
                    Dopisz(FFs.LongTimeFormat, glebokosc + 1);
                }
                break;
            case u'D':
                // d and dd give the day number, and ddd and dddd give names indexed from
                // DayOfWeek's 1 = Sunday. ddddd gives the short date format, and six or more d's
                // give the long one.
                if (ile <= 2)
                    FWynik += Cyfry(FR.dzien, static_cast<int>(ile));
                else if (ile == 3)
                    FWynik += FFs.ShortDayNames[DayOfWeek(FWartosc) - 1];
                else if (ile == 4)
                    FWynik += FFs.LongDayNames[DayOfWeek(FWartosc) - 1];
                else if (ile == 5)
                    Dopisz(FFs.ShortDateFormat, glebokosc + 1);
                else
                    Dopisz(FFs.LongDateFormat, glebokosc + 1);
                break;
            case u'M':
                if (ile <= 2)
                    FWynik += Cyfry(FR.miesiac, static_cast<int>(ile));
                else if (ile == 3)
                    FWynik += FFs.ShortMonthNames[FR.miesiac - 1];
                else
                    FWynik += FFs.LongMonthNames[FR.miesiac - 1];
                break;
            case u'Y':
                // For year 5, yy gives "05", while three or more y's give "0005".
                FWynik += ile <= 2 ? Cyfry(FR.rok % 100, 2) : Cyfry(FR.rok, 4);
                break;
            case u'H': {
                // Longer runs are clamped and the rest starts a new run, so "hhh" writes the hour
                // twice. In the 12-hour form, 0 and 12 show as 12 and 13 shows as 1.
                ile = ile > 2 ? 2 : ile;
                int h = FR.godzina;
                if (zegar12) {
                    h %= 12;
                    if (h == 0)
                        h = 12;
                }
                FWynik += Cyfry(h, static_cast<int>(ile));
                break;
            }
            case u'N':
                ile = ile > 2 ? 2 : ile;
                FWynik += Cyfry(FR.minuta, static_cast<int>(ile));
                break;
            case u'S':
                ile = ile > 2 ? 2 : ile;
                FWynik += Cyfry(FR.sekunda, static_cast<int>(ile));
                break;
            case u'Z':
                ile = ile > 3 ? 3 : ile;
                // For 5 ms, z gives "5", and zz or zzz give "005".
                FWynik += Cyfry(FR.milisekunda, ile == 1 ? 1 : 3);
                break;
            case u'T':
                if (ile > 2)
                    ile = 2;
                // t uses the short time format; tt and longer runs use the long one.
                Dopisz(ile == 1 ? FFs.ShortTimeFormat : FFs.LongTimeFormat, glebokosc + 1);
                break;
            case u'A':
                // DopiszAmPm reports how many pattern characters it consumed, and that count
                // replaces the run length.
                ile = DopiszAmPm(wzorzec, i);
                break;
            default:
                FWynik.append(wzorzec.substr(i, ile));
                break;
            }
            if (z >= u'A' && z <= u'Z')
                ostatni = z;
            i += ile;
        }
    }

    String FWynik;

private:
    // am/pm, a/p, ampm (the settings' texts) or a lone "a"; answers how much of the pattern
    // it took.
    size_t DopiszAmPm(StringView wzorzec, size_t i) {
        bool po = FR.godzina >= 12;
        if (ZaczynaSieBezWielkosci(wzorzec, i, u"am/pm")) {
            // am/pm and a/p copy the pattern's own letters, so their case follows the pattern. At
            // 15:00, offset 3 picks "PM" out of "AM/PM", and offset 2 picks "p" out of "a/p".
            FWynik += wzorzec.substr(i + (po ? 3 : 0), 2);
            return 5;
        }
        if (ZaczynaSieBezWielkosci(wzorzec, i, u"a/p")) {
            FWynik.push_back(wzorzec[i + (po ? 2 : 0)]);
            return 3;
        }
        if (ZaczynaSieBezWielkosci(wzorzec, i, u"ampm")) {
            FWynik += po ? FFs.TimePMString : FFs.TimeAMString;
            return 4;
        }
        // A lone a that starts none of the three forms is copied as literal text.
        FWynik.push_back(wzorzec[i]);
        return 1;
    }

    TDateTime FWartosc;
    const TFormatSettings& FFs;
    TDataCzasRozlozona FR;
};

// A scanner over the text in the manner of the platform's date and time reading.
class TSkaner {
public:
    explicit TSkaner(StringView tekst) : FTekst(tekst) {}

    // Only the ordinary space counts as blank; a tab stops the token.
    void PominBiale() {
        while (FPoz < FTekst.size() && FTekst[FPoz] == u' ')
            ++FPoz;
    }
    bool Koniec() {
        PominBiale();
        return FPoz >= FTekst.size();
    }
    bool Znak(Char c) {
        PominBiale();
        if (FPoz < FTekst.size() && FTekst[FPoz] == c) {
            ++FPoz;
            return true;
        }
        return false;
    }
    // Up to nine digits; ileCyfr tells how many there were.
    bool Liczba(int& wynik, int& ileCyfr) {
        PominBiale();
        size_t start = FPoz;
        int v = 0;
        while (FPoz < FTekst.size() && FTekst[FPoz] >= u'0' && FTekst[FPoz] <= u'9' &&
               FPoz - start < 9)
            v = v * 10 + (FTekst[FPoz++] - u'0');
        ileCyfr = static_cast<int>(FPoz - start);
        wynik = v;
        // Fails when a tenth digit follows, so a number of ten or more digits is rejected rather
        // than split. This keeps v within int.
        return ileCyfr > 0 &&
               !(FPoz < FTekst.size() && FTekst[FPoz] >= u'0' && FTekst[FPoz] <= u'9');
    }
    bool Tekst(StringView t) {
        PominBiale();
        // An empty string never matches, so empty AM or PM texts in the settings are never found.
        if (!t.empty() && ZaczynaSieBezWielkosci(FTekst, FPoz, t)) {
            FPoz += t.size();
            return true;
        }
        return false;
    }
    size_t Poz() const { return FPoz; }
    void UstawPoz(size_t p) { FPoz = p; }

private:
    StringView FTekst;
    size_t FPoz = 0;
};

enum TKolejnoscDaty { kdMDY, kdDMY, kdYMD };

// The first of y, m or d in any case decides the order, so "dd/mm/yyyy" gives kdDMY. A format with
// none of them reads as month-day-year.
TKolejnoscDaty KolejnoscDaty(StringView wzorzec) {
    for (Char c : wzorzec) {
        Char z = Wielka(c);
        if (z == u'Y')
            return kdYMD;
        if (z == u'M')
            return kdMDY;
        if (z == u'D')
            return kdDMY;
    }
    return kdMDY;
}

bool SkanujDate(TSkaner& s, TDateTime& wynik, const TFormatSettings& fs) {
    int n1, n2, n3 = 0, c1, c2, c3 = 0;
    // At least two numbers joined by the date separator are needed. A second separator with no
    // number after it fails.
    if (!s.Liczba(n1, c1) || !s.Znak(fs.DateSeparator) || !s.Liczba(n2, c2))
        return false;
    bool trzy = false;
    if (s.Znak(fs.DateSeparator)) {
        if (!s.Liczba(n3, c3))
            return false;
        trzy = true;
    }
    int rok, miesiac, dzien, cyfryRoku;
    TKolejnoscDaty kolejnosc = KolejnoscDaty(fs.ShortDateFormat);
    // With only two numbers the year is the current one, and a year-first format reads them as
    // month then day.
    if (!trzy) {
        rok = BiezacyRok();
        cyfryRoku = 4;
        if (kolejnosc == kdDMY) {
            dzien = n1;
            miesiac = n2;
        } else {
            miesiac = n1;
            dzien = n2;
        }
    } else if (kolejnosc == kdYMD) {
        rok = n1, cyfryRoku = c1, miesiac = n2, dzien = n3;
    } else if (kolejnosc == kdDMY) {
        dzien = n1, miesiac = n2, rok = n3, cyfryRoku = c3;
    } else {
        miesiac = n1, dzien = n2, rok = n3, cyfryRoku = c3;
    }
    // A year of at most two digits goes into the current century and moves a century on when it
    // falls more than the window before now. In 2024 with window 10, "05" gives 2005, which is
    // below 2014, so it becomes 2105. A year typed as "0024", or a year that was left out, keeps
    // its value.
    if (rok <= 99 && cyfryRoku <= 2) {
        int biezacy = BiezacyRok();
        rok += biezacy / 100 * 100;
        if (fs.TwoDigitYearCenturyWindow > 0 && rok < biezacy - fs.TwoDigitYearCenturyWindow)
            rok += 100;
    }
    return TryEncodeDate(rok, miesiac, dzien, wynik);
}

bool SkanujCzas(TSkaner& s, TDateTime& wynik, const TFormatSettings& fs) {
    int godzina, minuta = 0, sekunda = 0, ms = 0, cyfry;
    int przesuniecie = -1; // AM/PM before or after the time
    auto AmPm = [&]() {
        if (s.Tekst(fs.TimeAMString) || s.Tekst(u"AM"))
            przesuniecie = 0;
        else if (s.Tekst(fs.TimePMString) || s.Tekst(u"PM"))
            przesuniecie = 12;
    };
    // A marker may come before the hour. The settings' texts are tried first, then AM and PM, all
    // ignoring case.
    AmPm();
    if (!s.Liczba(godzina, cyfry))
        return false;
    if (s.Znak(fs.TimeSeparator)) {
        if (!s.Liczba(minuta, cyfry))
            return false;
        if (s.Znak(fs.TimeSeparator)) {
            if (!s.Liczba(sekunda, cyfry))
                return false;
            // Fractional seconds are scaled to exactly three digits, cut rather than rounded: ".5"
            // gives 500 and ".1234" gives 123.
            if (s.Znak(fs.DecimalSeparator)) {
                if (!s.Liczba(ms, cyfry))
                    return false;
                while (cyfry > 3) {
                    ms /= 10;
                    --cyfry;
                }
                while (cyfry < 3) {
                    ms *= 10;
                    ++cyfry;
                }
            }
        }
    }
    // If no marker came first, one may follow the time, but a second marker is not looked for.
    if (przesuniecie < 0)
        AmPm();
    if (przesuniecie >= 0) {
        // With a marker the hour must be 1 to 12. 12 AM becomes 0 and 1 PM becomes 13.
        if (godzina == 0 || godzina > 12)
            return false;
        if (godzina == 12)
            godzina = 0;
        godzina += przesuniecie;
    }
    return TryEncodeTime(godzina, minuta, sekunda, ms, wynik);
}

[[noreturn]] void Blad(StringView wzor, StringView tekst) {
    throw EConvertError(Format(wzor, {tekst}));
}

} // namespace

// NaN and infinities fail. The upper bound is exclusive, so any time on 31 December 9999 passes
// while the next day does not.
bool JestDataCzasem(TDateTime wartosc) {
    return std::isfinite(wartosc) && wartosc >= PierwszyDzien && wartosc < PoOstatnimDniu;
}

String FormatDateTime(StringView wzorzec, TDateTime wartosc, const TFormatSettings& fs) {
    if (!JestDataCzasem(wartosc))
        throw EConvertError(u"Invalid argument to date encode");
    TFormatowanie f(wartosc, fs);
    if (wzorzec.empty())
        f.Dopisz(u"c", 0);
    else
        f.Dopisz(wzorzec, 0);
    return f.FWynik;
}

String DateToStr(TDateTime wartosc, const TFormatSettings& fs) {
    return FormatDateTime(fs.ShortDateFormat, wartosc, fs);
}

String TimeToStr(TDateTime wartosc, const TFormatSettings& fs) {
    return FormatDateTime(fs.LongTimeFormat, wartosc, fs);
}

String DateTimeToStr(TDateTime wartosc, const TFormatSettings& fs) {
    // Zero is a whole day, so it shows as a date, not as midnight. A value outside the calendar
    // reaches the last line, where FormatDateTime throws.
    if (JestDataCzasem(wartosc) && wartosc == std::trunc(wartosc))
        return DateToStr(wartosc, fs);
    if (std::fabs(wartosc) < 1)
        return TimeToStr(wartosc, fs);
    return FormatDateTime(u"c", wartosc, fs);
}

bool TryStrToDate(StringView tekst, TDateTime& wynik, const TFormatSettings& fs) {
    TSkaner s(tekst);
    TDateTime d;
    // The whole text must be consumed; trailing spaces pass because Koniec skips them.
    if (!SkanujDate(s, d, fs) || !s.Koniec())
        return false;
    wynik = d;
    return true;
}

bool TryStrToTime(StringView tekst, TDateTime& wynik, const TFormatSettings& fs) {
    TSkaner s(tekst);
    TDateTime t;
    if (!SkanujCzas(s, t, fs) || !s.Koniec())
        return false;
    wynik = t;
    return true;
}

bool TryStrToDateTime(StringView tekst, TDateTime& wynik, const TFormatSettings& fs) {
    TSkaner s(tekst);
    TDateTime d, t = 0;
    // The time is read from where the date ended. For a negative date the time is subtracted, so
    // day -1 at 06:00 gives -1.25.
    if (SkanujDate(s, d, fs) && (s.Koniec() || (SkanujCzas(s, t, fs) && s.Koniec()))) {
        wynik = d < 0 ? d - t : d + t;
        return true;
    }
    // If no date form fits, the text is read again from its start, as a time alone.
    return TryStrToTime(tekst, wynik, fs);
}

TDateTime StrToTime(StringView tekst, const TFormatSettings& fs) {
    TDateTime w;
    if (!TryStrToTime(tekst, w, fs))
        Blad(u"'%s' is not a valid time", tekst);
    return w;
}

TDateTime StrToDateTime(StringView tekst, const TFormatSettings& fs) {
    TDateTime w;
    if (!TryStrToDateTime(tekst, w, fs))
        Blad(u"'%s' is not a valid date and time", tekst);
    return w;
}
