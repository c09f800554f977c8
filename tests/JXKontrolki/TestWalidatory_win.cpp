// The validators on real edits: the text after a change, whether it is valid, and its colour.
#include <gtest/gtest.h>

#include <memory>

#include "JXKontrolki/Sprawdzenia/FiltrujTekst_win.h"
#include "JXKontrolki/Sprawdzenia/UstawKolorWalidacji_win.h"
#include "Okna/Label_win.h"
#include "OknoTestowe_win.h"
#include "PoleTestowe_win.h"

namespace {

// This is a start colour that no validator sets, so a row expecting it shows that the colour was
// left alone.
const COLORREF KolorPoczatkowy = 0x123456;

class Walidatory : public ShownFormTest {
protected:
    // Each call destroys the previous field through make_unique, so a reference from an earlier
    // call must not be used after the next call; a maxLength of 0 is passed through unchanged.
    TPoleTestowe& Pole(TTypDanych typ, TOpcjaWymagalnosci wymagalnosc = wBrak,
                       bool tylkoDoOdczytu = false, int maxLength = 0) {
        FPole = std::make_unique<TPoleTestowe>();
        auto a = ArgsOn<EditCreateArgs>(Okno, {16, 16, 300, 22});
        a.ReadOnly = tylkoDoOdczytu;
        a.MaxLength = maxLength;
        a.FontColor = KolorPoczatkowy;
        FPole->Create(a);
        // The requirement is set before the type, so the check that setting the type starts
        // already sees it.
        FPole->Wymagalnosc = wymagalnosc;
        FPole->Opcje.SetTypDanych(typ);
        return *FPole;
    }
    std::unique_ptr<TPoleTestowe> FPole;
};

} // namespace

