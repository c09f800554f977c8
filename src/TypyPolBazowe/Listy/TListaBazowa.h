#pragma once
// An ordered list of objects with an explicit capacity. Lists are objects themselves, so a
// list can be the value of a field. This base owns nothing.
#include <climits>
#include <functional>
#include <utility>
#include <vector>

#include "JXFunkcje/TStringList.h"
#include "TypyPolBazowe/Formy/CSV/TypyCSV.h"
#include "TypyPolBazowe/Klasy/Wyliczenia.h"
#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"
#include "TypyPolBazowe/Wartosci/TWartoscOznaczona.h"

class TObiekt;

// A comparison of two objects (negative, 0, positive) and the element tests of the searches.
using TFunPorownania = std::function<int(const TObiektBazowy*, const TObiektBazowy*)>;
using TTestIndeksu = std::function<bool(int)>;
using TTestObiektu = std::function<bool(const TObiektBazowy*)>;

class TListaBazowa : public TObiektBazowy {
    JX_KLASA(TMetaListy)
public:
    explicit TListaBazowa(TObiektBazowy* rodzic = nullptr) : TObiektBazowy(rodzic) {}
    ~TListaBazowa() noexcept(false) override;

    TKlasaListyObiektow KlasaListy() const { return static_cast<TKlasaListyObiektow>(DajKlase()); }
    TKlasaObiektu TypObiektowListy() const { return KlasaListy()->TypObiektowListy(); }

    int GetIleObiektow() const { return FIleObiektow; }
    // nil for an index outside the list.
    TObiektBazowy* GetObiekty(int nr) const;
    bool ListaPusta() const { return FIleObiektow == 0; }
    int PojemnoscListy() const { return FPojemnosc; }
    void SetPojemnoscListy(int pojemnosc);

    // Inserts at gdzie, clamped to 0..count (INT_MAX appends); answers the object.
    virtual TObiektBazowy* DodajObiekt(TObiektBazowy* nowy, int gdzie = INT_MAX);
    virtual TObiektBazowy* DopiszObiekt(TObiektBazowy* nowy, int gdzie = INT_MAX);
    // Takes an entry out; frees it (answering nil) or answers it.
    virtual TObiektBazowy* UsunObiekt(int nr, bool zwolnij, bool zachowajPojemnosc = false);
    TObiektBazowy* UsunTenObiekt(TObiektBazowy* obiekt, bool zwolnij);
    // Searched from the last entry down, so with duplicates the last one is found.
    int ZnajdzObiekt(const TObiektBazowy* obiekt) const;
    virtual void SkrocListe(int nowyRozmiar, bool zachowajPojemnosc = false);
    void UsunObiektyNil(bool zachowajPojemnosc = false);
    // Several entries at once, the rest keeping their order (an owning list frees them): those
    // with the values, all but those, the entries another list holds, those a test picks. Nil
    // entries stay. True when any entry was removed.
    bool UsunObiekty(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                     TRozmiarLiter rozmLiter = rlRozmLiterWazny);
    bool UsunObiektyOprocz(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                           TRozmiarLiter rozmLiter = rlRozmLiterWazny);
    bool UsunTeObiekty(const TListaBazowa* obiekty);
    bool UsunObiektyWgFun(const TTestObiektu& test);
    // Whether the list frees its entries.
    virtual bool PosiadaObiekty() const { return false; }
    // A new element of the list's element class, added at the end.
    TObiektBazowy* NowyElement();
    // The text fields of the elements the list owns (a pointer list's are not its own).
    bool PrzytnijPolaWgRozm() override;
    bool TrymujPolaTekstowe() override;
    void UsunZnakiSterujZPol() override;
    // The elements' descriptions joined by "; ".
    String OpisTekstowy() const override;
    // Moves an entry of another list here, without freeing it.
    void PrzeniesZListy(TListaBazowa* lista, int nr, int gdzie = INT_MAX);

