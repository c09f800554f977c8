/*
 * Checks that Format fills printf-style patterns from a braced list of mixed arguments, and that a
 * wrong argument type, a missing argument, an unknown conversion or a trailing lone percent sign
 * raise EConvertError.
 */
#include <gtest/gtest.h>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "Pomoc.h"

TEST(Format, PatternsOfTheSystem) {
    EXPECT_EQ(Format(u"%s: Błędny nr pola = %d w %s", {u"TObiekt", -3, u"DajPole"}),
              u"TObiekt: Błędny nr pola = -3 w DajPole");
    EXPECT_EQ(Format(u"%u%%", {42u}), u"42%");
    EXPECT_EQ(Format(u"%x|%X|%.8X", {255, 255, 0x1234}), u"FF|FF|00001234");
    // Plain %f gives two decimals here, and %.0f turns 2.5 into 2.
    EXPECT_EQ(Format(u"%.2f|%f|%.0f", {3.14159, 2.5, 2.5}), u"3.14|2.50|2");
    EXPECT_EQ(Format(u"[%5d][%-5d][%.3d]", {42, 42, 7}), u"[   42][42   ][007]");
    EXPECT_EQ(Format(u"%d", {static_cast<long long>(-9223372036854775807LL - 1)}),
              u"-9223372036854775808");
}

TEST(Format, ArgumentsThatDoNotFitRaise) {
    EXPECT_THROW(Format(u"%d", {u"tekst"}), EConvertError);
    EXPECT_THROW(Format(u"%s %s", {u"jeden"}), EConvertError);
    EXPECT_THROW(Format(u"%q", {1}), EConvertError);
    EXPECT_THROW(Format(u"koniec %", {}), EConvertError);
}
