/*
 * The satellite buttons of an extended edit. TExtButton keeps the edit as its fixed left
 * neighbour, refuses the edit as an up or down neighbour, and borrows the edit's up and down
 * neighbours when it has none of its own. TExtSpinButton creates the common-controls up-down
 * control and turns each UDN_DELTAPOS into OnUpClick or OnDownClick.
 */
#include "JXKontrolki/EdycjaRozszerzona/TExtButton_win.h"

#include <commctrl.h>

void TExtButton::Create(Window* p_Rodzic, Control* p_Edycja) {
    FEdycja = p_Edycja;
    TJXBitBtnArgs a;
    a.Parent = p_Rodzic;
    a.Place = {0, 0, 23, 23};
    a.Name = u"PrzyciskAkcji";
    TJXBitBtn::Create(a);
}

void TExtButton::SetIkonka(TIkonka p_Ikonka) {
    FIkonka = p_Ikonka;
    int ile = 1;
    SetGlyph(UtworzGlif(p_Ikonka, ile), ile);
}

Control* TExtButton::DajSasiada(int p_Index) {
    if (p_Index == ksLewo)
        return FEdycja;
    // The button's own neighbour first; the edit's neighbour is used only when this is null.
    Control* c = TJXBitBtn::DajSasiada(p_Index);
    if (!c && FEdycja && (p_Index == ksGora || p_Index == ksDol))
        if (IJXKontrolka* k = JakoJXKontrolka(FEdycja))
            return k->DajSasiada(p_Index);
    return c;
}

void TExtButton::UstawSasiada(int p_Index, Control* p_Kontrolka) {
    // Setting Lewo, or setting the edit itself as Gora or Dol, is ignored, which keeps
    // DajSasiada's rules.
    if (p_Index == ksLewo || ((p_Index == ksGora || p_Index == ksDol) && p_Kontrolka == FEdycja))
        return;
    TJXBitBtn::UstawSasiada(p_Index, p_Kontrolka);
}

void TExtSpinButton::Create(Window* p_Rodzic) {
    ControlArgs a;
    a.Parent = p_Rodzic;
    a.Place = {0, 0, 15, 23};
    a.Name = u"PrzyciskWyboru";
    CreateControl(a, UPDOWN_CLASSW, UDS_ARROWKEYS, 0, String());
    // The position stays in the middle of a range going up, so every click is a step.
    SendMessageW(FHandle, UDM_SETRANGE32, 0, 100);
    SendMessageW(FHandle, UDM_SETPOS32, 0, 50);
}

bool TExtSpinButton::OnNotify(const NMHDR& nm, LRESULT& wynik) {
    if (nm.code != UDN_DELTAPOS)
        return false;
    const auto& ud = reinterpret_cast<const NMUPDOWN&>(nm);
    // A positive delta is an up click, a negative one a down click, and a zero delta calls neither
    // handler.
    if (ud.iDelta > 0 && OnUpClick)
        OnUpClick(*this);
    else if (ud.iDelta < 0 && OnDownClick)
        OnDownClick(*this);
    wynik = TRUE; // the position never moves
    return true;
}