    // Searches by field values (the last matching entry first when searching from the end).
    bool JestObiekt(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci, int& gdzie,
                    TRozmiarLiter rozmLiter = rlRozmLiterWazny, TRodzajWyszukiwania jakSzukac = rwOdKonca,
                    int zacznijOd = INT_MAX) const;
    bool JestInnyObiekt(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci, int& gdzie,
                        TRozmiarLiter rozmLiter = rlRozmLiterWazny, TRodzajWyszukiwania jakSzukac = rwOdKonca,
                        int zacznijOd = INT_MAX) const;
    bool JestObiektTakiJak(const TObiekt* obiekt, const TListaWartosci& jakiePola, int& gdzie,
                           TRozmiarLiter rozmLiter = rlRozmLiterWazny, TRodzajWyszukiwania jakSzukac = rwOdKonca,
                           int zacznijOd = INT_MAX) const;
    bool JestTakiObiekt(const TObiektBazowy* obiekt, int& gdzie, TRodzajWyszukiwania jakSzukac = rwOdKonca,
                        int zacznijOd = INT_MAX, TPorownywaczDanych* porownywacz = nullptr) const;
    bool JestObiektWgFun(const TTestIndeksu& test, int& gdzie, TRodzajWyszukiwania jakSzukac = rwOdKonca,
                         int zacznijOd = INT_MAX) const;
    bool JestObiektWgFun(const TTestObiektu& test, int& gdzie, TRodzajWyszukiwania jakSzukac = rwOdKonca,
                         int zacznijOd = INT_MAX) const;
    // The same without the index found.
    bool JestObiekt(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                    TRozmiarLiter rozmLiter = rlRozmLiterWazny,
                    TRodzajWyszukiwania jakSzukac = rwOdKonca, int zacznijOd = INT_MAX) const;
    bool JestInnyObiekt(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                        TRozmiarLiter rozmLiter = rlRozmLiterWazny,
                        TRodzajWyszukiwania jakSzukac = rwOdKonca, int zacznijOd = INT_MAX) const;
    bool JestTakiObiekt(const TObiektBazowy* obiekt, TRodzajWyszukiwania jakSzukac = rwOdKonca,
                        int zacznijOd = INT_MAX, TPorownywaczDanych* porownywacz = nullptr) const;
    bool JestObiektWgFun(const TTestIndeksu& test, TRodzajWyszukiwania jakSzukac = rwOdKonca,
                         int zacznijOd = INT_MAX) const;
    bool JestObiektWgFun(const TTestObiektu& test, TRodzajWyszukiwania jakSzukac = rwOdKonca,
                         int zacznijOd = INT_MAX) const;
    // Halving searches in a list kept sorted: the index found, or the insertion position.
    bool WyszukajWgPol(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci, int& gdzie,
                       TRozmiarLiter rozmLiter = rlRozmLiterWazny, TRodzajSortowania sortowanie = rsRosnaco,
                       int localeID = LocaleDomyslny) const;
    bool WyszukajWgFun(const TObiektBazowy* obiekt, const TFunPorownania& funkcja, int& gdzie) const;
    bool WyszukajZakres(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci, int& gdziePocz,
                        int& gdzieKon, TRozmiarLiter rozmLiter = rlRozmLiterWazny,
                        TRodzajSortowania sortowanie = rsRosnaco, int localeID = LocaleDomyslny) const;
    TObiektBazowy* UsunTakiObiekt(const TObiektBazowy* obiekt, bool zwolnij);
    bool UsunDuplikatyObiektow(const TListaWartosci& jakiePola, bool zwolnij, bool usunRef,
                               TRozmiarLiter rozmLiter = rlRozmLiterWazny);
    virtual int PorownajObiekty(const TObiektBazowy* a, const TObiektBazowy* b) const;
    // Sorting (the platform's quicksort; equal entries may change places); true when anything moved.
    bool PosortujWgFun(const TFunPorownania& funkcja);
    bool PosortujWgPol(const TListaWartosci& jakiePola, const std::vector<TRodzajSortowania>& sortowanie,
                       TRozmiarLiter rozmLiter = rlRozmLiterWazny, int localeID = LocaleDomyslny);
    bool PosortujWgPol(const TListaWartosci& jakiePola, TRozmiarLiter rozmLiter, TRodzajSortowania sortowanie,
                       int localeID = LocaleDomyslny);
    bool PosortujWgPol(const TListaWartosci& jakiePola,
                       std::initializer_list<TRodzajSortowania> sortowanie,
                       TRozmiarLiter rozmLiter = rlRozmLiterWazny, int localeID = LocaleDomyslny);
    // Letter case counting. The locale is not optional, so that a call with a list of
    // directions and a letter case is never taken for this one.
    bool PosortujWgPol(const TListaWartosci& jakiePola, TRodzajSortowania sortowanie, int localeID);
    bool ListaMaPosortowanie(const TListaWartosci& jakiePola, const std::vector<TRodzajSortowania>& sortowanie,
                             TRozmiarLiter rozmLiter = rlRozmLiterWazny, int localeID = LocaleDomyslny) const;
    // Appends the object (a copy, in a list of one class) unless one like it is there.
    TObiektBazowy* DopiszObiektGdyBrak(TObiektBazowy* nowy, const TListaWartosci& jakiePola,
                                       TRozmiarLiter rozmLiter = rlRozmLiterWazny);

