/*
 * Builds and keeps the field's state: the constructor wires the button observer and a key filter
 * driven by OpcjeWalidacji, and the font comes from the table by number. The width follows
 * MaxLength or, for date and time, a fixed automatic width, and every SetBounds places the
 * satellites again. The Ext members report and move the rectangle of the field with its visible
 * satellites. Each change of content runs through PoZmianieTresciPola, which strips control
 * characters, runs the base handling and then validates, through GdySprawdzPoprawnosc when set,
 * else the validator's default check.
 */
#include "JXKontrolki/EdycjaRozszerzona/TJXExtEdit_win.h"

#include <algorithm>

#include "JXKontrolki/EdycjaRozszerzona/TJXExtEdit_Pomoc_win.h"
#include "JXKontrolki/Sprawdzenia/FiltrKlawiszy_win.h"
#include "JXKontrolki/Sprawdzenia/UstawKolorWalidacji_win.h"
#include "Okna/Dpi_win.h"

using PomocExtEdit::CzyPustyTekst;

// Types not listed give 0, no limit.
int DomyslnaDlugosc(TTypDanych p_Typ) {
    switch (p_Typ) {
    case tdNIP:
    case tdNrAkcyz:
    case tdEAN:
        return 13;
    case tdTIN:
    case tdEORI:
    case tdWIT:
    case tdWIP:
        return 17;
    case tdPESEL:
        return 11;
    case tdKodKraju:
        return 2;
    case tdData:
        return 10;
    case tdGodzina:
    case tdSENTKeyGeneric:
    case tdSENTKeySender:
    case tdSENTKeyCarrier:
    case tdSENTKeyRecipient:
        return 7;
    case tdUC:
        return 8;
    case tdWaluta:
        return 3;
    case tdNrKonta:
        return 34;
    case tdOGL:
    case tdPWD:
    case tdOglPwd:
    case tdOglPwdMrn:
        return 25;
    case tdGRN:
        return 24;
    case tdSENT:
        return 18;
    case tdFirma:
        return 20;
    default:
        return 0;
    }
}

TJXExtEdit::TJXExtEdit() {
    // The observer needs the edit to clear FPrzyciskAK; every typed key passes FiltrujKlawisz with
    // the field's validation options, which may change the character.
    FObserwator.Edycja = this;
    OnKeyPress = [this](Char& z) { FiltrujKlawisz(OpcjeWalidacji, *this, z); };
}

TJXExtEdit::~TJXExtEdit() {
    // The satellites go with the edit; their windows stand on its parent.
    delete FPrzyciskWyboru;
    if (FPrzyciskAK) {
        FPrzyciskAK->RemoveObserver(&FObserwator);
        delete FPrzyciskAK;
    }
    delete FOpis;
    delete FKomentarz;
}

void TJXExtEdit::Create(const TJXMaskEditArgs& p_Args) {
    TJXMaskEdit::Create(p_Args);
    if (!p_Args.Font)
        SetFontID(2);
    FPoprawneDane = true;
}

// Geometry ----------------------------------------------------------------------------------

int TJXExtEdit::AutomatycznaSzerokosc() const {
    // 7 pixels per character plus 8, scaled to DPI: MaxLength 10 gives 78 before scaling.
    return ScaleToDpi(7 * MaxLength() + 8);
}

void TJXExtEdit::SetMaxLength(int p_Dlugosc) {
    const bool zmiana = p_Dlugosc != MaxLength();
    Edit::SetMaxLength(p_Dlugosc);
    // The width follows the length only when it changed, is not 0, AutoWidth is on and no SetWidth
    // came since; the flag is cleared either way, so an explicit width survives one length change.
    if (zmiana && p_Dlugosc != 0 && AutoWidth && !FZmianaWidth) {
        Bounds b = GetBounds();
        b.Width = AutomatycznaSzerokosc();
        SetBounds(b);
    }
    FZmianaWidth = false;
}

void TJXExtEdit::SetWidth(int p_Szerokosc) {
    Bounds b = GetBounds();
    b.Width = p_Szerokosc;
    SetBounds(b);
    FZmianaWidth = true;
}

void TJXExtEdit::SetBounds(const Bounds& p_Polozenie) {
    Bounds b = p_Polozenie;
    const TTypDanych typ = OpcjeWalidacji.TypDanych();
    // Date and time fields in font 2 or 11 take the automatic width outside loading, whatever
    // width is asked.
    if (!Loading() && (FFontID == 2 || FFontID == 11) && (typ == tdData || typ == tdGodzina))
        b.Width = AutomatycznaSzerokosc();
    Control::SetBounds(b);
    // Every move or resize places the satellites again.
    UmiescSatelity();
}

