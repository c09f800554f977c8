/*
 * Table-driven tests of the text validators: EAN codes, e-mail addresses and address lists, folder
 * paths, company names with the reason text they give back, and decimal numbers with and without
 * digit and decimal limits. Most tables pair a text with its expected verdict and hand both to
 * SprawdzTabele. The company-name and extended-number tests loop over their own tables because
 * they check more than a verdict.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnaLiczba.h"
#include "JXKontrolki/Sprawdzenia/PoprawnaSciezka.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyEAN.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyEmail.h"
#include "JXKontrolki/Sprawdzenia/SprawdzNazweFirmy.h"
#include "PrzypadkiSprawdzen.h"

TEST(SprawdzeniaTekstow, EAN) {
    // The rows follow the EAN check digit, where the last digit weighs 1, the one before it 3, and
    // so on leftwards. For 590123412345 the sum is 5+27+0+3+2+9+4+3+2+9+4+15 = 83, so only a 7
    // brings it to 90. The same sum for 9638507 gives 4. A changed inner digit shifts the sum, and
    // twelve or seven digits, or a letter, fail whatever the sum.
    SprawdzTabele(PoprawnyEAN, {
                                   {u"5901234123457", true},
                                   {u"5901234123458", false},
                                   {u"5901234124457", false},
                                   {u"4006381333931", true},
                                   {u"4006381333932", false},
                                   {u"96385074", true},
                                   {u"96385075", false},
                                   {u"96375074", false},
                                   {u"40170725", true},
                                   {u"590123412345", false},
                                   {u"9638507", false},
                                   {u"590123412345X", false},
                               });
}

TEST(SprawdzeniaTekstow, EmailAddressesAndTheirSeparators) {
    // The domain needs a dot unless the part before the at sign has one. A dot may not end the
    // domain, and two dots may not stand together. An empty part before the at sign passes, but
    // spaces, brackets and non-ASCII letters fail. A list keeps one separator, with nothing empty
    // or spaced between.
    SprawdzTabele(PoprawnyEmail, {
                                     {u"jan.kowalski@firma.pl", true},
                                     {u"jan@firma.pl", true},
                                     {u"a+b_c-d~e{f}@x-y.z", true},
                                     // A dot before the at sign counts.
                                     {u"jan.kowalski@firma", true},
                                     {u"jan@firma", false},
                                     {u"jan@firma.", false},
                                     {u"jan@", false},
                                     {u"@firma.pl", true},
                                     {u"jan@@firma.pl", false},
                                     {u"jan@fir@ma.pl", false},
                                     {u"jan..k@firma.pl", false},
                                     {u"jan kowalski@firma.pl", false},
                                     {u"jan(k)@firma.pl", false},
                                     {u"jań@firma.pl", false},
                                     {u"", false},
                                     // Lists: one separator throughout, no empty address.
                                     {u"a@b.pl;c@d.pl", true},
                                     {u"a@b.pl,c@d.pl,e@f.pl", true},
                                     {u"a@b.pl;c@d.pl,", false},
                                     {u"a@b.pl;c@d.pl,e@f.pl", false},
                                     {u"a@b.pl;", false},
                                     {u"a@b.pl;;c@d.pl", false},
                                     {u";a@b.pl", false},
                                     {u"a@b.pl; c@d.pl", false},
                                 });
}

TEST(SprawdzeniaTekstow, FolderPath) {
    // An empty path passes, as do drive, UNC and forward-slash paths. After the drive's colon,
    // another colon or any of " * < > ? | fails.
    SprawdzTabele(PoprawnaSciezka, {
                                       {u"C:\\Program Files\\Jaxtel\\", true},
                                       {u"\\\\serwer\\udział\\dane", true},
                                       {u"dane/archiwum", true},
                                       {u"", true},
                                       {u"C:\\a:b", false},
                                       {u"C:\\\"dane\"", false},
                                       {u"C:\\*", false},
                                       {u"C:\\<a>", false},
                                       {u"C:\\a?", false},
                                       {u"C:\\a|b", false},
                                   });
}

// Each row holds a name and the exact reason expected for a 20-character limit, empty when the
// name is valid. For example, "Zakład Łódź-Śródmieście" has 23 characters, 3 over the limit.
TEST(SprawdzeniaTekstow, CompanyNameReasons) {
    struct {
        const char16_t* nazwa;
        const char16_t* przyczyna; // empty: valid
    } tabela[] = {
        {u"JAXTEL SOFTWARE", u""},
        {u"Zakład Łódź-Śródmieście", u"- jest za długi o 3 znaki"},
        {u"ZAKŁAD ŁĄCZNOŚCI", u""},
        {u"Firma \"Cudzysłów\"", u"- zawiera niedozwolony znak \""},
        {u"100% jakości", u"- zawiera niedozwolony znak %"},
        {u"Mc'Donald", u"- zawiera niedozwolony znak '"},
        {u"Tab\tFirma", u"- zawiera niedozwolony znak o kodzie 9"},
        {u"\x1F", u"- zawiera niedozwolony znak o kodzie 31"},
        // The first offending character decides, before the length.
        {u"12345678901234567890%%", u"- zawiera niedozwolony znak %"},
        // Code page 1250 holds more than the Polish letters.
        {u"Café Müller Groß", u""},
        {u"Señor", u" - zawiera niepolskie znaki"},
        {u"Ørsted", u" - zawiera niepolskie znaki"},
        {u"日本", u" - zawiera niepolskie znaki"},
    };
    for (const auto& p : tabela) {
        // Seeded with a stale text, so the test shows the reason is overwritten, and emptied for a
        // valid name.
        String przyczyna = u"stara";
        const bool poprawna = SprawdzNazweFirmy(p.nazwa, 20, przyczyna);
        // A name must be valid exactly when its expected reason is empty.
        EXPECT_EQ(poprawna, String(p.przyczyna).empty()) << TekstNaUTF8(p.nazwa);
        EXPECT_EQ(przyczyna, p.przyczyna) << TekstNaUTF8(p.nazwa);
    }
}

TEST(SprawdzeniaTekstow, CompanyNameTooLongByTheRightPluralForm) {
    struct {
        int dlugosc;
        const char16_t* przyczyna;
    } tabela[] = {
        {20, u""},
        {21, u"- jest za długi o 1 znak"},
        {23, u"- jest za długi o 3 znaki"},
        {25, u"- jest za długi o 5 znaków"},
        {32, u"- jest za długi o 12 znaków"},
        {42, u"- jest za długi o 22 znaki"},
    };
    // The noun follows Polish plurals for the excess over 20: 1 takes "znak", 3 and 22 take
    // "znaki", and 5 and 12 take "znaków", since 12 to 14 are the exception.
    for (const auto& p : tabela) {
        String przyczyna;
        const bool poprawna =
            SprawdzNazweFirmy(String(static_cast<size_t>(p.dlugosc), u'A'), 20, przyczyna);
        EXPECT_EQ(poprawna, p.dlugosc <= 20) << p.dlugosc;
        EXPECT_EQ(przyczyna, p.przyczyna) << p.dlugosc;
    }
}

TEST(SprawdzeniaTekstow, DecimalNumberInAnyField) {
    // The system's settings: a decimal comma. Outside the extended edit the limits do not count.
    const auto liczba = [](bool ujemne) {
        // With false as the last argument, the digit limit 2 and precision 0 do not count, so
        // "123456,789" passes. "-0" passes without negatives, while "-1" and "-0,5" fail.
        return [ujemne](StringView t) { return PoprawnaLiczba(t, 2, 0, ujemne, false); };
    };
    SprawdzTabele(liczba(false), {
                                     {u"12,5", true},
                                     {u"123456,789", true},
                                     {u"0", true},
                                     {u"1E3", true},
                                     {u"-0", true},
                                     {u"-1", false},
                                     {u"-0,5", false},
                                     {u"12.5", false},
                                     {u"1 000", false},
                                     {u"12,5,1", false},
                                     {u"abc", false},
                                     {u"", false},
                                 });
    SprawdzTabele(liczba(true), {{u"-1", true}, {u"-0,5", true}});
}

// "123,45" holds 5 digits, so a digit limit of 5 passes and 4 fails. In these rows a digit limit
// of 0 and a precision of -1 set no limit, and a digit limit of -1 rejects. Precision 2 refuses a
// third decimal, and precision 0 refuses even a bare trailing comma. The minus sign of "-12,5"
// does not count towards its 3 digits.
TEST(SprawdzeniaTekstow, DecimalNumberInTheExtendedEditKeepsItsDigitsAndDecimals) {
    struct {
        const char16_t* tekst;
        int16_t maxCyfr, precyzja;
        bool poprawna;
    } tabela[] = {
        {u"123,45", 0, -1, true},   {u"123,45", 5, -1, true}, {u"123,45", 4, -1, false},
        {u"123,45", -1, -1, false}, {u"123,45", 0, 2, true},  {u"123,456", 0, 2, false},
        {u"123", 0, 0, true},       {u"123,", 0, 0, false},   {u"123,0", 0, 1, true},
        {u"123", 3, 0, true},       {u"-12,5", 3, 1, true},   {u"1E3", 0, 0, true},
    };
    for (const auto& p : tabela)
        EXPECT_EQ(PoprawnaLiczba(p.tekst, p.maxCyfr, p.precyzja, true, true), p.poprawna)
            << TekstNaUTF8(p.tekst) << " " << p.maxCyfr << " " << p.precyzja;
}
