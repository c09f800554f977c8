#pragma once
// An object whose data live in numbered fields. The class describes the fields (name, field
// class, XML name); field objects are made on first write and owned by the object, and a bit
// per plain field says whether it holds a value. The plain fields the class describes are made
// in one block of the object, laid out by the class.
#include <vector>

#include "TypyPolBazowe/Obiekty/TBityWartosci.h"
#include "TypyPolBazowe/Obiekty/TBlokPol.h"
#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"
#include "TypyPolBazowe/Obiekty/TTablicaPol.h"
#include "TypyPolBazowe/Wartosci/TWartoscOznaczona.h"

class TStringList;

class TObiekt : public TObiektBazowy {
    JX_KLASA(TMetaTObiektu)
public:
    explicit TObiekt(TObiektBazowy* rodzic = nullptr);
    ~TObiekt() noexcept(false) override;

    const TObiekt* JakoTObiekt() const override { return this; }
    TKlasaTObiekt KlasaObiektu() const { return static_cast<TKlasaTObiekt>(DajKlase()); }
    // The virtual constructor with initial values, on a class reference.
    static TObiekt* Create(TKlasaTObiekt klasa, const TListaWartosci& ktorePola,
                           const TListaWartosci& jakieWartosci, TObiektBazowy* rodzic = nullptr);

    // The single gate to a field: true when it exists (or was made, with tworz).
    bool ZapewnijPole(NrPola nr, TKlasaPola klasaPola, bool tworz);
    TPole* GetPola(NrPola nr);
    // The field object when it exists, else nil; never creates.
    TPole* IstniejacePole(NrPola nr) const {
        return (nr >= 0 && static_cast<size_t>(nr) < FPola.size()) ? FPola[static_cast<size_t>(nr)]
                                                                   : nullptr;
    }
    int OstUzywanePole() const { return static_cast<int>(FPola.size()) - 1; }
    int NrTegoPola(const TPole* pole) const;

    String GetTekstPola(NrPola nr) const;
    void SetTekstPola(NrPola nr, const String& wartosc);
    bool GetLogicznePola(NrPola nr) const;
    // A value whose byte is neither 0 nor 1 is refused.
    void SetLogicznePola(NrPola nr, int wartosc);
    TObiektBazowy* GetObiektPola(NrPola nr) const;
    void SetObiektPola(NrPola nr, TObiektBazowy* obiekt);
    TObiektBazowy* GetRefPola(NrPola nr) const;
    void SetRefPola(NrPola nr, TObiektBazowy* obiekt);
    // The other kinds (TObiekt_Akcesory.cpp).
    String GetTekstWidePola(NrPola nr) const;
    // Stored even when empty; the value bit follows whether the text is empty.
    void SetTekstWidePola(NrPola nr, const String& wartosc);
    AnsiString GetTekst8Pola(NrPola nr) const;
    void SetTekst8Pola(NrPola nr, const AnsiString& wartosc);
    uint8_t GetBajtPola(NrPola nr) const;
    int16_t GetKrotkiePola(NrPola nr) const;
    // Also stores the same 16 bits into an unsigned 16-bit field.
    void SetKrotkiePola(NrPola nr, int16_t wartosc);
    uint16_t GetSlowoPola(NrPola nr) const;
    int32_t GetCalkowitePola(NrPola nr) const;
    void SetCalkowitePola(NrPola nr, int32_t wartosc);
    uint32_t GetBezZnakuPola(NrPola nr) const;
    void SetBezZnakuPola(NrPola nr, uint32_t wartosc);
    int64_t GetInt64Pola(NrPola nr) const;
    // Floating and date-time fields.
    double GetLiczbowePola(NrPola nr) const;
    // String-list fields, made on first read.
    TStringList* GetListaTekstowPola(NrPola nr);
    TStringList* GetListaTekstowWidePola(NrPola nr);
    // The field's name made readable.
    String NazwaEdycjiPolaNr(NrPola nr) const;

