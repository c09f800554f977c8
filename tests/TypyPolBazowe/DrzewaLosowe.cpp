/*
 * Builds random trees of TPelny objects and turns objects into their text and byte forms and back,
 * for round-trip tests. Tekst and Bajty8 make random strings, now and then longer than 4096
 * characters. Wypelnij sets each field on its own random chance and recurses into the sub-object
 * and the list while depth remains, recording every object in FObiekty. Zbuduj needs that record:
 * once the tree is whole it points fields of random objects at other objects of the same tree.
 * FormaTekstowa and FormaBajtowaObiektu write an object; CzytajTekst and CzytajBajty read a form
 * into an existing object.
 */
#include "DrzewaLosowe.h"

#include "JXFunkcje/DataCzas.h"
#include "JXFunkcje/Strumienie.h"
#include "TypyPolBazowe/Formy/Tekst/TOdczytywaczTekstu.h"
#include "TypyPolBazowe/Pola/TPoleDate.h"
#include "TypyPolBazowe/Pola/TPoleDateTime.h"
#include "TypyPolBazowe/Pola/TPoleDouble.h"
#include "TypyPolBazowe/Pola/TPoleInt64.h"
#include "TypyPolBazowe/Pola/TPoleRawByteString.h"
#include "TypyPolBazowe/Pola/TPoleStrList.h"
#include "TypyPolBazowe/Pola/TPoleTime.h"
#include "TypyPolBazowe/Pola/TPoleWideStrList.h"
#include "TypyPolBazowe/Pola/TPoleWideString.h"

namespace {

// Marks the field as set because the callers then write Wartosc or the value directly. The cast is
// unchecked, so P must be the real field type for nr.
template <class P> P* Pole(TObiekt* o, NrPola nr) {
    P* p = static_cast<P*>(o->GetPola(nr));
    o->SetMaWartosc(nr, true);
    return p;
}

} // namespace

String TLosoweDrzewo::Tekst() {
    static const Char Znaki[] = u"abcXYZ 09'\"#+\t\r\nąćęłńóśźżĄĘŁŻ€→";
    // sizeof also counts the terminating null, hence the -1 that keeps indexes inside the set.
    const int ileZnakow = static_cast<int>(sizeof(Znaki) / sizeof(Znaki[0])) - 1;
    // Most strings have 1 to 30 characters; on Czy(5) one has 4097 to 9000, past 4096.
    int dlugosc = Czy(5) ? Liczba(4097, 9000) : Liczba(1, 30);
    String t;
    for (int i = 0; i < dlugosc; ++i)
        t.push_back(Czy(3) ? static_cast<Char>(Liczba(1, 31)) : Znaki[Liczba(0, ileZnakow - 1)]);
    return t;
}

AnsiString TLosoweDrzewo::Bajty8() {
    int dlugosc = Czy(5) ? Liczba(4097, 6000) : Liczba(1, 30);
    AnsiString t;
    for (int i = 0; i < dlugosc; ++i)
        t.push_back(static_cast<char>(Liczba(1, 255)));
    return t;
}

void TLosoweDrzewo::Parametry(TArrayOfConst* p) {
    // Each call appends 1 to 6 values, each of a kind chosen among cases 0 to 10.
    int ile = Liczba(1, 6);
    for (int i = 0; i < ile; ++i) {
        TWartoscOznaczona w;
        switch (Liczba(0, 10)) {
        case 0:
            w = TWartoscOznaczona(Liczba(-100000, 100000));
            break;
        case 1:
            w = TWartoscOznaczona(Czy(50));
            break;
        case 2:
            w = TWartoscOznaczona(Liczba(-1000, 1000) / 8.0);
            break;
        case 3:
            w = TWartoscOznaczona::Tekst8Bit(Bajty8());
            break;
        case 4:
            w = TWartoscOznaczona(Tekst());
            break;
        case 5:
            // The shift by 20 puts the random value into the high bits of the 64-bit number.
            w = TWartoscOznaczona(static_cast<int64_t>(FLos()) << 20);
            break;
        case 6:
            w.Rodzaj = vtCurrency;
            w.Calkowita = Liczba(-1000000, 1000000);
            break;
        case 7:
            w = TWartoscOznaczona(TWariant(Tekst()));
            break;
        case 8:
            w.Rodzaj = vtClass;
            w.Wskaznik = const_cast<TMetaTObiektu*>(&TPelny::Klasa());
            break;
        case 9: {
            auto* obiekt = new TPelny();
            obiekt->SetTekstPola(TPelny::Tekst, Tekst());
            // Kept in FWpisy as well as being referred to by the parameter.
            FWpisy.emplace_back(obiekt);
            w = TWartoscOznaczona(static_cast<TObiektBazowy*>(obiekt));
            break;
        }
        // Reached only by 10.
        default:
            w.Rodzaj = vtWideString;
            w.Tekst = Tekst();
        }
        p->DolaczParam(TListaWartosci{w});
    }
}

