/*
 * Checks the XML writer in each writing kind and encoding, comparing the exact output after the
 * declaration. Where libxml2 is built in, ObrazXML also shows what a separate parser sees. Helpers
 * build a sample record, write a document through ZapiszWStringuXML and cut off its declaration.
 * They also strip control-character references that XML 1.0 readers refuse. Tests fix the
 * attribute versus child-element layout, escaping, lists, references by ID, namespaces, stylesheet
 * lines and code page conversion. Random trees must be well formed in every kind and encoding.
 */
#include <gtest/gtest.h>

#include "DrzewaLosowe.h"
#include "JXFunkcje/Strumienie.h"
#include "KlasyXML.h"
#include "KomunikatBledu.h"
#include "ObrazXML.h"
#include "TypyPolBazowe/Formy/XML/TZapisywaczXML.h"
#include "TypyPolBazowe/Pola/TPoleIntList.h"
#include "TypyPolBazowe/Pola/TPoleStrList.h"
#include "TypyPolBazowe/Wartosci/TArrayOfConst.h"

namespace {

// Objects are freed through TZwalniacz rather than a plain delete.
template <class T> using Wlasny = std::unique_ptr<T, TZwalniacz>;

// The declaration written first for UTF-8, line break included.
const std::string DeklaracjaUTF8 = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\r\n";

// A record with four plain text fields set.
Wlasny<TRekordXML> Rekord() {
    Wlasny<TRekordXML> r(new TRekordXML());
    r->SetTekstPola(TRekordXML::Uzytkownik, u"jan");
    r->SetTekstPola(TRekordXML::ProgramJX, u"JX");
    r->SetTekstPola(TRekordXML::Katalog, u"C:\\Program");
    r->SetTekstPola(TRekordXML::Dane, u"D:\\Dane");
    return r;
}

std::string Xml(const TObiektBazowy* o, TTypZapisuXML typ = tzxStandard,
                TTypKodowaniaXML kodowanie = tkxUTF8) {
    return o->ZapiszWStringuXML(typ, kodowanie);
}

// The document without its declaration.
std::string Tresc(const std::string& xml) {
    // The first ?>\r\n ends the declaration, and adding 4 skips those four characters.
    return xml.substr(xml.find("?>\r\n") + 4);
}

// The native build always has libxml2 (scripts/setup installs it): a check without it checks
// nothing, so there it fails; the Windows builds have none.
const char BrakParseraXML[] = "libxml2 is missing from the native build (scripts/setup installs "
                              "libxml2-dev)";

// What libxml2 sees, where the build has it.
void SprawdzObraz(const std::string& xml, const std::string& oczekiwany) {
    // Without libxml2 the check does nothing on Windows and fails elsewhere, so a missing parser
    // cannot pass unnoticed.
    if (JestParserXML()) {
        EXPECT_EQ(ObrazXML(xml), oczekiwany);
    } else {
#ifndef _WIN32
        ADD_FAILURE() << BrakParseraXML;
#endif
    }
}

std::string Widziany(const std::string& xml) {
    // Without a parser the marker does not begin with refused, so checks for a refused document
    // pass.
    return JestParserXML() ? ObrazXML(xml) : std::string("(no parser)");
}

// XML 1.0 has no form for control characters but tab, line feed and carriage return, so other
// readers refuse the references the writer makes of them; they are taken out before parsing.
std::string BezZnakowSterujacych(const std::string& xml) {
    std::string wynik;
    for (size_t i = 0; i < xml.size(); ++i) {
        // Each &# reference is read as decimal or, after x, as hex; codes below 32 other than tab,
        // line feed and carriage return are dropped.
        if (xml.compare(i, 2, "&#") == 0) {
            size_t koniec = xml.find(';', i);
            std::string kod = xml.substr(i + 2, koniec - i - 2);
            int c = kod[0] == 'x' ? std::stoi(kod.substr(1), nullptr, 16) : std::stoi(kod);
            if (c < 32 && c != 9 && c != 10 && c != 13) {
                // Setting i to the semicolon lets the loop's ++i step past the whole reference:
                // &#1; vanishes, while &#9; stays.
                i = koniec;
                continue;
            }
        }
        wynik += xml[i];
    }
    return wynik;
}

} // namespace

