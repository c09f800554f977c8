/*
 * Checks FormatFloat through a table of patterns, and FloatToStr and TryStrToFloat, mostly under
 * Kropka. Kropka copies the system settings but sets a dot for decimals and a space for thousands,
 * which keeps the expected texts readable. The system settings themselves are used where their
 * comma decimal and no-break space grouping are under test.
 */
#include <gtest/gtest.h>

#include "JXFunkcje/FormatLiczb.h"
#include "Pomoc.h"

namespace {
TFormatSettings Kropka() {
    TFormatSettings fs = UstawieniaSystemowe();
    fs.DecimalSeparator = u'.';
    fs.ThousandSeparator = u' ';
    return fs;
}
} // namespace

TEST(FormatLiczb, FloatingPatterns) {
    struct Przypadek {
        const Char* wzorzec;
        double v;
        const Char* wynik;
    };
    // Semicolons split a pattern into positive, negative and zero sections. 0.001 shows zero at
    // two decimals and so takes the third section. An empty pattern gives the plain shortest text.
    const Przypadek przypadki[] = {
        {u"0.00", 1234.5, u"1234.50"},
        {u"#,##0.00", 1234567.891, u"1 234 567.89"},
        {u"#,##0", -1234, u"-1 234"},
        {u"0.##", 1, u"1"},
        {u"0.##", 1.256, u"1.26"},
        {u"#.##", 0.5, u".5"},
        {u"000", 7, u"007"},
        {u"00-00", 1234, u"12-34"},
        {u"0", 123456, u"123456"},
        {u"0.00;(0.00)", -2.5, u"(2.50)"},
        {u"0.00;(0.00);\"zero\"", 0.001, u"zero"},
        {u"0.00E+00", 12345, u"1.23E+04"},
        {u"0.0E-0", 0.00012, u"1.2E-4"},
        {u"\"Razem: \"0.00\" zł\"", 3, u"Razem: 3.00 zł"},
        {u"", 0.1, u"0.1"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(FormatFloat(p.wzorzec, p.v, Kropka()), p.wynik) << TekstNaUTF8(p.wzorzec);
    EXPECT_EQ(FormatFloat(u"#,##0.00", 1234.5, UstawieniaSystemowe()), u"1\u00A0234,50");
}

TEST(FormatLiczb, FloatTextWithTheSettingsSeparator) {
    EXPECT_EQ(FloatToStr(1.5, UstawieniaSystemowe()), u"1,5");
    EXPECT_EQ(FloatToStr(1e20, Kropka()), u"1E20");
    EXPECT_EQ(FloatToStr(-1.5e-7, Kropka()), u"-1.5E-7");
    EXPECT_EQ(FloatToStr(0.1, Kropka()), u"0.1");
    double w;
    EXPECT_TRUE(TryStrToFloat(u" 1,5 ", w, UstawieniaSystemowe()));
    EXPECT_EQ(w, 1.5);
    // Under the system settings the decimal sign is a comma, so a dot is refused.
    EXPECT_FALSE(TryStrToFloat(u"1.5", w, UstawieniaSystemowe()));
    // A thousands separator inside the number is refused when reading.
    EXPECT_FALSE(TryStrToFloat(u"1 234.5", w, Kropka()));
    EXPECT_TRUE(TryStrToFloat(u"-2.5e3", w, Kropka()));
    EXPECT_EQ(w, -2500);
}