// Each row gets a fresh field. The rows show that an editable valid field turns blue and a
// read-only one green. An editable wZabronione field turns grey. Invalid text turns red whatever
// the requirement, and empty text is valid unless it is required. The NIP rows differ only in the
// last digit, and only one of them passes. The types in the last group keep KolorPoczatkowy even
// when the text is invalid.
TEST_F(Walidatory, ColourOfTheTextAfterAChange) {
    struct {
        TTypDanych typ;
        TOpcjaWymagalnosci wymagalnosc;
        bool tylkoDoOdczytu;
        const char16_t* tekst;
        bool poprawny;
        COLORREF kolor;
    } tabela[] = {
        {tdNIP, wBrak, false, u"1234563218", true, KolorNiebieski},
        {tdNIP, wBrak, false, u"1234563217", false, KolorCzerwony},
        {tdNIP, wBrak, true, u"1234563218", true, KolorZielony},
        {tdNIP, wBrak, true, u"1234563217", false, KolorCzerwony},
        {tdNIP, wZabronione, false, u"1234563218", true, KolorSzary},
        {tdNIP, wZabronione, false, u"1234563217", false, KolorCzerwony},
        {tdNIP, wZabronione, true, u"1234563218", true, KolorZielony},
        {tdNIP, wWymagane, false, u"1234563218", true, KolorNiebieski},
        {tdNIP, wWymagane, false, u"", false, KolorCzerwony},
        {tdNIP, wBrak, false, u"", true, KolorNiebieski},
        // Spaces are cleaned away first: what is left is empty.
        {tdPESEL, wWymagane, false, u"   ", false, KolorCzerwony},
        {tdPESEL, wBrak, false, u"440514 01359", true, KolorNiebieski},
        {tdREGON, wBrak, false, u"p123-456-785", true, KolorNiebieski},
        {tdTIN, wBrak, false, u"ie6433435f", true, KolorNiebieski},
        {tdEmail, wBrak, false, u"a@b.pl;c@d.pl", true, KolorNiebieski},
        {tdEmail, wBrak, false, u"a@b.pl;c@d.pl,", false, KolorCzerwony},
        {tdFloat, wBrak, false, u"12,5", true, KolorNiebieski},
        {tdFloat, wBrak, false, u"12.5", false, KolorCzerwony},
        {tdInt, wBrak, false, u"-3", false, KolorCzerwony},
        {tdEAN, wBrak, false, u"5901234123457", true, KolorNiebieski},
        {tdNrKonta, wBrak, false, u"PL61 1090 1014 0000 0712 1981 2874", true, KolorNiebieski},
        {tdNrKonta, wBrak, false, u"PL61 1090 1014 0000 0712 1981 287", false, KolorCzerwony},
        {tdNrAkcyz, wBrak, false, u"pl12345678901", true, KolorNiebieski},
        {tdSENTKeyRecipient, wBrak, false, u"kr-12xl", true, KolorNiebieski},
        {tdSENT, wBrak, false, u"SENT2017010112345", false, KolorCzerwony},
        {tdFirma, wBrak, false, u"Jaxtel Software", true, KolorNiebieski},
        {tdFirma, wBrak, false, u"Jaxtel Software Sp. z o.o.", false, KolorCzerwony},
        {tdData, wBrak, false, u"2024-02-29", true, KolorNiebieski},
        {tdData, wBrak, false, u"2024-02-30", false, KolorCzerwony},
        {tdData, wWymagane, false, u"", false, KolorCzerwony},
        {tdData, wBrak, false, u"", true, KolorNiebieski},
        {tdGodzina, wBrak, true, u"12:30:00", true, KolorZielony},
        {tdGodzina, wBrak, false, u"24:30:00", false, KolorCzerwony},
        {tdSlownik, wWymagane, false, u"", false, KolorCzerwony},
        {tdSlownik, wWymagane, false, u"ab", true, KolorNiebieski},
        {tdWaluta, wWymagane, false, u"pln", false, KolorCzerwony},
        {tdWaluta, wBrak, false, u"PLN", true, KolorNiebieski},
        // Types that leave the colour alone.
        {tdBrak, wWymagane, false, u"", false, KolorPoczatkowy},
        {tdBrak, wWymagane, false, u"x", true, KolorPoczatkowy},
        {tdKodKraju, wWymagane, false, u"", true, KolorPoczatkowy},
        {tdLink, wBrak, false, u"\"?", true, KolorPoczatkowy},
        {tdUC, wWymagane, false, u"", true, KolorPoczatkowy},
        {tdKatalog, wBrak, false, u"C:\\dane\\", true, KolorPoczatkowy},
        {tdKatalog, wBrak, false, u"C:\\da?ne", false, KolorPoczatkowy},
        {tdKatalog, wWymagane, false, u"", false, KolorPoczatkowy},
        // A time field showing only its empty mask is valid, even when required.
        {tdGodzina, wWymagane, false, u"  :  :  ", true, KolorPoczatkowy},
    };
    // Every row checks the same three things in turn: at least one change event, then validity,
    // then the font colour.
    for (const auto& p : tabela) {
        TPoleTestowe& pole = Pole(p.typ, p.wymagalnosc, p.tylkoDoOdczytu);
        pole.SetText(p.tekst);
        // This label names the type, the text, the requirement as a number and the read-only flag,
        // so a failing row can be found in the table.
        const std::string opis = TekstNaUTF8(NazwaTypuDanych(p.typ)) + " \"" +
                                 TekstNaUTF8(p.tekst) + "\" " + std::to_string(p.wymagalnosc) +
                                 (p.tylkoDoOdczytu ? " read-only" : "");
        EXPECT_GE(pole.Zmiany, 1) << opis;
        EXPECT_EQ(pole.PoprawneDane, p.poprawny) << opis;
        EXPECT_EQ(pole.FontColor(), p.kolor) << opis;
    }
}

