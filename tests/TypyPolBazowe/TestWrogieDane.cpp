// Crafted input against the readers: what it claims never sets the memory taken, running out of
// memory is the library's error, and what the writers write the readers read back.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <new>

#include "DrzewaLosowe.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Strumienie.h"
#include "KlasyZapisu.h"
#include "KomunikatBledu.h"
#include "TypyPolBazowe/Formy/Tekst/TOdczytywaczTekstu.h"
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"
#include "TypyPolBazowe/Formy/XML/TOdczytywaczXML.h"
#include "TypyPolBazowe/Formy/XML/TZapisywaczXML.h"
#include "TypyPolBazowe/Pola/TPoleDouble.h"
#include "TypyPolBazowe/Pola/TPoleStrList.h"

namespace {

// Owns an object through TZwalniacz rather than plain delete.
template <class T> using Wlasny = std::unique_ptr<T, TZwalniacz>;

// The byte form of a TPelny with one field present: its presence bytes, then what follows.
std::string JednoPole(NrPola nr, const std::string& dalej) {
    // Writes a count byte and a zero byte, then that many presence bytes, with only nr's bit set.
    // For nr 10: bajty is 2, s starts as {2,0,0,0}, and s[3] gets 1 << 2.
    const int bajty = nr / 8 + 1;
    std::string s{static_cast<char>(bajty), 0};
    s += std::string(static_cast<size_t>(bajty), '\0');
    s[2 + nr / 8] = static_cast<char>(1 << (nr % 8));
    return s + dalej;
}

// Claimed counts and lengths of 2^31 - 1 with nothing behind them.
const std::string Najwiecej = "\xFF\xFF\xFF\xFF";

// A stream that has no memory left for anything.
class TBezPamieci : public TStream {
public:
    // Every read and write throws bad_alloc, as if the memory behind it had run out.
    int32_t Read(void*, int32_t) override { throw std::bad_alloc(); }
    int32_t Write(const void*, int32_t) override { throw std::bad_alloc(); }
    int64_t Seek(int64_t, TSeekOrigin) override { return 0; }
};

// Writes v straight into the field, so the presence flag has to be set by hand.
Wlasny<TPelny> ZKwota(double v) {
    Wlasny<TPelny> o(new TPelny());
    static_cast<TPoleDouble*>(o->GetPola(TPelny::Kwota))->Wartosc = v;
    o->UstawMaWartosc(TPelny::Kwota, true);
    return o;
}

// Also expects Kwota to be marked present, so a form that drops the field fails here rather than
// reading back 0.
double Kwota(TPelny& o) {
    EXPECT_TRUE(o.MaWartoscPola(TPelny::Kwota));
    return static_cast<TPoleDouble*>(o.GetPola(TPelny::Kwota))->Wartosc;
}

} // namespace

// Each case claims far more bytes or elements than follow. The reader must stop at the end of the
// input with its stream error rather than allocating what is claimed. The last two cases put the
// claim one step further in.
TEST(WrogieDane, ClaimedCountsOfTheByteFormTakeNoMoreThanTheInputHolds) {
    const struct {
        const char* co;
        std::string dane;
    } przypadki[] = {
        {"presence bytes", Najwiecej},
        {"text length", JednoPole(TPelny::Tekst, Najwiecej)},
        {"wide text length", JednoPole(TPelny::TekstWide, Najwiecej)},
        {"lines", JednoPole(TPelny::Linie, Najwiecej)},
        {"numbers", JednoPole(TPelny::Liczby, Najwiecej)},
        {"tagged values", JednoPole(TPelny::Parametry, Najwiecej)},
        {"list elements", JednoPole(TPelny::Lista, Najwiecej)},
        {"pointer list entries", JednoPole(TPelny::Wskazane, Najwiecej)},
        {"a line's length", JednoPole(TPelny::Linie, "\x01\x00" + Najwiecej)},
        {"nested lists",
         JednoPole(TPelny::Lista, "\x01\x00" + JednoPole(TPelny::Lista, Najwiecej))},
    };
    for (const auto& p : przypadki) {
        Wlasny<TPelny> o(new TPelny());
        TJXReadOnlyRawByteStream s(p.dane);
        EXPECT_EQ(KomunikatBledu([&] { o->WczytajZeStrumienia(s, nullptr); }), u"Stream read error")
            << p.co;
    }
}

