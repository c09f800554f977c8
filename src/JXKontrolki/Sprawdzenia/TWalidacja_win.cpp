// The operations of TWalidacja that work on its owner, a control of the window layer.
#include "JXKontrolki/Sprawdzenia/TWalidacja.h"

#include "JXKontrolki/EdycjaRozszerzona/WybierzFolder_win.h"
#include "JXKontrolki/Sprawdzenia/IKontrolkaZWalidacja.h"
#include "JXKontrolki/Sprawdzenia/Walidatory_win.h"
#include "Okna/Control_win.h"

void TWalidacja::SetTypDanych(TTypDanych p_Typ) {
    FTypDanych = p_Typ;
    auto* kontrolka = dynamic_cast<IKontrolkaZWalidacja*>(FOwner);
    if (!kontrolka)
        return;
    // While the form builds its controls the look and the check wait for the end of it.
    const bool wczytywanie = FOwner->Loading();
    if (!wczytywanie)
        kontrolka->PrzywrocWyglad();
    kontrolka->PoZmianieTypuDanych(p_Typ);
    kontrolka->OdswiezIkonke();
    if (!wczytywanie)
        kontrolka->SprawdzPonownie();
}

bool TWalidacja::DefSprawdzPoprawnosc(TOpcjaWymagalnosci p_Wymagalnosc, int p_MaxLength) {
    if (!FOwner || !FOwner->Handle())
        return true;
    const TKolor kolor = p_Wymagalnosc == wZabronione ? KolorSzary : Kolor;
    return WalidujKontrolke(*this, *FOwner, kolor, p_Wymagalnosc == wWymagane, p_MaxLength);
}

void TWalidacja::PobierzKatalog() {
    if (!FOwner || !FOwner->Handle())
        return;
    String sciezka = FOwner->Text();
    if (WybierzFolder(String(u"Wybierz katalog") + u":", sciezka,
                      GetAncestor(FOwner->Handle(), GA_ROOT), true, false))
        FOwner->SetText(sciezka);
}