// Cleaning rewrites the text but fires no second change event. For NIP, "123 456 32 18 x" loses
// its spaces and its letter and becomes ten digits, which is valid.
TEST_F(Walidatory, TextIsCleanedWithoutAnotherChangeEvent) {
    TPoleTestowe& pole = Pole(tdNIP);
    pole.SetText(u"123 456 32 18 x");
    EXPECT_EQ(pole.Text(), u"1234563218");
    EXPECT_EQ(pole.Zmiany, 1);
    EXPECT_TRUE(pole.PoprawneDane);

    // For EORI, a "pl" text is upper-cased whole and loses its comma but keeps the space. For a
    // "us" text, only the prefix is upper-cased.
    TPoleTestowe& eori = Pole(tdEORI);
    eori.SetText(u"pl 123,abc");
    EXPECT_EQ(eori.Text(), u"PL 123ABC");
    EXPECT_FALSE(eori.PoprawneDane);
    eori.SetText(u"us123,abc");
    EXPECT_EQ(eori.Text(), u"US123abc");
}

// KolorDomyslny on a date or hour field shows blue, or green when the field is read-only.
TEST_F(Walidatory, DateAndTimeShowTheDefaultColourAsBlueOrReadOnlyGreen) {
    for (TTypDanych typ : {tdData, tdGodzina}) {
        const String tekst = typ == tdData ? u"2024-01-15" : u"08:15";
        for (bool tylkoDoOdczytu : {false, true}) {
            TPoleTestowe& pole = Pole(typ, wBrak, tylkoDoOdczytu);
            pole.Opcje.Kolor = KolorDomyslny;
            pole.SetText(tekst);
            EXPECT_TRUE(pole.PoprawneDane);
            EXPECT_EQ(pole.FontColor(), tylkoDoOdczytu ? KolorZielony : KolorNiebieski);
        }
    }
    // Other types take their own colour as it is.
    TPoleTestowe& pole = Pole(tdNIP);
    // Any other type shows its own colour as set, here 0x008080.
    pole.Opcje.Kolor = 0x008080;
    pole.SetText(u"1234563218");
    EXPECT_EQ(pole.FontColor(), 0x008080u);
}

// Both range ends are inclusive: 1..10 takes 10 and rejects 11 and 0. With min 5 and max 0, both 5
// and 0 are rejected. With 0..0, 123456 is valid. A number outside the range is painted red.
TEST_F(Walidatory, IntegerRangeTurnsValidNumbersRed) {
    struct {
        int32_t min, max;
        const char16_t* tekst;
        bool poprawny;
    } tabela[] = {
        {1, 10, u"10", true}, {1, 10, u"11", false}, {1, 10, u"0", false},
        {5, 0, u"5", false},  {5, 0, u"0", false},   {0, 0, u"123456", true},
    };
    for (const auto& p : tabela) {
        TPoleTestowe& pole = Pole(tdInt);
        pole.Opcje.MinWartosc = p.min;
        pole.Opcje.MaxWartosc = p.max;
        pole.SetText(p.tekst);
        EXPECT_EQ(pole.PoprawneDane, p.poprawny)
            << p.min << ".." << p.max << " " << TekstNaUTF8(p.tekst);
        EXPECT_EQ(pole.FontColor(), p.poprawny ? KolorNiebieski : KolorCzerwony);
    }
}

TEST_F(Walidatory, LongMRNsWhenTheFieldTakes35Characters) {
    const String mrn35 = u"21PL301010E0123456789012345678901AB";
    // FPole is read after each Pole call because each call replaces the field the earlier one
    // made.
    Pole(tdMRN).SetText(mrn35);
    EXPECT_FALSE(FPole->PoprawneDane);
    // The 35-character MRN is rejected at the default MaxLength of 0 and accepted once the field
    // takes 35.
    Pole(tdMRN, wBrak, false, 35).SetText(mrn35);
    EXPECT_TRUE(FPole->PoprawneDane);
    // A guarantee-or-MRN field takes only short MRNs.
    Pole(tdOglPwdMrn, wBrak, false, 35).SetText(mrn35);
    EXPECT_FALSE(FPole->PoprawneDane);
    // The 18-character lower-case MRN is valid and is upper-cased in the field.
    Pole(tdOglPwdMrn).SetText(u"21pl301010e0123456");
    EXPECT_TRUE(FPole->PoprawneDane);
    EXPECT_EQ(FPole->Text(), u"21PL301010E0123456");
}