int TJXExtEdit::ExtSzerokosc() const {
    const Bounds e = GetBounds();
    const int a =
        Widoczny(FPrzyciskAK) ? FPrzyciskAK->GetBounds().Width + Odstep(FPrzyciskAKOdstep) : 0;
    const int s = Widoczny(FPrzyciskWyboru)
                      ? FPrzyciskWyboru->GetBounds().Width + Odstep(FPrzyciskWyboruOdstep)
                      : 0;
    int d = 0, c = 0;
    if (Widoczny(FOpis))
        d = FOpis->GetBounds().Width + (FOpisPoz == opLewo ? Odstep(FOpisOdstep) : 0);
    if (Widoczny(FKomentarz))
        c = FKomentarz->GetBounds().Width +
            (FKomentarzPoz == kpPrawo ? Odstep(FKomentarzOdstep) : 0);
    // The row is field plus buttons plus a left description and a right comment; a label above or
    // below counts alone through the max: a 100-pixel field with a 17-pixel spin at gap 4 gives
    // 121.
    const int w =
        e.Width + a + s + (FOpisPoz == opLewo ? d : 0) + (FKomentarzPoz == kpPrawo ? c : 0);
    return std::max({w, d, c});
}

int TJXExtEdit::ExtWysokosc() const {
    const Bounds e = GetBounds();
    int d = 0, c = 0;
    if (Widoczny(FOpis))
        d = FOpis->GetBounds().Height + (FOpisPoz == opGora ? Odstep(FOpisOdstep) : 0);
    if (Widoczny(FKomentarz))
        c = FKomentarz->GetBounds().Height +
            (FKomentarzPoz == kpDol ? Odstep(FKomentarzOdstep) : 0);
    // The column is the field plus a description above and a comment below; buttons and side
    // labels only raise it when taller.
    const int h = e.Height + (FOpisPoz == opGora ? d : 0) + (FKomentarzPoz == kpDol ? c : 0);
    const int a = Widoczny(FPrzyciskAK) ? FPrzyciskAK->GetBounds().Height : 0;
    const int s = Widoczny(FPrzyciskWyboru) ? FPrzyciskWyboru->GetBounds().Height : 0;
    return std::max({h, a, s, d, c});
}

int TJXExtEdit::ExtLeft() const {
    const Bounds e = GetBounds();
    // The left edge moves out by a left description and its gap; ExtTop does the same for one
    // above.
    return e.Left - (Widoczny(FOpis) && FOpisPoz == opLewo
                         ? FOpis->GetBounds().Width + Odstep(FOpisOdstep)
                         : 0);
}

int TJXExtEdit::ExtTop() const {
    const Bounds e = GetBounds();
    return e.Top - (Widoczny(FOpis) && FOpisPoz == opGora
                        ? FOpis->GetBounds().Height + Odstep(FOpisOdstep)
                        : 0);
}

void TJXExtEdit::SetExtLeft(int p_Left) {
    Bounds b = GetBounds();
    // Moves the field by the difference: ExtLeft 40 asked for 50 shifts Left by 10, and SetBounds
    // carries the satellites along.
    b.Left += p_Left - ExtLeft();
    SetBounds(b);
}

void TJXExtEdit::SetExtTop(int p_Top) {
    Bounds b = GetBounds();
    b.Top += p_Top - ExtTop();
    SetBounds(b);
}

// Font --------------------------------------------------------------------------------------

void TJXExtEdit::SetFontID(TJXFontID p_Id) {
    // While the table font is applied FFontID holds kFontIDStosowana, which SetCzcionka checks so
    // it does not derive the number meanwhile; a failed lookup leaves 0.
    FFontID = kFontIDStosowana;
    TCzcionkaJX c{Font(), FontColor()};
    if (UstawCzcionke(c, p_Id)) {
        Control::SetFont(c.Opis);
        SetFontColor(c.Kolor);
        FFontID = p_Id;
    } else {
        FFontID = 0;
    }
}

void TJXExtEdit::SetCzcionka(const TCzcionkaJX& p_Czcionka) {
    Control::SetFont(p_Czcionka.Opis);
    SetFontColor(p_Czcionka.Kolor);
    // The number is recognised from the font unless SetFontID is applying one.
    if (FFontID != kFontIDStosowana)
        FFontID = RozpoznajCzcionke(p_Czcionka);
}

// Validation --------------------------------------------------------------------------------

