#pragma once
// A data object that owns an open list of tagged values of mixed kinds and converts its entries
// on request. Used alone it is a counted reference; as a field of an object it has a parent and
// refuses counted references.
#include <vector>

#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"
#include "TypyPolBazowe/Wartosci/TWartoscOznaczona.h"

class TArrayOfConst : public TObiektBazowy {
    JX_KLASA(TMetaObiektu)
public:
    explicit TArrayOfConst(TObiektBazowy* rodzic = nullptr) : TObiektBazowy(rodzic) {}
    // Freeing a list that is still referenced: "Błędne wywołanie %s.%s" with "Destroy".
    ~TArrayOfConst() noexcept(false) override;

    // Counted references; a list with a parent refuses them ("Błędne wywołanie %s.%s").
    int _AddRef();
    int _Release();
    int IleReferencji() const { return FRefCount; }

    int IleParam() const { return static_cast<int>(FParametry.size()); }
    // The tagged value itself (an empty integer entry beyond the end).
    const TWartoscOznaczona& GetParametry(int NrParam) const;

    // Getters answer the empty value of their type beyond the end; setters extend the list
    // with integer 0 entries up to the number. A negative number is an assertion failure.
    String GetParamString(int NrParam) const;
    void SetParamString(int NrParam, const String& Wartosc);
    String GetParamWideString(int NrParam) const;
    void SetParamWideString(int NrParam, const String& Wartosc);
    int32_t GetParamInteger(int NrParam) const;
    void SetParamInteger(int NrParam, int32_t Wartosc);
    int64_t GetParamInt64(int NrParam) const;
    void SetParamInt64(int NrParam, int64_t Wartosc);
    bool GetParamBoolean(int NrParam) const;
    void SetParamBoolean(int NrParam, bool Wartosc);
    double GetParamExtended(int NrParam) const;
    void SetParamExtended(int NrParam, double Wartosc);
    TWariant GetParamVariant(int NrParam) const;
    void SetParamVariant(int NrParam, const TWariant& Wartosc);

    // Empties the list, then appends.
    void Inicjuj(const TListaWartosci& p_Params);
    void Inicjuj(const std::vector<TWariant>& p_Params);
    // Appends copies; variants are stored as variant entries.
    void DolaczParam(const TListaWartosci& p_Params);
    void DolaczParam(const std::vector<TWariant>& p_Params);
    // Outside 0..count-1 nothing happens.
    void UsunParamNr(int NrParam);
    // Searched from the last entry down; Gdzie is -1 when there is none.
    bool JestTakiParam(const TWartoscOznaczona& Param, int& Gdzie) const;
    bool JestTakiParam(const String& Param, int& Gdzie) const;
    bool JestTakiParam(int32_t Param, int& Gdzie) const;
    // Appends each value no entry equals yet (values appended earlier in the call count).
    void DodajGdyBrak(const TListaWartosci& Params);
    // One variant per entry.
    void WypakujDo(std::vector<TWariant>& p_Params) const;
    // Whether two entries are equal (kinds first); "%s: wrong param" for an unknown kind.
    bool RowneParam(const TWartoscOznaczona& a, const TWartoscOznaczona& b) const;

    // Releases the counted references and frees the objects the list made while reading.
    void ZerujDane() override;
    // An object entry read from a stored form: made by the list, freed with its data.
    void DodajWczytanyObiekt(TObiektBazowy* obiekt);
    bool MaWartoscPola(NrPola) const override { return !FParametry.empty(); }
    void UstawMaWartosc(NrPola, bool ma) override;
    String GetJakoString() const override;
    void SetJakoString(const String& wartosc) override;

    void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const override;
    void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) override;
    void ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const override;
    void WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) override;

protected:
    int PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    void PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) override;

private:
    TWartoscOznaczona& Wpis(int NrParam);
    const TWartoscOznaczona* Istniejacy(int NrParam) const;
    void Dodaj(const TWartoscOznaczona& w);
    void ZwolnijWpis(TWartoscOznaczona& w);
    [[noreturn]] void BlednyTyp(const TWartoscOznaczona& w) const;
    [[noreturn]] void BledneWywolanie(const Char* operacja) const;
    std::vector<TWartoscOznaczona> FParametry;
    std::vector<TObiektBazowy*> FWczytane;
    int FRefCount = 0;
};

// Kind names of the text form, by kind number; -1 for a name that is none of them.
const Char* NazwaRodzajuWartosci(TRodzajWartosci rodzaj);
int RodzajWartosciONazwie(StringView nazwa);
