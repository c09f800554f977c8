#include <gtest/gtest.h>

#include <cmath>

#include "JXFunkcje/CzasLokalnyNaUTC.h"
#include "Pomoc.h"

namespace {

TDataPrzejscia NtyDzienTygodnia(uint16_t miesiac, uint16_t n, uint16_t dzienTygodnia, uint16_t godzina) {
    TDataPrzejscia p;
    p.wMonth = miesiac;
    p.wDay = n;
    p.wDayOfWeek = dzienTygodnia;
    p.wHour = godzina;
    return p;
}

// Central European time: summer time from the last Sunday of March 2:00 to the last Sunday of
// October 3:00.
TStrefaCzasowa Srodkowoeuropejska() {
    TStrefaCzasowa s;
    s.Bias = -60;
    s.StandardDate = NtyDzienTygodnia(10, 5, 0, 3);
    s.DaylightDate = NtyDzienTygodnia(3, 5, 0, 2);
    s.DaylightBias = -60;
    return s;
}

// Sydney: summer time from the first Sunday of October to the first Sunday of April.
TStrefaCzasowa Sydney() {
    TStrefaCzasowa s;
    s.Bias = -600;
    s.StandardDate = NtyDzienTygodnia(4, 1, 0, 3);
    s.DaylightDate = NtyDzienTygodnia(10, 1, 0, 2);
    s.DaylightBias = -60;
    return s;
}

TDateTime Kiedy(int r, int m, int d, int g, int min = 0) { return EncodeDate(r, m, d) + EncodeTime(g, min, 0, 0); }

void OczekujCzasu(TDateTime wynik, TDateTime oczekiwany) {
    EXPECT_NEAR(wynik, oczekiwany, 1e-9) << TekstNaAscii(DataCzasNaTekst(wynik)) << " instead of "
                                         << TekstNaAscii(DataCzasNaTekst(oczekiwany));
}

} // namespace

TEST(CzasLokalnyNaUTC, CentralEuropeanSummerAndWinter) {
    const TStrefaCzasowa cet = Srodkowoeuropejska();
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2026, 7, 15, 12), cet), Kiedy(2026, 7, 15, 10));
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2026, 1, 15, 12), cet), Kiedy(2026, 1, 15, 11));
    // 2026: summer time from 29 March 2:00 to 25 October 3:00.
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2026, 3, 29, 1, 59), cet), Kiedy(2026, 3, 29, 0, 59));
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2026, 3, 29, 3, 0), cet), Kiedy(2026, 3, 29, 1, 0));
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2026, 10, 25, 2, 59), cet), Kiedy(2026, 10, 25, 0, 59));
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2026, 10, 25, 3, 0), cet), Kiedy(2026, 10, 25, 2, 0));
    // The rule of the value's own year: in 2027 the last Sunday of March is the 28th.
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2027, 3, 28, 12), cet), Kiedy(2027, 3, 28, 10));
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2027, 3, 27, 12), cet), Kiedy(2027, 3, 27, 11));
}

TEST(CzasLokalnyNaUTC, TransitionMoments) {
    struct {
        TDataPrzejscia p;
        int rok;
        TDateTime moment;
    } przypadki[] = {
        {NtyDzienTygodnia(3, 5, 0, 2), 2026, Kiedy(2026, 3, 29, 2)},  // last Sunday, five in the month
        {NtyDzienTygodnia(2, 5, 0, 2), 2026, Kiedy(2026, 2, 22, 2)},  // last Sunday, four in the month
        {NtyDzienTygodnia(3, 2, 0, 2), 2026, Kiedy(2026, 3, 8, 2)},   // second Sunday
        {NtyDzienTygodnia(11, 1, 0, 2), 2026, Kiedy(2026, 11, 1, 2)}, // the 1st is a Sunday
        {NtyDzienTygodnia(4, 1, 6, 23), 2026, Kiedy(2026, 4, 4, 23)}, // first Saturday
        {NtyDzienTygodnia(10, 4, 3, 0), 2026, Kiedy(2026, 10, 28, 0)}, // fourth Wednesday
    };
    for (const auto& p : przypadki)
        OczekujCzasu(MomentPrzejscia(p.p, p.rok), p.moment);

    TDataPrzejscia datowane;
    datowane.wYear = 2026;
    datowane.wMonth = 3;
    datowane.wDay = 20;
    datowane.wHour = 2;
    OczekujCzasu(MomentPrzejscia(datowane, 2026), Kiedy(2026, 3, 20, 2));
    EXPECT_EQ(MomentPrzejscia(datowane, 2025), 0.0); // a dated transition holds in its year only
    datowane.wDay = 32;
    EXPECT_EQ(MomentPrzejscia(datowane, 2026), 0.0);
}

