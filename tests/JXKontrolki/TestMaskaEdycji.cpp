// The edit mask: its places, the characters each takes, and the two texts (shown and read).
#include <gtest/gtest.h>

#include "JXKontrolki/Kontrolki/MaskaEdycji.h"
#include "Pomoc.h"

// In "!90:00:00;1;", '!' sets leading blanks, the "1" after the first semicolon saves literals,
// and the empty last part leaves '_' as the blank. Dlugosc counts only the eight shown places.
// Tekst turns blanks into spaces. NastepneDoWpisania(2) skips the ':' at place 2 and gives 3. At
// either end the steps give 8 and -1.
TEST(MaskaEdycji, TheHourMaskShowsBlanksAndReadsSpacesWithItsLiterals) {
    const TMaskaEdycji m(u"!90:00:00;1;");
    EXPECT_EQ(m.Dlugosc(), 8);
    EXPECT_TRUE(m.ZapisujLiteraly());
    EXPECT_TRUE(m.WiodacePuste());
    EXPECT_EQ(m.ZnakPustego(), u'_');
    EXPECT_EQ(m.PustyTekstEdycji(), u"__:__:__");
    EXPECT_EQ(m.Tekst(u"__:__:__"), u"  :  :  ");
    EXPECT_EQ(m.Tekst(u"12:34:__"), u"12:34:  ");
    EXPECT_EQ(m.NastepneDoWpisania(2), 3);
    EXPECT_EQ(m.PoprzednieDoWpisania(3), 1);
    EXPECT_EQ(m.NastepneDoWpisania(8), 8);
    EXPECT_EQ(m.PoprzednieDoWpisania(0), -1);
    EXPECT_FALSE(m.Kompletny(u"12:34:__"));
    // Only the '9' place may stay blank. The '0' places make "12:34:__" incomplete.
    EXPECT_TRUE(m.Kompletny(u"_2:34:56")); // the first place is optional
}

