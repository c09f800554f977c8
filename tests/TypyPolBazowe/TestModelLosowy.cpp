// The same random operations applied to lists of objects and to a plain model of them (structs
// of optional values in vectors), compared after every step: setting and clearing fields,
// copies, moves of objects between lists and of fields between and within objects, sorting,
// and a write and read in each stored form.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "DrzewaLosowe.h"
#include "JXFunkcje/Strumienie.h"
#include "TypyPolBazowe/Listy/TListaObiektow.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleDouble.h"
#include "TypyPolBazowe/Pola/TPoleInteger.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

namespace {

class TModelowy : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola { Nazwa, Ilosc, Aktywny, Kwota, Opis, IlePol };
    explicit TModelowy(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
};

class TListaModelowych : public TListaObiektow {
    JX_KLASA(TMetaListy)
    JX_LISTA_TYPOWANA(TModelowy)
public:
    explicit TListaModelowych(TObiektBazowy* rodzic = nullptr) : TListaObiektow(rodzic) {}
};

JX_OPIS_KLASY(TModelowy, TMetaTObiektu, u"TModelowy", &TObiekt::Klasa(), FabrykaKlasy<TModelowy>,
              {
                  {Nazwa, u"Nazwa", TPoleString::Klasa},
                  {Ilosc, u"Ilosc", TPoleInteger::Klasa},
                  {Aktywny, u"Aktywny", TPoleBoolean::Klasa},
                  {Kwota, u"Kwota", TPoleDouble::Klasa},
                  {Opis, u"Opis", TPoleString::Klasa},
              });

JX_OPIS_KLASY(TListaModelowych, TMetaListy, u"TListaModelowych", &TListaObiektow::Klasa(),
              FabrykaKlasy<TListaModelowych>,
              []() -> const TMetaObiektu& { return TModelowy::Klasa(); });

// A value or none (GCC 12 at -O2 takes an optional text for uninitialized).
template <class T> struct TMoze {
    bool Jest = false;
    T Wartosc{};
    TMoze& operator=(const T& w) {
        Jest = true;
        Wartosc = w;
        return *this;
    }
    bool has_value() const { return Jest; }
    explicit operator bool() const { return Jest; }
    const T& operator*() const { return Wartosc; }
    void reset() {
        Jest = false;
        Wartosc = T{};
    }
    bool operator==(const TMoze&) const = default;
};

// The plain model of one object.
struct TRekord {
    TMoze<String> Nazwa, Opis;
    TMoze<int32_t> Ilosc;
    TMoze<bool> Aktywny;
    TMoze<double> Kwota;
    bool operator==(const TRekord&) const = default;
};

// One order for objects and records: by presence, then value, field by field.
template <class T> int Porownaj(const TMoze<T>& a, const TMoze<T>& b) {
    if (a.has_value() != b.has_value())
        return a.has_value() ? 1 : -1;
    if (!a || *a == *b)
        return 0;
    return *a < *b ? -1 : 1;
}

int PorownajRekordy(const TRekord& a, const TRekord& b) {
    for (int w :
         {Porownaj(a.Nazwa, b.Nazwa), Porownaj(a.Ilosc, b.Ilosc), Porownaj(a.Aktywny, b.Aktywny),
          Porownaj(a.Kwota, b.Kwota), Porownaj(a.Opis, b.Opis)})
        if (w)
            return w;
    return 0;
}

// What an object holds, in the model's terms.
TRekord JakoRekord(const TModelowy& o) {
    TRekord r;
    if (o.GetMaWartosc(TModelowy::Nazwa))
        r.Nazwa = o.GetTekstPola(TModelowy::Nazwa);
    if (o.GetMaWartosc(TModelowy::Opis))
        r.Opis = o.GetTekstPola(TModelowy::Opis);
    if (o.GetMaWartosc(TModelowy::Ilosc))
        r.Ilosc = o.GetCalkowitePola(TModelowy::Ilosc);
    if (o.GetMaWartosc(TModelowy::Aktywny))
        r.Aktywny = o.GetLogicznePola(TModelowy::Aktywny);
    if (o.GetMaWartosc(TModelowy::Kwota))
        r.Kwota = o.GetLiczbowePola(TModelowy::Kwota);
    return r;
}

using TModel = std::vector<TRekord>;

class TPrzebieg {
public:
    explicit TPrzebieg(unsigned ziarno) : FLos(ziarno) {}

