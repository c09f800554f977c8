/*
 * Checks that TTekstPola keeps its exact characters and a terminating zero for lengths just below,
 * at and above NaMiejscu, and far beyond. The characters must also survive assignments that cross
 * that limit in either direction, copies, moves and appends, including assigning or appending part
 * of its own contents.
 */
#include <gtest/gtest.h>

#include "TypyPolBazowe/Pola/TTekstPola.h"

namespace {
// Builds ile letters cycling through 26 from od; for example, Litery(28) is a to z followed by ab.
String Litery(size_t ile, Char od = u'a') {
    String s;
    for (size_t i = 0; i < ile; ++i)
        s.push_back(static_cast<Char>(od + i % 26));
    return s;
}
} // namespace

TEST(TekstPola, TextsOfEveryLengthAroundTheInsideLimitKeepTheirCharacters) {
    for (size_t n : {size_t{0}, size_t{1}, TTekstPola::NaMiejscu - 1, TTekstPola::NaMiejscu,
                     TTekstPola::NaMiejscu + 1, size_t{100}, size_t{5000}}) {
        const String wzor = Litery(n);
        TTekstPola t(wzor);
        EXPECT_EQ(t.Widok(), StringView(wzor)) << n;
        EXPECT_EQ(t.c_str()[n], 0) << n;
        // Every change of length in both directions, from every length.
        for (size_t m : {size_t{0}, TTekstPola::NaMiejscu, TTekstPola::NaMiejscu + 1, size_t{300}}) {
            TTekstPola u(wzor);
            const String inny = Litery(m, u'A');
            u = inny;
            EXPECT_EQ(String(u), inny) << n << " -> " << m;
            EXPECT_EQ(u.c_str()[m], 0);
        }
    }
}

TEST(TekstPola, CopiesMovesAndAppendsToItselfStayWhole) {
    TTekstPola a(Litery(40));
    TTekstPola b(a);
    TTekstPola c(std::move(a));
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(b, c);
    a = std::move(b);
    EXPECT_EQ(a, Litery(40));
    // Assigning and appending a part of the text itself.
    a = StringView(a).substr(5, 20);
    EXPECT_EQ(a, Litery(25).substr(5));
    a += a.Widok();
    EXPECT_EQ(a, Litery(25).substr(5) + Litery(25).substr(5));
    TTekstPola krotki(u"abc");
    krotki += krotki.Widok();
    EXPECT_EQ(krotki, u"abcabc");
    // Many small appends end in the same text as one long one.
    TTekstPola linie;
    String wzor;
    // 2000 small appends must end in the same 6000 characters as a String built the same way.
    for (int i = 0; i < 2000; ++i) {
        linie += u"\r\nx";
        wzor += u"\r\nx";
    }
    EXPECT_EQ(linie, wzor);
    linie.clear();
    EXPECT_TRUE(linie.empty());
    EXPECT_EQ(linie.c_str()[0], 0);
}