// Dopasuj(0, c) returns the character place 0 accepts, case-converted by '>' or '<', or 0 when
// refused. "><>" ends with '>' followed by '<', which cancels the case change, so 'q' stays. "\\0"
// and "-" make place 0 a literal, which takes no typed character.
TEST(MaskaEdycji, EachMaskCharacterTakesItsKindOfCharacter) {
    struct {
        const char16_t* maska;
        Char znak;
        Char wynik;
    } przypadki[] = {
        {u"0", u'7', u'7'},  {u"0", u'a', 0},     {u"9", u' ', 0},     {u"#", u'-', u'-'},
        {u"#", u'x', 0},     {u"L", u'q', u'q'},  {u"L", u'1', 0},     {u"l", u'ż', u'ż'},
        {u"A", u'5', u'5'},  {u"a", u'-', 0},     {u"C", u'-', u'-'},  {u"c", u' ', u' '},
        {u">L", u'q', u'Q'}, {u">L", u'ą', u'Ą'}, {u"<L", u'Ż', u'ż'}, {u"><>L", u'q', u'q'},
        {u"\\0", u'0', 0},   {u"-", u'-', 0},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(TMaskaEdycji(p.maska).Dopasuj(0, p.znak), p.wynik) << TekstNaUTF8(p.maska);
}

// With "0" in the tail, literals are dropped from the read text: "12-3**" reads as "123" plus two
// spaces, five characters. TekstEdycji puts the '-' back, so "12345" shows as "12-345".
TEST(MaskaEdycji, TheTailGivesTheSavingOfLiteralsAndTheBlankCharacter) {
    const TMaskaEdycji bezLiteralow(u"00-000;0;*");
    EXPECT_FALSE(bezLiteralow.ZapisujLiteraly());
    EXPECT_EQ(bezLiteralow.PustyTekstEdycji(), u"**-***");
    EXPECT_EQ(bezLiteralow.Tekst(u"12-3**"), u"123  ");
    EXPECT_EQ(bezLiteralow.TekstEdycji(u"12345"), u"12-345");
    // The escaped ';' is a literal, not the start of the tail. The mask's '_' shows as a space, so
    // the empty text is ";_ _".
    const TMaskaEdycji escape(u"\\;0_0");
    EXPECT_EQ(escape.PustyTekstEdycji(), u";_ _");
    // An empty mask is Pusta, and TekstEdycji passes the text through unchanged.
    EXPECT_TRUE(TMaskaEdycji(u"").Pusta());
    EXPECT_EQ(TMaskaEdycji(u"").TekstEdycji(u"abc"), u"abc");
}

// TekstEdycji checks character against place. A refused character becomes a blank, a short text is
// padded with blanks, a long one is cut to the eight places, and spaces become blanks.
TEST(MaskaEdycji, AProgramTextIsCheckedAgainstTheMaskPlaceByPlace) {
    const TMaskaEdycji m(u"!90:00:00;1;");
    EXPECT_EQ(m.TekstEdycji(u"12:34:56"), u"12:34:56");
    EXPECT_EQ(m.TekstEdycji(u"12:3"), u"12:3_:__");
    EXPECT_EQ(m.TekstEdycji(u"1a:34:5x"), u"1_:34:5_");
    EXPECT_EQ(m.TekstEdycji(u"  :  :  "), u"__:__:__");
    EXPECT_EQ(m.TekstEdycji(u"12:34:56:78"), u"12:34:56");
}

// DopasujTekstEdycji lays characters onto places in order, literal places included. In "123456"
// the '3' falls on the ':' at place 2 and is lost, giving "12:45:__". A run of colons leaves every
// place blank.
TEST(MaskaEdycji, AnyShownTextIsLaidOverTheMaskAndValidOnesStayAsTheyAre) {
    const TMaskaEdycji m(u"!90:00:00;1;");
    struct {
        const char16_t* tekst;
        const char16_t* wynik;
    } tabela[] = {
        {u"12:34:56", u"12:34:56"}, {u"__:__:__", u"__:__:__"}, {u"", u"__:__:__"},
        {u"1", u"1_:__:__"},        {u"12:3", u"12:3_:__"},     {u"12:34:567", u"12:34:56"},
        {u"1x:3y:__", u"1_:3_:__"}, {u"123456", u"12:45:__"},   {u"::::::::::", u"__:__:__"},
    };
    // Whatever the input, the laid-over text must then satisfy PasujeTekstEdycji.
    for (const auto& p : tabela) {
        const String wynik = m.DopasujTekstEdycji(p.tekst);
        EXPECT_EQ(wynik, p.wynik) << TekstNaUTF8(p.tekst);
        EXPECT_TRUE(m.PasujeTekstEdycji(wynik));
    }
    // A text of the wrong length, or with other literals, does not lie over the mask.
    EXPECT_FALSE(m.PasujeTekstEdycji(u"12:34"));
    EXPECT_FALSE(m.PasujeTekstEdycji(u"12-34-56"));
    EXPECT_EQ(TMaskaEdycji(u"00-000;0;*").DopasujTekstEdycji(u"12345"), u"12-345");
}

// Texts another program or a filter may leave in the field, each then edited: every edit stays
// within the mask and leaves a text that lies over it.
TEST(MaskaEdycji, TypingDeletingAndPastingWorkOverAnyTextAndSelection) {
    // Edits start from texts that do not match the mask and from selections beyond its ends. A row
    // with std::nullopt expects the edit to be refused.
    const TMaskaEdycji m(u"!90:00:00;1;");
    using Z = TMaskaEdycji::TZmiana;
    struct {
        const char16_t* tekst;
        // The selection's start and end. Out-of-range values are clipped, so -3..2 acts like 0..2.
        int od, doo;
        Char znak; // 0: a paste of `wklej`; 8: backspace; 127: delete
        const char16_t* wklej;
        std::optional<Z> wynik;
    } tabela[] = {
        {u"", 0, 0, u'1', u"", Z{u"1_:__:__", 1}},
        {u"", 5, 5, u'1', u"", Z{u"__:__:1_", 7}},
        {u"12", 7, 7, u'9', u"", Z{u"12:__:_9", 8}},
        {u"12", 8, 8, u'9', u"", std::nullopt},
        {u"12", 40, 90, u'9', u"", std::nullopt},
        {u"1", -3, 2, u'7', u"", Z{u"7_:__:__", 1}},
        {u"12:34:56", 0, 8, u'x', u"", std::nullopt},
        {u"", 1, 1, 8, u"", Z{u"__:__:__", 0}},
        {u"1234", 9, 9, 8, u"", Z{u"12:4_:__", 7}},
        {u"12:34:56", 3, 3, 127, u"", Z{u"12:_4:56", 3}},
        {u"12:3", 6, 30, 127, u"", Z{u"12:3_:__", 6}},
        {u"", 0, 0, 0, u"10:07", Z{u"10:07:__", 6}},
        {u"1", 4, 4, 0, u"7:30", Z{u"1_:_7:30", 8}},
        {u"", 6, 6, 0, u"123", std::nullopt},
        {u"12:34:56", 50, 60, 0, u"1", std::nullopt},
    };
    // Example: backspace in "1234" at 9 is clipped to 8. "1234" is first laid over as "12:4_:__".
    // The place before the cursor is 7, which is already blank, so the cursor ends at 7.
    for (const auto& p : tabela) {
        SCOPED_TRACE(TekstNaUTF8(String(p.tekst) + u" " + IntToStr(p.od) + u"-" + IntToStr(p.doo)));
        std::optional<Z> z;
        if (p.znak == 0)
            z = m.Wklej(p.tekst, p.od, p.doo, p.wklej);
        else if (p.znak == 8)
            z = m.Cofnij(p.tekst, p.od, p.doo);
        else if (p.znak == 127)
            z = m.Wyczysc(p.tekst, p.od, p.doo == p.od ? p.od + 1 : p.doo);
        else
            z = m.Wpisz(p.tekst, p.od, p.doo, p.znak);
        // A result must lie over the mask and leave the cursor no further than Dlugosc.
        EXPECT_EQ(z, p.wynik);
        if (z) {
            EXPECT_TRUE(m.PasujeTekstEdycji(z->Tekst));
            EXPECT_LE(z->Kursor, m.Dlugosc());
        }
    }
}