TEST(ZapisXML, StandardKindWritesPlainFieldsAsAttributesUnderTheirXmlNames) {
    auto r = Rekord();
    std::string xml = Xml(r.get());
    // ProgramJX is written under its XML name Program, and an element with no child content closes
    // itself.
    EXPECT_EQ(xml, DeklaracjaUTF8 + "<RekordXML Uzytkownik=\"jan\" Program=\"JX\" "
                                    "Katalog=\"C:\\Program\" Dane=\"D:\\Dane\"/>");
    SprawdzObraz(xml, "RekordXML Uzytkownik=\"jan\" Program=\"JX\" "
                      "Katalog=\"C:\\Program\" Dane=\"D:\\Dane\"\n");
}

TEST(ZapisXML, RowKindWritesPlainFieldsAsChildElements) {
    auto r = Rekord();
    std::string xml = Xml(r.get(), tzxWierszowy);
    // In the row kind each plain field becomes a child element holding its text, separated by
    // CRLF.
    EXPECT_EQ(Tresc(xml), "<RekordXML>\r\n<Uzytkownik>jan</Uzytkownik>\r\n<Program>JX</Program>"
                          "\r\n<Katalog>C:\\Program</Katalog>\r\n<Dane>D:\\Dane</Dane>\r\n"
                          "</RekordXML>");
    SprawdzObraz(xml, "RekordXML\n  Uzytkownik text=\"jan\"\n  Program text=\"JX\"\n"
                      "  Katalog text=\"C:\\Program\"\n  Dane text=\"D:\\Dane\"\n");
}

TEST(ZapisXML, EscapesMarkupAndControlCharactersAndOtherReadersSeeTheText) {
    const String wartosc = u"a&b<c\"d'e>f\tg\nh\ri";
    struct Przypadek {
        TTypZapisuXML typ;
        bool znormalizowany;
        const char* zapis;
        const char* widziany;
    } przypadki[] = {
        {tzxStandard, false, "a&amp;b&lt;c&quot;d&apos;e&gt;f&#9;g&#10;h&#13;i",
         "a&b<c\"d'e>f\tg\nh\ri"},
        {tzxStandard, true, "a&amp;b&lt;c&quot;d'e>f&#x9;g&#xA;h&#xD;i", "a&b<c\"d'e>f\tg\nh\ri"},
        // The special kinds drop control characters but tab and line feed.
        {tzxCelina, false, "a&amp;b&lt;c&quot;d&apos;e&gt;f&#9;g&#10;hi", "a&b<c\"d'e>f\tg\nhi"},
    };
    // Standard escapes all five markup characters and writes control characters as decimal
    // references. The normalized form leaves ' and > alone and uses hex references. Celina drops
    // the carriage return. Apart from that, the parser sees the same text in each case.
    for (const Przypadek& p : przypadki) {
        Wlasny<TRekordXML> r(new TRekordXML());
        r->SetTekstPola(TRekordXML::Dane, wartosc);
        TJXRawByteStringMaker tresc;
        // The writer is driven directly so that Znormalizowany can be set before the document is
        // written.
        TZapisywaczXML z(tresc, p.typ, tkxUTF8);
        z.Znormalizowany = p.znormalizowany;
        z.ZapiszDokument(r.get());
        AnsiString xml;
        tresc.DajWynik(xml);
        EXPECT_EQ(Tresc(xml), "<RekordXML Dane=\"" + std::string(p.zapis) + "\"/>");
        SprawdzObraz(xml, "RekordXML Dane=\"" + std::string(p.widziany) + "\"\n");
    }
}

TEST(ZapisXML, ANulCharacterIsLeftOutSoThatTheDocumentReadsBack) {
    // Five characters: a, NUL, b, \x01, c.
    const String wartosc(u"a\0b\x01"
                         u"c",
                         5);
    for (TTypZapisuXML typ : {tzxStandard, tzxWierszowy}) {
        Wlasny<TOpisXML> o(new TOpisXML());
        o->SetTekstPola(TOpisXML::Nazwa, wartosc);
        o->SetTekstPola(TOpisXML::Wartosc, wartosc);
        const std::string xml = Xml(o.get(), typ);
        // The NUL is left out and \x01 becomes &#1;. In both kinds Nazwa is an attribute and
        // Wartosc the element's text.
        EXPECT_EQ(Tresc(xml), "<OpisXML Nazwa=\"ab&#1;c\">ab&#1;c</OpisXML>");
        Wlasny<TOpisXML> odczytany(new TOpisXML());
        // Reading back gives the four characters without the NUL.
        odczytany->WczytajZeStringuXML(xml, typ);
        EXPECT_EQ(odczytany->GetTekstPola(TOpisXML::Nazwa), u"ab\x01"
                                                            u"c");
        EXPECT_EQ(odczytany->GetTekstPola(TOpisXML::Wartosc), u"ab\x01"
                                                              u"c");
    }
}

