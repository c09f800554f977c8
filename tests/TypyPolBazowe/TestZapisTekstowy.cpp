/*
 * Round-trips TPelny trees through the text form. FormaTekstowa writes an object as an object ...
 * end block, and CzytajTekst reads it into a fresh TPelny. The byte form and the fingerprint serve
 * as independent checks that nothing was lost. Random trees from TLosoweDrzewo are written under
 * several TUstawieniaTekstu and must all read back alike. Other tests fix the exact output for
 * quoting, long texts and 8-bit data, and the reader's handling of unknown items, former names,
 * foreign type names, ranges and depth, down to the line and position in each error.
 */
#include <gtest/gtest.h>

#include "DrzewaLosowe.h"
#include "KomunikatBledu.h"
#include "Pomoc.h"
#include "TypyPolBazowe/Formy/Tekst/TOdczytywaczTekstu.h"
#include "TypyPolBazowe/Pola/TPoleInteger.h"
#include "TypyPolBazowe/Pola/TPoleSmallint.h"

namespace {

using TPelnyWlasny = std::unique_ptr<TPelny, TZwalniacz>;

// Each read starts from a new, default TPelny freed through TZwalniacz.
TPelnyWlasny Nowy() {
    return TPelnyWlasny(new TPelny());
}

// Layouts the reader must accept; each must read back to the same tree as the default form.
const TUstawieniaTekstu UstawieniaTekstu[] = {
    {},
    {.PominAkapity = false, .RozmAkapitu = 2},
    {.PominKonceLinii = true},
};

} // namespace

// Forty seeds give forty random trees. Each is written in every layout and as bytes, and every
// copy must give back the original's default text and bytes.
TEST(ZapisTekstowy, RandomTreesReadBackEqualInBothForms) {
    for (unsigned ziarno = 1; ziarno <= 40; ++ziarno) {
        TLosoweDrzewo los(ziarno);
        TPelnyWlasny drzewo(los.Zbuduj(3));
        const std::string bajty = FormaBajtowaObiektu(drzewo.get());
        const std::string tekst = FormaTekstowa(drzewo.get());
        for (const TUstawieniaTekstu& u : UstawieniaTekstu) {
            std::string zapis = FormaTekstowa(drzewo.get(), u);
            TPelnyWlasny kopia = Nowy();
            // ASSERT ends the test at the first refused text, printing the seed and the first 400
            // characters of what was read.
            ASSERT_NO_THROW(CzytajTekst(kopia.get(), zapis)) << ziarno << "\n"
                                                             << zapis.substr(0, 400);
            EXPECT_EQ(FormaTekstowa(kopia.get()), tekst) << ziarno;
            EXPECT_EQ(FormaBajtowaObiektu(kopia.get()), bajty) << ziarno;
        }
        TPelnyWlasny kopia = Nowy();
        // The byte form is read back on its own, so the two forms check each other.
        ASSERT_NO_THROW(CzytajBajty(kopia.get(), bajty)) << ziarno;
        EXPECT_EQ(FormaBajtowaObiektu(kopia.get()), bajty) << ziarno;
        EXPECT_EQ(FormaTekstowa(kopia.get()), tekst) << ziarno;
        EXPECT_EQ(kopia->DajWyroznikObiektu(), drzewo->DajWyroznikObiektu());
    }
}

TEST(ZapisTekstowy, ReferencesPointAtTheCopiesOfTheirTargets) {
    TPelnyWlasny o = Nowy();
    TPelny* pod = o->GetPod();
    pod->SetTekstPola(TPelny::Tekst, u"cel");
    TPelny* element = o->GetLista()->DodajElement();
    // The element points at pod and refers to the root, and Wskazane holds the element and pod in
    // that order.
    element->SetObiektPola(TPelny::Wsk, pod);
    element->SetRefPola(TPelny::Ref, o.get());
    o->GetWskazane()->DodajObiekt(element);
    o->GetWskazane()->DodajObiekt(pod);
    TPelnyWlasny kopia = Nowy();
    CzytajTekst(kopia.get(), FormaTekstowa(o.get()));
    TPelny* el = kopia->GetLista()->Element(0);
    // After reading, each pointer leads to the copy's own objects, not to the originals.
    EXPECT_EQ(el->GetObiektPola(TPelny::Wsk), kopia->GetPod());
    EXPECT_EQ(el->GetRefPola(TPelny::Ref), kopia.get());
    // The copy's root records the Ref field among its references, so reading registers a reference
    // with its target.
    EXPECT_TRUE(kopia->MaRefOd(el->GetPola(TPelny::Ref)));
    ASSERT_EQ(kopia->GetWskazane()->GetIleObiektow(), 2);
    EXPECT_EQ(kopia->GetWskazane()->GetObiekty(0), el);
    EXPECT_EQ(kopia->GetWskazane()->GetObiekty(1), kopia->GetPod());
}

