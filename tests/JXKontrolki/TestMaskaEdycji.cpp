// The edit mask: its places, the characters each takes, and the two texts (shown and read).
#include <gtest/gtest.h>

#include "JXKontrolki/Kontrolki/MaskaEdycji.h"
#include "Pomoc.h"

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
    EXPECT_TRUE(m.Kompletny(u"_2:34:56")); // the first place is optional
}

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

TEST(MaskaEdycji, TheTailGivesTheSavingOfLiteralsAndTheBlankCharacter) {
    const TMaskaEdycji bezLiteralow(u"00-000;0;*");
    EXPECT_FALSE(bezLiteralow.ZapisujLiteraly());
    EXPECT_EQ(bezLiteralow.PustyTekstEdycji(), u"**-***");
    EXPECT_EQ(bezLiteralow.Tekst(u"12-3**"), u"123  ");
    EXPECT_EQ(bezLiteralow.TekstEdycji(u"12345"), u"12-345");
    const TMaskaEdycji escape(u"\\;0_0");
    EXPECT_EQ(escape.PustyTekstEdycji(), u";_ _");
    EXPECT_TRUE(TMaskaEdycji(u"").Pusta());
    EXPECT_EQ(TMaskaEdycji(u"").TekstEdycji(u"abc"), u"abc");
}

TEST(MaskaEdycji, AProgramTextIsCheckedAgainstTheMaskPlaceByPlace) {
    const TMaskaEdycji m(u"!90:00:00;1;");
    EXPECT_EQ(m.TekstEdycji(u"12:34:56"), u"12:34:56");
    EXPECT_EQ(m.TekstEdycji(u"12:3"), u"12:3_:__");
    EXPECT_EQ(m.TekstEdycji(u"1a:34:5x"), u"1_:34:5_");
    EXPECT_EQ(m.TekstEdycji(u"  :  :  "), u"__:__:__");
    EXPECT_EQ(m.TekstEdycji(u"12:34:56:78"), u"12:34:56");
}
