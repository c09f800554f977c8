/*
 * Checks the EU number validators against tables of text and expected answer, each run through
 * SprawdzTabele. PoprawnyNrVAT reads a country prefix of uppercase letters and holds the rest to
 * that country's shape. PoprawnyEORI needs a two-letter prefix and at least one further allowed
 * character. Both accept the exact uppercase text NATURAL PERSON. Both reject it in lowercase,
 * reject lowercase prefixes and reject the empty text.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnyEORI.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyNrVAT.h"
#include "PrzypadkiSprawdzen.h"

// PL answers as the NIP table does: the same digits pass or fail, dashes included, and a bare PL
// fails. Other prefixes are shown by length: BE takes 9 or 10 digits, DK 8, DE 9, SE 12, IT 11, CZ
// 8 to 10, SK 10, and LT 9 or 12. CY takes 8 digits and an uppercase letter. HU with 7 digits and
// HR with 10 fail. A letter in place of a DE digit fails.
TEST(NumeryUE, VATNumberByCountry) {
    SprawdzTabele(PoprawnyNrVAT, {
                                     {u"NATURAL PERSON", true},
                                     {u"natural person", false},
                                     {u"PL1234563218", true},
                                     {u"PL1234563217", false},
                                     {u"PL123-456-32-18", true},
                                     {u"PL", false},
                                     {u"BE0123456789", true},
                                     {u"BE123456789", true},
                                     {u"BE12345678", false},
                                     {u"DK12345678", true},
                                     {u"HU1234567", false},
                                     {u"DE123456789", true},
                                     {u"DE12345678A", false},
                                     {u"EL123456789", true},
                                     {u"SE123456789012", true},
                                     {u"SE12345678901", false},
                                     {u"IT12345678901", true},
                                     {u"HR1234567890", false},
                                     {u"CZ12345678", true},
                                     {u"CZ123456789", true},
                                     {u"CZ1234567890", true},
                                     {u"CZ1234567", false},
                                     {u"SK1234567890", true},
                                     {u"LT123456789", true},
                                     {u"LT123456789012", true},
                                     {u"LT1234567890", false},
                                     {u"CY12345678L", true},
                                     {u"CY123456789", false},
                                     {u"CY12345678l", false},
                                     // Any number of these three passes.
                                     {u"ATU12345678", true},
                                     {u"AT", true},
                                     {u"RO-cokolwiek", true},
                                     {u"BG ", true},
                                     // An unlisted prefix fails.
                                     {u"XX123456789", false},
                                     {u"pl1234563218", false},
                                     {u"", false},
                                     {u"P", false},
                                 });
}

TEST(NumeryUE, FrenchSpanishAndDutchShapes) {
    SprawdzTabele(PoprawnyNrVAT, {
                                     {u"FR12345678901", true},
                                     {u"FRA2345678901", true},
                                     {u"FR1A345678901", true},
                                     {u"FRAB345678901", true},
                                     {u"FRI2345678901", false},
                                     {u"FR1O345678901", false},
                                     {u"FR1234567890", false},
                                     {u"FRa2345678901", false},
                                     {u"ESA12345678", true},
                                     {u"ES12345678Z", true},
                                     {u"ESX1234567L", true},
                                     {u"ES123456789", false},
                                     {u"ESAB2345678", false},
                                     {u"NL123456789B01", true},
                                     {u"NL123456789B00", false},
                                     {u"NL123456789A01", false},
                                     {u"NL12345678B01", false},
                                 });
}

// IE takes seven digits and a check letter: 6433435F passes, while 6433435E and 6433436F fail. An
// optional second letter changes which check letter fits, so 1234567 passes with T, FA or TW but
// not with FB or TJ. GB takes 9 or 12 digits, or GD or HA followed by three digits. Two digits or
// another pair of letters fail.
TEST(NumeryUE, IrishCheckLetterAndBritishNumbers) {
    SprawdzTabele(PoprawnyNrVAT, {
                                     {u"IE6433435F", true},
                                     {u"IE6433435E", false},
                                     {u"IE6433436F", false},
                                     {u"IE1234567T", true},
                                     {u"IE1234567FA", true},
                                     {u"IE1234567FB", false},
                                     {u"IE1234567TW", true},
                                     {u"IE1234567TJ", false},
                                     {u"IE6433435OA", true},
                                     {u"IE6433435X", false},
                                     {u"IE643343F", false},
                                     {u"GB123456789", true},
                                     {u"GB123456789012", true},
                                     {u"GB12345678", false},
                                     {u"GBGD123", true},
                                     {u"GBHA999", true},
                                     {u"GBGD12", false},
                                     {u"GBXY123", false},
                                 });
}

// The prefix must be two uppercase letters followed by at least one digit, uppercase letter or
// dash. P1, a slash, a space or a lowercase letter make the number fail.
TEST(NumeryUE, EORI) {
    SprawdzTabele(PoprawnyEORI, {
                                    {u"NATURAL PERSON", true},
                                    {u"PL123456789000000", true},
                                    {u"DE1234567", true},
                                    {u"GB123-456", true},
                                    {u"PLX", true},
                                    {u"PL", false},
                                    {u"P1", false},
                                    {u"pl123456789", false},
                                    {u"PL123/456", false},
                                    {u"PL123 456", false},
                                    {u"PL12345a", false},
                                    {u"", false},
                                });
}
