#pragma once
// Class descriptors of the data-object framework. Every data class has one descriptor (its
// "class reference"): its name, its base, its virtual constructor and, for classes with
// numbered fields, the class-level functions that describe them. A class answers its own field
// numbers and passes every other number to its base; what no class answers, the class kernel
// answers from the class's declared properties.
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <vector>

#include "JXFunkcje/Tekst.h"
#include "TypyPolBazowe/Klasy/Wlasciwosci.h"
#include "TypyPolBazowe/Wartosci/TWartoscOznaczona.h"

using NrPola = int16_t;

class TPole;
class TObiektBazowy;
class TObiekt;
class TMetaPola;
class TMetaObiektu;
class TMetaTObiektu;
class TMetaListy;
class TOpisKlasy;
class TZapisywaczXML;
class TUkladPol;

using TKlasaPola = const TMetaPola*;
using TKlasaObiektu = const TMetaObiektu*;
using TKlasaTObiekt = const TMetaTObiektu*;
using TKlasaListyObiektow = const TMetaListy*;

// How elements and attributes of a class's namespace are qualified in XML.
enum TFormDefaultXML : uint8_t { fdxUnknown, fdxDefault, fdxQualified, fdxUnqualified };

// How a plain field class is made in place, inside its object's block of fields.
struct TMiejscePola {
    size_t Rozmiar = 0;
    size_t Wyrownanie = 0;
    TPole* (*Umiesc)(void* miejsce) = nullptr;
};

// Descriptor of a field class (and the base of every other descriptor).
class TMetaPola {
public:
    using Fabryka = TPole* (*)(TObiektBazowy* rodzic);
    TMetaPola(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka,
              const TMiejscePola& miejsce = {});
    TMetaPola(const TMetaPola&) = delete;
    TMetaPola& operator=(const TMetaPola&) = delete;
    virtual ~TMetaPola() = default;

    const String& NazwaKlasy() const { return FNazwa; }
    const TMetaPola* Baza() const { return FBaza; }
    // True for the class itself and every descendant.
    bool DziedziczyPo(const TMetaPola* przodek) const;
    bool Abstrakcyjna() const { return FFabryka == nullptr; }
    // The virtual constructor.
    TPole* Utworz(TObiektBazowy* rodzic) const;
    // Size, alignment and constructor in place of a plain field class (Umiesc nil for the
    // classes made only on their own).
    const TMiejscePola& Miejsce() const { return FMiejsce; }

private:
    String FNazwa;
    const TMetaPola* FBaza;
    Fabryka FFabryka;
    TMiejscePola FMiejsce;
};

class TMetaObiektu : public TMetaPola {
public:
    using TMetaPola::TMetaPola;
    ~TMetaObiektu() override;

protected:
    // Data classes are known by name (the class kernel's registry) as long as their descriptor
    // lives: the descriptors of data classes and lists call this at the end of construction.
    void ZglosKlase();

private:
    bool FZgloszona = false;
};

// One numbered field of a class: number, name, field class, and optionally its XML name and
// the maximum length of a text (0: no limit). The further columns are optional too, given by
// name: {.Nr = 4, .Nazwa = u"Kwota", .Klasa = TPoleDouble::Klasa, .MaskaZapisu = u"0.00"}.
struct TOpisPolaKlasy {
    NrPola Nr;
    const Char* Nazwa;
    const TMetaPola& (*Klasa)();
    const Char* AliasXML = nullptr;
    int Rozmiar = 0;
    // Name and field class in an earlier version of the class, for reading old data.
    const Char* PoprzNazwa = nullptr;
    const TMetaPola& (*PoprzKlasa)() = nullptr;
    // The mask the value is written and described with (WartWgMaski).
    const Char* MaskaZapisu = nullptr;
    // The field must hold a value.
    bool Wymagane = false;
    // XML: left out when the writer skips such fields; an attribute in the row form.
    bool PominWXML = false;
    bool Atrybut = false;
};

