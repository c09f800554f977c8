#pragma once
// An object that can itself be the value of a field: it has a parent (never owning) and the set
// of fields and objects that point at it, so that they can be told when it dies.
#include <memory>
#include <vector>

#include "TypyPolBazowe/Formy/XML/TypyXML.h"
#include "TypyPolBazowe/Pola/TPole.h"

class TObiektBazowy : public TPole {
    JX_KLASA(TMetaObiektu)
public:
    // The object is recorded in the given parent's back-references.
    explicit TObiektBazowy(TObiektBazowy* rodzicRzekomy = nullptr);
    ~TObiektBazowy() noexcept(false) override;
    // Frees the object: references released and data zeroed while it is whole, then deleted.
    void Zwolnij();

    TObiektBazowy* JakoObiekt() override { return this; }
    // Non-nil for objects with numbered fields (cheaper than a dynamic cast in searches).
    virtual const TObiekt* JakoTObiekt() const { return nullptr; }
    TObiektBazowy* Rodzic() const { return FRodzic; }
    // Sets the parent without touching any back-reference set (owners use this).
    void UstawRodzica(TObiektBazowy* rodzic) { FRodzic = rodzic; }

    void DodajRef(TPole* pole);
    void UsunRef(TPole* pole);
    bool MaRefOd(const TPole* pole) const;
    bool MaJakiesRef() const { return FListaRef && !FListaRef->empty(); }
    void ZerujRefDo(TObiektBazowy* obiekt) override;

    virtual void ZablokujObiekt() {}
    virtual void OdblokujObiekt() {}

    // Text fields of the object and of the objects it owns: cut to the class's maximum
    // lengths, trimmed of leading and trailing characters of code 32 or less, cleaned of
    // control characters. True when anything changed (here: nothing to do).
    virtual bool PrzytnijPolaWgRozm() { return false; }
    virtual bool TrymujPolaTekstowe() { return false; }
    virtual void UsunZnakiSterujZPol() {}
    // A short text of the object's data for people (here: its text form).
    virtual String OpisTekstowy() const { return GetJakoString(); }
    // The same; the framework's text is wide already.
    String OpisTekstowyWide() const { return OpisTekstowy(); }

    virtual bool MaWartoscPola(NrPola nr) const = 0;
    virtual void UstawMaWartosc(NrPola nr, bool ma) = 0;
    virtual bool SaDaneWPolu(NrPola nr) const { return MaWartoscPola(nr); }
    void ZerujDane() override {}

    // Resolves a path to the object holding the addressed field and that field's number
    // (-1 when the path names an object). Here: "Self" and "^"; objects add their fields.
    virtual TObiektBazowy* ObiektIPole(StringView sciezka, NrPola& nrPola, bool tworz);
    // The object's path from its root, for messages.
    String DajSciezke() const;
    // The path below the given root ("" for the root itself); the whole path when the object
    // is not under it.
    String DajSciezkeOd(const TObiektBazowy* korzen) const;
    // The path component under which this object holds the given child ("" when it does not).
    virtual String NazwaPotomka(const TObiektBazowy* potomek) const;