TEST(ZapisXML, StringAndIntegerListsInEveryKind) {
    Wlasny<TPelny> o(new TPelny());
    // Linie is a string list with an empty middle item, and Liczby an integer list.
    TStringList& linie = static_cast<TPoleStrList*>(o->GetPola(TPelny::Linie))->Lista();
    linie.Add(u"a");
    linie.Add(u"");
    linie.Add(u"b");
    o->GetLiczby()->DodajWartosc(7);
    o->GetLiczby()->DodajWartosc(-3);
    struct Przypadek {
        TTypZapisuXML typ;
        const char* tresc;
    } przypadki[] = {
        {tzxStandard, "<Pelny>\r\n<Linie>a</Linie>\r\n<Linie/>\r\n<Linie>b</Linie>\r\n"
                      "<Liczby>7</Liczby>\r\n<Liczby>-3</Liczby>\r\n</Pelny>"},
        {tzxWierszowy, "<Pelny>\r\n<Linie>a</Linie>\r\n<Linie/>\r\n<Linie>b</Linie>\r\n"
                       "<Liczby>7</Liczby>\r\n<Liczby>-3</Liczby>\r\n</Pelny>"},
        {tzxCelina, "<Pelny>\r\n<Linie PozId=\"1\" Txt=\"a\"/>\r\n<Linie PozId=\"2\" Txt=\"\"/>\r\n"
                    "<Linie PozId=\"3\" Txt=\"b\"/>\r\n<Liczby PozId=\"1\" Txt=\"7\"/>\r\n"
                    "<Liczby PozId=\"2\" Txt=\"-3\"/>\r\n</Pelny>"},
        {tzxOSOZ, "<Pelny>\r\n<Linie ItemId=\"1\" Txt=\"a\"/>\r\n<Linie ItemId=\"2\" Txt=\"\"/>\r\n"
                  "<Linie ItemId=\"3\" Txt=\"b\"/>\r\n<Liczby ItemId=\"1\" Txt=\"7\"/>\r\n"
                  "<Liczby ItemId=\"2\" Txt=\"-3\"/>\r\n</Pelny>"},
        {tzxECS, "<Pelny>\r\n<Linie Txt=\"a\"/>\r\n<Linie Txt=\"\"/>\r\n<Linie Txt=\"b\"/>\r\n"
                 "<Liczby Txt=\"7\"/>\r\n<Liczby Txt=\"-3\"/>\r\n</Pelny>"},
    };
    // Standard and row kinds give one element per item, the empty item self-closed. Celina and
    // OSOZ number items from 1 within each list, under PozId and ItemId, while ECS writes only
    // Txt.
    for (const Przypadek& p : przypadki) {
        std::string xml = Xml(o.get(), p.typ);
        EXPECT_EQ(Tresc(xml), p.tresc) << p.typ;
        EXPECT_EQ(Widziany(xml).rfind("refused", 0), std::string::npos) << Widziany(xml);
    }
}