// A PozId may run ahead of the list, and the gap is filled with empty entries, but only within a
// budget set by the document. 400 jumps of 1000 exceed it together, and one huge jump exceeds it
// alone. A position past the range of integers is no number at all.
TEST(WrogieDane, ListPositionsOpenGapsWithinABudgetOfTheDocument) {
    auto element = [](const char* pole, const std::string& pozycja, const char* wartosc) {
        return std::string("<") + pole + " PozId=\"" + pozycja + "\" Txt=\"" + wartosc + "\"/>";
    };
    // Each position runs ahead as far as one element may; together far more than the document.
    auto skoki = [&](const char* pole, const char* wartosc) {
        std::string xml = "<Pelny>";
        for (int i = 1; i <= 400; ++i)
            xml += element(pole, std::to_string(i * 1000), wartosc);
        return xml + "</Pelny>";
    };
    const struct {
        const char* co;
        std::string xml;
        String poczatek;
    } przypadki[] = {
        {"lines", skoki("Linie", "a"), u"Zbyt wiele pustych pozycji list ("},
        {"numbers", skoki("Liczby", "7"), u"Zbyt wiele pustych pozycji list ("},
        {"line far ahead", "<Pelny>" + element("Linie", "2147483647", "a") + "</Pelny>",
         u"Błędna treść \"2147483647\", spodziewany typ TPoleStrList podczas odczytu pola "
         u"\"Linie\""},
        {"number far ahead", "<Pelny>" + element("Liczby", "2000000000", "7") + "</Pelny>",
         u"Błędna treść \"2000000000\", spodziewany typ TPoleIntList podczas odczytu pola "
         u"\"Liczby\""},
        {"position beyond integers", "<Pelny>" + element("Linie", "99999999999", "a") + "</Pelny>",
         u"Spodziewana liczba całkowita w linii 1 na pozycji "},
    };
    for (const auto& p : przypadki) {
        Wlasny<TPelny> o(new TPelny());
        // Only the start of each message is compared, since the rest carries counts or positions.
        String blad = KomunikatBledu([&] { o->WczytajZeStringuXML(p.xml, tzxCelina); });
        EXPECT_EQ(blad.substr(0, p.poczatek.size()), p.poczatek)
            << p.co << ": " << TekstNaUTF8(blad);
    }
    // Gaps that the document's own size pays for are filled.
    std::string xml = "<Pelny>";
    for (int i = 1; i <= 100; ++i)
        xml += element("Linie", std::to_string(i * 20), "a");
    xml += "</Pelny>";
    Wlasny<TPelny> o(new TPelny());
    o->WczytajZeStringuXML(xml, tzxCelina);
    const TStringList& linie = static_cast<TPoleStrList*>(o->GetPola(TPelny::Linie))->Lista();
    ASSERT_EQ(linie.Count(), 2000);
    EXPECT_EQ(linie[1999], u"a");
    EXPECT_EQ(linie[1998], u"");
}

