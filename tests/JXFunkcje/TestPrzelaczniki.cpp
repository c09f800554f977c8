#include <gtest/gtest.h>

#include "Pomoc.h"
#include "Przelaczniki.h"

TEST(Przelaczniki, FirstParameterNamingTheSwitchGivesItsValue) {
    const std::vector<String> parametry = {u"plik.txt", u"-(diag", u"(KatalogDanych)X", u"-(katalogdanych) D:\\Dane ",
                                           u"-(KatalogDanych)E:\\"};
    String w;
    EXPECT_TRUE(WartoscPrzelacznikaZ(parametry, u"KatalogDanych", false, w));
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
    EXPECT_FALSE(WartoscPrzelacznikaZ({}, u"a", true, w));
}