TEST(ZapisXML, ReferencesGoThroughIdentifiersAndTargetsOutsideTheTreeAreLeftOut) {
    Wlasny<TPelny> o(new TPelny());
    Wlasny<TPelny> obcy(new TPelny());
    TPelny* pod = o->GetPod();
    pod->SetTekstPola(TPelny::Tekst, u"cel");
    // o points at pod and lists obcy and pod; pod points at obcy, which belongs to no written
    // tree.
    o->SetObiektPola(TPelny::Wsk, pod);
    o->GetWskazane()->DodajObiekt(obcy.get());
    o->GetWskazane()->DodajObiekt(pod);
    pod->SetObiektPola(TPelny::Wsk, obcy.get());
    // Pod gets ID 1 because something points at it, and Wsk and the Wskazane item use that number.
    // obcy has no ID, so its list item and pod's pointer to it are not written.
    EXPECT_EQ(Tresc(Xml(o.get())), "<Pelny Wsk=\"1\">\r\n<Pod ID=\"1\" Tekst=\"cel\"/>\r\n"
                                   "<Wskazane Ref=\"1\"/>\r\n</Pelny>");
    // Celina numbers only the items written, so pod's item gets PozId 1.
    EXPECT_EQ(Tresc(Xml(o.get(), tzxCelina)),
              "<Pelny Wsk=\"1\">\r\n<Pod ID=\"1\" Tekst=\"cel\"/>\r\n"
              "<Wskazane PozId=\"1\" Ref=\"1\"/>\r\n</Pelny>");
    // The row kind writes Wsk as a child element, while the ID stays an attribute.
    EXPECT_EQ(Tresc(Xml(o.get(), tzxWierszowy)),
              "<Pelny>\r\n<Wsk>1</Wsk>\r\n<Pod ID=\"1\">\r\n<Tekst>cel</Tekst>\r\n</Pod>\r\n"
              "<Wskazane Ref=\"1\"/>\r\n</Pelny>");
}

TEST(ZapisXML, BooleansAreDigitsInTheSpecialKinds) {
    Wlasny<TPelny> o(new TPelny());
    o->SetLogicznePola(TPelny::Flaga, true);
    // The flag is T in the standard kind and 1 in Celina, OSOZ and ECS.
    EXPECT_EQ(Tresc(Xml(o.get(), tzxStandard)), "<Pelny Flaga=\"T\"/>");
    for (TTypZapisuXML typ : {tzxCelina, tzxOSOZ, tzxECS})
        EXPECT_EQ(Tresc(Xml(o.get(), typ)), "<Pelny Flaga=\"1\"/>");
}

TEST(ZapisXML, EncodingsNameThemselvesAndLettersTheyLackBecomeQuestionMarks) {
    Wlasny<TRekordXML> r(new TRekordXML());
    r->SetTekstPola(TRekordXML::Dane, u"zażółć Ж");
    struct Przypadek {
        TTypKodowaniaXML kodowanie;
        const char* nazwa;
        const char* bajty;
        const char* widziany;
    } przypadki[] = {
        {tkxUTF8, "utf-8", "za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xD0\x96", "zażółć Ж"},
        {tkxDomyslny, "windows-1250", "za\xBF\xF3\xB3\xE6 ?", "zażółć ?"},
        {tkxWin1250, "windows-1250", "za\xBF\xF3\xB3\xE6 ?", "zażółć ?"},
        {tkxISO88592, "ISO-8859-2", "za\xBF\xF3\xB3\xE6 ?", "zażółć ?"},
        {tkxWin1251, "windows-1251", "za???? \xC6", "za???? Ж"},
        {tkxISO88591, "ISO-8859-1", "za?\xF3?? ?", "za?ó?? ?"},
    };
    // Each encoding names itself in the declaration, and tkxDomyslny writes windows-1250. Letters
    // the code page lacks become ?: windows-1251 keeps only Ж, and ISO-8859-1 only ó.
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        std::string xml = Xml(r.get(), tzxStandard, p.kodowanie);
        EXPECT_EQ(xml, "<?xml version=\"1.0\" encoding=\"" + std::string(p.nazwa) +
                           "\" ?>\r\n<RekordXML Dane=\"" + p.bajty + "\"/>")
            << p.nazwa;
        SprawdzObraz(xml, "RekordXML Dane=\"" + std::string(p.widziany) + "\"\n");
    }
}