    // The stored forms --------------------------------------------------------------------
    // The object and, in writing order, the objects it holds that are written with it.
    virtual void DajObiektyDoZapisu(TZapisywaczDanych& p_Zapisywacz);
    // Whether data written for a class of that name may be read into this object.
    virtual bool MoznaCzytacDaneTypu(StringView NazwaTypu) const;
    // The byte form: without a writer or reader one is made (and references settled).
    void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const override;
    void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) override;
    // The byte form of a whole tree, with a reader of its own; texts 8-bit when asked.
    void WczytajFormeBajtowa(TStream& p_Strumien, bool p_OdczytANSI);
    // The object's text form without indentation (empty when it holds no value), and back.
    AnsiString GetJakoJXAnsiString() const override;
    void SetJakoJXAnsiString(const AnsiString& wartosc) override;
    // The same, with the fields that are not stored.
    AnsiString JakoJXAnsiStringZChwilowymi(bool p_DaneOsmiobitowe) const;
    // The text form with the fields that are not stored, every text written as 8-bit.
    String JakoStringZChwilowymi() const;
    // The text form read from a stream (the object is zeroed first).
    void WczytajTekstowoZeStrumienia(TStream& p_Strumien);
    // The CRC-32 register of the object's byte form.
    uint32_t DajWyroznikObiektu() const;

    // Files: p_TypZapisu bits 0-3 and 9-15 the form (0 bytes, 1 text, 3 text in a compiled
    // resource), 80h zlib, 40h cipher (not supported), 100h no UTF-8 mark in the byte form.
    // p_Plik, when given, is written or read instead of the named file.
    void ZapiszWPliku(const String& p_NazwaPliku, const AnsiString& p_Identyfikator = AnsiString(),
                      int p_TypZapisu = 0, const String& p_SzablonXSL = String(),
                      const AnsiString& p_Haslo = AnsiString(), TStream* p_Plik = nullptr) const;
    void WczytajZPliku(const String& p_NazwaPliku, const AnsiString& p_Identyfikator = AnsiString(),
                       int p_TypZapisu = 0, const AnsiString& p_Haslo = AnsiString(),
                       TStream* p_Plik = nullptr, int p_TypKodowania = 0);

    // The XML form as 8-bit text in the chosen encoding (TObiektBazowy_XML.cpp).
    AnsiString ZapiszWStringuXML(TTypZapisuXML p_TypZapisu = tzxDomyslny,
                                 TTypKodowaniaXML p_TypKodowania = tkxDomyslny,
                                 bool p_BezPolPomijanych = false, bool p_ZChwilowymi = false,
                                 const String& p_SzablonXSL = String()) const;
    // The XML form into p_Strumien, or into the named file, which it creates; made whole in
    // memory first.
    void ZapiszWPlikuXML(const String& p_NazwaPliku, const String& p_SzablonXSL = String(),
                         TTypZapisuXML p_TypZapisu = tzxDomyslny,
                         TTypKodowaniaXML p_TypKodowania = tkxDomyslny,
                         TStream* p_Strumien = nullptr, bool p_BezPolPomijanych = false,
                         bool p_ZChwilowymi = false) const;
    // The XML form from p_Strumien (its current position to its end), or from the named file;
    // errors name the file and the position reached in it.
    void WczytajZPlikuXML(const String& p_NazwaPliku, TTypZapisuXML p_TypZapisu = tzxDomyslny,
                          TStream* p_Strumien = nullptr,
                          TTypKodowaniaXML p_TypKodowania = tkxDomyslny,
                          const TBlednyUTF8Event& p_OnBlednyUTF8 = nullptr);
    void WczytajZeStringuXML(const AnsiString& p_Zawartosc, TTypZapisuXML p_TypZapisu = tzxDomyslny,
                             TTypKodowaniaXML p_TypKodowania = tkxDomyslny);

    TWariant GetJakoVariant() const override;
    void SetJakoVariant(const TWariant& wartosc) override;
    String GetJakoString() const override;
    void SetJakoString(const String& wartosc) override;

protected:
    // The byte form proper, with a writer or reader that knows the objects being written.
    virtual void WykonajZapis(TStream& p_Strumien, TZapisywaczDanych& p_Zapisywacz) const;
    virtual void WykonajOdczyt(TStream& p_Strumien, TOdczytywaczDanych& p_Odczytywacz);
    // Hooks at the end of construction and during destruction.
    virtual void PoUtworzeniu() {}
    virtual void PrzedZwolnieniem() {}
    // The destruction sequence; every class that overrides ZerujDane calls it in its destructor
    // so that its own ZerujDane still runs. Runs once.
    void ZakonczZycie();

private:
    // Releases the references of a whole tree (LinkiObiektow.cpp).
    friend void ZwolnijLinki(TObiektBazowy* p_ObiektBazowy);
    void ZwolnijReferencje();
    TObiektBazowy* FRodzic;
    // Sorted by pointer value; made on the first reference, as most objects have none.
    std::unique_ptr<std::vector<TPole*>> FListaRef;
    bool FZakonczony = false;
};

// Brackets work on an object with its lock.
class TBlokadaObiektu {
public:
    explicit TBlokadaObiektu(const TObiektBazowy* obiekt)
        : FObiekt(const_cast<TObiektBazowy*>(obiekt)) {
        FObiekt->ZablokujObiekt();
    }
    ~TBlokadaObiektu() { FObiekt->OdblokujObiekt(); }
    TBlokadaObiektu(const TBlokadaObiektu&) = delete;
    TBlokadaObiektu& operator=(const TBlokadaObiektu&) = delete;

private:
    TObiektBazowy* FObiekt;
};

// A new object of a class the class kernel knows by that name; nil when it knows none, or the
// class is abstract or no object class.
TObiektBazowy* NowyObiektKlasy(StringView p_NazwaKlasy);
