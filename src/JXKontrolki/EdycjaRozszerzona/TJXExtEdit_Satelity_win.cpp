// The extended edit's satellites: the spin and action buttons and the description and comment
// labels, made, placed and named.
#include "JXKontrolki/EdycjaRozszerzona/TJXExtEdit_win.h"

#include <algorithm>

#include "Okna/DeviceContext_win.h"
#include "Okna/Dpi_win.h"

// Satellites --------------------------------------------------------------------------------

void TJXExtEdit::SetOpcje(TOpcjeJXExtEdit p_Opcje) {
    // Each option bit is handled alike: a cleared bit deletes its satellite, a set bit creates a
    // missing one at its default gap and place, and an existing one is shown again when the edit
    // is visible; all are placed at the end.
    FOpcje = p_Opcje;
    const bool widoczny = Visible();
    if (!(FOpcje & Opcja(opPrzyciskWyboru))) {
        delete std::exchange(FPrzyciskWyboru, nullptr);
    } else if (!FPrzyciskWyboru) {
        // A new satellite stands at its default gap, whatever the last one had.
        FPrzyciskWyboruOdstep = 4;
        FPrzyciskWyboru = new TExtSpinButton;
        FPrzyciskWyboru->Create(Parent());
        FPrzyciskWyboru->SetOwnerComponent(this);
        FPrzyciskWyboru->OnUpClick = [this](Control& s) { PrzyciskWyboruUpClick(s); };
        FPrzyciskWyboru->OnDownClick = [this](Control& s) { PrzyciskWyboruDownClick(s); };
        // The spin button is enabled only for an enabled, writable field; the action button
        // follows Enabled alone.
        FPrzyciskWyboru->SetEnabled(Enabled() && !ReadOnly());
        FPrzyciskWyboru->SetVisible(widoczny);
    } else if (widoczny) {
        FPrzyciskWyboru->SetVisible(true);
    }

    if (FOpcje & Opcja(opPrzyciskAkcji)) {
        if (!FPrzyciskAK)
            UtworzPrzyciskAkcji();
        else if (widoczny)
            FPrzyciskAK->SetVisible(true);
        // The icon is set again from the data type whenever the option stands.
        OdswiezIkonke();
    } else if (FPrzyciskAK) {
        UsunPrzyciskAkcji();
    }

    if (!(FOpcje & Opcja(opOpis))) {
        delete std::exchange(FOpis, nullptr);
    } else if (!FOpis) {
        FOpisPoz = opLewo;
        FOpisOdstep = 4;
        FOpis = new TOpisLabel;
        FOpis->Create(Parent(), this);
        FOpis->SetOwnerComponent(this);
        // The label places itself again whenever its size changes.
        FOpis->PoZmianieRozmiaru = [this] { UstawPozycjeOpisu(FOpisPoz); };
        FOpis->SetVisible(widoczny);
    } else if (widoczny) {
        FOpis->SetVisible(true);
    }

    if (!(FOpcje & Opcja(opKomentarz))) {
        delete std::exchange(FKomentarz, nullptr);
    } else if (!FKomentarz) {
        FKomentarzPoz = kpPrawo;
        FKomentarzOdstep = 4;
        FKomentarz = new TKomentarzLabel;
        FKomentarz->Create(Parent());
        FKomentarz->SetOwnerComponent(this);
        FKomentarz->PoZmianieRozmiaru = [this] { UstawPozycjeKomentarza(FKomentarzPoz); };
        FKomentarz->SetVisible(widoczny);
    } else if (widoczny) {
        FKomentarz->SetVisible(true);
    }
    UmiescSatelity();
}

