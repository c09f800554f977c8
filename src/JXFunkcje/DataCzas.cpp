/*
 * Converts calendar dates and times to and from TDateTime, a day count from 30 December 1899 with
 * the time of day as its fraction, and to and from packed DOS stamps. Encoding checks the fields
 * and counts days from 1 January 0001. Decoding rounds to whole milliseconds and splits the day
 * number by 400-, 100-, 4- and 1-year cycles. The Encode forms throw EConvertError where the Try
 * forms return false.
 */
#include "JXFunkcje/DataCzas.h"

#include <cmath>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// Days from 1 January 0001 to 30 December 1899, proleptic Gregorian.
const int64_t DniDoEpoki = 693594;

int64_t DniOdPoczatkuEry(int rok, int miesiac, int dzien) {
    static const int przed[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int64_t y = rok - 1;
    // Counts the day itself: 30 December 1899 gives 692770 + 474 - 18 + 4 + 334 + 30 = 693594,
    // equal to DniDoEpoki, so that date encodes as 0.
    int64_t dni = y * 365 + y / 4 - y / 100 + y / 400 + przed[miesiac - 1] + dzien;
    if (miesiac > 2 && IsLeapYear(rok))
        ++dni;
    return dni;
}

} // namespace

bool IsLeapYear(int rok) { return (rok % 4 == 0) && (rok % 100 != 0 || rok % 400 == 0); }

int DaysInMonth(int rok, int miesiac) {
    static const int dni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return (miesiac == 2 && IsLeapYear(rok)) ? 29 : dni[miesiac - 1];
}

bool TryEncodeDate(int rok, int miesiac, int dzien, TDateTime& wynik) {
    if (rok < 1 || rok > 9999 || miesiac < 1 || miesiac > 12 || dzien < 1 ||
        dzien > DaysInMonth(rok, miesiac))
        return false;
    wynik = static_cast<double>(DniOdPoczatkuEry(rok, miesiac, dzien) - DniDoEpoki);
    return true;
}

bool TryEncodeTime(int godzina, int minuta, int sekunda, int ms, TDateTime& wynik) {
    if (godzina < 0 || godzina > 23 || minuta < 0 || minuta > 59 || sekunda < 0 || sekunda > 59 ||
        ms < 0 || ms > 999)
        return false;
    // 12:30 gives 45000000 / 86400000 = 0.5208333.
    wynik = ((godzina * 3600000.0) + minuta * 60000.0 + sekunda * 1000.0 + ms) / 86400000.0;
    return true;
}

TDateTime EncodeDate(int rok, int miesiac, int dzien) {
    TDateTime w;
    if (!TryEncodeDate(rok, miesiac, dzien, w))
        throw EConvertError(u"Invalid argument to date encode");
    return w;
}

TDateTime EncodeTime(int godzina, int minuta, int sekunda, int ms) {
    TDateTime w;
    if (!TryEncodeTime(godzina, minuta, sekunda, ms, w))
        throw EConvertError(u"Invalid argument to time encode");
    return w;
}

TDateTime EncodeDateTime(const TDataCzasRozlozona& r) {
    // For 29 December 1899 06:00, d = -1 and t = 0.25 give -1.25.
    TDateTime d = EncodeDate(r.rok, r.miesiac, r.dzien);
    TDateTime t = EncodeTime(r.godzina, r.minuta, r.sekunda, r.milisekunda);
    // Before the epoch the fraction still counts forward within the day.
    return d < 0 ? d - t : d + t;
}

