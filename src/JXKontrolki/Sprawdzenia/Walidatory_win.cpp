/*
 * Validates a control's text by its data type and colours the control by the result.
 * WalidujKontrolke picks a path by type: some types are valid at once, tdBrak and tdKatalog only
 * check without recolouring, dates and times go through WalidujDateCzas, and every other type
 * first has its filtered text written back into the control, then checked and coloured. A masked
 * edit whose text equals its mask's empty edit text counts as holding no text, so an untouched
 * mask is treated like an empty field.
 */
#include "JXKontrolki/Sprawdzenia/Walidatory_win.h"

#include "JXFunkcje/TekstyPomocnicze.h"
#include "JXFunkcje/UstawieniaFormatu.h"
#include "JXKontrolki/Kontrolki/TJXMaskEdit_win.h"
#include "JXKontrolki/Sprawdzenia/FiltrTekstuTypu.h"
#include "JXKontrolki/Sprawdzenia/FiltrujTekst_win.h"
#include "JXKontrolki/Sprawdzenia/IKontrolkaZWalidacja.h"
#include "JXKontrolki/Sprawdzenia/SprawdzenieTypu.h"
#include "JXKontrolki/Sprawdzenia/UstawKolorWalidacji_win.h"
#include "Okna/Edit_win.h"

namespace {

// True only for an edit that is read-only; any other control counts as writable.
bool TylkoDoOdczytu(Control& kontrolka) {
    auto* edycja = dynamic_cast<Edit*>(&kontrolka);
    return edycja && edycja->ReadOnly();
}

// The library's extended edit is the control with validation.
bool PoleJXExtEdit(Control& kontrolka) {
    return dynamic_cast<IKontrolkaZWalidacja*>(&kontrolka) != nullptr;
}

// The edit mask of a masked edit that has one.
const TMaskaEdycji* MaskaKontrolki(Control& kontrolka) {
    // A masked edit whose mask is empty counts as having no mask.
    auto* edycja = dynamic_cast<TJXMaskEdit*>(&kontrolka);
    return edycja && !edycja->Maska().Pusta() ? &edycja->Maska() : nullptr;
}

// The control's text cleaned as the type says; under a mask place by place, so that what is
// left still lies over it.
String TekstPoFiltrze(TTypDanych typ, Control& kontrolka, const TWalidacja& opcje) {
    const String tekst = kontrolka.Text();
    // Under a mask the text is filtered position by position against the mask's literals, so the
    // literals stay where the mask puts them.
    if (const TMaskaEdycji* maska = MaskaKontrolki(kontrolka))
        return TekstPoFiltrzeTypuWMiejscach(typ, tekst, opcje, maska->LiteralyTekstu());
    return TekstPoFiltrzeTypu(typ, tekst, opcje);
}

// The text to check: a mask with nothing typed into it holds no text.
String TekstDoSprawdzenia(Control& kontrolka) {
    const String tekst = kontrolka.Text();
    // A text equal to what the mask shows with nothing typed is returned as empty.
    if (const TMaskaEdycji* maska = MaskaKontrolki(kontrolka))
        if (tekst == maska->Tekst(maska->PustyTekstEdycji()))
            return String();
    return tekst;
}

// A time field that shows only its mask holds no time yet.
bool PustaMaskaCzasu(Control& kontrolka) {
    const String tekst = kontrolka.Text();
    // A blank time is two spaces per part joined by the system time separator, or by colons; with
    // separator '.', the text "  .  .  " is blank.
    const Char s = UstawieniaSystemowe().TimeSeparator;
    return tekst == String(u"  ") + s + u"  " + s + u"  " || tekst == u"  :  :  " ||
           (MaskaKontrolki(kontrolka) && TekstDoSprawdzenia(kontrolka).empty());
}

bool WalidujDateCzas(const TWalidacja& opcje, Control& kontrolka, TKolor kolor, bool wymagane) {
    // An untouched time field is valid whether required or not, and its colour is left as it was.
    if (opcje.TypDanych() == tdGodzina && PustaMaskaCzasu(kontrolka))
        return true;
    const String tekst = TekstDoSprawdzenia(kontrolka);
    // KolorDomyslny becomes green on a read-only field and blue otherwise; the other date and time
    // paths do not replace it.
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
    // These types are valid whatever the text, and the control keeps its colour.
    case tdKodKraju:
    case tdLink:
    case tdUC:
        return true;
    case tdBrak:
        // Invalid only when required and empty; the text is neither filtered nor recoloured.
        return !(p_Wymagane && JestPusty(TekstDoSprawdzenia(p_Kontrolka)));
    case tdKatalog: {
        const String tekst = TekstDoSprawdzenia(p_Kontrolka);
        if (JestPusty(tekst))
            return !p_Wymagane;
        // The type's rule with the field's length limit decides, still without recolouring.
        return PoprawnyTekstTypu(typ, tekst, p_Opcje, p_MaxLength, false);
    }
    case tdData:
    case tdGodzina:
        return WalidujDateCzas(p_Opcje, p_Kontrolka, p_Kolor, p_Wymagane);
    default:
        break;
    }
    // The filtered text replaces the control's text before it is read back, so the check and the
    // colour apply to what the control now shows.
    ZmienTekstBezZdarzenia(p_Kontrolka, TekstPoFiltrze(typ, p_Kontrolka, p_Opcje));
    const String tekst = TekstDoSprawdzenia(p_Kontrolka);
    bool poprawny = true;
    // Required and empty is invalid; an empty optional text stays valid; otherwise the rule
    // decides, told whether the control is the library's extended edit.
    if (p_Wymagane && JestPusty(tekst))
        poprawny = false;
    else if (!tekst.empty())
        poprawny = PoprawnyTekstTypu(typ, tekst, p_Opcje, p_MaxLength, PoleJXExtEdit(p_Kontrolka));
    // A valid text takes p_Kolor as given, with no substitution for KolorDomyslny.
    UstawKolorWalidacji(p_Kontrolka, poprawny ? p_Kolor : KolorCzerwony);
    return poprawny;
}