// Settings of a whole class, optional like the columns above and given by name, each taken
// from the base where a class leaves it out: its XML namespace, preferred prefix and how names
// in it are qualified, the order of its fields in XML, and the name of its type in file
// filters. {.PrzestrzenNazwXML = u"urn:jx", .KolejnoscPolXML = {2, 0, 1}}
struct TUstawieniaKlasy {
    const Char* PrzestrzenNazwXML = nullptr;
    const Char* PrefPrzestrzNazwXML = nullptr;
    TFormDefaultXML ElemFormDefaultXML = fdxUnknown;
    TFormDefaultXML AttrFormDefaultXML = fdxUnknown;
    std::vector<NrPola> KolejnoscPolXML = {};
    const Char* NazwaTypuFiltra = nullptr;
};

class TMetaTObiektu : public TMetaObiektu {
public:
    // A class that answers its fields from its own table.
    TMetaTObiektu(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka,
                  std::initializer_list<TOpisPolaKlasy> pola = {},
                  const TUstawieniaKlasy& ustawienia = {});
    // A class that describes its fields by declared properties (modul: the declaring unit).
    TMetaTObiektu(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka, const Char* modul,
                  std::initializer_list<TDeklWlasciwosci> wlasciwosci,
                  const TUstawieniaKlasy& ustawienia = {});

    TKlasaPola TypPolaNr(NrPola nr) const { return TypPolaNrKlasy(*this, nr); }
    String NazwaPolaNr(NrPola nr) const { return NazwaPolaNrKlasy(*this, nr); }
    NrPola NrPolaONazwie(StringView nazwa) const { return NrPolaONazwieKlasy(*this, nazwa); }
    // Maximum text length of a field (0: none); for -1 the highest field number.
    int RozmPolaNr(NrPola nr) const { return RozmPolaNrKlasy(*this, nr); }
    String AliasXMLPolaNr(NrPola nr, const TObiekt* obiekt) const {
        return AliasXMLPolaNrKlasy(*this, nr, obiekt);
    }
    // The optional columns of the fields (defaults: nil, empty text, -1, false).
    TKlasaPola PoprzTypPolaNr(NrPola nr) const;
    String PoprzNazwaPolaNr(NrPola nr) const;
    NrPola NrPolaOPoprzNazwie(StringView nazwa) const;
    NrPola NrPolaOAliasieXML(StringView alias, const TObiekt* obiekt) const;
    String MaskaZapisuPolaNr(NrPola nr) const;
    bool JestWymagane(NrPola nr) const;
    bool PominPoleWXML(NrPola nr, const TZapisywaczXML* zapisywacz) const;
    bool JestAtrybutem(NrPola nr) const;
    // The class settings, the base's where a class gives none: XML namespace (default none),
    // its preferred prefix, how names in it are qualified (default fdxDefault), the fields' XML
    // order (empty: number order; p_OstElem its last index, -1 for none), the filter name.
    String PrzestrzenNazwXML() const;
    String PrefPrzestrzNazwXML() const;
    TFormDefaultXML ElemFormDefaultXML() const;
    TFormDefaultXML AttrFormDefaultXML() const;
    const std::vector<NrPola>& DajKolejnoscPolXML(int& p_OstElem) const;
    String NazwaTypuFiltra() const;

    // The virtual constructor with initial values (WpiszDane).
    TObiekt* Create(const TListaWartosci& ktorePola, const TListaWartosci& jakieWartosci,
                    TObiektBazowy* rodzic = nullptr) const;

    // Declared properties: the unit that declares the class, a property by name (letter case
    // ignored, the class's own first, then its base's), and all of them, the base's first.
    const String& Modul() const { return FModul; }
    const TDeklWlasciwosci* Wlasciwosc(StringView nazwa) const;
    void DajWlasciwosci(std::vector<const TDeklWlasciwosci*>& lista) const;
    const TMetaTObiektu* BazaTObiektu() const { return FBazaTObiektu; }

