// The tool's logic in the test's own process; the program itself under Wine in
// TestJXWaliduj_win.cpp.
#include <gtest/gtest.h>

#include <sstream>

#include "JXWaliduj/JXWaliduj.h"
#include "Pomoc.h"

namespace {

// Holds the exit code and what went to the output and error streams.
struct TWynik {
    int kod;
    std::string wyjscie, bledy;
};

// Runs the tool on string streams and passes "\n" as the line end, so the expected output carries
// no CR.
TWynik Uruchom(std::vector<String> argumenty, const std::string& wejscie = std::string()) {
    std::istringstream we(wejscie);
    std::ostringstream wy, bl;
    const int kod = JXWaliduj(argumenty, we, wy, bl, "\n");
    return {kod, wy.str(), bl.str()};
}

} // namespace

// Code 1 means at least one text was invalid, and 0 means all were valid. The type name is matched
// without regard to case, as "nip" and "PESEL" show.
TEST(JXWaliduj, ChecksEachArgument) {
    const TWynik w = Uruchom({u"nip", u"1234563218", u"123-456-32-18", u"1234563217"});
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(w.wyjscie,
              "1234563218\tpoprawny\n123-456-32-18\tpoprawny\n1234563217\tniepoprawny\n");
    EXPECT_EQ(w.bledy, "");
    EXPECT_EQ(Uruchom({u"PESEL", u"44051401359"}).kod, 0);
}

TEST(JXWaliduj, ChecksEachLineOfTheInputAsItStands) {
    // CR LF and LF, a byte order mark, a last line without its end; no upper-casing.
    const TWynik w = Uruchom(
        {u"Email"}, "\xEF\xBB\xBFjan@firma.pl\r\nJAN@FIRMA.PL\n\nzły@adres.pl\na@b.pl;c@d.pl");
    // The byte order mark and the CR are dropped before checking. The empty line is still checked
    // and reported invalid, and the last line is checked even without its end.
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(w.wyjscie, "jan@firma.pl\tpoprawny\n"
                         "JAN@FIRMA.PL\tpoprawny\n"
                         "\tniepoprawny\n"
                         "zły@adres.pl\tniepoprawny\n"
                         "a@b.pl;c@d.pl\tpoprawny\n");
    EXPECT_EQ(Uruchom({u"ean"}, "5901234123457\n96385074\n").kod, 0);
    // Empty input prints nothing.
    EXPECT_EQ(Uruchom({u"ean"}, "").wyjscie, "");
    // A text is checked exactly as given: a field would upper-case this one, the tool does not.
    EXPECT_EQ(Uruchom({u"MRN", u"21pl301010E0123456"}).wyjscie,
              "21pl301010E0123456\tniepoprawny\n");
}

// --jak-pole may stand before or after the type, and the text is printed as given, not as cleaned.
// "4405 1401 359" passes as a PESEL only because the field drops the blanks.
TEST(JXWaliduj, AsAFieldCleansTheTextFirst) {
    struct {
        std::vector<String> argumenty;
        const char* wyjscie;
    } przypadki[] = {
        // Upper-cased and its blanks dropped, as the MRN field does; printed as given.
        {{u"MRN", u"--jak-pole", u"21pl 301010 E0123456"}, "21pl 301010 E0123456\tpoprawny\n"},
        {{u"MRN", u"21pl 301010 E0123456"}, "21pl 301010 E0123456\tniepoprawny\n"},
        // The NIP field keeps digits and dashes only.
        {{u"--jak-pole", u"NIP", u"NIP: 123-456-32-18"}, "NIP: 123-456-32-18\tpoprawny\n"},
        {{u"NIP", u"NIP: 123-456-32-18"}, "NIP: 123-456-32-18\tniepoprawny\n"},
        // The company field drops the characters a name may not hold.
        {{u"Firma", u"--jak-pole", u"100%"}, "100%\tpoprawny\n"},
        {{u"PESEL", u"--jak-pole", u"4405 1401 359"}, "4405 1401 359\tpoprawny\n"},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Uruchom(p.argumenty).wyjscie, p.wyjscie) << p.wyjscie;
    EXPECT_NE(Uruchom({u"--help"}).wyjscie.find("--jak-pole"), std::string::npos);
}

