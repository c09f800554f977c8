/*
 * Tests the checks of customs and tax numbers and codes against tables of sample texts. Most tests
 * pass SprawdzTabele a predicate on StringView and rows pairing a text with its expected verdict.
 * Checks that take a second parameter, such as the MRN length flag, a reference date or a SENT
 * data type, are wrapped in lambdas that fix it. The rows show which shapes, check digits and
 * dates are accepted or refused, one changed character at a time.
 */
#include "JXKontrolki/Sprawdzenia/CyfraKontrolnaISO6346.h"
#include "JXKontrolki/Sprawdzenia/NumeryGwarancjiIPozwolen.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyGRN.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyMRN.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyWIP.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyWIT.h"
#include "JXKontrolki/Sprawdzenia/WzorceSENT.h"
#include "PrzypadkiSprawdzen.h"

// Without the flag, only 18 characters pass: two digits, two capital letters, then digits and
// capitals. Lower case, a '-', or a length of 17, 19 or 35 is refused.
TEST(NumeryCelne, MRNOf18Or35Characters) {
    SprawdzTabele([](StringView t) { return PoprawnyMRN(t); },
                  {
                      {u"21PL301010E0123456", true},
                      {u"21PL3010100AB12CD3", true},
                      {u"21PL301010E012345", false},
                      {u"21PL301010E01234567", false},
                      {u"2XPL301010E0123456", false},
                      {u"21P1301010E0123456", false},
                      {u"21pl301010E0123456", false},
                      {u"21PL301010e0123456", false},
                      {u"21PL301010E012345-", false},
                      {u"21PL301010E0123456789012345678901AB", false},
                  });
    // With the flag set, both 35 and 18 characters pass. 34 characters, or a lower-case last
    // letter, are refused.
    SprawdzTabele([](StringView t) { return PoprawnyMRN(t, true); },
                  {
                      {u"21PL301010E0123456789012345678901AB", true},
                      {u"21PL301010E0123456", true},
                      {u"21PL301010E0123456789012345678901A", false},
                      {u"21PL301010E0123456789012345678901a", false},
                  });
}

// The second and third arguments are 1-based inclusive positions. Both calls check the same ten
// characters "CSQU305438", once from place 1 and once from place 3 after two filler characters.
TEST(NumeryCelne, ISO6346CheckDigit) {
    // The container number CSQU 305438 3 of the standard's own example.
    EXPECT_EQ(CyfraKontrolnaISO6346(u"CSQU3054383", 1, 10), 3);
    EXPECT_EQ(CyfraKontrolnaISO6346(u"xxCSQU305438", 3, 12), 3);
    // A remainder of 10 is written as 0.
    EXPECT_EQ(CyfraKontrolnaISO6346(u"A", 1, 1), 0);
    // In the standard's letter values B is 12, and 12 mod 11 gives 1.
    EXPECT_EQ(CyfraKontrolnaISO6346(u"B", 1, 1), 1);
    // V is 34, not 33; weights double with each place.
    EXPECT_EQ(CyfraKontrolnaISO6346(u"V", 1, 1), 1);
    // Weights 1 and 2 give 0·1 + 1·2 = 2.
    EXPECT_EQ(CyfraKontrolnaISO6346(u"01", 1, 2), 2);
}