    // Where the class's plain fields lie in an object's block of fields (TUkladPol.cpp): made on
    // the first question and kept for the class's life.
    const TUkladPol& UkladPol() const;
    // The numbers of the fields the class's own table describes.
    std::vector<NrPola> NumeryWlasnychPol() const;
    ~TMetaTObiektu() override;

protected:
    // The class-level functions that end in the class kernel. "self" is the class asked: a
    // class answers its own numbers and passes the rest to its base with the same self, and
    // the kernel describes self.
    virtual TKlasaPola TypPolaNrKlasy(const TMetaTObiektu& self, NrPola nr) const;
    virtual String NazwaPolaNrKlasy(const TMetaTObiektu& self, NrPola nr) const;
    virtual NrPola NrPolaONazwieKlasy(const TMetaTObiektu& self, StringView nazwa) const;
    virtual int RozmPolaNrKlasy(const TMetaTObiektu& self, NrPola nr) const;
    virtual String AliasXMLPolaNrKlasy(const TMetaTObiektu& self, NrPola nr,
                                       const TObiekt* obiekt) const;
    const TOpisPolaKlasy* WlasnePole(NrPola nr) const;
    // The field's row in the class or the nearest base that describes it in a table.
    const TOpisPolaKlasy* OpisPola(NrPola nr) const;

private:
    friend class TJadroKlas;
    // The base as a class with numbered fields (nil at TObiekt), found once.
    const TMetaTObiektu* FBazaTObiektu;
    std::vector<TOpisPolaKlasy> FPola;
    TUstawieniaKlasy FUstawienia;
    String FModul;
    std::vector<TDeklWlasciwosci> FWlasciwosci;
    mutable std::atomic<const TUkladPol*> FUklad{nullptr};
    // The kernel's description of this class once built, valid for the kernel of that
    // generation: a description never changes, so later questions need no lock.
    mutable std::atomic<const TOpisKlasy*> FOpis{nullptr};
    mutable std::atomic<unsigned> FPokolenieOpisu{0};
};

class TMetaListy : public TMetaObiektu {
public:
    TMetaListy(const Char* nazwa, const TMetaPola* baza, Fabryka fabryka,
               const TMetaObiektu& (*typObiektow)() = nullptr);
    // The class of the list's elements; nil for lists of any objects.
    TKlasaObiektu TypObiektowListy() const;

private:
    const TMetaObiektu& (*FTypObiektow)();
};

template <class T> TPole* FabrykaKlasy(TObiektBazowy* rodzic) {
    return new T(rodzic);
}

template <class T> TPole* UmiescPole(void* miejsce) {
    return new (miejsce) T(nullptr);
}

// The in-place making of a plain field class T, for its descriptor.
template <class T> TMiejscePola MiejscePola() {
    return {sizeof(T), alignof(T), UmiescPole<T>};
}

// Describes a data class or list: defines Klasa_::Klasa(), which answers the class's descriptor
// of type TypMeta made of the remaining arguments, and makes the descriptor when the program
// starts, so that the class is known by name before anything asks about it:
//     JX_OPIS_KLASY(TDaneRejJX, TMetaTObiektu, u"TDaneRejJX", &TObiekt::Klasa(),
//                   FabrykaKlasy<TDaneRejJX>, {{0, u"UzytkWindows", TPoleString::Klasa}, ...});
#define JX_OPIS_KLASY(Klasa_, TypMeta, ...)                                                        \
    const TypMeta& Klasa_::Klasa() {                                                               \
        static const TypMeta opis(__VA_ARGS__);                                                    \
        return opis;                                                                               \
    }                                                                                              \
    [[maybe_unused]] static const TypMeta& JX_OpisPrzyStarcie_##Klasa_ = Klasa_::Klasa()

// In a class body: the class reference and the instance's answer to "which class am I".
#define JX_KLASA(TypMeta)                                                                          \
public:                                                                                            \
    static const TypMeta& Klasa();                                                                 \
    TKlasaPola DajKlase() const override {                                                         \
        return &Klasa();                                                                           \
    }