TEST(JXWaliduj, CompanyNamesWithTheirReasons) {
    // Names with reasons after a second tab: 23 letters are too long by 3.
    const TWynik w = Uruchom({u"Firma", u"JAXTEL", u"ABCDEFGHIJKLMNOPQRSTUVW", u"100%"});
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(w.wyjscie, "JAXTEL\tpoprawny\n"
                         "ABCDEFGHIJKLMNOPQRSTUVW\tniepoprawny\t- jest za długi o 3 znaki\n"
                         "100%\tniepoprawny\t- zawiera niedozwolony znak %\n");
}

// --data sets the day the validity is judged on. The same WIT passes on 2015-03-01 and fails on
// 2016-03-01. The option may stand before the type.
TEST(JXWaliduj, ValidityDateAndLongMRNs) {
    EXPECT_EQ(Uruchom({u"WIT", u"PLWIT201500123"}).kod, 0);
    EXPECT_EQ(Uruchom({u"WIT", u"--data", u"2015-03-01", u"PLWIT201500123"}).kod, 0);
    EXPECT_EQ(Uruchom({u"WIT", u"PLWIT201500123", u"--data", u"2016-03-01"}).kod, 1);
    EXPECT_EQ(Uruchom({u"--data", u"2017-01-01", u"wip", u"PLBOI440000171234"}).kod, 0);
    const String mrn35 = u"21PL301010E0123456789012345678901AB";
    // A 35-character MRN passes only with --mrn35.
    EXPECT_EQ(Uruchom({u"MRN", mrn35}).kod, 1);
    EXPECT_EQ(Uruchom({u"MRN", u"--mrn35", mrn35}).kod, 0);
    // After "--" a text may look like an option.
    EXPECT_EQ(Uruchom({u"Katalog", u"--", u"--mrn35"}).wyjscie, "--mrn35\tpoprawny\n");
}

// Each bad line gives code 2, nothing on the output and the usage on the error stream. The lines
// cover no arguments, a type the tool lacks, a td-prefixed name, an unknown name, an unknown
// option, --data without its value, a day that does not exist and a two-digit year.
TEST(JXWaliduj, WrongCommandLinesShowTheUsageWithEveryType) {
    const std::vector<std::vector<String>> zle = {
        {},
        {u"Float", u"1"},
        {u"tdBrak"},
        {u"NIPX", u"1"},
        {u"NIP", u"--nieznana"},
        {u"WIT", u"--data"},
        {u"WIT", u"--data", u"2015-02-30", u"x"},
        {u"WIT", u"--data", u"15-02-01", u"x"},
    };
    for (const auto& argumenty : zle) {
        const TWynik w = Uruchom(argumenty, "1234563218\n");
        EXPECT_EQ(w.kod, 2) << argumenty.size();
        EXPECT_EQ(w.wyjscie, "");
        EXPECT_NE(w.bledy.find("Usage: JXWaliduj TYP"), std::string::npos);
    }
    const std::string bledy = Uruchom({u"Float"}).bledy;
    EXPECT_NE(bledy.find("Unknown TYP: Float\n"), std::string::npos);
    // The list is one string, so the types must appear together in exactly this order.
    for (const char* typ :
         {"NIP, PESEL, REGON, TIN, MRN, EORI, GRN, EAN, NrKonta, Email, OGL, PWD, OglPwd, "
          "OglPwdMrn, WIT, WIP, SENT, SENTKeyGeneric, SENTKeySender, SENTKeyCarrier, "
          "SENTKeyRecipient, NrAkcyz, Katalog, Firma"})
        EXPECT_NE(bledy.find(typ), std::string::npos);
    // Asked for, the usage goes to the output with code 0.
    const TWynik pomoc = Uruchom({u"--help"});
    EXPECT_EQ(pomoc.kod, 0);
    EXPECT_NE(pomoc.wyjscie.find("Usage: JXWaliduj TYP"), std::string::npos);
}