// Precyzja 1 rejects "1,25" on the extended field. On a plain Edit the same setting is not
// checked, yet DefSprawdzPoprawnosc still colours it: blue when valid, red when invalid.
TEST_F(Walidatory, DigitsAndDecimalsCountOnlyInTheExtendedEdit) {
    TPoleTestowe& rozszerzone = Pole(tdFloat);
    rozszerzone.Opcje.Precyzja = 1;
    rozszerzone.SetText(u"1,25");
    EXPECT_FALSE(rozszerzone.PoprawneDane);

    Edit zwykle;
    zwykle.Create(ArgsOn<EditCreateArgs>(Okno, {16, 48, 300, 22}));
    TWalidacja opcje(&zwykle);
    opcje.SetTypDanych(tdFloat);
    opcje.Precyzja = 1;
    zwykle.SetText(u"1,25");
    EXPECT_TRUE(opcje.DefSprawdzPoprawnosc(wBrak, 0));
    EXPECT_EQ(zwykle.FontColor(), KolorNiebieski);
    zwykle.SetText(u"x");
    EXPECT_FALSE(opcje.DefSprawdzPoprawnosc(wBrak, 0));
    EXPECT_EQ(zwykle.FontColor(), KolorCzerwony);
}

// ClientPixels redraws the form and copies it. The test counts exact pure-red and pure-blue pixels
// inside the field's bounds: invalid text gives more than ten red pixels and no blue ones, and
// valid text gives the reverse.
TEST_F(Walidatory, InvalidTextIsPaintedRed) {
    TPoleTestowe& pole = Pole(tdNIP);
    pole.SetText(u"1234563217");
    const Bounds obszar = pole.GetBounds();
    const ClientPixels zle(Okno.Handle());
    EXPECT_GT(zle.Count(obszar, RGB(255, 0, 0)), 10);
    EXPECT_EQ(zle.Count(obszar, RGB(0, 0, 255)), 0);
    pole.SetText(u"1234563218");
    const ClientPixels dobre(Okno.Handle());
    EXPECT_EQ(dobre.Count(obszar, RGB(255, 0, 0)), 0);
    EXPECT_GT(dobre.Count(obszar, RGB(0, 0, 255)), 10);
}

// On a label, the validation colour changes nothing. With false, FiltrujTekst keeps only the
// listed characters: "nip: 123-456" becomes "123-456".
TEST_F(Walidatory, ColourAndFilterOnOtherControls) {
    Label etykieta;
    auto a = ArgsOn<LabelCreateArgs>(Okno, {16, 48, 300, 16});
    a.Caption = u"nip: 123-456";
    a.Color = KolorPoczatkowy;
    etykieta.Create(a);
    UstawKolorWalidacji(etykieta, KolorCzerwony);
    EXPECT_EQ(etykieta.Color(), KolorPoczatkowy);
    FiltrujTekst(etykieta, u"0123456789-", false);
    EXPECT_EQ(etykieta.Caption(), u"123-456");

    TPoleTestowe& pole = Pole(tdBrak);
    pole.SetText(u"abc-1ą");
    const int zmiany = pole.Zmiany;
    // With true, the kept characters are upper-cased: "abc-1ą" becomes "ABC1". Neither this filter
    // nor the one that follows changes anything fires a change event.
    FiltrujTekst(pole, u"abc1", true);
    EXPECT_EQ(pole.Text(), u"ABC1");
    EXPECT_EQ(pole.Zmiany, zmiany);
    FiltrujTekst(pole, u"ABC1", true);
    EXPECT_EQ(pole.Zmiany, zmiany);
}