    // One field over a range of elements.
    String DajListeWartPola(NrPola nrPola, const String& separator, TDuplicates duplikaty = TDuplicates::dupAccept,
                            TRozmiarLiter rozmLiter = rlRozmLiterWazny, bool trymuj = true, bool pominPuste = true,
                            bool posortuj = false, int zacznijOd = 0, int zakonczNa = INT_MAX) const;
    String DajListeWartPola(const String& sciezkaPola, const String& separator,
                            TDuplicates duplikaty = TDuplicates::dupAccept, TRozmiarLiter rozmLiter = rlRozmLiterWazny,
                            bool trymuj = true, bool pominPuste = true, bool posortuj = false, int zacznijOd = 0,
                            int zakonczNa = INT_MAX) const;
    double DajSumeWartPola(NrPola nrPola, int zacznijOd = 0, int zakonczNa = INT_MAX) const;
    void WpiszDoStrings(TStringList& strings, NrPola idPola, bool bezObjects, bool zerujListe) const;
    void WpiszDaneDoPol(const TListaWartosci& ktorePola, const TListaWartosci& jakieWartosci);
    bool WpiszDoPolObiektowOCechach(const TListaWartosci& doPol, const TListaWartosci& wpiszWartosci,
                                    const TListaWartosci& polaCech, const TListaWartosci& wartosciCech,
                                    TRozmiarLiter rozmLiter = rlRozmLiterWazny);

    // Copies and moves of entries (Dopisz: copies in a list of one class, else the objects).
    bool DopiszDane(const TListaBazowa* dane);
    bool DopiszObiektyOCechach(const TListaBazowa* dane, const TListaWartosci& jakiePola,
                               const TListaWartosci& jakieWartosci, TRozmiarLiter rozmLiter = rlRozmLiterWazny);
    bool DopiszObiektyOprocz(const TListaBazowa* dane, const TListaWartosci& jakiePola,
                             const TListaWartosci& jakieWartosci, TRozmiarLiter rozmLiter = rlRozmLiterWazny);
    bool KopiujObiektyOCechach(const TListaBazowa* dane, const TListaWartosci& jakiePola,
                               const TListaWartosci& jakieWartosci, TRozmiarLiter rozmLiter = rlRozmLiterWazny);
    bool DopiszObiektyGdyBrak(const TListaBazowa* dane, const TListaWartosci& jakiePola,
                              TRozmiarLiter rozmLiter = rlRozmLiterWazny);
    virtual bool PrzeniesDane(TListaBazowa* dane, bool zachowajPojemnosc = false, int gdzie = INT_MAX);
    bool PrzeniesObiektyOCechach(TListaBazowa* dane, const TListaWartosci& jakiePola,
                                 const TListaWartosci& jakieWartosci, TRozmiarLiter rozmLiter = rlRozmLiterWazny);
    bool PrzeniesObiektyOprocz(TListaBazowa* dane, const TListaWartosci& jakiePola,
                               const TListaWartosci& jakieWartosci, TRozmiarLiter rozmLiter = rlRozmLiterWazny);
    bool PrzeniesObiektyGdyBrak(TListaBazowa* dane, const TListaWartosci& jakiePola,
                                TRozmiarLiter rozmLiter = rlRozmLiterWazny);
    // Makes this list as long as the other.
    virtual void WyrownajDoListy(const TListaBazowa* lista, bool zachowajPojemnosc = false);

    // Stored forms (TListaBazowa_Zapis.cpp): a list that owns its elements writes them whole,
    // any other list the numbers of its targets that are written.
    void DajObiektyDoZapisu(TZapisywaczDanych& p_Zapisywacz) override;
    void ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const override;
    void WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) override;
    // The elements as rows of a delimited text file (TListaBazowa_CSV.cpp): columns by field
    // number or path (empty: all fields by number, up to each element's last field in use or,
    // with p_WszystkiePola, the class's last), header texts from the XML aliases. Into
    // p_Strumien from its position, or into the named file, which it creates.
    void ZapiszWPlikuCSV(const String& p_NazwaPliku, const TListaWartosci& p_KtorePola,
                         const TListaWartosci& p_NazwyKolumn, char p_Separator,
                         bool p_ZapiszNaglowek, TTypKodowaniaCSV p_TypKodowania,
                         TStream* p_Strumien = nullptr, bool p_WszystkiePola = false) const;

    void ZerujDane() override;
    bool MaWartoscPola(NrPola nr) const override;
    void UstawMaWartosc(NrPola nr, bool ma) override;
    TObiektBazowy* ObiektIPole(StringView sciezka, NrPola& nrPola, bool tworz) override;
    String NazwaPotomka(const TObiektBazowy* potomek) const override;

    // Replaces an entry in place, without the owning rules (the copier repoints pointer lists).
    void UstawWpis(int nr, TObiektBazowy* obiekt) { FObiekty[nr] = obiekt; }
    // Exchanges two entries; no checks, no change of ownership.
    void ZamienObiekty(int poz1, int poz2) { std::swap(FObiekty[poz1], FObiekty[poz2]); }

    // Range-for over the entries.
    TObiektBazowy* const* begin() const { return FObiekty; }
    TObiektBazowy* const* end() const { return FObiekty + FIleObiektow; }
    // The entries from the last to the first; the current entry may be removed on the way.
    class TListaBazowaOdKonca ListaOdKonca() const;

