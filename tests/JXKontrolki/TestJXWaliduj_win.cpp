// JXWaliduj.exe under Wine: arguments, standard input, exit codes and the usage.
#include <gtest/gtest.h>

#include "Pomoc.h"
#include "UruchomPomocnika_win.h"

namespace {

// Runs JXWaliduj.exe from the test programs' folder with `argumenty` as its command line and
// `wejscie` handed over as its standard input, capturing its exit code and output. The default
// empty string gives the program an input with no lines.
TWynikProcesu JXWaliduj(const String& argumenty, const std::string& wejscie = std::string()) {
    return UruchomIPrzechwyc(FolderProgramowTestow() + u"JXWaliduj.exe", argumenty, 120000, nullptr,
                             &wejscie);
}

} // namespace

// Each value after the type is echoed with a tab and "poprawny" or "niepoprawny" on a CRLF line.
// The exit code is 0 when all values pass and 1 when any fails, so the REGON pair, with its second
// value refused, gives 1. The type name is accepted as "NIP" and as "regon".
TEST(JXWalidujExe, ArgumentsEachOnALineWithTheExitCode) {
    const TWynikProcesu w = JXWaliduj(u"NIP 1234563218 123-45-63-218");
    EXPECT_EQ(w.kod, 0u) << w.wyjscie;
    EXPECT_EQ(w.wyjscie, "1234563218\tpoprawny\r\n123-45-63-218\tpoprawny\r\n");
    const TWynikProcesu zle = JXWaliduj(u"regon 123456785 123456784");
    EXPECT_EQ(zle.kod, 1u);
    EXPECT_EQ(zle.wyjscie, "123456785\tpoprawny\r\n123456784\tniepoprawny\r\n");
}

// With no values on the command line, the program reads standard input line by line, accepting
// CRLF and LF endings and UTF-8. A refused line gets a third field with the reason. Options after
// the type set parameters: the same WIP number passes with --data 2017-01-01 and fails with
// 2018-01-01.
TEST(JXWalidujExe, LinesOfStandardInputInUTF8) {
    const TWynikProcesu w =
        JXWaliduj(u"firma", "JAXTEL\r\nZakład \"Łódź\"\nFirma z bardzo długą nazwą\n");
    EXPECT_EQ(w.kod, 1u);
    EXPECT_EQ(w.wyjscie, "JAXTEL\tpoprawny\r\n"
                         "Zakład \"Łódź\"\tniepoprawny\t- zawiera niedozwolony znak \"\r\n"
                         "Firma z bardzo długą nazwą\tniepoprawny\t- jest za długi o 6 znaków\r\n");
    EXPECT_EQ(JXWaliduj(u"Email", "a@b.pl;c@d.pl\n").kod, 0u);
    EXPECT_EQ(JXWaliduj(u"WIP --data 2017-01-01", "PLBOI440000171234\n").kod, 0u);
    EXPECT_EQ(JXWaliduj(u"WIP --data 2018-01-01", "PLBOI440000171234\n").kod, 1u);
    EXPECT_EQ(JXWaliduj(u"mrn --mrn35 21PL301010E0123456789012345678901AB").kod, 0u);
}

TEST(JXWalidujExe, WrongCommandLineGivesTheUsage) {
    // Exit code 2 with the usage text, which lists the types, comes from each of these: an empty
    // command line, the type "Data", an unknown option --x, and a --data value that is only a
    // year. Standard input holds a valid NIP, so the code does not depend on the input.
    for (const char16_t* argumenty : {u"", u"Data 2024-01-01", u"NIP --x 1", u"WIT --data 2024"}) {
        const TWynikProcesu w = JXWaliduj(argumenty, "1234563218\n");
        EXPECT_EQ(w.kod, 2u) << TekstNaUTF8(argumenty);
        EXPECT_NE(w.wyjscie.find("Usage: JXWaliduj TYP"), std::string::npos) << w.wyjscie;
        EXPECT_NE(w.wyjscie.find("SENTKeyRecipient, NrAkcyz, Katalog, Firma"), std::string::npos);
    }
}