// Every reader and writer, in every form, turns the stream's bad_alloc into the library's own
// message and raises EBrakPamieci. The CSV writer puts the file name before that message.
TEST(WrogieDane, RunningOutOfMemoryIsTheLibrarysError) {
    const String odczyt = u"Brak pamięci podczas odczytu danych";
    const String zapis = u"Brak pamięci podczas zapisu danych";
    TBezPamieci s;
    Wlasny<TPelny> o = ZKwota(1.5);
    TListaPelnych lista;
    lista.DodajElement();
    const struct {
        const char* co;
        std::function<void()> praca;
        String blad;
    } przypadki[] = {
        {"text read", [&] { o->WczytajTekstowoZeStrumienia(s); }, odczyt},
        {"text write", [&] { TZapisywaczTekstu(s).ZapiszObiekt(o.get()); }, zapis},
        {"byte read", [&] { o->WczytajZeStrumienia(s, nullptr); }, odczyt},
        {"byte write", [&] { o->ZapiszWStrumieniu(s, nullptr); }, zapis},
        {"XML read", [&] { TOdczytywaczXML(s).WczytajDokument(o.get()); }, odczyt},
        {"XML write", [&] { TZapisywaczXML(s).ZapiszDokument(o.get()); }, zapis},
        {"CSV read", [&] { lista.WczytajZPlikuCSV(u"x.csv", {}, {}, ';', false, tkcUTF8, &s); },
         odczyt},
        {"CSV write", [&] { lista.ZapiszWPlikuCSV(u"x.csv", {}, {}, ';', false, tkcUTF8, &s); },
         u"Błąd zapisu pliku x.csv:\r" + zapis},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(KomunikatBledu(p.praca), p.blad) << p.co;
    EXPECT_THROW(o->WczytajZeStrumienia(s, nullptr), EBrakPamieci);
}

TEST(WrogieDane, AForeseenSizeBeyondAllMeasureReservesNoMore) {
    TJXRawByteStringMaker s;
    // Foreseeing the largest int64 must not try to reserve it: the reservation stays within
    // MaksPrzewidzianyZapis, and writing still works afterwards.
    EXPECT_NO_THROW(s.PrzewidzZapis(std::numeric_limits<int64_t>::max()));
    s.WriteBuffer("abc", 3);
    AnsiString wynik;
    s.DajWynik(wynik);
    EXPECT_EQ(wynik, "abc");
    EXPECT_LE(wynik.capacity(), static_cast<size_t>(TStream::MaksPrzewidzianyZapis));
}

// NaN and both infinities must survive a write and a read in every form. NaN is checked with
// isnan, since it never equals itself.
TEST(WrogieDane, ValuesThatAreNotFiniteReadBackInEveryForm) {
    const double wartosci[] = {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity()};
    const struct {
        const char* forma;
        std::function<double(TPelny&)> tamIZPowrotem;
    } formy[] = {
        {"text",
         [](TPelny& o) {
             Wlasny<TPelny> k(new TPelny());
             k->SetJakoJXAnsiString(o.GetJakoJXAnsiString());
             return Kwota(*k);
         }},
        {"bytes",
         [](TPelny& o) {
             TMemoryStream m;
             o.ZapiszWStrumieniu(m, nullptr);
             m.SetPosition(0);
             Wlasny<TPelny> k(new TPelny());
             k->WczytajZeStrumienia(m, nullptr);
             return Kwota(*k);
         }},
        {"XML standard",
         [](TPelny& o) {
             Wlasny<TPelny> k(new TPelny());
             k->WczytajZeStringuXML(o.ZapiszWStringuXML(tzxStandard, tkxUTF8), tzxStandard);
             return Kwota(*k);
         }},
        {"XML rows",
         [](TPelny& o) {
             Wlasny<TPelny> k(new TPelny());
             k->WczytajZeStringuXML(o.ZapiszWStringuXML(tzxWierszowy, tkxUTF8), tzxWierszowy);
             return Kwota(*k);
         }},
        {"CSV",
         [](TPelny& o) {
             TListaPelnych l;
             TPelny* e = l.DodajElement();
             static_cast<TPoleDouble*>(e->GetPola(TPelny::Kwota))->Wartosc = Kwota(o);
             e->UstawMaWartosc(TPelny::Kwota, true);
             TJXRawByteStringMaker s;
             l.ZapiszWPlikuCSV(u"x.csv", {}, {}, ';', true, tkcUTF8, &s);
             AnsiString csv;
             s.DajWynik(csv);
             TJXReadOnlyRawByteStream r(csv);
             TListaPelnych k;
             k.WczytajZPlikuCSV(u"x.csv", {}, {}, ';', true, tkcUTF8, &r);
             EXPECT_EQ(k.GetIleObiektow(), 1);
             // Element(0) is read only when the row exists, so a lost row fails the check above
             // instead of reading past the list.
             return k.GetIleObiektow() == 1 ? Kwota(*k.Element(0)) : 0.0;
         }},
    };
    for (const auto& f : formy)
        for (double v : wartosci) {
            Wlasny<TPelny> o = ZKwota(v);
            double przeczytana = 0;
            String blad = KomunikatBledu([&] { przeczytana = f.tamIZPowrotem(*o); });
            ASSERT_EQ(blad, u"(nic)") << f.forma << " " << v;
            if (std::isnan(v))
                EXPECT_TRUE(std::isnan(przeczytana)) << f.forma;
            else
                EXPECT_EQ(przeczytana, v) << f.forma;
        }
}

// The text reader takes each of these spellings, -inf in lower case too. Calkowita after Kwota
// must still read -5, so the reader stops exactly where the value ends.
TEST(WrogieDane, TheTextFormReadsTheSpellingsOfValuesThatAreNotFinite) {
    const struct {
        const char* tekst;
        double wartosc;
    } przypadki[] = {
        {"NAN", std::numeric_limits<double>::quiet_NaN()},
        {"INF", std::numeric_limits<double>::infinity()},
        {"-INF", -std::numeric_limits<double>::infinity()},
        {"-inf", -std::numeric_limits<double>::infinity()},
    };
    for (const auto& p : przypadki) {
        Wlasny<TPelny> o(new TPelny());
        o->SetJakoJXAnsiString(std::string("object TPelny Kwota=") + p.tekst + " Calkowita=-5 end");
        if (std::isnan(p.wartosc))
            EXPECT_TRUE(std::isnan(Kwota(*o))) << p.tekst;
        else
            EXPECT_EQ(Kwota(*o), p.wartosc) << p.tekst;
        EXPECT_EQ(o->GetTekstowo(TPelny::Calkowita), u"-5");
    }
    // A minus before other letters is no number.
    Wlasny<TPelny> o(new TPelny());
    // "-INFO" is refused at the minus sign: INF followed by more letters is not taken as infinity.
    EXPECT_EQ(KomunikatBledu([&] { o->SetJakoJXAnsiString("object TPelny Kwota=-INFO end"); }),
              u"'-' nie jest poprawną liczbą zmiennoprzecinkową w linii 1 na pozycji 20");
}

// Pointer-list entries go to their 1-based PozId positions. The entry without PozId takes the
// position after the previous one, here 2. The second entry for position 3 replaces a. The entry
// whose Ref names no object adds nothing, not even a gap up to 9.
TEST(WrogieDane, PointerListEntriesGoByPositionTheLaterOfTwoKept) {
    Wlasny<TPelny> o(new TPelny());
    o->WczytajZeStringuXML("<Pelny><Lista ID=\"a\"/><Lista ID=\"b\"/><Lista ID=\"c\"/>"
                           "<Wskazane PozId=\"3\" Ref=\"a\"/><Wskazane PozId=\"1\" Ref=\"b\"/>"
                           "<Wskazane Ref=\"c\"/><Wskazane PozId=\"3\" Ref=\"c\"/>"
                           "<Wskazane PozId=\"9\" Ref=\"brak\"/></Pelny>",
                           tzxCelina);
    TListaPelnych* lista = o->GetLista();
    TListaWskObiektow* wskazane = o->GetWskazane();
    ASSERT_EQ(lista->GetIleObiektow(), 3);
    ASSERT_EQ(wskazane->GetIleObiektow(), 3);
    EXPECT_EQ(wskazane->GetObiekty(0), lista->Element(1));
    EXPECT_EQ(wskazane->GetObiekty(1), lista->Element(2));
    EXPECT_EQ(wskazane->GetObiekty(2), lista->Element(2));
}