protected:
    void WykonajZapis(TStream& p_Strumien, TZapisywaczDanych& p_Zapisywacz) const override;
    void WykonajOdczyt(TStream& p_Strumien, TOdczytywaczDanych& p_Odczytywacz) override;
    int PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    bool MoznaKopiowacZ(const TPole& p_Pole, const TKopierDanych* p_Kopier) const override;
    void PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) override;
    // Source checks of the selective copies and moves (lists of one class check the classes).
    virtual void SprawdzZrodloDopisania(const TListaBazowa* dane, const Char* operacja, bool przenoszenie) const;
    // Takes an object over from another list that no longer holds it.
    virtual void PrzejmijObiekt(TObiektBazowy* obiekt);
    bool Sortuj(const std::function<int(const TObiektBazowy*, const TObiektBazowy*)>& porownaj);
    bool ZakresWgKierunku(int& od, int& doPoz, int& krok) const;
    bool PrzenosWgCech(TListaBazowa* dane, const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                       TRozmiarLiter rozmLiter, bool gdyMa);
    bool DopiszWgCech(const TListaBazowa* dane, const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                      TRozmiarLiter rozmLiter, bool gdyMa);
    void PowiekszListe();
    // Removes the entries the test picks, after it has decided on every one.
    bool UsunWybrane(const std::function<bool(const TObiektBazowy*)>& usun);
    // After entries were taken out: a capacity far above the count comes down.
    void ZmniejszPojemnosc();
    // Insertion without the owning rules.
    TObiektBazowy* WstawWpis(TObiektBazowy* nowy, int gdzie);
    TObiektBazowy* WyjmijWpis(int nr, bool zachowajPojemnosc);
    void UstawPojemnosc(int pojemnosc);

private:
    TObiektBazowy** FObiekty = nullptr;
    int FIleObiektow = 0;
    int FPojemnosc = 0;
};

// Enumerator of a list: positioned before the first entry.
class TEnumListaBazowa {
public:
    explicit TEnumListaBazowa(const TListaBazowa* lista) : FLista(lista) {}
    bool MoveNext();
    TObiektBazowy* GetCurrent() const { return FLista->GetObiekty(FKtory); }

protected:
    const TListaBazowa* FLista;
    int FKtory = -1;
};

// Enumerator from the last entry to the first.
class TEnumListaBazowaOdKonca {
public:
    explicit TEnumListaBazowaOdKonca(const TListaBazowa* lista)
        : FLista(lista), FKtory(lista->GetIleObiektow()) {}
    bool MoveNext() { return --FKtory >= 0; }
    TObiektBazowy* GetCurrent() const { return FLista->GetObiekty(FKtory); }

private:
    const TListaBazowa* FLista;
    int FKtory;
};

// A list walked from its last entry to its first (ListaOdKonca), by index, so that the loop may
// remove the entry it stands on.
class TListaBazowaOdKonca {
public:
    class Iterator {
    public:
        Iterator(const TListaBazowa* lista, int nr) : FLista(lista), FNr(nr) {}
        TObiektBazowy* operator*() const { return FLista->GetObiekty(FNr); }
        Iterator& operator++() {
            --FNr;
            return *this;
        }
        bool operator!=(const Iterator& inny) const { return FNr != inny.FNr; }

    private:
        const TListaBazowa* FLista;
        int FNr;
    };
    explicit TListaBazowaOdKonca(const TListaBazowa* lista) : FLista(lista) {}
    Iterator begin() const { return Iterator(FLista, FLista->GetIleObiektow() - 1); }
    Iterator end() const { return Iterator(FLista, -1); }
    TEnumListaBazowaOdKonca GetEnumerator() const { return TEnumListaBazowaOdKonca(FLista); }

private:
    const TListaBazowa* FLista;
};

inline TListaBazowaOdKonca TListaBazowa::ListaOdKonca() const {
    return TListaBazowaOdKonca(this);
}