TDataCzasRozlozona DecodeDateTime(TDateTime wartosc) {
    TDataCzasRozlozona r;
    // Milliseconds of the whole value, rounded, so 23:59:59.9995 does not become 24:00.
    double dzienCaly = std::trunc(wartosc);
    // fabs because the remainder of a negative value is negative: -1.25 leaves 0.25, which is
    // 06:00.
    int64_t ms = std::llround(std::fabs(wartosc - dzienCaly) * 86400000.0);
    int64_t dni = static_cast<int64_t>(dzienCaly);
    // A fraction that rounds to a full day moves the day one step away from zero.
    if (ms >= 86400000) {
        ms -= 86400000;
        dni += wartosc < 0 ? -1 : 1;
    }
    r.godzina = static_cast<int>(ms / 3600000);
    r.minuta = static_cast<int>(ms / 60000 % 60);
    r.sekunda = static_cast<int>(ms / 1000 % 60);
    r.milisekunda = static_cast<int>(ms % 1000);

    // Civil date from the day number (days since 1 January 0001 counted from 1).
    int64_t n = dni + DniDoEpoki - 1;
    int64_t y400 = n / 146097;
    n %= 146097;
    int64_t y100 = n / 36524;
    // 146097, 36524, 1461 and 365 are the days in 400, 100, 4 and 1 years. A quotient of 4 arises
    // only on the 400-year cycle's last day, 31 December, and is held at 3 so that day stays the
    // 366th of its leap year.
    if (y100 == 4)
        y100 = 3;
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n %= 1461;
    int64_t y1 = n / 365;
    // Likewise on 31 December of a leap year.
    if (y1 == 4)
        y1 = 3;
    n -= y1 * 365;
    int rok = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    int miesiac = 1;
    while (n >= DaysInMonth(rok, miesiac)) {
        n -= DaysInMonth(rok, miesiac);
        ++miesiac;
    }
    r.rok = rok;
    r.miesiac = miesiac;
    r.dzien = static_cast<int>(n) + 1;
    return r;
}

int DayOfWeek(TDateTime wartosc) {
    int64_t d = static_cast<int64_t>(std::trunc(wartosc));
    // 30 December 1899 was a Saturday.
    int64_t w = ((d % 7) + 7 + 6) % 7; // 0 = Sunday
    return static_cast<int>(w) + 1;
}

bool CzyPoprawnyStempelDos(int32_t stempel) {
    uint32_t s = static_cast<uint32_t>(stempel);
    // Bits 25-31 hold the year from 1980, 21-24 the month, 16-20 the day, 11-15 the hour, 5-10 the
    // minute and 0-4 the seconds halved.
    int rok = static_cast<int>((s >> 25) & 0x7F) + 1980;
    int miesiac = static_cast<int>((s >> 21) & 0x0F);
    int dzien = static_cast<int>((s >> 16) & 0x1F);
    int godz = static_cast<int>((s >> 11) & 0x1F);
    int min = static_cast<int>((s >> 5) & 0x3F);
    int sek = static_cast<int>(s & 0x1F) * 2;
    TDateTime w;
    return TryEncodeDate(rok, miesiac, dzien, w) && TryEncodeTime(godz, min, sek, 0, w);
}

// An invalid stamp throws through EncodeDateTime; CzyPoprawnyStempelDos tells this beforehand.
TDateTime StempelDosNaDateCzas(int32_t stempel) {
    uint32_t s = static_cast<uint32_t>(stempel);
    TDataCzasRozlozona r;
    r.rok = static_cast<int>((s >> 25) & 0x7F) + 1980;
    r.miesiac = static_cast<int>((s >> 21) & 0x0F);
    r.dzien = static_cast<int>((s >> 16) & 0x1F);
    r.godzina = static_cast<int>((s >> 11) & 0x1F);
    r.minuta = static_cast<int>((s >> 5) & 0x3F);
    r.sekunda = static_cast<int>(s & 0x1F) * 2;
    return EncodeDateTime(r);
}

int32_t DataCzasNaStempelDos(TDateTime wartosc) {
    TDataCzasRozlozona r = DecodeDateTime(wartosc);
    // Seven year bits hold only 1980 to 2107, so other values clamp to the first or last stamp.
    if (r.rok < 1980)
        r = TDataCzasRozlozona{1980, 1, 1, 0, 0, 0, 0};
    if (r.rok > 2107)
        r = TDataCzasRozlozona{2107, 12, 31, 23, 59, 58, 0};
    uint32_t data = static_cast<uint32_t>(((r.rok - 1980) << 9) | (r.miesiac << 5) | r.dzien);
    // Odd seconds are lost: 13 s is stored as 6 and reads back as 12 s.
    uint32_t czas = static_cast<uint32_t>((r.godzina << 11) | (r.minuta << 5) | (r.sekunda / 2));
    return static_cast<int32_t>((data << 16) | czas);
}

String DataCzasNaTekst(TDateTime wartosc) {
    TDataCzasRozlozona r = DecodeDateTime(wartosc);
    // Milliseconds are not shown.
    return Format(u"%.4d-%.2d-%.2d %.2d:%.2d:%.2d",
                  {r.rok, r.miesiac, r.dzien, r.godzina, r.minuta, r.sekunda});
}
