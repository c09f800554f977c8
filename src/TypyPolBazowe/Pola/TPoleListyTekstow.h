#pragma once
// What the two string-list fields share: an owned string list, made and freed with the field.
// The list is an object of the framework, so holding a value means that it is not empty.
#include "JXFunkcje/TStringList.h"
#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"

class TPoleListyTekstow : public TObiektBazowy {
public:
    explicit TPoleListyTekstow(TObiektBazowy* rodzic) : TObiektBazowy(rodzic) {}
    ~TPoleListyTekstow() noexcept(false) override { ZakonczZycie(); }

    TStringList& Lista() { return FLista; }
    const TStringList& Lista() const { return FLista; }

    // The list's text: every line followed by a line break; set: the lines of the text.
    String GetJakoString() const override { return FLista.Text(); }
    void SetJakoString(const String& wartosc) override { FLista.SetText(wartosc); }
    TWariant GetJakoVariant() const override { return TWariant(GetJakoString()); }
    void SetJakoVariant(const TWariant& wartosc) override { SetJakoString(wartosc.DoTekstu()); }
    void ZerujDane() override { FLista.Clear(); }
    bool MaWartoscPola(NrPola) const override { return FLista.Count() > 0; }
    void UstawMaWartosc(NrPola, bool ma) override;
    // The lines joined by ", " as they are.
    String OpisTekstowy() const override;
    // Every line cleaned of control characters.
    void UsunZnakiSterujZPol() override = 0;
    // A compact count, then each line.
    void ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych* p_Zapisywacz) const override;
    void WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) override;
    // The text form (ZapisTekstowyPol.cpp).
    void ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const override;
    void WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) override;

protected:
    virtual void ZapiszLinie(TStream& p_Strumien, const String& linia,
                             TZapisywaczDanych* p_Zapisywacz) const = 0;
    virtual String WczytajLinie(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) const = 0;
    // Wide lists keep their text as UTF-8 in every form.
    virtual bool Szeroka() const { return false; }
    void PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) override;
    TStringList FLista;
};