    void Krok() {
        int l = Liczba(0, 1);
        TListaModelowych& lista = FListy[l];
        TModel& model = FModele[l];
        int ile = static_cast<int>(model.size());
        switch (ile == 0 ? 0 : Liczba(0, 12)) {
        case 0:
        case 1: { // a new object, at any place
            int gdzie = Liczba(0, ile);
            lista.DodajObiekt(new TModelowy(), gdzie);
            model.insert(model.begin() + gdzie, TRekord());
            break;
        }
        case 2:
        case 3:
        case 4: { // a field set
            int i = Liczba(0, ile - 1);
            UstawPole(*lista.Element(i), model[static_cast<size_t>(i)]);
            break;
        }
        case 5: { // a field cleared
            int i = Liczba(0, ile - 1);
            NrPola nr = static_cast<NrPola>(Liczba(0, TModelowy::IlePol - 1));
            lista.Element(i)->SetMaWartosc(nr, false);
            Wyczysc(model[static_cast<size_t>(i)], nr);
            break;
        }
        case 6: { // an object copied over another, or cloned
            int z = Liczba(0, ile - 1), c = Liczba(0, ile - 1);
            if (Czy(50)) {
                lista.Element(c)->KopiujDane(lista.Element(z), nullptr);
                model[static_cast<size_t>(c)] = model[static_cast<size_t>(z)];
            } else {
                lista.DodajObiekt(lista.Element(z)->KlonujObiekt(false));
                model.push_back(model[static_cast<size_t>(z)]);
            }
            break;
        }
        case 7: { // an object moved to the other list
            int i = Liczba(0, ile - 1);
            int gdzie = Liczba(0, static_cast<int>(FModele[1 - l].size()));
            FListy[1 - l].PrzeniesZListy(&lista, i, gdzie);
            FModele[1 - l].insert(FModele[1 - l].begin() + gdzie, model[static_cast<size_t>(i)]);
            model.erase(model.begin() + i);
            break;
        }
        case 8: { // a field moved from one object to another
            int z = Liczba(0, ile - 1), c = Liczba(0, ile - 1);
            if (z == c)
                break;
            NrPola nr = static_cast<NrPola>(Liczba(0, TModelowy::IlePol - 1));
            lista.Element(c)->PrzepnijLubKopiuj(lista.Element(z), nr, nr);
            Przepnij(model[static_cast<size_t>(z)], model[static_cast<size_t>(c)], nr);
            break;
        }
        case 12: { // a text moved to the other text field, within one object or to another
            int z = Liczba(0, ile - 1), c = Czy(50) ? z : Liczba(0, ile - 1);
            NrPola skad = Czy(50) ? TModelowy::Nazwa : TModelowy::Opis;
            NrPola gdzie = skad == TModelowy::Nazwa ? TModelowy::Opis : TModelowy::Nazwa;
            lista.Element(c)->PrzepnijLubKopiuj(lista.Element(z), skad, gdzie);
            TMoze<String>& zr = Tekstowe(model[static_cast<size_t>(z)], skad);
            Tekstowe(model[static_cast<size_t>(c)], gdzie) = zr;
            zr.reset();
            break;
        }
        case 9: { // an object removed
            int i = Liczba(0, ile - 1);
            lista.UsunObiekt(i, true);
            model.erase(model.begin() + i);
            break;
        }
        case 10: // sorted
            lista.PosortujWgFun([](const TObiektBazowy* a, const TObiektBazowy* b) {
                return PorownajRekordy(JakoRekord(*static_cast<const TModelowy*>(a)),
                                       JakoRekord(*static_cast<const TModelowy*>(b)));
            });
            std::stable_sort(model.begin(), model.end(), [](const TRekord& a, const TRekord& b) {
                return PorownajRekordy(a, b) < 0;
            });
            break;
        case 11: // written and read again in one of the forms
            PrzezForme(l, Liczba(0, 3));
            break;
        }
    }

    // The lists against the model; the step's description for the failure.
    void Porownaj(int krok) const {
        for (int l = 0; l < 2; ++l) {
            ASSERT_EQ(FListy[l].GetIleObiektow(), static_cast<int>(FModele[l].size()))
                << "krok " << krok << ", lista " << l;
            for (size_t i = 0; i < FModele[l].size(); ++i)
                ASSERT_TRUE(JakoRekord(*FListy[l].Element(static_cast<int>(i))) == FModele[l][i])
                    << "krok " << krok << ", lista " << l << ", obiekt " << i << ", ostatnia forma "
                    << FOstatniaForma;
        }
    }

private:
    bool Czy(int procent) { return static_cast<int>(FLos() % 100) < procent; }
    int Liczba(int od, int doLiczby) {
        return od + static_cast<int>(FLos() % static_cast<unsigned>(doLiczby - od + 1));
    }

