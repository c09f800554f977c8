#include <gtest/gtest.h>

#include <string>

#include "KonwersjaTekstu.h"
#include "LogBledow.h"
#include "Pomoc.h"

namespace {

String Cp1250(std::string_view b) { return AnsiNaTekst(b, CP_WIN1250); }

} // namespace

TEST(LogBledow, LinesAreCutAtCarriageReturns) {
    using L = std::vector<String>;
    EXPECT_EQ(LinieLogu("a\r\nb\r\n", Cp1250), (L{u"a", u"b"}));
    EXPECT_EQ(LinieLogu("a\rb\r\nc", Cp1250), (L{u"a", u"b", u"c"}));
    EXPECT_EQ(LinieLogu("a\nb\r\n\r\n", Cp1250), (L{u"a\nb", u""}));
    EXPECT_EQ(LinieLogu("\xEF\xBB\xBFzażółć\r\n", Cp1250), (L{u"zażółć"}));
    // Not UTF-8: the 8-bit code page.
    EXPECT_EQ(LinieLogu("\xBF\xF3\xB3w\r\n", Cp1250), (L{u"żółw"}));
    EXPECT_EQ(LinieLogu("", Cp1250), L{});
}

TEST(LogBledow, TrimKeepsWholeLinesFromTheEndUnderTheTarget) {
    std::string plik = "\xEF\xBB\xBF";
    int n = 0;
    while (plik.size() < 3 * 1024 * 1024)
        plik += "-> 2026-01-01 00:00:00\tV 10.0.19045\tline " + std::to_string(n++) + "\r\n";
    const AnsiString wynik = PrzytnijLog(plik, DomyslnyCelPrzyciecia, Cp1250);
    // The running size counts the byte order mark: one line less than the target could hold.
    EXPECT_LE(wynik.size(), static_cast<size_t>(DomyslnyCelPrzyciecia));
    EXPECT_GT(wynik.size(), static_cast<size_t>(DomyslnyCelPrzyciecia) - 100);
    EXPECT_EQ(wynik.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_TRUE(plik.ends_with(wynik.substr(3)));
    EXPECT_EQ(wynik.substr(3, 3), "-> ");

    // Lengths count characters: lines of two-byte letters lose more than the target asks.
    std::string polski;
    while (polski.size() < 3 * 1024 * 1024)
        polski += "ęóąśłżźćń ęóąśłżźćń\r\n";
    EXPECT_LE(PrzytnijLog(polski, DomyslnyCelPrzyciecia, Cp1250).size(), static_cast<size_t>(DomyslnyCelPrzyciecia));

    // Under the target nothing goes; 8-bit lines come back as UTF-8.
    EXPECT_EQ(PrzytnijLog("\xBF\xF3\xB3w\r\nb", 100, Cp1250), "\xEF\xBB\xBF\xC5\xBC\xC3\xB3\xC5\x82w\r\nb\r\n");
}

TEST(LogBledow, LineFormat) {
    EXPECT_EQ(LiniaLogu(EncodeDate(2026, 7, 5) + EncodeTime(8, 9, 7, 0), u"10.0.19045", u"Błąd: x"),
              "-> 2026-07-05 08:09:07\tV 10.0.19045\tB\xC5\x82\xC4\x85" "d: x\r\n");
}