TEST(CzasLokalnyNaUTC, DatedTransitionsApplyOnlyInTheirYear) {
    TStrefaCzasowa s = Srodkowoeuropejska();
    s.DaylightDate = {2026, 3, 0, 20, 2, 0, 0, 0};
    s.StandardDate = {2026, 9, 0, 1, 3, 0, 0, 0};
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2026, 3, 25, 12), s), Kiedy(2026, 3, 25, 10));
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2026, 9, 15, 12), s), Kiedy(2026, 9, 15, 11));
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2025, 7, 15, 12), s), Kiedy(2025, 7, 15, 11));
}

TEST(CzasLokalnyNaUTC, SouthernSummerSpansTheTurnOfTheYear) {
    const TStrefaCzasowa syd = Sydney();
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2026, 1, 15, 12), syd), Kiedy(2026, 1, 15, 1));
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2026, 7, 15, 12), syd), Kiedy(2026, 7, 15, 2));
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2026, 12, 24, 12), syd), Kiedy(2026, 12, 24, 1));
}

TEST(CzasLokalnyNaUTC, ZoneWithoutSummerTimeStillAppliesItsBias) {
    TStrefaCzasowa tokio;
    tokio.Bias = -540;
    tokio.DaylightBias = -60;
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2026, 7, 15, 12), tokio), Kiedy(2026, 7, 15, 3));
    OczekujCzasu(CzasUTCNaLokalny(Kiedy(2026, 7, 15, 3), tokio), Kiedy(2026, 7, 15, 12));
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2026, 7, 15, 12), TStrefaCzasowa()), Kiedy(2026, 7, 15, 12));
}

TEST(CzasLokalnyNaUTC, UTCToLocalIsTheInverseOutsideTheRepeatedHour) {
    // The hour repeated at the autumn change is read as summer time, so its second pass does
    // not come back; these hours never fall in it.
    for (const TStrefaCzasowa& s : {Srodkowoeuropejska(), Sydney()}) {
        for (int dzien = 0; dzien < 730; dzien += 3) {
            for (int godzina : {0, 4, 12, 23}) {
                const TDateTime utc = EncodeDate(2026, 1, 1) + dzien + godzina / 24.0;
                OczekujCzasu(CzasLokalnyNaUTC(CzasUTCNaLokalny(utc, s), s), utc);
            }
        }
    }
    // Around the spring change in Central Europe: 01:00 UTC is already 03:00 summer time.
    OczekujCzasu(CzasUTCNaLokalny(Kiedy(2026, 3, 29, 0, 59), Srodkowoeuropejska()), Kiedy(2026, 3, 29, 1, 59));
    OczekujCzasu(CzasUTCNaLokalny(Kiedy(2026, 3, 29, 1, 0), Srodkowoeuropejska()), Kiedy(2026, 3, 29, 3, 0));
    OczekujCzasu(CzasUTCNaLokalny(Kiedy(2026, 10, 25, 0, 59), Srodkowoeuropejska()), Kiedy(2026, 10, 25, 2, 59));
    OczekujCzasu(CzasUTCNaLokalny(Kiedy(2026, 10, 25, 1, 0), Srodkowoeuropejska()), Kiedy(2026, 10, 25, 2, 0));
    OczekujCzasu(CzasLokalnyNaUTC(Kiedy(2026, 10, 25, 2, 0), Srodkowoeuropejska()), Kiedy(2026, 10, 25, 0, 0));
}

TEST(CzasLokalnyNaUTC, MinutesMoveAlongTheTimeLineBefore1899AndOddValuesPass) {
    // -1.5 is 29 December 1899 12:00; an hour later is 13:00, not 11:00.
    OczekujCzasu(DodajMinuty(-1.5, 60), -1.0 - 13.0 / 24.0);
    OczekujCzasu(DodajMinuty(-1.0 - 23.0 / 24.0, 120), 0.0 + 1.0 / 24.0);
    OczekujCzasu(DodajMinuty(0.25, -720), -1.75);
    EXPECT_TRUE(std::isnan(CzasLokalnyNaUTC(NAN, Srodkowoeuropejska())));
    EXPECT_EQ(CzasLokalnyNaUTC(1e300, Srodkowoeuropejska()), 1e300);
}
