#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/LogBledow.h"
#include "Pomoc.h"

namespace {

String Cp1250(std::string_view b) { return AnsiNaTekst(b, CP_WIN1250); }

// The trim as the rule reads, over the whole file in memory.
AnsiString PrzytnijCalosc(std::string_view bajty, int64_t cel) {
    std::vector<String> linie = LinieLogu(bajty, Cp1250);
    int64_t wielkosc = static_cast<int64_t>(bajty.size());
    size_t pierwsza = 0;
    while (pierwsza < linie.size() && wielkosc > cel)
        wielkosc -= static_cast<int64_t>(linie[pierwsza++].size()) + 2;
    AnsiString wynik = "\xEF\xBB\xBF";
    for (size_t i = pierwsza; i < linie.size(); ++i)
        wynik += TekstNaUTF8(linie[i]) + "\r\n";
    return wynik;
}

// Streams the bytes to the trim in reads of the given size.
bool PrzytnijPorcjami(std::string_view bajty, int64_t cel, size_t porcja, AnsiString& wynik) {
    size_t poz = 0;
    wynik.clear();
    return PrzytnijLogStrumieniem(
        static_cast<int64_t>(bajty.size()), cel,
        [&](char* bufor, size_t ile, size_t& n) {
            n = std::min({ile, porcja, bajty.size() - poz});
            std::copy_n(bajty.data() + poz, n, bufor);
            poz += n;
            return true;
        },
        [&](std::string_view b) {
            wynik.append(b);
            return true;
        },
        Cp1250);
}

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

TEST(LogBledow, StreamedTrimGivesWhatTheWholeFileWouldInReadsOfAnySize) {
    const std::string zdania[] = {
        "\xEF\xBB\xBF" "a\r\nbb\r\nccc\r\ndddd\r\n",
        "a\rb\r\n\r\nc\nd\re",                         // bare CR, empty line, LF inside, no end
        "\xEF\xBB\xBF" "za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n\xBF\xF3\xB3w\r\nkoniec\r\n", // UTF-8 and 8-bit lines
        "\xEF\xBB",                                        // a cut byte order mark is text
        "\r\n\r\n\r\n",
        "x\r",
    };
    for (const std::string& plik : zdania)
        for (int64_t cel : {0, 3, 6, 10, 1000})
            for (size_t porcja : {1, 2, 3, 7, 65536}) {
                AnsiString wynik;
                EXPECT_TRUE(PrzytnijPorcjami(plik, cel, porcja, wynik));
                EXPECT_EQ(wynik, PrzytnijCalosc(plik, cel)) << plik << " cel " << cel << " porcja " << porcja;
            }
}

TEST(LogBledow, AVeryLongLineIsTakenInPartsThatKeepItsCharactersWhole) {
    // "ą" is two bytes: parts that cut one in half would turn it into two wrong characters.
    std::string dluga = "x";
    while (dluga.size() < 2 * MaksCzescLiniiLogu + 100)
        dluga += "\xC4\x85";
    const std::string plik = dluga + "\r\nostatnia\r\n";
    AnsiString wynik;
    ASSERT_TRUE(PrzytnijPorcjami(plik, 1 << 30, 65536, wynik)); // kept whole
    EXPECT_EQ(wynik, "\xEF\xBB\xBF" + plik);
    // Dropped: its length counts characters, one per "ą", as the whole line would.
    const int64_t znakow = 1 + static_cast<int64_t>(dluga.size() - 1) / 2;
    const int64_t cel = static_cast<int64_t>(plik.size()) - znakow - 2;
    ASSERT_TRUE(PrzytnijPorcjami(plik, cel, 65536, wynik));
    EXPECT_EQ(wynik, "\xEF\xBB\xBFostatnia\r\n");
    ASSERT_TRUE(PrzytnijPorcjami(plik, cel - 1, 65536, wynik));
    EXPECT_EQ(wynik, "\xEF\xBB\xBF");
}

TEST(LogBledow, AReadOrWriteThatFailsFailsTheTrim) {
    const std::string plik = "a\r\nb\r\nc\r\n";
    size_t czytan = 0;
    const TCzytajLog czytaj = [&](char* bufor, size_t, size_t& n) {
        if (++czytan > 1)
            return false;
        n = 2;
        std::copy_n(plik.data(), n, bufor);
        return true;
    };
    EXPECT_FALSE(PrzytnijLogStrumieniem(9, 0, czytaj, [](std::string_view) { return true; }, Cp1250));
    size_t poz = 0;
    const TCzytajLog calosc = [&](char* bufor, size_t ile, size_t& n) {
        n = std::min(ile, plik.size() - poz);
        std::copy_n(plik.data() + poz, n, bufor);
        poz += n;
        return true;
    };
    int zapisow = 0;
    EXPECT_FALSE(PrzytnijLogStrumieniem(9, 100, calosc, [&](std::string_view) { return ++zapisow < 3; }, Cp1250));
}

TEST(LogBledow, LineFormat) {
    EXPECT_EQ(LiniaLogu(EncodeDate(2026, 7, 5) + EncodeTime(8, 9, 7, 0), u"10.0.19045", u"Błąd: x"),
              "-> 2026-07-05 08:09:07\tV 10.0.19045\tB\xC5\x82\xC4\x85" "d: x\r\n");
}