TEST(ZapisTekstowy, TextsWithQuotesAndControlCharactersAsCodes) {
    TPelnyWlasny o = Nowy();
    o->SetTekstPola(TPelny::Tekst, u"a\r\nb");
    o->SetTekst8Pola(TPelny::Tekst8, "it's");
    o->SetTekstPola(TPelny::Nowa, u"\"ł\"");
    // Wide texts go in double quotes and 8-bit texts in single quotes. A quote character or a
    // control character is written outside the quotes as # and its code.
    EXPECT_EQ(FormaTekstowa(o.get()),
              "object TPelny\r\nTekst=\"a\"#13#10\"b\"\r\nTekst8='it'#39's'\r\n"
              "Nowa=#34\"\xC5\x82\"#34\r\nend");
    TPelnyWlasny kopia = Nowy();
    CzytajTekst(kopia.get(), FormaTekstowa(o.get()));
    EXPECT_EQ(kopia->GetTekstPola(TPelny::Tekst), u"a\r\nb");
    EXPECT_EQ(kopia->GetTekst8Pola(TPelny::Tekst8), "it's");
    EXPECT_EQ(kopia->GetTekstPola(TPelny::Nowa), u"\"ł\"");
}

TEST(ZapisTekstowy, LongTextsGoInPartsJoinedByPlus) {
    TPelnyWlasny o = Nowy();
    String dlugi(5000, u'x');
    // The tab falls at the last place of the first part.
    dlugi[4095] = u'\t';
    o->SetTekstPola(TPelny::Tekst, dlugi);
    std::string zapis = FormaTekstowa(o.get());
    // On a line of its own, one step deeper, with a part of 4096 characters (#9 counting 4).
    std::string oczekiwany = "object TPelny\r\nTekst=\r\n\"" + std::string(4095, 'x') +
                             "\"#9 +\r\n\"" + std::string(904, 'x') + "\"\r\nend";
    // 4095 x and the tab form the first part, leaving 5000 - 4096 = 904 x for the second.
    EXPECT_EQ(zapis, oczekiwany);
    TPelnyWlasny kopia = Nowy();
    CzytajTekst(kopia.get(), zapis);
    EXPECT_EQ(kopia->GetTekstPola(TPelny::Tekst), dlugi);
}

TEST(ZapisTekstowy, UnknownItemsAreSkippedAndLaterReferencesStillResolve) {
    // "Obca" and the block "Zniknela" are not fields of TPelny; the block still takes number 2.
    const std::string zapis = "object TPelny\r\n"
                              " Obca='x' + 'y'\r\n"
                              " Obca2=12\r\n"
                              " object Zniknela\r\n  object Glebiej\r\n  end\r\n  Cos=5\r\n end\r\n"
                              " object Pod\r\n  Tekst=\"cel\"\r\n end\r\n"
                              " Wsk=3\r\n"
                              "end";
    TPelnyWlasny o = Nowy();
    CzytajTekst(o.get(), zapis);
    // Blocks inside a skipped block take no number: root 1, Zniknela 2, Pod 3. So Wsk=3 reaches
    // Pod, while Glebiej is not counted.
    EXPECT_EQ(o->GetObiektPola(TPelny::Wsk), o->GetPod());
    EXPECT_EQ(o->GetPod()->GetTekstPola(TPelny::Tekst), u"cel");
}

TEST(ZapisTekstowy, FieldsAreReadUnderTheirFormerNames) {
    TPelnyWlasny o = Nowy();
    // Items need no line breaks between them, and Stara is read into Nowa.
    CzytajTekst(o.get(), "object TPelny Stara=\"dawna\" end");
    EXPECT_EQ(o->GetTekstPola(TPelny::Nowa), u"dawna");
}

