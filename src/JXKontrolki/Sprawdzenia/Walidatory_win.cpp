#include "JXKontrolki/Sprawdzenia/Walidatory_win.h"

#include "JXFunkcje/TekstyPomocnicze.h"
#include "JXFunkcje/UstawieniaFormatu.h"
#include "JXKontrolki/Sprawdzenia/FiltrTekstuTypu.h"
#include "JXKontrolki/Sprawdzenia/FiltrujTekst_win.h"
#include "JXKontrolki/Sprawdzenia/IKontrolkaZWalidacja.h"
#include "JXKontrolki/Sprawdzenia/SprawdzenieTypu.h"
#include "JXKontrolki/Sprawdzenia/UstawKolorWalidacji_win.h"
#include "Okna/Edit_win.h"

namespace {

bool TylkoDoOdczytu(Control& kontrolka) {
    auto* edycja = dynamic_cast<Edit*>(&kontrolka);
    return edycja && edycja->ReadOnly();
}

// The library's extended edit is the control with validation.
bool PoleJXExtEdit(Control& kontrolka) {
    return dynamic_cast<IKontrolkaZWalidacja*>(&kontrolka) != nullptr;
}

// A time field that shows only its mask holds no time yet.
bool PustaMaskaCzasu(StringView tekst) {
    const Char s = UstawieniaSystemowe().TimeSeparator;
    return tekst == String(u"  ") + s + u"  " + s + u"  ";
}

bool WalidujDateCzas(const TWalidacja& opcje, Control& kontrolka, TKolor kolor, bool wymagane) {
    const String tekst = kontrolka.Text();
    if (opcje.TypDanych() == tdGodzina && PustaMaskaCzasu(tekst))
        return true;
    if (kolor == KolorDomyslny)
        kolor = TylkoDoOdczytu(kontrolka) ? KolorZielony : KolorNiebieski;
    const bool poprawny =
        JestPusty(tekst) ? !wymagane : PoprawnyTekstTypu(opcje.TypDanych(), tekst, opcje, 0, false);
    UstawKolorWalidacji(kontrolka, poprawny ? kolor : KolorCzerwony);
    return poprawny;
}

} // namespace

bool WalidujKontrolke(const TWalidacja& p_Opcje, Control& p_Kontrolka, TKolor p_Kolor,
                      bool p_Wymagane, int p_MaxLength) {
    const TTypDanych typ = p_Opcje.TypDanych();
    switch (typ) {
    case tdKodKraju:
    case tdLink:
    case tdUC:
        return true;
    case tdBrak:
        return !(p_Wymagane && JestPusty(p_Kontrolka.Text()));
    case tdKatalog: {
        const String tekst = p_Kontrolka.Text();
        if (JestPusty(tekst))
            return !p_Wymagane;
        return PoprawnyTekstTypu(typ, tekst, p_Opcje, p_MaxLength, false);
    }
    case tdData:
    case tdGodzina:
        return WalidujDateCzas(p_Opcje, p_Kontrolka, p_Kolor, p_Wymagane);
    default:
        break;
    }
    ZmienTekstBezZdarzenia(p_Kontrolka, TekstPoFiltrzeTypu(typ, p_Kontrolka.Text(), p_Opcje));
    const String tekst = p_Kontrolka.Text();
    bool poprawny = true;
    if (p_Wymagane && JestPusty(tekst))
        poprawny = false;
    else if (!tekst.empty())
        poprawny = PoprawnyTekstTypu(typ, tekst, p_Opcje, p_MaxLength, PoleJXExtEdit(p_Kontrolka));
    UstawKolorWalidacji(p_Kontrolka, poprawny ? p_Kolor : KolorCzerwony);
    return poprawny;
}
