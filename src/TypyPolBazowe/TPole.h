#pragma once
// The abstract field: one value of one type, converted to and from text, 8-bit text and the
// tagged value. Field objects are owned by their object and never freed through references.
#include "Klasy.h"
#include "TObject.h"
#include "TWariant.h"

class TPole : public TObject {
public:
    static const TMetaPola& Klasa();
    virtual TKlasaPola DajKlase() const { return &Klasa(); }

    TPole() = default;
    TPole(const TPole&) = delete;
    TPole& operator=(const TPole&) = delete;
    // Destruction of objects can raise (their references and data are released first).
    ~TPole() noexcept(false) override = default;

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
};

// Frees a field or object the way its owner does.
void ZwolnijPole(TPole* pole);