void TLosoweDrzewo::Wypelnij(TPelny* o, int glebokosc) {
    // Recorded before its children, so FObiekty lists the tree in pre-order with the root first.
    FObiekty.push_back(o);
    if (Czy(60))
        o->SetTekstPola(TPelny::Tekst, Tekst());
    if (Czy(60))
        o->SetTekst8Pola(TPelny::Tekst8, Bajty8());
    if (Czy(60))
        o->SetTekstWidePola(TPelny::TekstWide, Tekst());
    if (Czy(60))
        o->SetLogicznePola(TPelny::Flaga, Czy(50));
    if (Czy(60))
        o->SetVariantowo(TPelny::Bajt, TWariant(static_cast<int32_t>(Liczba(0, 255))));
    if (Czy(60))
        o->SetKrotkiePola(TPelny::Krotka, static_cast<int16_t>(Liczba(-32768, 32767)));
    if (Czy(60))
        o->SetVariantowo(TPelny::Slowo, TWariant(static_cast<int32_t>(Liczba(0, 65535))));
    if (Czy(60))
        o->SetCalkowitePola(TPelny::Calkowita, static_cast<int32_t>(FLos()));
    if (Czy(60))
        o->SetBezZnakuPola(TPelny::BezZnaku, static_cast<uint32_t>(FLos()));
    if (Czy(60))
        Pole<TPoleInt64>(o, TPelny::Duza)
            ->SetJakoVariant(TWariant(static_cast<int64_t>(FLos()) * -77777777));
    if (Czy(60))
        Pole<TPoleDouble>(o, TPelny::Kwota)->Wartosc = (static_cast<double>(FLos()) - 2e9) / 1000.0;
    if (Czy(60))
        Pole<TPoleDate>(o, TPelny::Dzien)->Wartosc =
            EncodeDate(Liczba(1900, 2100), Liczba(1, 12), Liczba(1, 28));
    if (Czy(60))
        Pole<TPoleTime>(o, TPelny::Godzina)->Wartosc =
            EncodeTime(Liczba(0, 23), Liczba(0, 59), Liczba(0, 59), 0);
    if (Czy(60))
        Pole<TPoleDateTime>(o, TPelny::Chwila)->Wartosc =
            EncodeDate(Liczba(1900, 2100), Liczba(1, 12), Liczba(1, 28)) +
            EncodeTime(Liczba(0, 23), Liczba(0, 59), Liczba(0, 59), 0);
    if (Czy(50)) {
        TStringList& l = static_cast<TPoleStrList*>(o->GetPola(TPelny::Linie))->Lista();
        for (int i = Liczba(1, 4); i > 0; --i)
            l.Add(u"linia ą " + IntToStr(Liczba(0, 99)));
    }
    if (Czy(50)) {
        TStringList& l = static_cast<TPoleWideStrList*>(o->GetPola(TPelny::LinieWide))->Lista();
        for (int i = Liczba(1, 4); i > 0; --i)
            l.Add(u"szeroka → " + IntToStr(Liczba(0, 99)));
    }
    if (Czy(50))
        for (int i = Liczba(1, 20); i > 0; --i)
            o->GetLiczby()->DodajWartosc(static_cast<int32_t>(FLos()));
    // Parameters are added only when ZParametrami is set.
    if (Czy(40) && ZParametrami)
        Parametry(o->GetParametry());
    if (Czy(40))
        o->SetTekstPola(TPelny::Nowa, Tekst());
    // Each level lowers the depth by one and depth 0 adds no children, so Zbuduj(2) gives at most
    // three levels.
    if (glebokosc > 0 && Czy(50))
        Wypelnij(o->GetPod(), glebokosc - 1);
    if (glebokosc > 0 && Czy(60))
        for (int i = Liczba(1, 3); i > 0; --i)
            Wypelnij(o->GetLista()->DodajElement(), glebokosc - 1);
}

TPelny* TLosoweDrzewo::Zbuduj(int glebokosc) {
    // Cleared so that the pointers added below reach only this tree.
    FObiekty.clear();
    auto* korzen = new TPelny();
    Wypelnij(korzen, glebokosc);
    // Pointers into the tree, now that it is whole.
    for (TObiektBazowy* o : std::vector<TObiektBazowy*>(FObiekty)) {
        auto* t = static_cast<TPelny*>(o);
        if (Czy(40))
            t->SetObiektPola(TPelny::Wsk, FObiekty[FLos() % FObiekty.size()]);
        if (Czy(40))
            t->SetRefPola(TPelny::Ref, FObiekty[FLos() % FObiekty.size()]);
        if (Czy(30))
            for (int i = Liczba(1, 40); i > 0; --i)
                t->GetWskazane()->DodajObiekt(FObiekty[FLos() % FObiekty.size()]);
    }
    return korzen;
}

std::string FormaTekstowa(TObiektBazowy* o, const TUstawieniaTekstu& u) {
    TJXRawByteStringMaker tekst;
    {
        // The writer ends at the closing brace, before DajWynik takes the result.
        TZapisywaczTekstu z(tekst);
        z.PominAkapity = u.PominAkapity;
        z.RozmAkapitu = u.RozmAkapitu;
        z.PominKonceLinii = u.PominKonceLinii;
        z.DaneOsmiobitowe = u.DaneOsmiobitowe;
        z.ZapiszObiekt(o);
    }
    std::string wynik;
    tekst.DajWynik(wynik);
    return wynik;
}

std::string FormaBajtowaObiektu(const TObiektBazowy* o) {
    TJXRawByteStringMaker bajty;
    o->ZapiszWStrumieniu(bajty, nullptr);
    std::string wynik;
    bajty.DajWynik(wynik);
    return wynik;
}

void CzytajTekst(TObiektBazowy* o, const std::string& tekst) {
    // Reads into the existing object o rather than a new one.
    TJXReadOnlyRawByteStream s(tekst);
    o->WczytajTekstowoZeStrumienia(s);
}

void CzytajBajty(TObiektBazowy* o, const std::string& bajty) {
    TJXReadOnlyRawByteStream s(bajty);
    o->WczytajZeStrumienia(s, nullptr);
}
