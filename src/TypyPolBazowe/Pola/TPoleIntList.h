#pragma once
// A field holding a list of signed 32-bit numbers in a block of its own, grown by the list
// growth rule (+4 up to a capacity of 8, +16 up to 128, then an eighth of the capacity).
#include <climits>
#include <memory>
#include <vector>

#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"

class TPoleIntList : public TObiektBazowy {
    JX_KLASA(TMetaObiektu)
public:
    explicit TPoleIntList(TObiektBazowy* rodzic = nullptr) : TObiektBazowy(rodzic) {}
    ~TPoleIntList() noexcept(false) override { ZakonczZycie(); }
    // A list filled from an array.
    static TPoleIntList* CreateAs(const std::vector<int32_t>& p_Wartosci);

    int GetRozmiar() const { return FRozmiar; }
    // 0 outside 0..count-1.
    int32_t GetWartosci(int Nr) const { return (Nr >= 0 && Nr < FRozmiar) ? FWartosci[Nr] : 0; }
    // Outside 0..count-1: "PIL: Błąd zapisu poz. %d (rozmiar = %d)".
    void SetWartosci(int Nr, int32_t NowaWartosc);
    int GetPojemnosc() const { return FPojemnosc; }
    // Below the count: "PIL: Błąd zmiany pojemn. %d (rozmiar = %d)".
    void SetPojemnosc(int p_Pojemnosc);
    // Grows the capacity as needed; new entries are zeroed when asked.
    void UstawRozmiar(int p_Rozmiar, bool p_ZerujNowyObszar);
    // Inserts at Gdzie, clamped to 0..count (INT_MAX appends).
    void DodajWartosc(int32_t NowaWartosc, int Gdzie = INT_MAX);
    // Runs of consecutive ascending numbers compressed: three or more as "first÷last", two
    // as both numbers; items joined by the separator.
    String OpisWartosci(const String& p_Separator) const;
    // Positions OdPoz to DoPoz (clamped to the count), each number increased by p_ZwiekszO.
    String ListaWartosci(const String& Separator, int OdPoz, int DoPoz, int32_t p_ZwiekszO) const;

    // The numbers separated by single blanks; set: the integer list text rule.
    String GetJakoString() const override;
    void SetJakoString(const String& wartosc) override;
    TWariant GetJakoVariant() const override { return TWariant(GetJakoString()); }
    void SetJakoVariant(const TWariant& wartosc) override { SetJakoString(wartosc.DoTekstu()); }
    void ZerujDane() override { FRozmiar = 0; }
    bool MaWartoscPola(NrPola) const override { return FRozmiar > 0; }
    void UstawMaWartosc(NrPola, bool ma) override;
    // A compact count, then each number in 4 bytes.
    void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const override;
    void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) override;
    // The text form (ZapisTekstowyPol.cpp).
    void ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const override;
    void WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) override;

    // The integer list text rule: separators CR, LF, blank and ","; a number is an optional
    // "-" and digits. "PIL: powtórzony minus", "minus w środku liczby", "obcy znak".
    static std::vector<int32_t> LiczbyZTekstu(StringView tekst);

protected:
    int PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    void PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) override;

private:
    void UstawWartosci(const std::vector<int32_t>& wartosci);
    void UstawPojemnosc(int pojemnosc);
    std::unique_ptr<int32_t[]> FWartosci;
    int FPojemnosc = 0;
    int FRozmiar = 0;
};
