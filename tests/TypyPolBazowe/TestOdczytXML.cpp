/*
 * Tests the XML reader: documents are built by hand or produced by the library's own writer, then
 * read into fresh objects through WczytajZeStringuXML, through a file, or through a
 * TOdczytywaczXML over a stream. Each test compares the field values, or the exact error text the
 * read throws, against fixed expectations. The round-trip tests write a tree in each write kind
 * and encoding and require that writing the copy again gives the same bytes. Further tests cover a
 * stream that hands out three bytes per read, positions in file error messages, the raw TJXParser,
 * and well-formed constructs such as CDATA, comments, DOCTYPE subsets and mixed element content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "DrzewaLosowe.h"
#include "FolderTestowy.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Strumienie.h"
#include "KlasyXML.h"
#include "KomunikatBledu.h"
#include "TypyPolBazowe/Formy/XML/TOdczytywaczXML.h"
#include "TypyPolBazowe/Formy/XML/TZapisywaczXML.h"
#include "TypyPolBazowe/Pola/TPoleIntList.h"
#include "TypyPolBazowe/Pola/TPoleStrList.h"

namespace {

// Owning pointer whose deleter is TZwalniacz; each object a test creates is held in one, so it is
// released even when an ASSERT returns early.
template <class T> using Wlasny = std::unique_ptr<T, TZwalniacz>;

// Declaration ending in CR LF, put in front of a document to show that the reader passes over it
// before the root element.
const std::string Deklaracja = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n";

// Reads xml into a new T in the given write kind; an exception from the read is not caught here,
// so an unexpected failure reaches the test as a thrown error.
template <class T> Wlasny<T> Czytaj(const std::string& xml, TTypZapisuXML typ = tzxDomyslny) {
    Wlasny<T> o(new T());
    o->WczytajZeStringuXML(xml, typ);
    return o;
}

// Same fresh-object read as Czytaj, but returns the text of the error it throws, so that tests can
// compare messages exactly.
template <class T> String BladCzytania(const std::string& xml, TTypZapisuXML typ = tzxDomyslny) {
    Wlasny<T> o(new T());
    return KomunikatBledu([&] { o->WczytajZeStringuXML(xml, typ); });
}

// The static cast relies on TPelny's Linie field being a TPoleStrList.
TStringList& Linie(TPelny* o) {
    return static_cast<TPoleStrList*>(o->GetPola(TPelny::Linie))->Lista();
}

// Fixture for the tests that write and read real files.
class OdczytXMLPliki : public TFolderTestowy {};

} // namespace

// The attribute PROGRAM fills the field numbered ProgramJX, so the match is on the field's XML
// name in any letter case; backslashes pass through unchanged.
TEST(OdczytXML, AttributesFindFieldsByXmlNameIgnoringCase) {
    auto r = Czytaj<TRekordXML>(Deklaracja + "<RekordXML Uzytkownik=\"jan\" PROGRAM=\"JX\" "
                                             "Katalog=\"C:\\Program\" Dane=\"D:\\Dane\"/>");
    EXPECT_EQ(r->GetTekstPola(TRekordXML::Uzytkownik), u"jan");
    EXPECT_EQ(r->GetTekstPola(TRekordXML::ProgramJX), u"JX");
    EXPECT_EQ(r->GetTekstPola(TRekordXML::Katalog), u"C:\\Program");
    EXPECT_EQ(r->GetTekstPola(TRekordXML::Dane), u"D:\\Dane");
}

// The value mixes the five markup characters with a tab, both line breaks and a control character,
// and must read back whole from either writer style.
TEST(OdczytXML, EscapedTextsReadBackEqualInBothStyles) {
    const String wartosc = u"a&b<c\"d'e>f\tg\nh\ri\x04j";
    for (bool znormalizowany : {false, true}) {
        Wlasny<TRekordXML> r(new TRekordXML());
        r->SetTekstPola(TRekordXML::Dane, wartosc);
        TJXRawByteStringMaker tresc;
        TZapisywaczXML z(tresc, tzxStandard, tkxUTF8);
        z.Znormalizowany = znormalizowany;
        z.ZapiszDokument(r.get());
        AnsiString xml;
        tresc.DajWynik(xml);
        // The value holds an apostrophe, and only the normalized style leaves one in the document,
        // so this check tells the two styles apart.
        EXPECT_EQ(xml.find('\'') != std::string::npos, znormalizowany);
        EXPECT_EQ(Czytaj<TRekordXML>(xml)->GetTekstPola(TRekordXML::Dane), wartosc) << xml;
    }
}

// Decimal and hexadecimal references, with either case of x and one beyond 16 bits, the five
// predefined entities, an unknown or unterminated entity kept as typed, and raw line breaks in an
// attribute dropped.
TEST(OdczytXML, CharacterReferencesEntitiesAndLineBreaks) {
    struct Przypadek {
        const char* wartosc;
        const Char* tekst;
    } przypadki[] = {
        {"&#261;&#x17C;&#X41;&#128512;", u"ążA\U0001F600"},
        {"&amp;&apos;&gt;&lt;&quot;", u"&'><\""},
        {"&nbsp; &amp", u"&nbsp; &amp"},
        {"a\r\nb\nc", u"abc"},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(Czytaj<TRekordXML>("<RekordXML Dane=\"" + std::string(p.wartosc) + "\"/>")
                      ->GetTekstPola(TRekordXML::Dane),
                  p.tekst)
            << p.wartosc;
    // Each of these references fails with the same message: empty number, missing semicolon, bad
    // hex digit, zero, one past the largest code point, and a surrogate.
    for (const char* zla : {"&#;", "&#12", "&#xZ1;", "&#0;", "&#1114112;", "&#xD800;"})
        EXPECT_EQ(BladCzytania<TRekordXML>("<RekordXML Dane=\"" + std::string(zla) + "\"/>"),
                  u"Nieprawidłowa stała tekstowa")
            << zla;
}

// A byte order mark before a windows-1250 declaration, a comment, a DOCTYPE whose quoted default
// holds "]>", and a processing instruction; inside the root, a commented copy and a CDATA copy of
// Tekst8 must not be read as elements.
TEST(OdczytXML, CommentsDoctypeProcessingInstructionsAndCdataAroundTheData) {
    auto o = Czytaj<TPelny>(
        "\xEF\xBB\xBF<?xml version='1.0' encoding='windows-1250'?>\r\n<!-- a <b> -->\r\n"
        "<!DOCTYPE Pelny [<!ELEMENT Pelny ANY> <!ATTLIST Pelny Tekst CDATA \"]>\">]>\r\n"
        "<?xml-stylesheet href=\"a.xsl\"?><Pelny Tekst=\"\xB3\">"
        "<!-- <Tekst8>nie</Tekst8> --><?pi x?><![CDATA[<Tekst8>nie</Tekst8>]]>"
        "<Tekst8>x<![CDATA[<&amp;\r\n>]]>y</Tekst8></Pelny><!-- koniec -->",
        tzxWierszowy);
    EXPECT_EQ(o->GetTekstPola(TPelny::Tekst), u"ł");
    // CDATA inside Tekst8 is kept raw: the &amp; stays as typed and its CR LF survives, unlike raw
    // line breaks outside CDATA.
    EXPECT_EQ(o->GetTekst8Pola(TPelny::Tekst8), "x<&amp;\r\n>y");
}

// Wartosc holds an ampersand and a CR LF that must survive both write kinds.
TEST(OdczytXML, RowKindElementsAndTheElementText) {
    Wlasny<TOpisXML> o(new TOpisXML());
    o->SetTekstPola(TOpisXML::Nazwa, u"n");
    o->SetTekstPola(TOpisXML::Wartosc, u"tekst & więcej\r\n2");
    o->SetTekstPola(TOpisXML::Uwagi, u"u");
    for (TTypZapisuXML typ : {tzxWierszowy, tzxStandard}) {
        auto kopia = Czytaj<TOpisXML>(o->ZapiszWStringuXML(typ, tkxUTF8), typ);
        EXPECT_EQ(kopia->GetTekstPola(TOpisXML::Nazwa), u"n");
        EXPECT_EQ(kopia->GetTekstPola(TOpisXML::Wartosc), u"tekst & więcej\r\n2");
        EXPECT_EQ(kopia->GetTekstPola(TOpisXML::Uwagi), u"u");
    }
    // Repeated elements of a text field are lines; an element with children clears the field.
    auto r = Czytaj<TRekordXML>("<RekordXML Dane=\"x\"><Katalog>a</Katalog><Katalog>b</Katalog>"
                                "<Dane><i>1</i></Dane></RekordXML>");
    EXPECT_EQ(r->GetTekstPola(TRekordXML::Katalog), u"a\r\nb");
    // The attribute's value x, read first, does not survive the later Dane element that has a
    // child.
    EXPECT_FALSE(r->MaWartoscPola(TRekordXML::Dane));
}

// The unknown attribute and namespace declaration are ignored; the whole Nieznany element is
// skipped, including a ">" in an attribute, a Tekst child, a nested Nieznany and a CDATA holding
// its end tag, so only the last Tekst counts.
TEST(OdczytXML, UnknownElementsAndAttributesAreSkipped) {
    auto o =
        Czytaj<TPelny>("<Pelny Obce=\"1\" xmlns:q=\"urn:q\"><Nieznany a=\">\"><Tekst>nie</Tekst>"
                       "<Nieznany><x/></Nieznany><![CDATA[</Nieznany>]]></Nieznany>"
                       "<Tekst>tak</Tekst></Pelny>");
    EXPECT_EQ(o->GetTekstPola(TPelny::Tekst), u"tak");
}

// The empty second line must survive every kind, and the list text ends with a line break after
// its last line.
TEST(OdczytXML, StringAndIntegerListsInEveryKind) {
    Wlasny<TPelny> o(new TPelny());
    Linie(o.get()).Add(u"a");
    Linie(o.get()).Add(u"");
    Linie(o.get()).Add(u"b & c");
    o->GetLiczby()->DodajWartosc(7);
    o->GetLiczby()->DodajWartosc(-3);
    for (TTypZapisuXML typ : {tzxWierszowy, tzxStandard, tzxCelina, tzxOSOZ, tzxECS}) {
        auto kopia = Czytaj<TPelny>(o->ZapiszWStringuXML(typ, tkxUTF8), typ);
        EXPECT_EQ(Linie(kopia.get()).Text(), u"a\r\n\r\nb & c\r\n") << typ;
        EXPECT_EQ(kopia->GetLiczby()->OpisWartosci(u","), u"7,-3") << typ;
    }
    // A position fills the gap; an element without one is appended.
    auto p = Czytaj<TPelny>("<Pelny><Liczby PozId=\"3\" Txt=\"5\"/><Liczby>6</Liczby><Liczby/>"
                            "<Linie PozId=\"2\" Txt=\"x\"/></Pelny>",
                            tzxCelina);
    // Trace: PozId 3 puts 5 third, so two zeros fill the gap; 6 is appended as the fourth; the
    // empty Liczby adds no entry. Linie PozId 2 likewise leaves an empty first line before x.
    EXPECT_EQ(p->GetLiczby()->OpisWartosci(u","), u"0,0,5,6");
    EXPECT_EQ(Linie(p.get()).Text(), u"\r\nx\r\n");
    // Content that is not a number names the list type and the field.
    EXPECT_EQ(BladCzytania<TPelny>("<Pelny><Liczby>x1</Liczby></Pelny>"),
              u"Błędna treść \"x1\", spodziewany typ TPoleIntList podczas odczytu pola \"Liczby\"");
    // Here 21 is the count of characters through the equals sign of PozId, the start of the bad
    // value.
    EXPECT_EQ(BladCzytania<TPelny>("<Pelny><Liczby PozId=\"a\" Txt=\"1\"/></Pelny>", tzxCelina),
              u"Spodziewana liczba całkowita w linii 1 na pozycji 21 podczas odczytu pola "
              u"\"Liczby\"");
}

// Wsk points to a list element, pod's Wsk points to obcy, which lies outside the written tree, and
// Wskazane holds obcy, pod and element in that order.
TEST(OdczytXML, ReferencesAndPointerListsResolveThroughIdentifiers) {
    Wlasny<TPelny> o(new TPelny());
    Wlasny<TPelny> obcy(new TPelny());
    TPelny* pod = o->GetPod();
    pod->SetTekstPola(TPelny::Tekst, u"cel");
    TPelny* element = o->GetLista()->DodajElement();
    element->SetTekstPola(TPelny::Tekst, u"e");
    o->SetObiektPola(TPelny::Wsk, element);
    pod->SetObiektPola(TPelny::Wsk, obcy.get());
    o->GetWskazane()->DodajObiekt(obcy.get());
    o->GetWskazane()->DodajObiekt(pod);
    o->GetWskazane()->DodajObiekt(element);
    for (TTypZapisuXML typ : {tzxWierszowy, tzxStandard, tzxCelina, tzxOSOZ, tzxECS}) {
        auto kopia = Czytaj<TPelny>(o->ZapiszWStringuXML(typ, tkxUTF8), typ);
        TObiektBazowy* kopiaElementu = kopia->GetLista()->GetObiekty(0);
        EXPECT_EQ(kopia->GetObiektPola(TPelny::Wsk), kopiaElementu) << typ;
        // The target outside the written tree was not written: it stays nil.
        EXPECT_EQ(kopia->GetPod()->GetObiektPola(TPelny::Wsk), nullptr);
        // obcy was not written, so its entry is gone and the other two keep their order.
        ASSERT_EQ(kopia->GetWskazane()->GetIleObiektow(), 2);
        EXPECT_EQ(kopia->GetWskazane()->GetObiekty(0), kopia->GetPod());
        EXPECT_EQ(kopia->GetWskazane()->GetObiekty(1), kopiaElementu);
    }
    // Positions place the entries; identifiers nothing answers to are dropped.
    auto p =
        Czytaj<TPelny>("<Pelny><Pod ID=\"a\"/><Lista ID=\"b\"/><Wskazane PozId=\"5\" Ref=\"a\"/>"
                       "<Wskazane PozId=\"2\" Ref=\"b\"/><Wskazane PozId=\"3\" Ref=\"z\"/>"
                       "</Pelny>",
                       tzxCelina);
    // Trace: PozId 2 (b, the list's first object) comes before PozId 5 (a, Pod); z matches no ID
    // and is dropped, closing the gap to two entries.
    ASSERT_EQ(p->GetWskazane()->GetIleObiektow(), 2);
    EXPECT_EQ(p->GetWskazane()->GetObiekty(0), p->GetLista()->GetObiekty(0));
    EXPECT_EQ(p->GetWskazane()->GetObiekty(1), p->GetPod());
}

// The input ends inside Tekst after Wsk and Wskazane both named identifier 1, which Pod carries;
// the failed read leaves neither of them set.
TEST(OdczytXML, PointersReadSoFarAreResetWhenReadingFails) {
    Wlasny<TPelny> o(new TPelny());
    String blad = KomunikatBledu([&] {
        o->WczytajZeStringuXML("<Pelny Wsk=\"1\"><Pod ID=\"1\"/><Wskazane Ref=\"1\"/><Tekst>");
    });
    // rfind from position 0 returning 0 checks that the message starts with this text.
    EXPECT_EQ(blad.rfind(u"Nieoczekiwany koniec pliku", 0), 0u) << TekstNaUTF8(blad);
    EXPECT_EQ(o->GetObiektPola(TPelny::Wsk), nullptr);
    EXPECT_EQ(o->GetWskazane()->GetIleObiektow(), 0);
}

// Each declared name, in any letter case, picks how the value's bytes become the expected letters;
// koi8-r turns the same bytes as utf-8 into the same letter.
TEST(OdczytXML, EncodingsFromTheDeclaration) {
    struct Przypadek {
        const char* nazwa;
        const char* bajty;
        const Char* tekst;
    } przypadki[] = {
        {"ISO-8859-2", "\xB6\xB1", u"śą"},   {"iso-8859-2", "\xB6\xB1", u"śą"},
        {"windows-1250", "\x9C\xB9", u"śą"}, {"WINDOWS-1251", "\xC6", u"Ж"},
        {"ISO-8859-1", "\xF3\xB6", u"ó¶"},   {"utf-8", "\xC5\x9B", u"ś"},
        {"koi8-r", "\xC5\x9B", u"ś"},
    };
    for (const Przypadek& p : przypadki) {
        auto r = Czytaj<TRekordXML>("<?xml version=\"1.0\" encoding=\"" + std::string(p.nazwa) +
                                    "\"?><RekordXML Dane=\"" + p.bajty + "\"/>");
        EXPECT_EQ(r->GetTekstPola(TRekordXML::Dane), p.tekst) << p.nazwa;
    }
    // No declaration: UTF-8.
    EXPECT_EQ(Czytaj<TRekordXML>("<RekordXML Dane=\"\xC5\x9B\"/>")->GetTekstPola(TRekordXML::Dane),
              u"ś");
}

// Both UTF-16 byte order marks are refused with one message; a UTF-8 mark is passed over.
TEST(OdczytXML, Utf16IsRefusedAndTheUtf8MarkIsRead) {
    for (const char* poczatek : {"\xFF\xFE", "\xFE\xFF"})
        EXPECT_EQ(BladCzytania<TRekordXML>(std::string(poczatek) + "<\0R\0/\0>\0"),
                  u"Wykryto format UTF16 (nie jest wspierany)");
    EXPECT_EQ(
        Czytaj<TRekordXML>("\xEF\xBB\xBF<RekordXML Dane=\"d\"/>")->GetTekstPola(TRekordXML::Dane),
        u"d");
}

// By default the bytes that are not valid UTF-8 make the read fail; with a handler, it receives
// the whole raw value, supplies the text and marks it handled.
TEST(OdczytXML, InvalidUtf8GoesToTheHandlerOrFails) {
    const std::string xml = "<RekordXML Dane=\"a\xB3\"/>";
    EXPECT_EQ(BladCzytania<TRekordXML>(xml), u"błędna wartość UTF-8: \"ał\"");
    TJXReadOnlyRawByteStream strumien(xml);
    TOdczytywaczXML odczytywacz(strumien);
    std::string podane;
    odczytywacz.OnBlednyUTF8 = [&](TOdczytywaczXML&, std::string_view bajty, bool& obsluzony,
                                   String& tekst) {
        podane = bajty;
        tekst = u"zamiast";
        obsluzony = true;
    };
    Wlasny<TRekordXML> r(new TRekordXML());
    odczytywacz.WczytajDokument(r.get());
    EXPECT_EQ(podane, "a\xB3");
    EXPECT_EQ(r->GetTekstPola(TRekordXML::Dane), u"zamiast");
    // The handler's text has its references replaced like any other.
    TJXReadOnlyRawByteStream drugi(xml);
    TOdczytywaczXML zEncja(drugi);
    zEncja.OnBlednyUTF8 = [](TOdczytywaczXML&, std::string_view, bool& obsluzony, String& tekst) {
        tekst = u"x&amp;y";
        obsluzony = true;
    };
    // r is read again, so the handler's text replaces the earlier value of Dane.
    zEncja.WczytajDokument(r.get());
    EXPECT_EQ(r->GetTekstPola(TRekordXML::Dane), u"x&y");
    // Wide texts written in code page 1250 are still read.
    auto o = Czytaj<TPelny>("<Pelny TekstWide=\"\xB3\xF3\"/>");
    EXPECT_EQ(o->GetTekstWidePola(TPelny::TekstWide), u"łó");
}

// Nested fields appear as a dotted path; mismatched end tags, stray tokens, empty or cut-off input
// and a root of another type report a line and position.
TEST(OdczytXML, ErrorsNameThePlaceAndTheFieldPath) {
    struct Przypadek {
        const char* xml;
        const Char* blad;
    } przypadki[] = {
        {"<Pelny><Pod><Pod><Calkowita>x</Calkowita></Pod></Pod></Pelny>",
         u"Błędna treść \"x\", spodziewany typ TPoleInteger podczas odczytu pola "
         u"\"Pod.Pod.Calkowita\""},
        {"<Pelny>\n<Pod>\n<Tekst>a</Tekstx></Pod></Pelny>",
         u"Spodziewany symbol Tekst w linii 3 na pozycji 10 podczas odczytu pola \"Pod.Tekst\""},
        {"<Pelny><Tekst>a</Tekst></Pelnyy>", u"Spodziewany symbol Pelny w linii 1 na pozycji 25"},
        {"<Pelny Tekst=\"a\" =\"b\"/>", u"Błędny token = = w linii 1 na pozycji 17"},
        {"<Pelny Pod=\"b\"/>", u"Błędna treść \"b\", spodziewany typ TPelny"},
        {"<Pelny Flaga=\"moze\"/>", u"Błędna treść \"moze\", spodziewany typ TPoleBoolean"},
        {"<Pelny><Parametry/></Pelny>",
         u"TArrayOfConst.WykonajOdczytXML podczas odczytu pola \"Parametry\""},
        {"", u"Nieoczekiwany koniec pliku w linii 1 na pozycji 0"},
        {"<Pelny>", u"Nieoczekiwany koniec pliku w linii 1 na pozycji 7"},
        {"<Obcy/>", u"Obcy typ Obcy, spodziewany TPelny"},
    };
    for (const Przypadek& p : przypadki)
        EXPECT_EQ(BladCzytania<TPelny>(p.xml), p.blad) << p.xml;
    // A value over 255 characters is cut to 255 in the message and followed by "(...)".
    std::string dlugi(300, 'x');
    EXPECT_EQ(BladCzytania<TPelny>("<Pelny Calkowita=\"" + dlugi + "\"/>"),
              u"Błędna treść \"" + String(255, u'x') + u"(...)\", spodziewany typ TPoleInteger");
}

// Accepted roots include the class name with its T, the name Pelny for TPelnyPochodny, and a
// namespace prefix; TWezelXML then round-trips with its nested Opis.
TEST(OdczytXML, RootNamesTheReaderAccepts) {
    EXPECT_NO_THROW(Czytaj<TPelny>("<TPelny/>"));
    EXPECT_NO_THROW(Czytaj<TPelnyPochodny>("<Pelny/>"));
    EXPECT_NO_THROW(Czytaj<TPelny>("<jx1:Pelny xmlns:jx1=\"urn:x\"/>"));
    Wlasny<TWezelXML> w(new TWezelXML());
    w->SetTekstPola(TWezelXML::Tekst, u"t");
    w->GetOpis()->SetTekstPola(TOpisXML::Nazwa, u"n");
    auto kopia = Czytaj<TWezelXML>(w->ZapiszWStringuXML(tzxStandard, tkxUTF8));
    EXPECT_EQ(kopia->GetTekstPola(TWezelXML::Tekst), u"t");
    EXPECT_EQ(kopia->GetOpis()->GetTekstPola(TOpisXML::Nazwa), u"n");
}

// A list root reads its items back in both kinds; an item element under another name is refused,
// the message naming Item.
TEST(OdczytXML, AListRootReadsItsItems) {
    Wlasny<TListaRekordowXML> lista(new TListaRekordowXML());
    lista->DodajElement()->SetTekstPola(TRekordXML::Dane, u"a");
    lista->DodajElement()->SetTekstPola(TRekordXML::Dane, u"b");
    for (TTypZapisuXML typ : {tzxStandard, tzxCelina}) {
        auto kopia = Czytaj<TListaRekordowXML>(lista->ZapiszWStringuXML(typ, tkxUTF8), typ);
        ASSERT_EQ(kopia->GetIleObiektow(), 2);
        EXPECT_EQ(kopia->Element(1)->GetTekstPola(TRekordXML::Dane), u"b");
    }
    EXPECT_EQ(BladCzytania<TListaRekordowXML>("<ListaRekordowXML><Rekord/></ListaRekordowXML>"),
              u"Spodziewany symbol Item w linii 1 na pozycji 19");
}

namespace {

// Writes o in kind typ and encoding k and returns the bytes.
std::string ZapisXML(TObiektBazowy* o, TTypZapisuXML typ, TTypKodowaniaXML k) {
    return o->ZapiszWStringuXML(typ, k);
}

} // namespace

// Twelve random trees of depth 3 without parameters, each written in every kind and encoding; the
// read must not fail, and the copy must write the same bytes.
TEST(OdczytXML, RandomTreesReadBackInEveryKindAndEncoding) {
    for (unsigned ziarno = 1; ziarno <= 12; ++ziarno) {
        TLosoweDrzewo los(ziarno);
        los.ZParametrami = false;
        Wlasny<TPelny> drzewo(los.Zbuduj(3));
        for (TTypZapisuXML typ : {tzxWierszowy, tzxStandard, tzxCelina, tzxOSOZ, tzxECS})
            for (TTypKodowaniaXML k : {tkxWin1250, tkxUTF8, tkxISO88592, tkxWin1251, tkxISO88591}) {
                std::string xml = ZapisXML(drzewo.get(), typ, k);
                Wlasny<TPelny> kopia(new TPelny());
                ASSERT_NO_THROW(kopia->WczytajZeStringuXML(xml, typ)) << ziarno << typ << k;
                // What the encoding can hold comes back whole.
                if (SpecjalnyTypXML(typ)) {
                    // A text of nothing but control characters is written empty there: the
                    // copy, written again, must keep all it read.
                    xml = ZapisXML(kopia.get(), typ, k);
                    kopia.reset(new TPelny());
                    kopia->WczytajZeStringuXML(xml, typ);
                }
                // For the special kinds xml is by now the copy's own second writing, so this
                // compares a third writing with the second.
                EXPECT_TRUE(ZapisXML(kopia.get(), typ, k) == xml)
                    << ziarno << " " << typ << " " << k;
                // Only UTF-8 holds every letter and only the other kinds keep control-character
                // texts, so only there must the copy's text form equal the original's.
                if (k == tkxUTF8 && !SpecjalnyTypXML(typ)) {
                    EXPECT_TRUE(FormaTekstowa(kopia.get()) == FormaTekstowa(drzewo.get()))
                        << ziarno << " " << typ;
                }
            }
    }
}

// A stream that gives at most three bytes a read, so that the reader's buffer ends inside every
// kind of token: names, attribute values, element texts, references, multi-byte letters.
class TStrumienPorcjami : public TJXReadOnlyRawByteStream {
public:
    using TJXReadOnlyRawByteStream::TJXReadOnlyRawByteStream;
    // Whatever the reader asks for, at most three bytes come back, so it has to keep asking until
    // the stream is empty.
    int32_t Read(void* bufor, int32_t ile) override {
        return TJXReadOnlyRawByteStream::Read(bufor, std::min(ile, 3));
    }
};

TEST(OdczytXML, InputGivenAFewBytesAtATimeReadsTheSame) {
    for (unsigned ziarno = 1; ziarno <= 4; ++ziarno) {
        TLosoweDrzewo los(ziarno);
        los.ZParametrami = false;
        Wlasny<TPelny> drzewo(los.Zbuduj(3));
        // Only UTF-8 is used, so multi-byte letters are split across reads too.
        for (TTypZapisuXML typ : {tzxWierszowy, tzxStandard, tzxCelina}) {
            const std::string xml = ZapisXML(drzewo.get(), typ, tkxUTF8);
            Wlasny<TPelny> kopia(new TPelny());
            TStrumienPorcjami strumien(xml);
            TOdczytywaczXML odczytywacz(strumien, typ);
            ASSERT_NO_THROW(odczytywacz.WczytajDokument(kopia.get())) << ziarno << " " << typ;
            EXPECT_TRUE(ZapisXML(kopia.get(), typ, tkxUTF8) == xml) << ziarno << " " << typ;
        }
    }
}

// Code page 1250 and ISO-8859-2 keep every Polish letter but have no Ж, which comes back as a
// question mark; UTF-8 keeps all.
TEST(OdczytXML, PolishLettersInTheThreeEncodingsAndLettersTheyLack) {
    Wlasny<TRekordXML> r(new TRekordXML());
    r->SetTekstPola(TRekordXML::Dane, u"Zażółć gęślą jaźń ŻÓŁĆ Ж");
    for (TTypKodowaniaXML k : {tkxWin1250, tkxISO88592, tkxUTF8}) {
        auto kopia = Czytaj<TRekordXML>(ZapisXML(r.get(), tzxStandard, k));
        EXPECT_EQ(kopia->GetTekstPola(TRekordXML::Dane),
                  k == tkxUTF8 ? u"Zażółć gęślą jaźń ŻÓŁĆ Ж" : u"Zażółć gęślą jaźń ŻÓŁĆ ?");
    }
}

TEST_F(OdczytXMLPliki, FilesReadBackAndErrorsGiveThePositionInTheFile) {
    TLosoweDrzewo los(5);
    los.ZParametrami = false;
    Wlasny<TPelny> drzewo(los.Zbuduj(2));
    // Bit 0x10 of the type code picks the row kind for the comparison: 0x12 is compared as row
    // kind, 2 and 0x82 as standard.
    for (int typ : {2, 0x12, 0x82}) {
        drzewo->ZapiszWPliku(Plik("dane.xml"), "", typ);
        Wlasny<TPelny> kopia(new TPelny());
        ASSERT_NO_THROW(kopia->WczytajZPliku(Plik("dane.xml"), "", typ)) << typ;
        // The files are in the default encoding, code page 1250.
        TTypZapisuXML rodzaj = (typ & 0x10) ? tzxWierszowy : tzxStandard;
        EXPECT_TRUE(ZapisXML(kopia.get(), rodzaj, tkxDomyslny) ==
                    ZapisXML(drzewo.get(), rodzaj, tkxDomyslny))
            << typ;
    }
    // Celina kind written in code page 1250 and read back from the file.
    drzewo->ZapiszWPlikuXML(Plik("a.xml"), u"", tzxCelina, tkxWin1250);
    Wlasny<TPelny> kopia(new TPelny());
    kopia->WczytajZPlikuXML(Plik("a.xml"), tzxCelina);
    EXPECT_TRUE(ZapisXML(kopia.get(), tzxCelina, tkxWin1250) ==
                ZapisXML(drzewo.get(), tzxCelina, tkxWin1250));

    // The file is 61 bytes and the x starts at offset 40: 9 for the first line, 20 for the Tekst
    // line and 11 for the Calkowita start tag; 40 / 61 prints as 65.6 %.
    std::ofstream(std::filesystem::path(Plik("zly.xml")), std::ios::binary)
        << "<Pelny>\r\n<Tekst>abc</Tekst>\r\n<Calkowita>x</Calkowita></Pelny>";
    // The position is the refused value's, not its end tag's.
    EXPECT_EQ(KomunikatBledu([&] { kopia->WczytajZPlikuXML(Plik("zly.xml")); }),
              u"Błąd odczytu pliku " + Plik("zly.xml") +
                  u":\rBłędna treść \"x\", spodziewany typ TPoleInteger podczas odczytu pola "
                  u"\"Calkowita\" at 40 / 61 (65.6 %)");
    // An empty file fails at position 0, with 0 / 0 and nothing in the parentheses.
    std::ofstream(std::filesystem::path(Plik("pusty.xml")), std::ios::binary).flush();
    EXPECT_EQ(KomunikatBledu([&] { kopia->WczytajZPlikuXML(Plik("pusty.xml")); }),
              u"Błąd odczytu pliku " + Plik("pusty.xml") +
                  u":\rNieoczekiwany koniec pliku w linii 1 na pozycji 0 at 0 / 0 ()");
    // A missing file fails at opening; only the start of the message is fixed.
    EXPECT_EQ(KomunikatBledu([&] {
                  kopia->WczytajZPlikuXML(Plik("brak.xml"));
              }).rfind(u"Błąd otwarcia pliku " + Plik("brak.xml") + u":\r", 0),
              0u);
}

// SkipTextUpTo passes the newline and consumes "-->", so the line is 2; ReadTextUpTo gives true
// and the text before the delimiter when it finds one, false and the remainder when input ends,
// after which ReadNextChar returns -1.
TEST(ParserXML, RawReadingAndHexadecimalData) {
    const AnsiString dane = "ab\ncd-->x<y";
    TJXReadOnlyRawByteStream s(dane);
    TJXParser p(s, true);
    EXPECT_EQ(p.ReadNextChar(), 'a');
    p.SkipTextUpTo("-->");
    EXPECT_EQ(p.SourceLine(), 2);
    EXPECT_TRUE(p.ReadTextUpTo("<"));
    EXPECT_EQ(p.TokenString(), "x");
    EXPECT_EQ(p.NextToken(), '<');
    EXPECT_FALSE(p.ReadTextUpTo("<"));
    EXPECT_EQ(p.TokenString(), "y");
    EXPECT_EQ(p.ReadNextChar(), -1);

    // Hex pairs in either letter case, across spaces and a line break inside braces, become bytes;
    // the parser is then on the following symbol.
    const AnsiString hex = "{ 0aFf\n 10 } nast";
    TJXReadOnlyRawByteStream h(hex);
    TJXParser t(h);
    EXPECT_EQ(t.HexToBinary(), std::string("\x0a\xff\x10"));
    EXPECT_TRUE(t.TokenSymbolIs("nast"));
    // g is not a hex digit, and the error is at position 1.
    const AnsiString zly = "{0g}";
    TJXReadOnlyRawByteStream z(zly);
    TJXParser u(z);
    EXPECT_EQ(KomunikatBledu([&] { u.HexToBinary(); }),
              u"Nieprawidłowa wartość binarna w linii 1 na pozycji 1");
}

// Well-formed documents that every XML reader reads, each with the field values they give.
TEST(OdczytXML, WellFormedDocumentsReadAsOtherReadersReadThem) {
    // Cases: CDATA ends split across sections, instructions and comments holding ? and single
    // hyphens, a DOCTYPE whose quoted entities and comment hold "]>" and apostrophes, blanks
    // inside tags, characters beyond 16 bits, and declarations with and without an encoding.
    struct Przypadek {
        std::string xml;
        NrPola pole;
        String wartosc;
    } przypadki[] = {
        {"<Pelny><Tekst><![CDATA[a]b]]]]></Tekst></Pelny>", TPelny::Tekst, u"a]b]]"},
        {"<Pelny><Tekst><![CDATA[]]]>x<![CDATA[]]]]]></Tekst></Pelny>", TPelny::Tekst, u"]x]]]"},
        {"<Pelny><Tekst><![CDATA[&amp;&#65;<a>]]></Tekst></Pelny>", TPelny::Tekst, u"&amp;&#65;<a>"},
        {"<?pi a?b?\?><Pelny><Tekst>a<?pi ?\?>b<?q?></Tekst></Pelny>", TPelny::Tekst, u"ab"},
        {"<!-- a-b- --><Pelny><Tekst>a<!---x-y-->b</Tekst></Pelny>", TPelny::Tekst, u"ab"},
        {"<!DOCTYPE Pelny [<!ENTITY e \"a]>b'\"> <!ENTITY f 'c\">]d'> <!-- it's ] -->\n"
         "<?pi it's]?> <!ELEMENT Pelny ANY>]>\n<Pelny Tekst=\"x\"/>",
         TPelny::Tekst, u"x"},
        {"<Pelny\r\n\tTekst\t=\r\n'a\"b'\n Calkowita = \"5\"\t/>", TPelny::Tekst, u"a\"b"},
        {"<Pelny><Tekst >a</Tekst\r\n\t></Pelny >", TPelny::Tekst, u"a"},
        {"<Pelny TekstWide=\"&#x1F600;&#128512;\"/>", TPelny::TekstWide, u"\U0001F600\U0001F600"},
        {"<Pelny><TekstWide>&#x1F600;</TekstWide></Pelny>", TPelny::TekstWide, u"\U0001F600"},
        {"<Pelny><Tekst>a\r\nb\rc\nd&#13;&#10;e</Tekst></Pelny>", TPelny::Tekst, u"abcd\r\ne"},
        // A tab in an attribute value is a blank, as XML has it; line breaks are not part of a
        // value at all.
        {"<Pelny Tekst=\"a\tb\r\nc&#9;d\"/>", TPelny::Tekst, u"a bc\td"},
        {"<Pelny><Tekst>a\tb</Tekst></Pelny>", TPelny::Tekst, u"a\tb"},
        // Without a declaration the document is UTF-8.
        {"<Pelny Tekst=\"\xC5\x9B\"/>", TPelny::Tekst, u"ś"},
        {"<?xml version=\"1.0\"?><Pelny Tekst=\"\xC5\x9B\"/>", TPelny::Tekst, u"ś"},
        {"<?xml version='1.0' encoding = 'Windows-1250' standalone='yes' ?><Pelny Tekst='\x9C'/>",
         TPelny::Tekst, u"ś"},
    };
    for (const Przypadek& p : przypadki) {
        Wlasny<TPelny> o(new TPelny());
        ASSERT_NO_THROW(o->WczytajZeStringuXML(p.xml)) << p.xml;
        // GetTekstowo gives the field as text whatever its type, so one comparison serves every
        // case.
        EXPECT_EQ(o->GetTekstowo(p.pole), p.wartosc) << p.xml;
    }
}

// Text directly after the start tag is the element text whole, nested markup included; text
// after child elements is gathered around them.
TEST(OdczytXML, TheElementTextTakesTheWholeContent) {
    // wartosc is the expected element text, uwagi the expected Uwagi field, empty when the start
    // tag is followed directly by text that swallows Uwagi.
    struct Przypadek {
        const char* xml;
        const Char* wartosc;
        const Char* uwagi;
    } przypadki[] = {
        {"<OpisXML>a <b x='1'>c</b> &amp; <i/>d</OpisXML>", u"a <b x='1'>c</b> & <i/>d", u""},
        {"<OpisXML>a<!-- c --><?p q?><![CDATA[<x>]]></OpisXML >", u"a<!-- c --><?p q?><![CDATA[<x>]]>",
         u""},
        {"<OpisXML>a<Uwagi>u</Uwagi><OpisXML>b</OpisXML></OpisXML>",
         u"a<Uwagi>u</Uwagi><OpisXML>b</OpisXML>", u""},
        {"<OpisXML>\r\n<Uwagi>u</Uwagi>t</OpisXML>", u"t", u"u"},
        {"<OpisXML><Uwagi>u</Uwagi>t<x/>v</OpisXML>", u"tv", u"u"},
    };
    for (const Przypadek& p : przypadki) {
        auto o = Czytaj<TOpisXML>(p.xml);
        EXPECT_EQ(o->GetTekstPola(TOpisXML::Wartosc), p.wartosc) << p.xml;
        EXPECT_EQ(o->GetTekstPola(TOpisXML::Uwagi), p.uwagi) << p.xml;
    }
    // Nested markup in the element text must still balance: 22 is the count of characters through
    // OpisXML in the end tag, where b was expected.
    EXPECT_EQ(BladCzytania<TOpisXML>("<OpisXML>a<b></OpisXML>"),
              u"Spodziewany symbol b w linii 1 na pozycji 22");
}