void TJXExtEdit::PrzywrocWyglad() {
    // The plain look: client edge, window color, default cursor, no mask, font 4 when unlimited,
    // editable.
    SetWindowLongW(FHandle, GWL_EXSTYLE, GetWindowLongW(FHandle, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
    SetColor(GetSysColor(COLOR_WINDOW));
    SetCursor(nullptr);
    SetEditMask(String());
    if (MaxLength() == 0)
        SetFontID(4);
    SetReadOnly(false);
}

void TJXExtEdit::PoZmianieTypuDanych(TTypDanych p_Typ) {
    // Only the listed types and those between tdEAN and tdFirma take their length from
    // DomyslnaDlugosc; others keep MaxLength.
    switch (p_Typ) {
    case tdNIP:
    case tdTIN:
    case tdPESEL:
    case tdNrAkcyz:
    case tdKodKraju:
    case tdData:
    case tdGodzina:
    case tdEORI:
    case tdUC:
        SetMaxLength(DomyslnaDlugosc(p_Typ));
        break;
    default:
        if (p_Typ >= tdEAN && p_Typ <= tdFirma)
            SetMaxLength(DomyslnaDlugosc(p_Typ));
        break;
    }
}

void TJXExtEdit::OdswiezIkonke() {
    if (!FPrzyciskAK)
        return;
    // Types without an icon here leave the current one.
    switch (OpcjeWalidacji.TypDanych()) {
    case tdData:
        FPrzyciskAK->SetIkonka(ikKalendarz);
        break;
    case tdGodzina:
        FPrzyciskAK->SetIkonka(ikZegar);
        break;
    case tdSlownik:
        FPrzyciskAK->SetIkonka(ikKsiazka);
        break;
    case tdKatalog:
        FPrzyciskAK->SetIkonka(ikKatalog);
        break;
    default:
        break;
    }
}

void TJXExtEdit::SprawdzPonownie() {
    // Validates as after an edit, then fires OnChange if set.
    PoZmianieTresciPola();
    if (OnChange)
        OnChange();
}

bool TJXExtEdit::DefSprawdzPoprawnosc() {
    return OpcjeWalidacji.DefSprawdzPoprawnosc(Wymagalnosc(), MaxLength());
}

void TJXExtEdit::SprawdzPoprawnosc() {
    if (GdySprawdzPoprawnosc) {
        const bool przed = FPoprawneDane;
        // The handler gets FPoprawneDane to decide; when it changes and the field is not blank,
        // the field takes the validator's color or red. Without a handler the default check only
        // stores its result.
        GdySprawdzPoprawnosc(FPoprawneDane);
        if (FPoprawneDane != przed && !CzyPustyTekst(Text()))
            UstawKolorWalidacji(*this, FPoprawneDane ? OpcjeWalidacji.Kolor : KolorCzerwony);
    } else {
        FPoprawneDane = DefSprawdzPoprawnosc();
    }
}

void TJXExtEdit::SetWymagalnosc(TOpcjaWymagalnosci p_Wymagalnosc) {
    TJXMaskEdit::SetWymagalnosc(p_Wymagalnosc);
    if (!Loading())
        PoZmianieTresciPola();
}

void TJXExtEdit::PoZmianieTresciPola() {
    // A call made while one runs returns at once, so the rewrite below cannot recurse; the flag is
    // cleared on exceptions too.
    if (FTrwaPoZmianieTresciPola)
        return;
    FTrwaPoZmianieTresciPola = true;
    try {
        const String tekst = EditText();
        String czysty;
        // Characters below 32 are dropped, and the text is rewritten only when some were found.
        for (Char c : tekst)
            if (c >= 32)
                czysty += c;
        if (czysty != tekst)
            Window::SetText(czysty);
        TJXMaskEdit::PoZmianieTresciPola();
        SprawdzPoprawnosc();
    } catch (...) {
        FTrwaPoZmianieTresciPola = false;
        throw;
    }
    FTrwaPoZmianieTresciPola = false;
}

bool TJXExtEdit::CzyPusto() const {
    String t = Text();
    // For hours the colons are ignored, so "  :  " counts as empty.
    if (OpcjeWalidacji.TypDanych() == tdGodzina)
        std::erase(t, u':');
    return CzyPustyTekst(t);
}

void TJXExtEdit::Loaded() {
    TJXMaskEdit::Loaded();
    // After loading the satellites take the field's visibility and are placed.
    SynchronizujWidocznosc();
}

void TJXExtEdit::SynchronizujWidocznosc() {
    // The satellites follow the field's visibility, then are placed again.
    const bool w = Visible();
    for (Control* s :
         std::initializer_list<Control*>{FPrzyciskWyboru, FPrzyciskAK, FOpis, FKomentarz})
        if (s)
            s->SetVisible(w);
    UmiescSatelity();
}
