/*
 * Checks the Polish number validators for NIP, PESEL, REGON and bank account numbers. Each test
 * runs a table of text and expected answer through SprawdzTabele with the validator under test.
 * Several tables pair a passing number with copies that differ in a single digit, at the end or
 * inside, and both kinds of change must fail. The remaining rows cover wrong lengths, stray
 * letters, empty text and the prefixes and separators that a validator accepts or refuses.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnyNIP.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyNrKonta.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyPESEL.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyREGON.h"
#include "PrzypadkiSprawdzen.h"

// Ten bare digits: 1234563218, 5260250274 and 7740001454 pass, and each fails again once its last
// digit or one inner digit is changed. Nine or eleven digits, a letter among the digits and the
// empty text all fail.
TEST(NumeryPolskie, NIP) {
    SprawdzTabele(PoprawnyNIP, {
                                   {u"1234563218", true},
                                   {u"1234563217", false},
                                   {u"1234573218", false},
                                   {u"5260250274", true},
                                   {u"5260250284", false},
                                   {u"7740001454", true},
                                   {u"7740011454", false},
                                   {u"123456321", false},
                                   {u"12345632180", false},
                                   {u"12345632A8", false},
                                   {u"", false},
                               });
}

// Dashes pass only in the groupings 3-3-2-2 and 3-2-2-3. The same digits grouped 2-3-2-3, 4-2-2-2
// or 3-3-4, or with a leading or trailing dash, fail. A well-grouped number with a wrong last
// digit fails just as its bare digits do.
TEST(NumeryPolskie, NIPWithDashesInEitherGroupingAnswersAsItsDigits) {
    SprawdzTabele(PoprawnyNIP, {
                                   {u"123-456-32-18", true},
                                   {u"123-45-63-218", true},
                                   {u"123-456-32-17", false},
                                   {u"123-45-63-217", false},
                                   {u"12-345-63-218", false},
                                   {u"1234-56-32-18", false},
                                   {u"123-456-3218", false},
                                   {u"123-456-32-18-", false},
                                   {u"-1234563218", false},
                               });
}

// Eleven digits: each passing number fails once its last digit or a single inner digit is changed,
// for example 44051401359 against 44051401459. Twelve digits and a letter in last place fail.
TEST(NumeryPolskie, PESEL) {
    SprawdzTabele(PoprawnyPESEL, {
                                     {u"44051401359", true},
                                     {u"44051401358", false},
                                     {u"44051401459", false},
                                     {u"02070803628", true},
                                     {u"02070803728", false},
                                     {u"90090515836", true},
                                     {u"90090515846", false},
                                     // Ten digits: invalid before any sum.
                                     {u"4405140135", false},
                                     {u"0000000000", false},
                                     {u"440514013590", false},
                                     {u"4405140135X", false},
                                 });
}

// After cleaning, nine or fourteen digits are needed. 123456785 fails with a changed last or inner
// digit. 12345678512347 fails with a changed last or eleventh digit, and also with a changed ninth
// digit. Eight or ten digits fail. The prefix passes only as an uppercase P, so a lowercase p or
// an X fails, and a dash may not come first.
TEST(NumeryPolskie, REGON) {
    SprawdzTabele(PoprawnyREGON, {
                                     {u"123456785", true},
                                     {u"123456784", false},
                                     {u"123456685", false},
                                     {u"732065814", true},
                                     {u"732065815", false},
                                     {u"12345678512347", true},
                                     {u"12345678512348", false},
                                     {u"12345678513347", false},
                                     // The nine-digit part must hold in a long number too.
                                     {u"12345678412347", false},
                                     // A leading P and dashes are cleaned before the test.
                                     {u"P123-456-785", true},
                                     {u"P-123456785", true},
                                     {u"123-456-785", true},
                                     {u"P123456784", false},
                                     {u"X123456785", false},
                                     {u"p123456785", false},
                                     {u"-123456785", false},
                                     {u"12345678", false},
                                     {u"1234567851", false},
                                     {u"", false},
                                 });
}

// The only tail shown passing without the long sum is five zeros. A tail of 00001 fails, and so
// does a bad ninth digit, exactly as in the nine-digit number.
TEST(NumeryPolskie, REGONOfFourteenDigitsEndingInZerosNeedsOnlyTheNineDigitTest) {
    // 732065814 00000: the long sum would not give 0, the nine-digit test alone decides.
    SprawdzTabele(PoprawnyREGON, {
                                     {u"73206581400000", true},
                                     {u"73206581500000", false},
                                     {u"73206581400001", false},
                                 });
}

// Twenty-six digits may carry an uppercase PL prefix, spaces, dashes and a trailing space.
// Changing the last digit or an inner digit fails. The empty and the all-blank text both pass, so
// an unfilled field is accepted. A letter among the digits, a lowercase pl or a single digit fail.
TEST(NumeryPolskie, BankAccount) {
    SprawdzTabele(PoprawnyNrKonta, {
                                       {u"61109010140000071219812874", true},
                                       {u"61109010140000071219812875", false},
                                       {u"61109010140000071219912874", false},
                                       {u"PL61109010140000071219812874", true},
                                       {u"61 1090 1014 0000 0712 1981 2874", true},
                                       {u"PL 61-1090-1014-0000-0712-1981-2874 ", true},
                                       {u"27114020040000300201355387", true},
                                       {u"27114020040000300201355388", false},
                                       {u"", true},
                                       {u"   ", true},
                                       {u"61 1090 1014 0000 0712 1981 287X", false},
                                       {u"pl61109010140000071219812874", false},
                                       {u"1", false},
                                   });
}

// Exactly 26 digits are needed whatever the sum gives. With 25 or 24 digits, with or without PL,
// the number fails, and so does a number of 27 digits.
TEST(NumeryPolskie, BankAccountValidAsAnIBANButCutShortOrTooLong) {
    // 61 1090 1014 0000 0712 1981 287: the IBAN check of the cut number is not even reached.
    SprawdzTabele(PoprawnyNrKonta, {
                                       {u"6110901014000007121981287", false},
                                       {u"PL6110901014000007121981287", false},
                                       {u"611090101400000712198128", false},
                                   });
    // One digit more: the first 30 characters of its IBAN order happen to pass the check, but a
    // number of 27 digits is no account number.
    EXPECT_FALSE(PoprawnyNrKonta(u"611090101400000712198128745"));
}