    // Generic text and tagged-value access (empty when the field holds no value).
    String GetTekstowo(NrPola nr) const;
    // The same into p_Wynik, so that one buffer serves a whole run of values.
    void GetTekstowoDo(NrPola nr, String& p_Wynik) const;
    // The same as a view: of a text field's own characters (until the field changes), else of
    // p_Bufor, which then holds the text.
    StringView GetTekstowoWidok(NrPola nr, String& p_Bufor) const;
    void SetTekstowo(NrPola nr, const String& wartosc);
    TWariant GetVariantowo(NrPola nr) const;
    void SetVariantowo(NrPola nr, const TWariant& wartosc);
    AnsiString GetTekstowoAnsi(NrPola nr) const;
    void SetTekstowoAnsi(NrPola nr, const AnsiString& wartosc);
    // The wide text is the framework's text itself.
    String GetTekstowoWide(NrPola nr) const { return GetTekstowo(nr); }
    void SetTekstowoWide(NrPola nr, const String& wartosc) { SetTekstowo(nr, wartosc); }
    // The field's text as one line: its lines joined by single blanks (8-bit: code page 1250).
    String GetLiniaPolaWide(NrPola nr) const;
    void SetLiniaPolaWide(NrPola nr, const String& wartosc) { SetTekstowo(nr, wartosc); }
    AnsiString GetLiniaPola(NrPola nr) const;
    void SetLiniaPola(NrPola nr, const AnsiString& wartosc) { SetTekstowoAnsi(nr, wartosc); }

    bool GetMaWartosc(NrPola nr) const;
    void SetMaWartosc(NrPola nr, bool ma);
    bool SaJakiesDane(NrPola nr) const;
    bool MaWartoscPola(NrPola nr) const override;
    void UstawMaWartosc(NrPola nr, bool ma) override;
    bool SaDaneWPolu(NrPola nr) const override;
    // Whether a field is written in the stored forms.
    virtual bool PoleZapisywane(NrPola nr) const;

    bool PoleWgNazwy(StringView nazwa, NrPola& nr, bool tworz);
    bool PoleWgPoprzNazwy(StringView nazwa, NrPola& nr, bool tworz);
    bool PoleWgAliasuXML(StringView nazwa, bool& poprzedniaNazwa, bool tworz, NrPola& nr);

    TObiektBazowy* ObiektIPole(StringView sciezka, NrPola& nrPola, bool tworz) override;
    // The field object a name or path leads to, whether it holds a value or not (with tworz,
    // made on the way); the object itself where the path names one; nil when there is none.
    TPole* PoleONazwie(StringView nazwa, bool tworz);
    // Whether the path can be followed through described fields and declared properties,
    // whatever they hold now.
    bool SciezkaIstnieje(StringView sciezka);
    // Like ObiektIPole, by the classes alone: the class that describes the addressed field and
    // its number (-1 and the object's class where the path names an object with fields); nil
    // where the classes do not lead (a pointer's target class is not known).
    TKlasaTObiekt KlasaIPole(StringView sciezka, NrPola& nrPola) const;
    String GetTekstowoWgSciezki(StringView sciezka);
    TWariant GetVariantowoWgSciezki(StringView sciezka);
    void SetTekstowoWgSciezki(StringView sciezka, const String& tresc);
    void SetVariantowoWgSciezki(StringView sciezka, const TWariant& wartosc);
    // A path's value: text when preferujTekst; null (or, with sprawdzSciezke, empty) when the
    // path leads nowhere.
    TWariant DajTrescWgSciezki(StringView sciezka, bool preferujTekst, bool sprawdzSciezke);

    // Field tests: whether the keyed fields hold the values; their ordering against the values;
    // and the field-wise ordering against another object.
    bool MaCechy(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                 TRozmiarLiter rozmLiter) const;
    int PorownajCechy(const TListaWartosci& jakiePola, const TListaWartosci& jakieWartosci,
                      TRozmiarLiter rozmLiter, int localeID) const;
    int PorownajWgPol(const TObiekt* obiekt, const TListaWartosci& jakiePola, TRozmiarLiter rozmLiter,
                      int localeID, TPorownywaczDanych* porownywacz) const;