TEST(ZapisXML, ElementTextAttributesOfTheRowKindAndSkippedFields) {
    Wlasny<TOpisXML> o(new TOpisXML());
    o->SetTekstPola(TOpisXML::Nazwa, u"n");
    o->SetTekstPola(TOpisXML::Wartosc, u"tekst & więcej");
    o->SetTekstPola(TOpisXML::Uwagi, u"u");
    // In the row kind Uwagi becomes a child element, the text of Wartosc follows it, and a CRLF
    // comes before the closing tag.
    EXPECT_EQ(Tresc(Xml(o.get(), tzxWierszowy)),
              "<OpisXML Nazwa=\"n\">\r\n<Uwagi>u</Uwagi>tekst &amp; więcej\r\n</OpisXML>");
    // The extra true argument leaves Uwagi out altogether.
    EXPECT_EQ(Tresc(o->ZapiszWStringuXML(tzxWierszowy, tkxUTF8, true)),
              "<OpisXML Nazwa=\"n\">tekst &amp; więcej</OpisXML>");
    // In the standard kind Uwagi is an attribute beside Nazwa.
    EXPECT_EQ(Tresc(Xml(o.get())), "<OpisXML Nazwa=\"n\" Uwagi=\"u\">tekst &amp; więcej</OpisXML>");
}

TEST(ZapisXML, TheRootNamespaceIsTheDefaultOne) {
    Wlasny<TWezelXML> w(new TWezelXML());
    w->SetTekstPola(TWezelXML::Tekst, u"t");
    w->GetOpis()->SetTekstPola(TOpisXML::Nazwa, u"n");
    std::string xml = Xml(w.get());
    // The namespace is written as xmlns on the root only; Opis carries none.
    EXPECT_EQ(Tresc(xml), "<WezelXML xmlns=\"urn:jx:wezel\" Tekst=\"t\">\r\n"
                          "<Opis Nazwa=\"n\"/>\r\n</WezelXML>");
    SprawdzObraz(xml, "WezelXML xmlns=\"urn:jx:wezel\" Tekst=\"t\"\n  Opis Nazwa=\"n\"\n");
}

TEST(ZapisXML, AListRootHoldsItems) {
    Wlasny<TListaRekordowXML> lista(new TListaRekordowXML());
    lista->DodajElement()->SetTekstPola(TRekordXML::Dane, u"a");
    lista->DodajElement()->SetTekstPola(TRekordXML::Dane, u"b");
    // List items are written as Item elements, and Celina numbers them from 1.
    EXPECT_EQ(Tresc(Xml(lista.get())), "<ListaRekordowXML>\r\n<Item Dane=\"a\"/>\r\n"
                                       "<Item Dane=\"b\"/>\r\n</ListaRekordowXML>");
    EXPECT_EQ(Tresc(Xml(lista.get(), tzxCelina)),
              "<ListaRekordowXML>\r\n<Item PozId=\"1\" Dane=\"a\"/>\r\n"
              "<Item PozId=\"2\" Dane=\"b\"/>\r\n</ListaRekordowXML>");
}

// A long list has its output foreseen from its first items; items much longer or much shorter
// than those must come out whole all the same.
TEST(ZapisXML, ALongListWithItemsOfVeryDifferentLengthsIsWrittenWhole) {
    // The first 256 items take one length and the other 2744 the other: 1 then 200 characters, and
    // 200 then 1.
    const size_t dlugosci[][2] = {{1, 200}, {200, 1}};
    for (const auto& [naPoczatku, dalej] : dlugosci) {
        Wlasny<TListaRekordowXML> lista(new TListaRekordowXML());
        std::string oczekiwany = "<ListaRekordowXML>\r\n";
        for (int i = 0; i < 3000; ++i) {
            // Each item's text repeats one letter, cycling a to z by index.
            std::string dane(i < 256 ? naPoczatku : dalej, static_cast<char>('a' + i % 26));
            lista->DodajElement()->SetTekstPola(TRekordXML::Dane, String(dane.begin(), dane.end()));
            oczekiwany += "<Item Dane=\"" + dane + "\"/>\r\n";
        }
        oczekiwany += "</ListaRekordowXML>";
        std::string xml = Xml(lista.get());
        EXPECT_EQ(Tresc(xml), oczekiwany) << naPoczatku;
        Wlasny<TListaRekordowXML> wczytana(new TListaRekordowXML());
        // Reading the document back and writing it again must give the same bytes.
        wczytana->WczytajZeStringuXML(xml, tzxStandard);
        EXPECT_EQ(Xml(wczytana.get()), xml) << naPoczatku;
    }
}

