/*
 * Converts between local time and UTC by a time-zone record. The work is done on a continuous day
 * line, so that date-times before 1899 shift the right way; their fraction counts forward from a
 * negative day. Transition moments are computed for each year from the record's fixed or
 * n-th-weekday dates and compared in whole milliseconds. Local to UTC decides summer time on the
 * local clock. UTC to local goes to standard time first, then tests the summer interval with its
 * end moved onto that same clock.
 */
#include "JXFunkcje/CzasLokalnyNaUTC.h"

#include <cmath>

namespace {

// Maps a value onto the continuous line: -1.25 (29 December 1899, 06:00) has day -1 and fraction
// 0.25, giving -1 - (-0.25) = -0.75.
double NaOsCzasu(TDateTime wartosc) {
    if (wartosc >= 0)
        return wartosc;
    double dzien = std::trunc(wartosc);
    return dzien - (wartosc - dzien);
}

// Inverse of NaOsCzasu: -0.75 floors to -1 with fraction 0.25, giving back -1.25; a whole negative
// day stays as it is.
TDateTime ZOsiCzasu(double os) {
    if (os >= 0)
        return os;
    double dzien = std::floor(os);
    double ulamek = os - dzien;
    return ulamek == 0 ? dzien : dzien - ulamek;
}

// Values outside the calendar (or not numbers at all) pass unchanged.
bool WKalendarzu(TDateTime wartosc) { return wartosc >= -693593.0 && wartosc < 2958466.0; }

bool MaPrzejscia(const TStrefaCzasowa& strefa) {
    return strefa.StandardDate.wMonth != 0 && strefa.DaylightDate.wMonth != 0;
}

// Compared in whole milliseconds: sums of days and hours seldom meet exactly as doubles.
int64_t Milisekundy(TDateTime wartosc) { return std::llround(NaOsCzasu(wartosc) * 86400000.0); }

bool WPrzedziale(TDateTime wartoscD, TDateTime poczatekLataD, TDateTime poczatekZimyD) {
    const int64_t wartosc = Milisekundy(wartoscD);
    const int64_t poczatekLata = Milisekundy(poczatekLataD);
    const int64_t poczatekZimy = Milisekundy(poczatekZimyD);
    if (poczatekLata < poczatekZimy)
        return wartosc >= poczatekLata && wartosc < poczatekZimy;
    // Southern hemisphere: summer time spans the turn of the year.
    if (poczatekLata > poczatekZimy)
        return wartosc >= poczatekLata || wartosc < poczatekZimy;
    // Equal moments mean there is no summer time.
    return false;
}

} // namespace

TDateTime DodajMinuty(TDateTime wartosc, double minuty) {
    return ZOsiCzasu(NaOsCzasu(wartosc) + minuty / 1440.0);
}

TDateTime MomentPrzejscia(const TDataPrzejscia& p, int rok) {
    TDateTime dzien = 0, godzina = 0;
    if (!TryEncodeTime(p.wHour, p.wMinute, p.wSecond, p.wMilliseconds, godzina))
        return 0;
    if (p.wYear != 0) {
        if (p.wYear != rok || !TryEncodeDate(rok, p.wMonth, p.wDay, dzien))
            return 0;
        return dzien + godzina;
    }
    TDateTime pierwszy;
    if (p.wDay < 1 || p.wDayOfWeek > 6 || !TryEncodeDate(rok, p.wMonth, 1, pierwszy))
        return 0;
    int dzienTygodniaPierwszego = DayOfWeek(pierwszy) - 1; // 0 = Sunday, as in the record
    // For the last Sunday of March 2024 (wDay 5, wDayOfWeek 0), 1 March is a Friday (5), so d = 1
    // + (0 - 5 + 7) % 7 + 4 * 7 = 31, which fits in March: 31 March.
    int d = 1 + (p.wDayOfWeek - dzienTygodniaPierwszego + 7) % 7 + (p.wDay - 1) * 7;
    while (d > DaysInMonth(rok, p.wMonth)) // 5 means the last such weekday
        d -= 7;
    return pierwszy + (d - 1) + godzina;
}

bool CzyCzasLetni(TDateTime lokalny, const TStrefaCzasowa& strefa) {
    if (!MaPrzejscia(strefa) || !WKalendarzu(lokalny))
        return false;
    int rok = DecodeDateTime(lokalny).rok;
    return WPrzedziale(lokalny, MomentPrzejscia(strefa.DaylightDate, rok),
                       MomentPrzejscia(strefa.StandardDate, rok));
}

TDateTime CzasLokalnyNaUTC(TDateTime lokalny, const TStrefaCzasowa& strefa) {
    if (!WKalendarzu(lokalny))
        return lokalny;
    // With Bias -60 and DaylightBias -60 in summer, local 12:00 plus -120 minutes gives 10:00 UTC.
    int32_t przesuniecie = CzyCzasLetni(lokalny, strefa) ? strefa.DaylightBias : strefa.StandardBias;
    return DodajMinuty(lokalny, strefa.Bias + przesuniecie);
}

TDateTime CzasUTCNaLokalny(TDateTime utc, const TStrefaCzasowa& strefa) {
    if (!WKalendarzu(utc))
        return utc;
    TDateTime zimowy = DodajMinuty(utc, -(strefa.Bias + strefa.StandardBias));
    if (!MaPrzejscia(strefa))
        return zimowy;
    // The year comes from the standard-time value, so the rules of that value's own year apply.
    int rok = DecodeDateTime(zimowy).rok;
    TDateTime poczatekLata = MomentPrzejscia(strefa.DaylightDate, rok);
    TDateTime poczatekZimy = MomentPrzejscia(strefa.StandardDate, rok);
    if (poczatekLata == poczatekZimy)
        return zimowy;
    // Compared on the standard-time clock: the end of summer time is given on the summer clock.
    poczatekZimy = DodajMinuty(poczatekZimy, strefa.DaylightBias - strefa.StandardBias);
    if (WPrzedziale(zimowy, poczatekLata, poczatekZimy))
        return DodajMinuty(utc, -(strefa.Bias + strefa.DaylightBias));
    return zimowy;
}