TEST(ZapisTekstowy, TypeNamesTheReaderAccepts) {
    struct {
        const char* nazwa;
        bool przyjeta;
    } przypadki[] = {
        {"TPelny", true},         {"tpelny", true}, {"__TPelny", true},   {"TObiekt", true},
        {"TPelnyPochodny", true}, {"TObcy", false}, {"TNieznany", false},
    };
    // Names match ignoring case and a leading __, and TObiekt and TPelnyPochodny are also taken.
    // (nic) is what KomunikatBledu returns when nothing was thrown.
    for (const auto& p : przypadki) {
        TPelnyWlasny o = Nowy();
        std::string zapis = std::string("object ") + p.nazwa + " Tekst='a' end";
        String blad = KomunikatBledu([&] { CzytajTekst(o.get(), zapis); });
        if (p.przyjeta)
            EXPECT_EQ(blad, u"(nic)") << p.nazwa;
        else
            EXPECT_EQ(blad, u"Obcy typ " + AsciiNaTekst(p.nazwa) + u", spodziewany TPelny");
    }
    TPelnyWlasny o = Nowy();
    try {
        // For a name with a prefix before a colon, OdczytanyTyp gives the whole name, or only the
        // part after the colon when passed true.
        CzytajTekst(o.get(), "object x:TObcy end");
        FAIL();
    } catch (const EJXObcyTypError& e) {
        EXPECT_EQ(e.OdczytanyTyp(), u"x:TObcy");
        EXPECT_EQ(e.OdczytanyTyp(true), u"TObcy");
    }
}

TEST(ZapisTekstowy, IntegerFieldsTakeTheBooleanLettersAndCheckTheirRange) {
    TPelnyWlasny o = Nowy();
    // T and N read as 1 and 0, $FF as hex 255, and 1 as true for the flag.
    CzytajTekst(o.get(), "object TPelny Calkowita='T' Krotka='N' Duza=$FF Flaga=1 end");
    EXPECT_EQ(o->GetCalkowitePola(TPelny::Calkowita), 1);
    EXPECT_EQ(o->GetKrotkiePola(TPelny::Krotka), 0);
    EXPECT_EQ(o->GetInt64Pola(TPelny::Duza), 255);
    EXPECT_TRUE(o->GetLogicznePola(TPelny::Flaga));
    // Positions count from 0: the two spaces and Krotka= take 9 characters, so 9 is where 40000
    // begins.
    EXPECT_EQ(
        KomunikatBledu([&] { CzytajTekst(o.get(), "object TPelny\r\n  Krotka=40000\r\nend"); }),
        u"za duża wartość: 40000 w linii 2 na pozycji 9");
}

TEST(ZapisTekstowy, ParserErrorsSayWhere) {
    struct {
        const char* tekst;
        const Char* blad;
    } przypadki[] = {
        {"object TPelny\r\n Tekst='abc", u"Nieoczekiwany koniec pliku w linii 2 na pozycji 7"},
        {"object TPelny\r\n Tekst='a\r\nb' end",
         u"Nieprawidłowa stała tekstowa w linii 2 na pozycji 7"},
        {"object TPelny\r\n Tekst='a'\r\n", u"Nieoczekiwany koniec pliku w linii 3 na pozycji 0"},
        {"obiekt TPelny end", u"Spodziewany symbol object w linii 1 na pozycji 0"},
        {"object 12 end", u"Spodziewany identyfikator w linii 1 na pozycji 7"},
        {"object TPelny\r\n  Tekst 'a' end", u"Spodziewany znak 3D w linii 2 na pozycji 8"},
        {"object TPelny Calkowita=abc end",
         u"Spodziewana liczba całkowita w linii 1 na pozycji 24"},
        {"object TPelny Kwota=x end", u"Spodziewana liczba ułamkowa w linii 1 na pozycji 20"},
        {"object TPelny Tekst=#300 end", u"Nieprawidłowa stała tekstowa w linii 1 na pozycji 20"},
        {"object TPelny Tekst='a' + end", u"Spodziewany tekst w linii 1 na pozycji 26"},
        // A value refused once read stands where it began, not where the next item does.
        {"object TPelny\r\n  Krotka=-40000\r\n  Tekst='a'\r\nend",
         u"za duża wartość: -40000 w linii 2 na pozycji 9"},
        {"object TPelny\r\n  Dzien='2024-13-45'\r\nend",
         u"'2024-13-45' is not a valid date w linii 2 na pozycji 8"},
    };
    // Each position is where the offending item begins. In Calkowita=abc, 14 characters of header
    // plus 10 of Calkowita= put abc at 24; in Tekst='a' + end, end stands at 14 + 12 = 26.
    for (const auto& p : przypadki) {
        TPelnyWlasny o = Nowy();
        EXPECT_EQ(KomunikatBledu([&] { CzytajTekst(o.get(), p.tekst); }), p.blad) << p.tekst;
    }
}

TEST(ZapisTekstowy, AnErrorLeavesNoPointerReadSoFar) {
    TPelnyWlasny o = Nowy();
    // Reading fails at Calkowita=x after Wsk=1 was read, and the pointer field must still be null
    // afterwards.
    EXPECT_NE(KomunikatBledu([&] { CzytajTekst(o.get(), "object TPelny Wsk=1 Calkowita=x end"); }),
              u"(nic)");
    EXPECT_EQ(o->GetObiektPola(TPelny::Wsk), nullptr);
}

