#pragma once
// The abstract field: one value of one type, converted to and from text, 8-bit text and the
// tagged value. Field objects are owned by their object and never freed through references.
#include "JXFunkcje/PulaPamieci.h"
#include "JXFunkcje/TObject.h"
#include "TypyPolBazowe/Klasy/Klasy.h"
#include "TypyPolBazowe/Klasy/Wyliczenia.h"
#include "TypyPolBazowe/Wartosci/TWariant.h"
#include "TypyPolBazowe/Wartosci/TWartoscOznaczona.h"

class TPorownywaczDanych;
class TKopierDanych;
class TStream;
class TZapisywaczDanych;
class TOdczytywaczDanych;
class TZapisywaczTekstu;
class TOdczytywaczTekstu;
class TZapisywaczXML;
class TOdczytywaczXML;
struct TFormatSettings;

class TPole : public TObject {
public:
    static const TMetaPola& Klasa();
    virtual TKlasaPola DajKlase() const { return &Klasa(); }

    TPole() = default;
    TPole(const TPole&) = delete;
    TPole& operator=(const TPole&) = delete;
    // Destruction of objects can raise (their references and data are released first).
    ~TPole() noexcept(false) override;
    // Fields and objects are many and small: their memory comes from the pool (the size given
    // back is the made class's, as the destructor is virtual).
    static void* operator new(size_t p_Rozmiar) { return PulaPamieci::Przydziel(p_Rozmiar); }
    static void operator delete(void* p_Blok, size_t p_Rozmiar) noexcept {
        PulaPamieci::Zwolnij(p_Blok, p_Rozmiar);
    }
    // Fields made in place in their object's block.
    static void* operator new(size_t, void* p_Miejsce) noexcept { return p_Miejsce; }
    static void operator delete(void*, void*) noexcept {}

    const String& NazwaKlasy() const { return DajKlase()->NazwaKlasy(); }
    bool JestKlasy(TKlasaPola klasa) const { return DajKlase()->DziedziczyPo(klasa); }
    // Non-nil for fields that are themselves objects (sub-objects and lists).
    virtual TObiektBazowy* JakoObiekt() { return nullptr; }
    const TObiektBazowy* JakoObiekt() const { return const_cast<TPole*>(this)->JakoObiekt(); }

    // A dying object tells every field that points at it to forget it.
    virtual void ZerujRefDo(TObiektBazowy* obiekt);
    virtual TWariant GetJakoVariant() const = 0;
    virtual void SetJakoVariant(const TWariant& wartosc) = 0;
    virtual String GetJakoString() const = 0;
    virtual void SetJakoString(const String& wartosc) = 0;
    // Code page 1250; characters without a code become "?".
    virtual AnsiString GetJakoJXAnsiString() const;
    virtual void SetJakoJXAnsiString(const AnsiString& wartosc);
    virtual void ZerujDane() = 0;

    // -1, 0 or 1 against another field of this class or a descendant; refused (assertion) for
    // a missing or unrelated partner. Without a comparer: locale 0, case ignored.
    int Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const;
    // The value (as a variant) against a feature of the open argument lists.
    virtual int PorownajZCecha(const TWartoscOznaczona& p_Cecha, TRozmiarLiter p_RozmLiter,
                               int p_LocaleID) const;
    // Takes the other field's value, after the compatibility check; the copier records the pair.
    void KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier);
    // Whether the field holds the zero value of its kind: empty text (TPoleString,
    // TPoleWideString), 0 (TPoleByte, TPoleSmallint, TPoleInteger, TPoleCardinal, TPoleInt64,
    // TPoleDouble, TPoleDateTime), false (TPoleBoolean). Every other class answers false.
    virtual bool MaDefWartosc() const { return false; }

    // The value formatted with a mask (here: a format with one text argument; no mask: the
    // text); p_FS nil means the system's settings.
    virtual String WartWgMaski(const String& p_Maska, const TFormatSettings* p_FS) const;
    // Runs the editing function that the class kernel holds for the field's class.
    virtual bool EdytujDane(TObject* p_ParamEdycji, bool p_Podglad);

    // The byte form. Without a writer or reader: UTF-8 texts, and references to nothing.
    virtual void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const;
    virtual void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz);
    // The text and XML forms: written and read by the writers and readers of those forms.
    virtual void ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const;
    virtual void WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz);
    virtual void ZapiszXMLowo(TZapisywaczXML& p_Zapisywacz) const;
    virtual void WczytajXMLowo(TOdczytywaczXML& p_Odczytywacz);

protected:
    // Letter case and locale of a comparison: the comparer's, or case ignored under locale 0.
    static void RegulyPorownania(const TPorownywaczDanych* p_Porownywacz, TRozmiarLiter& rozmLiter,
                                 int& localeID);
    [[noreturn]] void BrakImplementacji(const Char* operacja) const;
    // Tells the reader, when there is one, that this field is being read.
    void ZglosOdczyt(TOdczytywaczDanych* p_Odczytywacz);
    // The comparison proper, once the partner is known to fit.
    virtual int PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const;
    // Whether the value of that field may be copied here (the classes' compatibility).
    virtual bool MoznaKopiowacZ(const TPole& p_Pole, const TKopierDanych* p_Kopier) const;
    // The copy proper; plain fields take the other's variant.
    virtual void PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier);
};

// Frees a field or object the way its owner does.
void ZwolnijPole(TPole* pole);