void TJXExtEdit::UtworzPrzyciskAkcji() {
    FPrzyciskAKOdstep = 4;
    FPrzyciskAK = new TExtButton;
    FPrzyciskAK->Create(Parent(), this);
    FPrzyciskAK->SetOwnerComponent(this);
    FPrzyciskAK->OnClick = [this](Control& s) { PrzyciskAKClick(s); };
    FPrzyciskAK->SetEnabled(Enabled());
    FPrzyciskAK->SetVisible(Visible());
    // The observer clears FPrzyciskAK if the button is destroyed elsewhere.
    FPrzyciskAK->AddObserver(&FObserwator);
    // Spliced into the chain between the edit and its right neighbour.
    Control* prawy = Prawo();
    // The neighbour's back link moves to the button only when it pointed at the edit.
    if (IJXKontrolka* r = JakoJXKontrolka(prawy); r && r->Lewo() == this)
        r->SetLewo(FPrzyciskAK);
    FPrzyciskAK->SetPrawo(prawy);
    SetPrawo(FPrzyciskAK);
    SetPrzycisk(FPrzyciskAK);
    // Next in the tab order.
    SetWindowPos(FPrzyciskAK->Handle(), FHandle, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TJXExtEdit::UsunPrzyciskAkcji() {
    // Undoes UtworzPrzyciskAkcji: the edit links straight to the button's right neighbour, whose
    // back link returns to the edit when it pointed at the button.
    Control* prawy = FPrzyciskAK->Prawo();
    SetPrawo(prawy);
    if (IJXKontrolka* r = JakoJXKontrolka(prawy); r && r->Lewo() == FPrzyciskAK)
        r->SetLewo(this);
    TExtButton* b = std::exchange(FPrzyciskAK, nullptr);
    // The observer is detached and FPrzyciskAK nulled before the delete, so ControlDestroyed finds
    // nothing to clear.
    b->RemoveObserver(&FObserwator);
    SetPrzycisk(nullptr);
    delete b;
    // If Prawo is null after the delete, the saved neighbour is set again.
    if (Prawo() == nullptr && prawy)
        SetPrawo(prawy);
}

void TJXExtEdit::TObserwatorPrzycisku::ControlDestroyed(Control& p_Kontrolka) {
    // Only the action button is watched; any other control is ignored.
    if (&p_Kontrolka == Edycja->FPrzyciskAK)
        Edycja->FPrzyciskAK = nullptr;
}

bool TJXExtEdit::Widoczny(const Control* p_Satelita) const {
    // Its own visibility: on a form not yet shown every satellite is already placed as it will
    // be seen.
    return p_Satelita && p_Satelita->Visible();
}

int TJXExtEdit::Odstep(int p_Odstep) const {
    // Gaps are stored unscaled and scaled by ScaleToDpi each time they are used.
    return ScaleToDpi(p_Odstep);
}

void TJXExtEdit::UmiescPrzyciskWyboru() {
    if (FPrzyciskWyboru) {
        const Bounds e = GetBounds();
        Bounds b = FPrzyciskWyboru->GetBounds();
        b.Left = e.Right() + Odstep(FPrzyciskWyboruOdstep);
        b.Top = e.Top + (e.Height - b.Height) / 2;
        FPrzyciskWyboru->SetBounds(b);
    }
    // Placing runs as a chain, spin button, then action button, then comment, because each later
    // one is shifted by the visible ones before it.
    UmiescPrzyciskAkcji();
}

void TJXExtEdit::UmiescPrzyciskAkcji() {
    if (FPrzyciskAK) {
        const Bounds e = GetBounds();
        Bounds b = FPrzyciskAK->GetBounds();
        b.Left = e.Right() + Odstep(FPrzyciskAKOdstep);
        // With a visible spin button the action button goes past it and its gap.
        if (Widoczny(FPrzyciskWyboru))
            b.Left += FPrzyciskWyboru->GetBounds().Width + Odstep(FPrzyciskWyboruOdstep);
        b.Top = e.Top + (e.Height - b.Height) / 2;
        FPrzyciskAK->SetBounds(b);
    }
    UmiescKomentarz();
}

void TJXExtEdit::UmiescOpis() {
    if (!FOpis)
        return;
    const Bounds e = GetBounds();
    Bounds b = FOpis->GetBounds();
    if (FOpisPoz == opLewo) {
        const bool ramka = (GetWindowLongW(FHandle, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) ||
                           (GetWindowLongW(FHandle, GWL_STYLE) & WS_BORDER);
        b.Left = e.Left - b.Width - Odstep(FOpisOdstep);
        // On the left the label ends one gap left of the field, centred, 1 pixel higher, and 4
        // more without client edge or border: field height 21 and label height 13 give Top + 3
        // with a frame.
        b.Top = e.Top + (e.Height - b.Height) / 2 - (ramka ? 0 : 4) - 1;
    } else {
        b.Left = e.Left;
        // Above the field: aligned to its left edge, one gap above its top.
        b.Top = e.Top - b.Height - Odstep(FOpisOdstep);
    }
    FOpis->SetBounds(b);
}

void TJXExtEdit::UmiescKomentarz() {
    if (!FKomentarz)
        return;
    const Bounds e = GetBounds();
    Bounds b = FKomentarz->GetBounds();
    if (FKomentarzPoz == kpDol) {
        b.Left = e.Left;
        b.Top = e.Bottom() + Odstep(FKomentarzOdstep);
        FKomentarz->SetBounds(b);
        return;
    }
    // To the right, past any visible spin and action buttons with their gaps.
    b.Left = e.Right() + Odstep(FKomentarzOdstep);
    if (Widoczny(FPrzyciskWyboru))
        b.Left += FPrzyciskWyboru->GetBounds().Width + Odstep(FPrzyciskWyboruOdstep);
    if (Widoczny(FPrzyciskAK))
        b.Left += FPrzyciskAK->GetBounds().Width + Odstep(FPrzyciskAKOdstep);
    // One line stands centred on the field, more lines start at its top.
    WindowDC dc(FKomentarz->Handle());
    SelectedObject f(dc.Get(), FKomentarz->FontHandle());
    SIZE mg;
    GetTextExtentPoint32W(dc.Get(), L"Mg", 2, &mg);
    // One line's height in the label's font, at least 1 so the division below cannot be by zero.
    const int h = std::max<int>(1, mg.cy);
    int t = b.Height;
    // Without AutoSize the caption's height is measured wrapped to the label's width.
    if (!FKomentarz->AutoSize) {
        const String c = FKomentarz->Caption();
        RECT r = {0, 0, b.Width, 0};
        DrawTextW(dc.Get(), reinterpret_cast<const wchar_t*>(c.c_str()), -1, &r,
                  DT_CALCRECT | DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
        t = r.bottom;
    }
    // (t + h/2)/h rounds the line count: with h 13, t 15 gives 1 line, centred on the field; t 26
    // gives 2, so the label starts 1 pixel above the field's top.
    b.Top = (t + h / 2) / h < 2 ? e.Top + (e.Height - h) / 2 : e.Top - 1;
    FKomentarz->SetBounds(b);
}

void TJXExtEdit::UmiescSatelity() {
    // Nothing is placed before the edit's window exists.
    if (!FHandle)
        return;
    UmiescPrzyciskWyboru();
    UmiescOpis();
}

void TJXExtEdit::SetPrzyciskWyboruOdstep(int p_Odstep) {
    FPrzyciskWyboruOdstep = p_Odstep;
    UmiescSatelity();
}
void TJXExtEdit::SetPrzyciskAkcjiOdstep(int p_Odstep) {
    FPrzyciskAKOdstep = p_Odstep;
    UmiescSatelity();
}
void TJXExtEdit::SetOpisPozycja(TOpisPoz p_Poz) {
    UstawPozycjeOpisu(p_Poz);
}
void TJXExtEdit::SetOpisOdstep(int p_Odstep) {
    FOpisOdstep = p_Odstep;
    UmiescOpis();
}
void TJXExtEdit::SetKomentarzPozycja(TKomentarzPoz p_Poz) {
    UstawPozycjeKomentarza(p_Poz);
}
void TJXExtEdit::SetKomentarzOdstep(int p_Odstep) {
    FKomentarzOdstep = p_Odstep;
    UmiescKomentarz();
}
void TJXExtEdit::UstawPozycjeOpisu(TOpisPoz p_Poz) {
    FOpisPoz = p_Poz;
    UmiescOpis();
}
void TJXExtEdit::UstawPozycjeKomentarza(TKomentarzPoz p_Poz) {
    FKomentarzPoz = p_Poz;
    UmiescKomentarz();
}

String TJXExtEdit::OpisTekst() const {
    return FOpis ? FOpis->Caption() : String();
}

void TJXExtEdit::SetOpisTekst(const String& p_Tekst) {
    // A non-empty text turns the option on and makes the label; an empty one only clears an
    // existing caption.
    if (!p_Tekst.empty() && !FOpis)
        SetOpcje(FOpcje | Opcja(opOpis));
    if (FOpis)
        FOpis->SetCaption(p_Tekst);
}

String TJXExtEdit::KomentarzTekst() const {
    return FKomentarz ? FKomentarz->Caption() : String();
}

void TJXExtEdit::SetKomentarzTekst(const String& p_Tekst) {
    if (!p_Tekst.empty() && !FKomentarz)
        SetOpcje(FOpcje | Opcja(opKomentarz));
    if (FKomentarz)
        FKomentarz->SetCaption(p_Tekst);
}

String TJXExtEdit::DajTrescEtykiety() const {
    // Every '&' is dropped, then one trailing ':': "&Nazwa:" gives "Nazwa".
    String t;
    for (Char c : OpisTekst())
        if (c != u'&')
            t += c;
    if (!t.empty() && t.back() == u':')
        t.pop_back();
    return t;
}