TEST(ZapisTekstowy, AListWhoseElementFollowsDirectly) {
    TPelnyWlasny o = Nowy();
    // The Lista block holds the element's fields directly. The root is 1 and the element 2, so
    // Wsk=2 reaches it.
    CzytajTekst(o.get(), "object TPelny object Lista Tekst='jeden' end Wsk=2 end");
    ASSERT_EQ(o->GetLista()->GetIleObiektow(), 1);
    EXPECT_EQ(o->GetLista()->Element(0)->GetTekstPola(TPelny::Tekst), u"jeden");
    EXPECT_EQ(o->GetObiektPola(TPelny::Wsk), o->GetLista()->Element(0));
}

TEST(ZapisTekstowy, NestingBeyondTheLimitIsRefused) {
    // 600 nested Pod blocks, never closed: the depth limit is reported rather than the missing
    // ends.
    std::string zapis = "object TPelny";
    for (int i = 0; i < 600; ++i)
        zapis += " object Pod";
    TPelnyWlasny o = Nowy();
    EXPECT_EQ(KomunikatBledu([&] { CzytajTekst(o.get(), zapis); }),
              u"Zbyt głębokie zagnieżdżenie obiektów (500)");
}

TEST(ZapisTekstowy, EightBitTextsForOldReaders) {
    TPelnyWlasny o = Nowy();
    o->SetTekstPola(TPelny::Tekst, u"żółw");
    TUstawieniaTekstu u;
    // With this flag the text is written in single quotes as 8-bit bytes, and the reader turns it
    // back into the same wide text.
    u.DaneOsmiobitowe = true;
    std::string zapis = FormaTekstowa(o.get(), u);
    EXPECT_EQ(zapis, "object TPelny\r\nTekst='\xBF\xF3\xB3w'\r\nend");
    TPelnyWlasny kopia = Nowy();
    CzytajTekst(kopia.get(), zapis);
    EXPECT_EQ(kopia->GetTekstPola(TPelny::Tekst), u"żółw");
}

TEST(ZapisTekstowy, AsEightBitText) {
    TPelnyWlasny o = Nowy();
    // An object with every field at its default gives the empty text.
    EXPECT_EQ(o->GetJakoJXAnsiString(), "");
    o->SetCalkowitePola(TPelny::Calkowita, -5);
    EXPECT_EQ(o->GetJakoJXAnsiString(), "object TPelny\r\nCalkowita=-5\r\nend");
    TPelnyWlasny kopia = Nowy();
    kopia->SetJakoJXAnsiString(o->GetJakoJXAnsiString());
    EXPECT_EQ(kopia->GetCalkowitePola(TPelny::Calkowita), -5);
}

TEST(ZapisTekstowy, WideTextWithEveryFieldAndFormattedRawText) {
    TPelnyWlasny o = Nowy();
    o->SetTekstPola(TPelny::Tekst, u"żółw");
    EXPECT_EQ(o->JakoStringZChwilowymi(), u"object TPelny\r\nTekst='żółw'\r\nend");

    TJXRawByteStringMaker bajty;
    {
        // The writer lives in its own scope, so it is gone before DajWynik takes the result from
        // bajty.
        TZapisywaczTekstu zapisywacz(bajty);
        zapisywacz.ZapiszTxt(u"%s=%d", {u"Łódź", 7});
        // ZapiszLinie puts its line break before its text, so the output ends without one.
        zapisywacz.ZapiszLinie(u"%.2f", {1.5});
    }
    std::string wynik;
    bajty.DajWynik(wynik);
    EXPECT_EQ(wynik, "\xA3\xF3"
                     "d\x9F=7\r\n1.50");
}

TEST(ZapisTekstowy, FingerprintOfChosenFields) {
    TPelnyWlasny a = Nowy(), b = Nowy();
    a->SetTekstPola(TPelny::Tekst, u"x");
    b->SetTekstPola(TPelny::Tekst, u"x");
    a->SetCalkowitePola(TPelny::Calkowita, 1);
    b->SetCalkowitePola(TPelny::Calkowita, 2);
    // The full fingerprints differ on Calkowita. Restricted to Tekst they agree; restricted to
    // Calkowita they differ.
    EXPECT_NE(a->DajWyroznikObiektu(), b->DajWyroznikObiektu());
    EXPECT_EQ(a->DajWyroznikPol({static_cast<int>(TPelny::Tekst)}),
              b->DajWyroznikPol({static_cast<int>(TPelny::Tekst)}));
    EXPECT_NE(a->DajWyroznikPol({static_cast<int>(TPelny::Calkowita)}),
              b->DajWyroznikPol({static_cast<int>(TPelny::Calkowita)}));
}