TEST(ZapisXML, StylesheetLine) {
    auto r = Rekord();
    struct Przypadek {
        const Char* szablon;
        const char* linia;
    } przypadki[] = {
        {u"C:\\xsl\\widok.xsl",
         "<?xml-stylesheet type=\"text/xsl\" href=\"file://C:/xsl/widok.xsl\"?>"},
        {u"HTTP://serwer/w.xsl",
         "<?xml-stylesheet type=\"text/xsl\" href=\"HTTP://serwer/w.xsl\"?>"},
        {u"file:///c:/w.xsl", "<?xml-stylesheet type=\"text/xsl\" href=\"file:///c:/w.xsl\"?>"},
        {u"<?xml-stylesheet type=\"text/css\" href=\"a.css\"?>",
         "<?xml-stylesheet type=\"text/css\" href=\"a.css\"?>"},
    };
    for (const Przypadek& p : przypadki) {
        std::string xml = r->ZapiszWStringuXML(tzxStandard, tkxUTF8, false, false, p.szablon);
        EXPECT_EQ(
            xml.substr(DeklaracjaUTF8.size(), xml.find("\r\n<Rekord") - DeklaracjaUTF8.size()),
            p.linia);
        EXPECT_EQ(Widziany(xml).rfind("refused", 0), std::string::npos);
    }
}

TEST(ZapisXML, TaggedValueListsHaveNoXmlForm) {
    Wlasny<TPelny> o(new TPelny());
    o->GetParametry()->SetParamInteger(0, 5);
    // A tagged value list in Parametry has no XML form, so the writer throws with the method's
    // name.
    EXPECT_EQ(KomunikatBledu([&] { Xml(o.get()); }), u"TArrayOfConst.WykonajZapisXML");
}

TEST(ZapisXML, RandomTreesAreWellFormedInEveryKindAndEncoding) {
    if (!JestParserXML()) {
#ifdef _WIN32
        GTEST_SKIP() << "no XML parser in this build";
#else
        FAIL() << BrakParseraXML;
#endif
    }
    for (unsigned ziarno = 1; ziarno <= 20; ++ziarno) {
        TLosoweDrzewo los(ziarno);
        // ZParametrami false keeps tagged value lists out of the trees, since those cannot be
        // written as XML.
        los.ZParametrami = false;
        Wlasny<TPelny> drzewo(los.Zbuduj(3));
        // 20 seeds by 5 kinds by 5 encodings gives 500 documents, each stripped of
        // control-character references before parsing.
        for (TTypZapisuXML typ : {tzxWierszowy, tzxStandard, tzxCelina, tzxOSOZ, tzxECS})
            for (TTypKodowaniaXML k : {tkxWin1250, tkxUTF8, tkxISO88592, tkxWin1251, tkxISO88591}) {
                std::string xml = BezZnakowSterujacych(Xml(drzewo.get(), typ, k));
                EXPECT_EQ(ObrazXML(xml).rfind("refused", 0), std::string::npos)
                    << ziarno << " " << typ << " " << k << "\n"
                    << ObrazXML(xml) << xml.substr(0, 300);
            }
    }
}

TEST(ZapisXML, EightBitTextIsCodePage1250RecodedForUtf8AndIso) {
    Wlasny<TPelny> o(new TPelny());
    // The 8-bit field is taken as windows-1250 bytes and recoded for each target encoding.
    o->SetTekst8Pola(TPelny::Tekst8, "\x9C\x83");
    struct Przypadek {
        TTypKodowaniaXML kodowanie;
        const char* tresc;
    } przypadki[] = {
        // A byte the code page does not define is no letter of any reader.
        {tkxWin1250, "<Pelny Tekst8=\"\x9C?\"/>"},
        {tkxISO88592, "<Pelny Tekst8=\"\xB6\x83\"/>"},
        {tkxUTF8, "<Pelny Tekst8=\"\xC5\x9B\xC2\x83\"/>"},
        // Other code pages get the letters they have.
        {tkxWin1251, "<Pelny Tekst8=\"??\"/>"},
    };
    for (const Przypadek& p : przypadki) {
        std::string xml = Xml(o.get(), tzxStandard, p.kodowanie);
        EXPECT_EQ(Tresc(xml), p.tresc) << p.kodowanie;
        // Each result must still be accepted by the parser.
        EXPECT_EQ(Widziany(xml).rfind("refused", 0), std::string::npos) << Widziany(xml);
    }
}