    // Copies (the object-level KopiujDane is the field slot of TPole).
    void KopiujDanePrzodkow(const TObiekt* zrodlo, TKopierDanych* kopier);
    TObiekt* KlonujObiekt(bool zRodzicem) const;
    void KopiujDanePol(const TObiekt* zrodlo, const TListaWartosci& ktorePola, TTrybKopiowaniaPol tryb);
    void KopiujDaneOprocz(const TObiekt* zrodlo, const TListaWartosci& pominPola, TTrybKopiowaniaPol tryb);
    void KopiujDaneKlas(const TObiekt* zrodlo, const std::vector<TKlasaTObiekt>& ktoreKlasy);
    void PrzepnijLubKopiuj(TObiekt* zrodlo, NrPola skad, NrPola gdzie);
    // Empties every field but the listed ones; empties the listed ones (numbers, names, paths).
    void ZerujDaneOprocz(const TListaWartosci& pola);
    void ZerujDanePol(const TListaWartosci& pola);

    bool PrzytnijPolaWgRozm() override;
    bool TrymujPolaTekstowe() override;
    void UsunZnakiSterujZPol() override;
    // The texts of the fields (numbers, names or paths; with the class's mask where it gives
    // one; a sub-object or list by its own description, a pointer by its target's path) joined
    // by the separator, leaving out those PominWartoscPola names and empty ones; every field
    // but the listed ones; every field.
    String OpisTekstowyPol(const TListaWartosci& ktorePola, StringView separator = u", ") const;
    String OpisTekstowyOprocz(const TListaWartosci& pominPola, StringView separator = u", ") const;
    String OpisTekstowy() const override;
    // Whether a field's value is left out of the descriptions: by default when it holds none.
    virtual bool PominWartoscPola(NrPola nr) const;

    // Stored forms (TObiekt_Zapis.cpp): the fields in number order; a field that is an object
    // as a block of its own.
    void DajObiektyDoZapisu(TZapisywaczDanych& p_Zapisywacz) override;
    void ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const override;
    void WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) override;
    // The CRC-32 register of the byte form of the listed fields of this object (every field
    // of the objects it holds).
    uint32_t DajWyroznikPol(const TListaWartosci& p_KtorePola) const;

    void WpiszDane(const TListaWartosci& ktorePola, const TListaWartosci& jakieWartosci);
    TObiekt* Inicjuj(const TListaWartosci& ktorePola, const TListaWartosci& jakieWartosci);
    void ZerujDane() override;
    String NazwaPotomka(const TObiektBazowy* potomek) const override;

protected:
    // The byte form: a compact count of presence bytes, the presence bitmap, the fields.
    void WykonajZapis(TStream& p_Strumien, TZapisywaczDanych& p_Zapisywacz) const override;
    void WykonajOdczyt(TStream& p_Strumien, TOdczytywaczDanych& p_Odczytywacz) override;
    int PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const override;
    bool MoznaKopiowacZ(const TPole& p_Pole, const TKopierDanych* p_Kopier) const override;
    void PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) override;
    virtual void PoleUtworzone(NrPola) {}
    virtual void PoleZmienione(NrPola) {}
    // A typed getter of an object-valued field: made on first read.
    TPole* PoleObiektowe(NrPola nr, TKlasaPola klasa);

private:
    // Puts an object straight into a field slot (readers and copiers, LinkiObiektow.cpp).
    friend void UstawPole(TObiekt* Obiekt, NrPola nr, TPole* Wartosc, bool ZwolnijCel);
    void KopiujPoleNr(const TObiekt& zrodlo, NrPola nr, TTrybKopiowaniaPol tryb);
    void SprawdzZrodloKopii(const TObiekt* zrodlo) const;
    void ZwolnijPola();
    // Frees a field of this object: one in the block only runs its destructor.
    void ZwolnijWlasnePole(TPole* pole);
    bool Bit(NrPola nr) const { return FMaWartosc.Czy(static_cast<size_t>(nr)); }
    TTablicaPol FPola;
    TBityWartosci FMaWartosc;
    TBlokPol FBlok;
};