// A digit changed before the check position, or a non-digit check, makes a valid number fail.
// After X at place 9, D passes and T does not. In the plain 17-character form, R and T at place 11
// pass and A does not, and a lower-case country code passes. The 24-character form needs T at
// place 11 and a letter at place 18. Sixteen characters and the empty text fail.
TEST(NumeryCelne, GRNInItsThreeForms) {
    SprawdzTabele(PoprawnyGRN, {
                                   // 17 characters with a kind letter at 9 and its check at 16.
                                   {u"21PL1234GD1234527", true},
                                   {u"21PL1234GT1234557", true},
                                   {u"21PL1234GD1234537", false},
                                   {u"21PL1234GD1235527", false},
                                   {u"21PL1234XD1234547", true},
                                   {u"21PL1234XT1234547", false},
                                   {u"21PL1234GD123452X", false},
                                   // 17 characters otherwise: the check digit is the last.
                                   {u"21PL123456R123450", true},
                                   {u"21PL123456R123451", false},
                                   {u"21PL123456T123451", true},
                                   {u"21PL123457T123451", false},
                                   {u"21PL123456A123450", false},
                                   {u"21pl123456R123450", true},
                                   // 24 characters.
                                   {u"21PL123456TAB1232A123456", true},
                                   {u"21PL123456TAB1233A123456", false},
                                   {u"21PL123456TAB1232A12345X", false},
                                   {u"21PL123456RAB1232A123456", false},
                                   {u"21PL123456TAB12321123456", false},
                                   {u"21PL123456R12345", false},
                                   {u"", false},
                               });
}

// The number has the shape OGL/six digits/optional two digits/six digits/year. Years 1970 to 2037
// pass, while 1969, 2038 and a letter in the year fail. A five-digit group, another prefix or a
// lower-case prefix is refused.
TEST(NumeryCelne, GuaranteeAndPermitNumbers) {
    SprawdzTabele(PoprawnyOGL, {
                                   {u"OGL/123456/12/123456/2015", true},
                                   {u"OGL/123456/123456/2015", true},
                                   {u"OGL/123456/123456/1970", true},
                                   {u"OGL/123456/123456/2037", true},
                                   {u"OGL/123456/123456/1969", false},
                                   {u"OGL/123456/123456/2038", false},
                                   {u"OGL/123456/12/123456/201A", false},
                                   {u"OGL/12345/123456/2015", false},
                                   {u"PWD/123456/123456/2015", false},
                                   {u"ogl/123456/123456/2015", false},
                               });
    // PWD takes the same shape with its own prefix. Year 1900 falls outside the accepted range.
    SprawdzTabele(PoprawnyPWD, {
                                   {u"PWD/123456/12/123456/2015", true},
                                   {u"PWD/123456/123456/2015", true},
                                   {u"OGL/123456/123456/2015", false},
                                   {u"PWD/123456/123456/1900", false},
                               });
}

// Any day in 2015 serves as the reference date for the year check in the second table.
TEST(NumeryCelne, BindingTariffInformation) {
    const TDateTime rok2015 = EncodeDate(2015, 6, 1);
    // With date 0, a Polish number is "PLWIT" and nine digits, so one digit more or less, a
    // letter, or another prefix fails. Another country needs two capitals and at least three more
    // digits or capitals: "DE12", "De123" and "DE12-3" fail.
    SprawdzTabele([](StringView t) { return PoprawnyWIT(t, 0); }, {
                                                                      {u"PLWIT201500123", true},
                                                                      {u"PLWIT20150012", false},
                                                                      {u"PLWIT2015001A3", false},
                                                                      {u"PLWIT201500123X", false},
                                                                      {u"PLXXX201500123", false},
                                                                      {u"DEBTI1234", true},
                                                                      {u"DE123", true},
                                                                      {u"DE12", false},
                                                                      {u"De123", false},
                                                                      {u"DE12-3", false},
                                                                  });
    // With a 2015 date, a Polish number whose digits carry 2014 fails, while the foreign number is
    // unaffected.
    SprawdzTabele([&](StringView t) { return PoprawnyWIT(t, rok2015); },
                  {
                      {u"PLWIT201500123", true},
                      {u"PLWIT201400123", false},
                      {u"DEBTI1234", true},
                  });
}

