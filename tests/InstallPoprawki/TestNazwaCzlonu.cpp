/*
 * Checks OcenNazweCzlonu, which sorts a single path component as safe or gives one TOcenaNazwy
 * reason to refuse it.
 */
#include <gtest/gtest.h>

#include "NazwaCzlonu.h"
#include "Pomoc.h"

namespace {

// A device name only counts when it is the whole stem, so COM10, COM0, NUL_, lpt, CONSOLE.txt and
// x.con pass. Inner dots, Polish letters and a leading space are allowed.
TEST(NazwaCzlonu, OrdinaryNamesAreSafe) {
    for (const char16_t* n :
         {u"Program.exe", u"a..b.txt", u"CONFIG.SYS", u"COM10", u"COM0", u"Zażółć gęślą jaźń.txt",
          u".profile", u"NUL_", u"lpt", u"CONSOLE.txt", u"x.con", u" leading space"})
        EXPECT_EQ(OcenNazweCzlonu(n), TOcenaNazwy::onBezpieczna) << TekstNaUTF8(n);
}

// A name of only dots and spaces, such as "  ", counts as onKropki. A device name is caught in any
// letter case, before any extension (PRN.tar.gz), with a trailing space, with a superscript digit
// after COM, and as CONOUT$.
TEST(NazwaCzlonu, NamesThatLeaveTheFolderAreCaught) {
    struct {
        const char16_t* nazwa;
        TOcenaNazwy ocena;
    } przypadki[] = {{u"", TOcenaNazwy::onPusta},
                     {u"a\tb", TOcenaNazwy::onZnakSterujacy},
                     {u"..\\x", TOcenaNazwy::onSeparator},
                     {u"x/y", TOcenaNazwy::onSeparator},
                     {u"\\\\server\\share", TOcenaNazwy::onSeparator},
                     {u"C:x", TOcenaNazwy::onDwukropek},
                     {u"x:stream", TOcenaNazwy::onDwukropek},
                     {u".", TOcenaNazwy::onKropki},
                     {u"..", TOcenaNazwy::onKropki},
                     {u"...", TOcenaNazwy::onKropki},
                     {u". .", TOcenaNazwy::onKropki},
                     {u"  ", TOcenaNazwy::onKropki},
                     {u"con", TOcenaNazwy::onUrzadzenie},
                     {u"Aux.h", TOcenaNazwy::onUrzadzenie},
                     {u"PRN.tar.gz", TOcenaNazwy::onUrzadzenie},
                     {u"nul ", TOcenaNazwy::onUrzadzenie},
                     {u"COM7.log", TOcenaNazwy::onUrzadzenie},
                     {u"lpt1", TOcenaNazwy::onUrzadzenie},
                     {u"COM\u00B9", TOcenaNazwy::onUrzadzenie},
                     {u"CONOUT$", TOcenaNazwy::onUrzadzenie}};
    // A NUL inside the name is a control character, even though the name shown before it is "CON".
    for (const auto& p : przypadki)
        EXPECT_EQ(OcenNazweCzlonu(p.nazwa), p.ocena) << TekstNaUTF8(p.nazwa);
    // A NUL would cut the path short at the Win32 boundary, leaving "CON".
    EXPECT_EQ(OcenNazweCzlonu(String(u"CON\0x", 5)), TOcenaNazwy::onZnakSterujacy);
}

} // namespace
