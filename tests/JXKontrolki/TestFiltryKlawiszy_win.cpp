// The key filters on real edits, typed into as a user types: posted WM_CHAR messages that the
// message loop hands to the edit. The fields run no validator here, so their text is what the
// key filter let through.
#include <gtest/gtest.h>

#include <memory>

#include "AutomatOkna_win.h"
#include "OknoTestowe_win.h"
#include "PoleTestowe_win.h"

namespace {

// Each test builds fields on a shown form. Pole holds only one field at a time.
class FiltryKlawiszy : public ShownFormTest {
protected:
    TPoleTestowe& Pole(TTypDanych typ, int maxLength = 0) {
        // Assigning the new pointer destroys the previous field and its window.
        FPole = std::make_unique<TPoleTestowe>();
        auto a = ArgsOn<EditCreateArgs>(Okno, {16, 16, 300, 22});
        // Zero is the default here. Only the one-character dictionary test passes a limit, which
        // is 1.
        a.MaxLength = maxLength;
        FPole->Create(a);
        // Cleared after Create so that no change during typing runs the validator. The key filter
        // the constructor set on OnKeyPress stays in place.
        FPole->OnChange = nullptr;
        // The type is set before any key arrives, so the filter of this type judges the first
        // character.
        FPole->Opcje.SetTypDanych(typ);
        return *FPole;
    }
    static void Pisz(Edit& pole, const String& tekst) {
        Wpisz(pole.Handle(), tekst);
        // Wpisz only posts the characters, so the loop must deliver them before the test reads
        // Text.
        HandlePendingMessages();
    }
    std::unique_ptr<TPoleTestowe> FPole;
};

} // namespace

// Each row holds what was typed and what the field kept. For example, tdInt drops the minus, since
// negatives are off by default, and drops both separators, so "-12-3.4,5" becomes "12345". The
// EORI rows show that letters after a PL prefix are upper-cased, while after JP or US they stay as
// typed.
TEST_F(FiltryKlawiszy, WhatReachesTheFieldOfEachType) {
    struct {
        TTypDanych typ;
        const char16_t* wpisane;
        const char16_t* tekst;
    } tabela[] = {
        {tdBrak, u"a \"*?|ą%", u"a \"*?|ą%"},
        {tdLink, u"http://x?a=1", u"http://x?a=1"},
        {tdUC, u"pl301010", u"pl301010"},
        {tdKatalog, u"C:\\a*b", u"C:\\a*b"},
        {tdInt, u"-12-3.4,5", u"12345"},
        {tdInt64, u"9a8", u"98"},
        {tdMRN, u"21plę-1", u"21PL1"},
        {tdNIP, u"12a-3.4 ", u"12-34"},
        {tdTIN, u"pl 12*+x/ą", u"PL 12*+X"},
        {tdREGON, u"p12-ax", u"P12-"},
        {tdPESEL, u"12a3 ", u"123"},
        {tdNrAkcyz, u"pl-12ó", u"PL12"},
        {tdKodKraju, u"p1l", u"PL"},
        {tdEmail, u"Jan Ą<x@y.pl>;`{}", u"Janx@y.pl;`{}"},
        {tdData, u"2024-01.15a", u"2024-0115"},
        {tdGodzina, u"12:3a0.1", u"12:301"},
        {tdEORI, u"pl 12-/a,", u"PL 12-/A"},
        {tdEORI, u"jpab-/ 1", u"JPab-/ 1"},
        {tdEORI, u"USab", u"USab"},
        {tdEAN, u"59a0", u"590"},
        {tdWaluta, u"pl1n", u"PLN"},
        {tdNrKonta, u"pl 61-10x.", u"PL 61-10X"},
        {tdOGL, u"ogl/12-3", u"OGL/123"},
        {tdPWD, u"pwd/1", u"PWD/1"},
        {tdOglPwd, u"ogl/1", u"OGL/1"},
        {tdOglPwdMrn, u"ogl/1", u"OGL/1"},
        {tdOglPwdMrn, u"21pl/30", u"21PL/30"},
        {tdGRN, u"21pl-12", u"21PL12"},
        {tdWIT, u"plwit-1", u"PLWIT1"},
        {tdWIP, u"plboi 4", u"PLBOI4"},
        {tdSENT, u"sent-12", u"SENT12"},
        {tdSENTKeyGeneric, u"kr-12xl", u"KR-12XL"},
        {tdSENTKeySender, u"ks-12/xl", u"KS-12XL"},
        {tdSENTKeyCarrier, u"kd-12xl", u"KD-12XL"},
        {tdSENTKeyRecipient, u"kr-12xl", u"KR-12XL"},
        {tdFirma, u"zakład \"x\" 50% d'or\tąćęłńóśźż", u"ZAKŁAD X 50 DORĄĆĘŁŃÓŚŹŻ"},
    };
    for (const auto& p : tabela) {
        TPoleTestowe& pole = Pole(p.typ);
        Pisz(pole, p.wpisane);
        // The type's name labels the failing row.
        EXPECT_EQ(pole.Text(), p.tekst) << TekstNaUTF8(NazwaTypuDanych(p.typ));
    }
}

