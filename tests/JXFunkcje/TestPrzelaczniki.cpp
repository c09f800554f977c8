/*
 * Checks switch lookup and command-line splitting. WartoscPrzelacznikaZ looks for a parameter
 * shaped "-(Name)Value" and matches the name without regard to case. As the tests expect, false
 * takes the first such parameter even with an empty value, while true takes the later one and does
 * not count an empty value. ParametryLiniiPolecen splits a command line by the system programs'
 * quoting rules, and blank input gives no parameters.
 */
#include <gtest/gtest.h>

#include "JXFunkcje/Przelaczniki.h"
#include "Pomoc.h"

TEST(Przelaczniki, FirstParameterNamingTheSwitchGivesItsValue) {
    const std::vector<String> parametry = {u"plik.txt", u"-(diag", u"(KatalogDanych)X", u"-(katalogdanych) D:\\Dane ",
                                           u"-(KatalogDanych)E:\\"};
    String w;
    EXPECT_TRUE(WartoscPrzelacznikaZ(parametry, u"KatalogDanych", false, w));
    // The value keeps its spaces. "(KatalogDanych)X" lacks the dash and is not a switch.
    EXPECT_EQ(w, u" D:\\Dane ");
    EXPECT_TRUE(WartoscPrzelacznikaZ(parametry, u"KatalogDanych", true, w));
    EXPECT_EQ(w, u"E:\\");
    EXPECT_FALSE(WartoscPrzelacznikaZ(parametry, u"diag", false, w)); // no closing parenthesis

    EXPECT_TRUE(WartoscPrzelacznikaZ({u"-(diag)"}, u"DIAG", false, w));
    EXPECT_EQ(w, u"");
    EXPECT_FALSE(WartoscPrzelacznikaZ({u"-(diag)"}, u"DIAG", true, w));
    // The name ends at the first ")".
    EXPECT_TRUE(WartoscPrzelacznikaZ({u"-(a)b)c"}, u"a", true, w));
    EXPECT_EQ(w, u"b)c");
    // An empty list holds no switch.
    EXPECT_FALSE(WartoscPrzelacznikaZ({}, u"a", true, w));
}

TEST(Przelaczniki, CommandLineIsCutAsTheSystemsProgramsCutIt) {
    using P = std::vector<String>;
    struct {
        const char16_t* linia;
        P parametry;
    } przypadki[] = {
        {u"prog.exe a b", {u"prog.exe", u"a", u"b"}},
        {u"\"C:\\Program Files\\p.exe\"  -(x)\t y ", {u"C:\\Program Files\\p.exe", u"-(x)", u"y"}},
        // A backslash before the closing quote is a backslash, not an escaped quote.
        {u"p \"-(KatalogDanych)C:\\Moje Dane\\\" -(diag)", {u"p", u"-(KatalogDanych)C:\\Moje Dane\\", u"-(diag)"}},
        {u"p \"-(KatalogDanych)C:\\x\\\\\"", {u"p", u"-(KatalogDanych)C:\\x\\\\"}},
        // Quotes open and close stretches anywhere and are dropped.
        {u"p a\"b c\"d e", {u"p", u"ab cd", u"e"}},
        {u"p \"\" x \"\"\"\"y", {u"p", u"x", u"y"}},
        {u"p \"unclosed stretch", {u"p", u"unclosed stretch"}},
        {u"  ", {}},
        {u"", {}},
    };
    // On a failure the line is printed as UTF-8 to name the row.
    for (const auto& p : przypadki)
        EXPECT_EQ(ParametryLiniiPolecen(p.linia), p.parametry) << TekstNaUTF8(p.linia);
}
