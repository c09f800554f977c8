/*
 * Tests the date and time functions on their day-count scale, where whole days count from 30
 * December 1899 and the fraction is the time of day. It also tests conversion to and from DOS
 * date-time stamps. Invalid dates, times and stamps are expected to raise EConvertError.
 */
#include <gtest/gtest.h>

#include "JXFunkcje/DataCzas.h"
#include "JXFunkcje/Wyjatki.h"
#include "Pomoc.h"

TEST(DataCzas, DaysCountFrom30December1899) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0.0);
    // 31 December 1899 lies between, so 1 January 1900 is day 2; dates before day zero are
    // negative.
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2.0);
    EXPECT_EQ(EncodeDate(2026, 7, 15), 46218.0);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1.0);
    // Noon is half a day.
    EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    // 2025 is not a leap year, so it has no 29 February.
    EXPECT_THROW(EncodeDate(2025, 2, 29), EConvertError);
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
}

TEST(DataCzas, DecodeIsTheInverseOfEncode) {
    // The cases reach years 1 and 9999, a leap day, the last millisecond of a day and a date
    // before day zero.
    const TDataCzasRozlozona przypadki[] = {
        {2026, 7, 15, 12, 0, 0, 0}, {2000, 2, 29, 23, 59, 59, 999}, {1980, 1, 1, 0, 0, 0, 0},
        {1, 1, 1, 0, 0, 0, 0},      {9999, 12, 31, 23, 59, 58, 0},  {1899, 12, 29, 6, 0, 0, 0},
    };
    for (const auto& p : przypadki) {
        TDataCzasRozlozona r = DecodeDateTime(EncodeDateTime(p));
        EXPECT_EQ(r.rok, p.rok);
        EXPECT_EQ(r.miesiac, p.miesiac);
        EXPECT_EQ(r.dzien, p.dzien);
        EXPECT_EQ(r.godzina, p.godzina);
        EXPECT_EQ(r.minuta, p.minuta);
        EXPECT_EQ(r.sekunda, p.sekunda);
        EXPECT_EQ(r.milisekunda, p.milisekunda);
    }
    // Saturday is 7 in this numbering.
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 12, 12)), 7); // a Saturday
}

TEST(DataCzas, DosStamps) {
    // 2024-03-05 14:07:32 -> date (44<<9)|(3<<5)|5, time (14<<11)|(7<<5)|16
    const int32_t stempel = static_cast<int32_t>((((44u << 9) | (3u << 5) | 5u) << 16) |
                                                 ((14u << 11) | (7u << 5) | 16u));
    TDateTime d = StempelDosNaDateCzas(stempel);
    EXPECT_EQ(DataCzasNaTekst(d), u"2024-03-05 14:07:32");
    // 32 seconds is even, so the stamp holds it exactly and the round trip gives the same value.
    EXPECT_EQ(DataCzasNaStempelDos(d), stempel);
    // odd seconds are lost to the 2-second resolution
    EXPECT_EQ(DataCzasNaStempelDos(EncodeDateTime({2024, 3, 5, 14, 7, 33, 0})), stempel);
    // A zero stamp has month 0 and day 0, so it is not a valid date.
    EXPECT_FALSE(CzyPoprawnyStempelDos(0));
    EXPECT_THROW(StempelDosNaDateCzas(0), EConvertError);
    // A date before the stamp's 1980 base gives 0x00210000: year offset 0, month 1, day 1, time 0.
    EXPECT_EQ(DataCzasNaStempelDos(EncodeDate(1970, 1, 1)), static_cast<int32_t>(0x00210000));
}