TEST(NumeryCelne, BindingOriginInformation) {
    // With date 0, a Polish number is "PLBOI44" and ten digits, and "45" in place of "44" fails.
    // Another country needs "BOI" and at least one more digit or capital after the country code.
    // "DEBTI" and a lower-case letter are refused.
    SprawdzTabele([](StringView t) { return PoprawnyWIP(t, 0); }, {
                                                                      {u"PLBOI440000000016", true},
                                                                      {u"PLBOI44000000001", false},
                                                                      {u"PLBOI450000000016", false},
                                                                      {u"DEBOI123", true},
                                                                      {u"DEBOI1", true},
                                                                      {u"DEBOI", false},
                                                                      {u"DEBTI123", false},
                                                                      {u"DEBOI12a", false},
                                                                  });
    // From 1 May 2016 the year of the date stands at 12-13.
    SprawdzTabele([](StringView t) { return PoprawnyWIP(t, EncodeDate(2017, 3, 1)); },
                  {
                      {u"PLBOI440000171234", true},
                      {u"PLBOI440000161234", false},
                  });
    // At 42491 a number with year digits 16 passes and one with 17 fails. At 42490, in the next
    // table, both shapes pass, so the year check begins at 42491.
    EXPECT_TRUE(PoprawnyWIP(u"PLBOI440000161234", 42491));
    EXPECT_FALSE(PoprawnyWIP(u"PLBOI440000171234", 42491));
    // Before that any digits and capitals pass.
    SprawdzTabele([](StringView t) { return PoprawnyWIP(t, 42490); },
                  {
                      {u"PLBOI440000171234", true},
                      {u"PL1", true},
                      {u"PLboi", false},
                  });
}

// The predicates only say whether a pattern occurs in the text, so surrounding characters do not
// stop a match.
TEST(NumeryCelne, SENTPatternsAreFoundAnywhereInTheText) {
    // Builds a predicate with the SENT data type bound, so one table helper serves every SENT
    // type.
    const auto sent = [](TTypDanych typ) {
        return [typ](StringView t) { return PasujeDoWzorcaSENT(t, typ); };
    };
    // "SENT" followed by fourteen digits, in capitals, is found anywhere in the text. Thirteen
    // digits, a trailing letter, lower case or an empty text do not match.
    SprawdzTabele(sent(tdSENT), {
                                    {u"SENT20170101123456", true},
                                    {u"xSENT20170101123456x", true},
                                    {u"SENT2017010112345", false},
                                    {u"SENT2017010112345A", false},
                                    {u"sent20170101123456", false},
                                    {u"", false},
                                });
    // The generic key accepts KS, KR and KD. KX, digits starting with 0, a missing hyphen, and the
    // closing letter pairs AB and BX are refused.
    SprawdzTabele(sent(tdSENTKeyGeneric), {
                                              {u"KR-12AB", false},
                                              {u"KR-12XL", true},
                                              {u"KS-99WK", true},
                                              {u"KD-11AN", true},
                                              {u"KX-11AN", false},
                                              {u"KR-01XL", false},
                                              {u"KR12XL", false},
                                              {u"KR-12BX", false},
                                          });
    // Each party's type matches only keys with its own letter: S for the sender, D for the
    // carrier, R for the recipient.
    SprawdzTabele(sent(tdSENTKeySender), {{u"KS-12XL", true}, {u"KR-12XL", false}});
    SprawdzTabele(sent(tdSENTKeyCarrier), {{u"KD-12XL", true}, {u"KS-12XL", false}});
    SprawdzTabele(sent(tdSENTKeyRecipient), {{u"KR-12XL", true}, {u"KD-12XL", false}});
    // Beyond ASCII nothing matches a class of the patterns.
    EXPECT_FALSE(PasujeDoWzorcaSENT(u"KŚ-12XL", tdSENTKeyGeneric));
    // Non-ASCII text before a matching key does not stop the key from being found.
    EXPECT_TRUE(PasujeDoWzorcaSENT(u"żółw KS-12XL", tdSENTKeySender));
    // For a data type that is not a SENT type, even a valid SENT number does not match.
    EXPECT_FALSE(PasujeDoWzorcaSENT(u"SENT20170101123456", tdNIP));
}