// This expects a comma as the system's decimal separator. In "12.5,3." the first dot becomes a
// comma, the second separator and the trailing dot are dropped, and the result is "12,53". With
// Precyzja 0 no separator gets in, and with 2 a comma right after "0" is kept.
TEST_F(FiltryKlawiszy, DecimalSeparatorBecomesTheSystemsOnceAndOnlyWithDecimals) {
    TPoleTestowe& pole = Pole(tdFloat);
    Pisz(pole, u"12.5,3.");
    EXPECT_EQ(pole.Text(), u"12,53");
    // Pole hands back the new field, so its precision is set before anything is typed.
    Pole(tdFloat).Opcje.Precyzja = 0;
    Pisz(*FPole, u"12.5,3");
    EXPECT_EQ(FPole->Text(), u"1253");
    Pole(tdFloat).Opcje.Precyzja = 2;
    Pisz(*FPole, u"0,");
    EXPECT_EQ(FPole->Text(), u"0,");
}

// Without UjemneTez a minus at the start is refused even before "5". With it, a minus is taken
// only at position 0 and only once: the trailing minus in "-5-" is dropped, a second one at the
// start is dropped, and "7" takes a minus only once the caret is moved to 0.
TEST_F(FiltryKlawiszy, MinusOnlyFirstOnceAndWhenNegativesAreAllowed) {
    for (TTypDanych typ : {tdFloat, tdInt, tdInt64}) {
        TPoleTestowe& bez = Pole(typ);
        Pisz(bez, u"-5");
        bez.SetSelStart(0);
        Pisz(bez, u"-");
        EXPECT_EQ(bez.Text(), u"5") << TekstNaUTF8(NazwaTypuDanych(typ));

        TPoleTestowe& z = Pole(typ);
        z.Opcje.UjemneTez = true;
        Pisz(z, u"-5-");
        EXPECT_EQ(z.Text(), u"-5") << TekstNaUTF8(NazwaTypuDanych(typ));
        z.SetSelStart(0);
        Pisz(z, u"-");
        EXPECT_EQ(z.Text(), u"-5");
        z.SetText(u"7");
        z.SetSelStart(1);
        Pisz(z, u"-");
        EXPECT_EQ(z.Text(), u"7");
        z.SetSelStart(0);
        Pisz(z, u"-");
        EXPECT_EQ(z.Text(), u"-7");
    }
}

// From the rows: Znaki false drops letters, Cyfry false drops digits, and TylkoDuze upper-cases.
// Polish letters pass only with PolskieTez, and the dash passes in every row. The last row shows
// that ZnakiDodatkowe adds characters that are kept as typed, since its "ą" stays lower-case,
// while the space is still dropped.
TEST_F(FiltryKlawiszy, DictionaryCodesFollowTheirOptions) {
    struct {
        bool cyfry, znaki, duze, polskie;
        const char16_t* dodatkowe;
        const char16_t* wpisane;
        const char16_t* tekst;
    } tabela[] = {
        {true, true, true, false, u"", u"a1-b?ą", u"A1-B"},
        {false, true, true, false, u"", u"a1-b", u"A-B"},
        {true, false, true, false, u"", u"a1-b", u"1-"},
        {true, true, false, false, u"", u"aB1", u"aB1"},
        {true, true, true, true, u"", u"ąźb", u"ĄŹB"},
        {true, true, true, false, u"_ą", u"a_ą b", u"A_ąB"},
    };
    for (const auto& p : tabela) {
        TPoleTestowe& pole = Pole(tdSlownik);
        pole.Opcje.Cyfry = p.cyfry;
        pole.Opcje.Znaki = p.znaki;
        pole.Opcje.TylkoDuze = p.duze;
        pole.Opcje.PolskieTez = p.polskie;
        pole.Opcje.ZnakiDodatkowe = p.dodatkowe;
        Pisz(pole, p.wpisane);
        EXPECT_EQ(pole.Text(), p.tekst) << TekstNaUTF8(p.wpisane);
    }
}

// With MaxLength 1, a key on a full field replaces its character, so "a" and then "b" leave "B".
// At caret 0, "7" replaces "B" and "?" is refused.
TEST_F(FiltryKlawiszy, OneCharacterDictionaryCodeIsReplacedByEachKey) {
    TPoleTestowe& pole = Pole(tdSlownik, 1);
    Pisz(pole, u"a");
    EXPECT_EQ(pole.Text(), u"A");
    Pisz(pole, u"b");
    EXPECT_EQ(pole.Text(), u"B");
    pole.SetSelStart(0);
    Pisz(pole, u"7?");
    EXPECT_EQ(pole.Text(), u"7");
    // A dash is an ordinary key: the full field takes it no more.
    Pisz(pole, u"-");
    EXPECT_EQ(pole.Text(), u"7");
    pole.SetSelStart(1);
    // The backspace at caret 1 empties the field, so the dash then fits.
    Pisz(pole, u"\b-");
    EXPECT_EQ(pole.Text(), u"-");
}

// Ctrl+X (0x18) after select-all empties the PESEL field, while the hour field refuses the cut.
TEST_F(FiltryKlawiszy, BackspaceEverywhereButNoCutInATime) {
    TPoleTestowe& pesel = Pole(tdPESEL);
    Pisz(pesel, u"123\b");
    EXPECT_EQ(pesel.Text(), u"12");
    SendMessageW(pesel.Handle(), EM_SETSEL, 0, -1);
    Pisz(pesel, u"\x18");
    EXPECT_EQ(pesel.Text(), u"");

    TPoleTestowe& godzina = Pole(tdGodzina);
    Pisz(godzina, u"12:30");
    SendMessageW(godzina.Handle(), EM_SETSEL, 0, -1);
    Pisz(godzina, u"\x18");
    EXPECT_EQ(godzina.Text(), u"12:30");
    // The selection from EM_SETSEL is still there after the refused cut, so this backspace deletes
    // the whole text.
    Pisz(godzina, u"\b");
    EXPECT_EQ(godzina.Text(), u"");
}
