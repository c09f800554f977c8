/*
 * Checks date formatting and reading under the settings UstawieniaSystemowe returns, mostly
 * against one fixed moment, 12 March 2024 at 14:30:05.007. FormatDateTime is driven through a
 * table of patterns and must refuse a value too large or not a number. DateTimeToStr must leave
 * out a zero time part and, as the tests expect, show a time alone when the date part is zero. The
 * TryStrTo functions must accept padded text, two-digit years and a day-first setting, and reject
 * impossible dates, wrong separators, trailing characters and an hour of 24.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/Wyjatki.h"
#include "Pomoc.h"

namespace {
const TFormatSettings& Pl() {
    return UstawieniaSystemowe();
}
// The whole-day part of the sum holds the date and the fraction the time of day; the 7
// milliseconds are there to check zzz.
const TDateTime Marzec12 = EncodeDate(2024, 3, 12) + EncodeTime(14, 30, 5, 7);
} // namespace

TEST(FormatDaty, PatternsOfThePlatform) {
    struct Przypadek {
        const Char* wzorzec;
        const Char* wynik;
    };
    const Przypadek przypadki[] = {
        {u"yyyy-MM-dd", u"2024-03-12"},
        {u"yy/m/d", u"24-3-12"},
        {u"hh:mm:ss", u"14:30:05"},
        {u"h:n:s.zzz", u"14:30:5.007"},
        {u"dd mmm yyyy", u"12 mar 2024"},
        {u"dddd, d mmmm", u"wtorek, 12 marzec"},
        {u"ddd", u"Wto"},
        {u"ddddd", u"2024-03-12"},
        {u"dddddd", u"12 marzec 2024"},
        {u"t", u"14:30"},
        {u"tt", u"14:30:05"},
        {u"c", u"2024-03-12 14:30:05"},
        {u"hh:nn am/pm", u"02:30 pm"},
        {u"h a/p", u"2 p"},
        {u"'dzień' d \"mm\"", u"dzień 12 mm"},
        {u"dd.mm.yyyy hh:mm", u"12.03.2024 14:30"}, // m after h is minutes, after d the month
    };
    // On a failure the pattern is printed as UTF-8, so the report names the failing row.
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatDateTime(p.wzorzec, Marzec12, Pl()), p.wynik) << TekstNaUTF8(p.wzorzec);
    // With a zero time fraction, "c" drops the time and gives the date alone.
    EXPECT_EQ(FormatDateTime(u"c", EncodeDate(2024, 3, 12), Pl()), u"2024-03-12");
    // 1e12 days is far past any year the pattern could print, so it raises, as NaN does.
    EXPECT_THROW(FormatDateTime(u"yyyy", 1e12, Pl()), EConvertError);
    EXPECT_THROW(FormatDateTime(u"yyyy", std::nan(""), Pl()), EConvertError);
}

TEST(FormatDaty, DateTimeTextShowsOnlyTheParts) {
    EXPECT_EQ(DateTimeToStr(EncodeDate(2024, 3, 12), Pl()), u"2024-03-12");
    EXPECT_EQ(DateTimeToStr(EncodeTime(6, 5, 0, 0), Pl()), u"06:05:00");
    EXPECT_EQ(DateTimeToStr(Marzec12, Pl()), u"2024-03-12 14:30:05");
    // Day zero is 1899-12-30 at midnight, so only the date is shown.
    EXPECT_EQ(DateTimeToStr(0, Pl()), u"1899-12-30");
}

TEST(FormatDaty, ReadingDatesAndTimes) {
    TDateTime w;
    ASSERT_TRUE(TryStrToDate(u" 2024-3-12 ", w, Pl()));
    EXPECT_EQ(w, EncodeDate(2024, 3, 12));
    EXPECT_FALSE(TryStrToDate(u"2024-02-30", w, Pl()));
    EXPECT_FALSE(TryStrToDate(u"2024.03.12", w, Pl()));
    EXPECT_FALSE(TryStrToDate(u"2024-03-12x", w, Pl()));
    EXPECT_FALSE(TryStrToDate(u"12345678901-1-1", w, Pl()));
    ASSERT_TRUE(TryStrToTime(u"14:30:15,25", w, Pl()));
    EXPECT_NEAR(w, EncodeTime(14, 30, 15, 250), 1e-12);
    ASSERT_TRUE(TryStrToTime(u"2:05 PM", w, Pl()));
    EXPECT_NEAR(w, EncodeTime(14, 5, 0, 0), 1e-12);
    // 24 is outside the hours 0 to 23, so the time is refused.
    EXPECT_FALSE(TryStrToTime(u"24:00", w, Pl()));
    ASSERT_TRUE(TryStrToDateTime(u"2024-03-12 14:30", w, Pl()));
    EXPECT_NEAR(w, EncodeDate(2024, 3, 12) + EncodeTime(14, 30, 0, 0), 1e-9);
    ASSERT_TRUE(TryStrToDateTime(u"07:15", w, Pl()));
    EXPECT_NEAR(w, EncodeTime(7, 15, 0, 0), 1e-12);
    // Two digits of year by the century window of 50 years.
    ASSERT_TRUE(TryStrToDate(u"24-03-12", w, Pl()));
    EXPECT_EQ(w, EncodeDate(2024, 3, 12));
    TFormatSettings dmy = Pl();
    dmy.ShortDateFormat = u"dd.MM.yyyy";
    dmy.DateSeparator = u'.';
    ASSERT_TRUE(TryStrToDate(u"12.03.2024", w, dmy));
    EXPECT_EQ(w, EncodeDate(2024, 3, 12));
    // The message must quote the rejected text exactly.
    try {
        StrToDateTime(u"jutro", Pl());
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), u"'jutro' is not a valid date and time");
    }
}