    // Short texts and texts past any small-text room, with the characters the forms escape.
    String Tekst() {
        static const Char Znaki[] = u"abcXYZ09 ąęłżŹ;\"<&>',.";
        const int ileZnakow = static_cast<int>(sizeof(Znaki) / sizeof(Znaki[0])) - 1;
        int dlugosc = Czy(50) ? Liczba(1, 12) : Liczba(13, 80);
        String t;
        for (int i = 0; i < dlugosc; ++i)
            t.push_back(Znaki[Liczba(0, ileZnakow - 1)]);
        // Blanks at the ends are trimmed by some forms' readers: letters there.
        t.front() = u'a';
        t.back() = u'z';
        return t;
    }

    void UstawPole(TModelowy& o, TRekord& r) {
        switch (Liczba(0, TModelowy::IlePol - 1)) {
        case TModelowy::Nazwa:
            r.Nazwa = Tekst();
            o.SetTekstPola(TModelowy::Nazwa, *r.Nazwa);
            break;
        case TModelowy::Opis:
            r.Opis = Tekst();
            o.SetTekstPola(TModelowy::Opis, *r.Opis);
            break;
        case TModelowy::Ilosc:
            r.Ilosc = Liczba(-1000000, 1000000);
            o.SetCalkowitePola(TModelowy::Ilosc, *r.Ilosc);
            break;
        case TModelowy::Aktywny:
            r.Aktywny = Czy(50);
            o.SetLogicznePola(TModelowy::Aktywny, *r.Aktywny);
            break;
        case TModelowy::Kwota:
            // Quarters: exact in every written form.
            r.Kwota = Liczba(-400000, 400000) / 4.0;
            o.SetVariantowo(TModelowy::Kwota, TWariant(*r.Kwota));
            break;
        }
    }

    static TMoze<String>& Tekstowe(TRekord& r, NrPola nr) {
        return nr == TModelowy::Nazwa ? r.Nazwa : r.Opis;
    }

    // The model's values of field nr in two records, handed to f.
    template <class F> static void NaPolach(TRekord& a, TRekord& b, NrPola nr, F f) {
        switch (nr) {
        case TModelowy::Nazwa:
            return f(a.Nazwa, b.Nazwa);
        case TModelowy::Opis:
            return f(a.Opis, b.Opis);
        case TModelowy::Ilosc:
            return f(a.Ilosc, b.Ilosc);
        case TModelowy::Aktywny:
            return f(a.Aktywny, b.Aktywny);
        case TModelowy::Kwota:
            return f(a.Kwota, b.Kwota);
        }
    }

    static void Wyczysc(TRekord& r, NrPola nr) {
        NaPolach(r, r, nr, [](auto& w, auto&) { w.reset(); });
    }

    static void Przepnij(TRekord& z, TRekord& c, NrPola nr) {
        NaPolach(z, c, nr, [](auto& skad, auto& dokad) {
            dokad = skad;
            skad.reset();
        });
    }

    // The list written in a form and read into a fresh list, which takes its place.
    void PrzezForme(int l, int forma) {
        static const char* Nazwy[] = {"tekst", "bajty", "XML", "CSV"};
        FOstatniaForma = Nazwy[forma];
        TListaModelowych& lista = FListy[l];
        TListaModelowych nowa;
        switch (forma) {
        case 0:
            CzytajTekst(&nowa, FormaTekstowa(&lista));
            break;
        case 1:
            CzytajBajty(&nowa, FormaBajtowaObiektu(&lista));
            break;
        case 2:
            nowa.WczytajZeStringuXML(lista.ZapiszWStringuXML(tzxStandard, tkxUTF8), tzxStandard);
            break;
        case 3: {
            TJXRawByteStringMaker zapis;
            lista.ZapiszWPlikuCSV(u"model.csv", {}, {}, ';', true, tkcUTF8, &zapis);
            std::string csv;
            zapis.DajWynik(csv);
            TJXReadOnlyRawByteStream odczyt(csv);
            nowa.WczytajZPlikuCSV(u"model.csv", {}, {}, ';', true, tkcUTF8, &odczyt);
            break;
        }
        }
        lista.ZerujDane();
        lista.PrzeniesDane(&nowa);
    }

    std::mt19937 FLos;
    TListaModelowych FListy[2];
    TModel FModele[2];
    const char* FOstatniaForma = "";
};

TEST(ModelLosowy, ObiektyIListyJakZwykleStruktury) {
    for (unsigned ziarno : {1u, 2u, 3u, 4u}) {
        TPrzebieg p(ziarno);
        for (int krok = 0; krok < 1500; ++krok) {
            p.Krok();
            p.Porownaj(krok);
            if (::testing::Test::HasFatalFailure()) {
                ADD_FAILURE() << "ziarno " << ziarno;
                return;
            }
        }
    }
}

} // namespace
