/*
 * Copies the machine's time-zone record into the library's zone type, and moves date-times between
 * TDateTime, SYSTEMTIME and FILETIME through the broken-down date form. The one-argument local/UTC
 * converters read the zone afresh on each call. When the zone cannot be read, they hand the input
 * back unchanged.
 */
#include "JXFunkcje/StrefaCzasowa_win.h"

namespace {

// A field-by-field copy: the transition rule keeps the SYSTEMTIME layout, including the day of
// week that a recurring rule uses.
TDataPrzejscia ZSystemTime(const SYSTEMTIME& st) {
    TDataPrzejscia p;
    p.wYear = st.wYear;
    p.wMonth = st.wMonth;
    p.wDayOfWeek = st.wDayOfWeek;
    p.wDay = st.wDay;
    p.wHour = st.wHour;
    p.wMinute = st.wMinute;
    p.wSecond = st.wSecond;
    p.wMilliseconds = st.wMilliseconds;
    return p;
}

} // namespace

TStrefaCzasowa ZStrefySystemu(const TIME_ZONE_INFORMATION& tzi) {
    TStrefaCzasowa s;
    s.Bias = tzi.Bias;
    s.StandardDate = ZSystemTime(tzi.StandardDate);
    s.StandardBias = tzi.StandardBias;
    s.DaylightDate = ZSystemTime(tzi.DaylightDate);
    s.DaylightBias = tzi.DaylightBias;
    return s;
}

bool DajStrefeCzasowaSystemu(TStrefaCzasowa& strefa, DWORD& kodBledu) {
    TIME_ZONE_INFORMATION tzi;
    // TIME_ZONE_ID_INVALID is the only failure; any other result (standard, daylight or unknown)
    // still leaves tzi filled.
    if (GetTimeZoneInformation(&tzi) == TIME_ZONE_ID_INVALID) {
        kodBledu = GetLastError();
        return false;
    }
    strefa = ZStrefySystemu(tzi);
    kodBledu = 0;
    return true;
}

TDateTime CzasLokalnyNaUTC(TDateTime lokalny) {
    TStrefaCzasowa strefa;
    DWORD kod;
    return DajStrefeCzasowaSystemu(strefa, kod) ? CzasLokalnyNaUTC(lokalny, strefa) : lokalny;
}

TDateTime CzasUTCNaLokalny(TDateTime utc) {
    TStrefaCzasowa strefa;
    DWORD kod;
    return DajStrefeCzasowaSystemu(strefa, kod) ? CzasUTCNaLokalny(utc, strefa) : utc;
}

bool DataCzasNaFileTime(TDateTime utc, FILETIME& ft) {
    // Not a number, or far outside the calendar: nothing to decode.
    if (!(utc >= -693593.0 && utc < 2958466.0)) {
        // Sets the thread's last error so that a caller reads it with GetLastError, just as after
        // a failing SystemTimeToFileTime.
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    TDataCzasRozlozona r = DecodeDateTime(utc);
    SYSTEMTIME st = {};
    st.wYear = static_cast<WORD>(r.rok);
    st.wMonth = static_cast<WORD>(r.miesiac);
    st.wDay = static_cast<WORD>(r.dzien);
    st.wHour = static_cast<WORD>(r.godzina);
    st.wMinute = static_cast<WORD>(r.minuta);
    st.wSecond = static_cast<WORD>(r.sekunda);
    st.wMilliseconds = static_cast<WORD>(r.milisekunda);
    // SystemTimeToFileTime checks the fields again and returns false on ones it cannot represent.
    return SystemTimeToFileTime(&st, &ft) != 0;
}

TDateTime SystemTimeNaDataCzas(const SYSTEMTIME& st) {
    // wDayOfWeek is not carried over, because the date alone fixes the day.
    TDataCzasRozlozona r;
    r.rok = st.wYear;
    r.miesiac = st.wMonth;
    r.dzien = st.wDay;
    r.godzina = st.wHour;
    r.minuta = st.wMinute;
    r.sekunda = st.wSecond;
    r.milisekunda = st.wMilliseconds;
    return EncodeDateTime(r);
}

TDateTime FileTimeNaDataCzas(const FILETIME& ft) {
    SYSTEMTIME st;
    // A file time that the system cannot convert gives 0.
    return FileTimeToSystemTime(&ft, &st) ? SystemTimeNaDataCzas(st) : 0;
}

TDateTime TerazLokalnie() {
    SYSTEMTIME st;
    GetLocalTime(&st);
    return SystemTimeNaDataCzas(st);
}
