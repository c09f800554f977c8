/*
 * Checks how OcenNazweCzlonu classifies a member name into a TOcenaNazwy verdict. Ordinary names,
 * including ones that only resemble device or working names, must come out safe. Every kind of
 * name that could leave or misname the target folder must map to its own verdict. Each failure
 * prints the name through TekstNaUTF8 so that non-ASCII names show readably.
 */
#include <gtest/gtest.h>

#include "ArchiwumPak/NazwaCzlonu.h"
#include "Pomoc.h"

namespace {

// The list holds near misses that must stay safe: COM10 and COM0 (digits the check does not treat
// as a device), NUL_ and lpt (no exact device word), CONSOLE.txt and x.con (the device word only
// inside or after the dot), dots inside a name, a leading space, and the working names with
// something added.
TEST(NazwaCzlonu, OrdinaryNamesAreSafe) {
    for (const char16_t* n :
         {u"Program.exe", u"a..b.txt", u"CONFIG.SYS", u"COM10", u"COM0", u"Zażółć gęślą jaźń.txt",
          u".profile", u"NUL_", u"lpt", u"CONSOLE.txt", u"x.con", u" leading space", u"Rozpak.tmp.bak",
          u"StareWersje2", u"Rozpak", u"[a].txt"})
        EXPECT_EQ(OcenNazweCzlonu(n), TOcenaNazwy::onBezpieczna) << TekstNaUTF8(n);
}

// Each row pairs a name with the one verdict expected. Trailing spaces or dots do not rescue a
// device or working name ("nul ", "starewersje."). A name made only of dots and spaces, such as ".
// ." or "  ", counts as a dots name. A superscript digit after COM still counts as a device.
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
                     {u"CONOUT$", TOcenaNazwy::onUrzadzenie},
                     {u"a*.txt", TOcenaNazwy::onZnakZastrzezony},
                     {u"Program?.exe", TOcenaNazwy::onZnakZastrzezony},
                     {u"<a>", TOcenaNazwy::onZnakZastrzezony},
                     {u"a\"b", TOcenaNazwy::onZnakZastrzezony},
                     {u"a|b", TOcenaNazwy::onZnakZastrzezony},
                     {u"Rozpak.tmp", TOcenaNazwy::onNazwaRobocza},
                     {u"ROZPAK.TMP", TOcenaNazwy::onNazwaRobocza},
                     {u"rozpak.tmp. ", TOcenaNazwy::onNazwaRobocza},
                     {u"StareWersje", TOcenaNazwy::onNazwaRobocza},
                     {u"starewersje.", TOcenaNazwy::onNazwaRobocza}};
    // The loop goes on past a failing row, so one run reports every wrong verdict.
    for (const auto& p : przypadki)
        EXPECT_EQ(OcenNazweCzlonu(p.nazwa), p.ocena) << TekstNaUTF8(p.nazwa);
    // A NUL would cut the path short at the Win32 boundary, leaving "CON".
    EXPECT_EQ(OcenNazweCzlonu(String(u"CON\0x", 5)), TOcenaNazwy::onZnakSterujacy);
}

} // namespace
