#include "JXKontrolki/EdycjaRozszerzona/TJXExtEdit_win.h"

#include <algorithm>
#include <optional>

#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/StrefaCzasowa_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXKontrolki/EdycjaRozszerzona/Kalendarz_win.h"
#include "JXKontrolki/EdycjaRozszerzona/OknoEdycjiGodzMin_win.h"
#include "JXKontrolki/Kontrolki/PrzejdzDoSasiada_win.h"
#include "JXKontrolki/Sprawdzenia/FiltrKlawiszy_win.h"
#include "JXKontrolki/Sprawdzenia/UstawKolorWalidacji_win.h"
#include "Okna/DeviceContext_win.h"
#include "Okna/Dpi_win.h"

namespace {

constexpr COLORREF clSilver = 0xC0C0C0;
constexpr WORD kJezykGrecki = 0x0408, kJezykBulgarski = 0x0402, kJezykUS = 0x0409;

bool Wcisniety(int vk) {
    return GetKeyState(vk) < 0;
}

bool CzyPustyTekst(const String& t) {
    return std::none_of(t.begin(), t.end(), [](Char c) { return c > 32; });
}

String Przytnij(const String& t) {
    size_t a = 0, b = t.size();
    while (a < b && t[a] <= 32)
        ++a;
    while (b > a && t[b - 1] <= 32)
        --b;
    return t.substr(a, b - a);
}

// A whole number of the text, blanks around it allowed.
std::optional<int64_t> Liczba(const String& p_Tekst, bool p_32Bity) {
    const String t = Przytnij(p_Tekst);
    size_t i = 0;
    const bool minus = !t.empty() && (t[0] == u'-' || t[0] == u'+') && t[0] == u'-';
    if (!t.empty() && (t[0] == u'-' || t[0] == u'+'))
        ++i;
    if (i == t.size())
        return std::nullopt;
    uint64_t w = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            return std::nullopt;
        if (w > (UINT64_MAX - 9) / 10)
            return std::nullopt;
        w = w * 10 + static_cast<uint64_t>(t[i] - u'0');
    }
    const uint64_t granica = p_32Bity ? (minus ? 2147483648ull : 2147483647ull)
                                      : (minus ? 9223372036854775808ull : 9223372036854775807ull);
    if (w > granica)
        return std::nullopt;
    return minus ? static_cast<int64_t>(0 - w) : static_cast<int64_t>(w);
}

bool TypIdentyfikatora(TTypDanych t) {
    return t == tdMRN || t == tdTIN || t == tdNrAkcyz || t == tdKodKraju || t == tdEORI ||
           t == tdUC;
}

String Dwucyfrowo(int n) {
    return String(1, static_cast<Char>(u'0' + n / 10)) + static_cast<Char>(u'0' + n % 10);
}

} // namespace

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

// Satellites --------------------------------------------------------------------------------

void TJXExtEdit::SetOpcje(TOpcjeJXExtEdit p_Opcje) {
    FOpcje = p_Opcje;
    const bool widoczny = Visible();
    if (!(FOpcje & Opcja(opPrzyciskWyboru))) {
        delete std::exchange(FPrzyciskWyboru, nullptr);
    } else if (!FPrzyciskWyboru) {
        FPrzyciskWyboru = new TExtSpinButton;
        FPrzyciskWyboru->Create(Parent());
        FPrzyciskWyboru->OnUpClick = [this](Control& s) { PrzyciskWyboruUpClick(s); };
        FPrzyciskWyboru->OnDownClick = [this](Control& s) { PrzyciskWyboruDownClick(s); };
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
        OdswiezIkonke();
    } else if (FPrzyciskAK) {
        UsunPrzyciskAkcji();
    }

    if (!(FOpcje & Opcja(opOpis))) {
        delete std::exchange(FOpis, nullptr);
    } else if (!FOpis) {
        FOpis = new TOpisLabel;
        FOpis->Create(Parent(), this);
        FOpis->PoZmianieRozmiaru = [this] { UstawPozycjeOpisu(FOpisPoz); };
        FOpis->SetVisible(widoczny);
    } else if (widoczny) {
        FOpis->SetVisible(true);
    }

    if (!(FOpcje & Opcja(opKomentarz))) {
        delete std::exchange(FKomentarz, nullptr);
    } else if (!FKomentarz) {
        FKomentarz = new TKomentarzLabel;
        FKomentarz->Create(Parent());
        FKomentarz->PoZmianieRozmiaru = [this] { UstawPozycjeKomentarza(FKomentarzPoz); };
        FKomentarz->SetVisible(widoczny);
    } else if (widoczny) {
        FKomentarz->SetVisible(true);
    }
    UmiescSatelity();
}

void TJXExtEdit::UtworzPrzyciskAkcji() {
    FPrzyciskAK = new TExtButton;
    FPrzyciskAK->Create(Parent(), this);
    FPrzyciskAK->OnClick = [this](Control& s) { PrzyciskAKClick(s); };
    FPrzyciskAK->SetEnabled(Enabled());
    FPrzyciskAK->SetVisible(Visible());
    FPrzyciskAK->AddObserver(&FObserwator);
    // Spliced into the chain between the edit and its right neighbour.
    Control* prawy = Prawo();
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
    Control* prawy = FPrzyciskAK->Prawo();
    SetPrawo(prawy);
    if (IJXKontrolka* r = JakoJXKontrolka(prawy); r && r->Lewo() == FPrzyciskAK)
        r->SetLewo(this);
    TExtButton* b = std::exchange(FPrzyciskAK, nullptr);
    b->RemoveObserver(&FObserwator);
    SetPrzycisk(nullptr);
    delete b;
    if (Prawo() == nullptr && prawy)
        SetPrawo(prawy);
}

void TJXExtEdit::TObserwatorPrzycisku::ControlDestroyed(Control& p_Kontrolka) {
    if (&p_Kontrolka == Edycja->FPrzyciskAK)
        Edycja->FPrzyciskAK = nullptr;
}

bool TJXExtEdit::Widoczny(const Control* p_Satelita) const {
    // Its own visibility: on a form not yet shown every satellite is already placed as it will
    // be seen.
    return p_Satelita && p_Satelita->Visible();
}

int TJXExtEdit::Odstep(int p_Odstep) const {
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
    UmiescPrzyciskAkcji();
}

void TJXExtEdit::UmiescPrzyciskAkcji() {
    if (FPrzyciskAK) {
        const Bounds e = GetBounds();
        Bounds b = FPrzyciskAK->GetBounds();
        b.Left = e.Right() + Odstep(FPrzyciskAKOdstep);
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
        b.Top = e.Top + (e.Height - b.Height) / 2 - (ramka ? 0 : 4) - 1;
    } else {
        b.Left = e.Left;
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
    const int h = std::max<int>(1, mg.cy);
    int t = b.Height;
    if (!FKomentarz->AutoSize) {
        const String c = FKomentarz->Caption();
        RECT r = {0, 0, b.Width, 0};
        DrawTextW(dc.Get(), reinterpret_cast<const wchar_t*>(c.c_str()), -1, &r,
                  DT_CALCRECT | DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
        t = r.bottom;
    }
    b.Top = (t + h / 2) / h < 2 ? e.Top + (e.Height - h) / 2 : e.Top - 1;
    FKomentarz->SetBounds(b);
}

void TJXExtEdit::UmiescSatelity() {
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
    String t;
    for (Char c : OpisTekst())
        if (c != u'&')
            t += c;
    if (!t.empty() && t.back() == u':')
        t.pop_back();
    return t;
}

// Geometry ----------------------------------------------------------------------------------

int TJXExtEdit::AutomatycznaSzerokosc() const {
    return ScaleToDpi(7 * MaxLength() + 8);
}

void TJXExtEdit::SetMaxLength(int p_Dlugosc) {
    const bool zmiana = p_Dlugosc != MaxLength();
    Edit::SetMaxLength(p_Dlugosc);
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
    if (!Loading() && (FFontID == 2 || FFontID == 11) && (typ == tdData || typ == tdGodzina))
        b.Width = AutomatycznaSzerokosc();
    Control::SetBounds(b);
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
    const int h = e.Height + (FOpisPoz == opGora ? d : 0) + (FKomentarzPoz == kpDol ? c : 0);
    const int a = Widoczny(FPrzyciskAK) ? FPrzyciskAK->GetBounds().Height : 0;
    const int s = Widoczny(FPrzyciskWyboru) ? FPrzyciskWyboru->GetBounds().Height : 0;
    return std::max({h, a, s, d, c});
}

int TJXExtEdit::ExtLeft() const {
    const Bounds e = GetBounds();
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
    if (FFontID != kFontIDStosowana)
        FFontID = RozpoznajCzcionke(p_Czcionka);
}

// Validation --------------------------------------------------------------------------------

void TJXExtEdit::PrzywrocWyglad() {
    SetWindowLongW(FHandle, GWL_EXSTYLE, GetWindowLongW(FHandle, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
    SetColor(GetSysColor(COLOR_WINDOW));
    SetEditMask(String());
    if (MaxLength() == 0)
        SetFontID(4);
    SetReadOnly(false);
}

void TJXExtEdit::PoZmianieTypuDanych(TTypDanych p_Typ) {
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
    if (FTrwaPoZmianieTresciPola)
        return;
    FTrwaPoZmianieTresciPola = true;
    try {
        const String tekst = EditText();
        String czysty;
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
    if (OpcjeWalidacji.TypDanych() == tdGodzina)
        std::erase(t, u':');
    return CzyPustyTekst(t);
}

void TJXExtEdit::Loaded() {
    TJXMaskEdit::Loaded();
    SynchronizujWidocznosc();
}

void TJXExtEdit::SynchronizujWidocznosc() {
    const bool w = Visible();
    for (Control* s :
         std::initializer_list<Control*>{FPrzyciskWyboru, FPrzyciskAK, FOpis, FKomentarz})
        if (s)
            s->SetVisible(w);
    UmiescSatelity();
}

// Actions -----------------------------------------------------------------------------------

void TJXExtEdit::WpiszCzas(TDateTime p_Czas) {
    String znaki;
    for (Char c : EditMask())
        if (c == u':' || c == u';')
            znaki += c;
    const bool sekundy = znaki.rfind(u"::", 0) == 0;
    SetText(FormatDateTime(sekundy ? u"HH:NN:SS" : u"HH:NN", p_Czas, UstawieniaSystemowe()));
}

void TJXExtEdit::IntUp(int p_OIle) {
    if (CzyPustyTekst(Text())) {
        SetText(IntToStr(OpcjeWalidacji.MinWartosc));
        return;
    }
    const auto w = Liczba(Text(), true);
    if (!w)
        return;
    const int32_t n = OpcjeWalidacji.PoprawWgMinMax(static_cast<int32_t>(*w + p_OIle));
    if (n != *w)
        SetText(IntToStr(n));
}

void TJXExtEdit::IntDown(int p_OIle) {
    if (CzyPustyTekst(Text())) {
        SetText(IntToStr(OpcjeWalidacji.MaxWartosc));
        return;
    }
    const auto w = Liczba(Text(), true);
    if (!w)
        return;
    const int32_t n = OpcjeWalidacji.PoprawWgMinMax(static_cast<int32_t>(*w - p_OIle));
    if (n != *w)
        SetText(IntToStr(n));
}

void TJXExtEdit::Int64Up(int64_t p_OIle) {
    if (const auto w = Liczba(Text(), false))
        SetText(IntToStr(
            static_cast<int64_t>(static_cast<uint64_t>(*w) + static_cast<uint64_t>(p_OIle))));
}

void TJXExtEdit::Int64Down(int64_t p_OIle) {
    const auto w = Liczba(Text(), false);
    if (!w || (*w == 0 && !OpcjeWalidacji.UjemneTez))
        return;
    SetText(
        IntToStr(static_cast<int64_t>(static_cast<uint64_t>(*w) - static_cast<uint64_t>(p_OIle))));
}

void TJXExtEdit::KrokCzasu(bool p_WGore) {
    DWORD od = 0, doo = 0;
    SendMessageW(FHandle, EM_GETSEL, reinterpret_cast<WPARAM>(&od), reinterpret_cast<LPARAM>(&doo));
    String t = EditText();
    const size_t p = od;
    const size_t poczatek = p < 3 ? 0 : p <= 5 ? 3 : 6;
    const int granica = poczatek == 0 ? 23 : 59;
    if (t.size() < poczatek + 2)
        return;
    const auto w = Liczba(t.substr(poczatek, 2), true);
    if (!w || *w < 0)
        return;
    int n = static_cast<int>(*w);
    if (p_WGore && n < granica)
        ++n;
    else if (!p_WGore && n > 0)
        --n;
    else
        return;
    t.replace(poczatek, 2, Dwucyfrowo(n));
    Window::SetText(t);
    SendMessageW(FHandle, EM_SETSEL, od, doo);
}

void TJXExtEdit::PrzyciskWyboruUpClick(Control& p_Sender) {
    if (!dynamic_cast<TExtSpinButton*>(&p_Sender))
        return;
    switch (OpcjeWalidacji.TypDanych()) {
    case tdInt:
        IntUp(1);
        break;
    case tdInt64:
        Int64Up(1);
        break;
    case tdGodzina:
        KrokCzasu(true);
        break;
    default:
        break;
    }
}

void TJXExtEdit::PrzyciskWyboruDownClick(Control& p_Sender) {
    if (!dynamic_cast<TExtSpinButton*>(&p_Sender))
        return;
    switch (OpcjeWalidacji.TypDanych()) {
    case tdInt:
        IntDown(1);
        break;
    case tdInt64:
        Int64Down(1);
        break;
    case tdGodzina:
        KrokCzasu(false);
        break;
    default:
        break;
    }
}

void TJXExtEdit::PrzyciskAKClick(Control&) {
    switch (OpcjeWalidacji.TypDanych()) {
    case tdData: {
        String tekst = Text();
        if (WybierzDate(tekst)) {
            SetText(tekst);
            if (Control* n = Nastepny(); n && MozePrzyjacFokus(*n))
                n->Focus();
        }
        break;
    }
    case tdGodzina: {
        if (CzyPusto()) {
            WpiszCzas(TerazLokalnie());
            break;
        }
        TDateTime czas = 0;
        bool maWartosc = TryStrToTime(Text(), czas, UstawieniaSystemowe());
        if (!EdytujGodzine(czas, maWartosc))
            break;
        if (maWartosc)
            WpiszCzas(czas);
        else
            SetText(String());
        break;
    }
    case tdKatalog:
        OpcjeWalidacji.PobierzKatalog();
        break;
    default:
        break;
    }
}

// Painting and messages ---------------------------------------------------------------------

void TJXExtEdit::SetTextHint(const String& p_Tekst) {
    if (p_Tekst != FTextHint) {
        FTextHint = p_Tekst;
        Invalidate();
    }
}

void TJXExtEdit::SetSugestia(const String& p_Tekst) {
    if (p_Tekst != FSugestia) {
        FSugestia = p_Tekst;
        Invalidate();
    }
}

void TJXExtEdit::SetKreslZera(bool p_Kresl) {
    FKreslZera = p_Kresl;
    Invalidate();
}

void TJXExtEdit::Rysuj() {
    const String tekst = EditText();
    WindowDC dc(FHandle);
    SelectedObject f(dc.Get(), FontHandle());
    SetBkMode(dc.Get(), TRANSPARENT);
    auto szer = [&](const String& s) {
        SIZE r = {0, 0};
        GetTextExtentPoint32W(dc.Get(), reinterpret_cast<const wchar_t*>(s.c_str()),
                              static_cast<int>(s.size()), &r);
        return static_cast<int>(r.cx);
    };
    const int lewyMargines = LOWORD(SendMessageW(FHandle, EM_GETMARGINS, 0, 0));
    String reszta;
    if (!CzyPustyTekst(tekst) || !CzyPustyTekst(FSugestia)) {
        if (!FSugestia.empty() && FSugestia.size() >= tekst.size() &&
            UpperCase(FSugestia.substr(0, tekst.size())) == UpperCase(tekst)) {
            reszta = FSugestia.substr(tekst.size());
            SetTextColor(dc.Get(), clSilver);
            const int x = lewyMargines + szer(tekst) + 1;
            TextOutW(dc.Get(), x, 1, reinterpret_cast<const wchar_t*>(reszta.c_str()),
                     static_cast<int>(reszta.size()));
        }
    } else if (!CzyPustyTekst(FTextHint) && Wymagalnosc() != wZabronione) {
        FontDesc d;
        d.Name = u"Arial";
        d.SizePx = 11;
        d.Italic = true;
        OwnedFont h = CreateFontFrom(d);
        SelectedObject fh(dc.Get(), h.Get());
        SetTextColor(dc.Get(), Wymagalnosc() == wWymagane ? 0xD2D2FF : clSilver);
        TextOutW(dc.Get(), lewyMargines + 2, 1, reinterpret_cast<const wchar_t*>(FTextHint.c_str()),
                 static_cast<int>(FTextHint.size()));
    }
    if (!FKreslZera)
        return;
    // The first visible character: where the edit scrolled to.
    const int pierwszy =
        LOWORD(SendMessageW(FHandle, EM_CHARFROMPOS, 0, MAKELPARAM(lewyMargines + 1, 1)));
    const String wszystko = tekst + reszta;
    DWORD od = 0, doo = 0;
    SendMessageW(FHandle, EM_GETSEL, reinterpret_cast<WPARAM>(&od), reinterpret_cast<LPARAM>(&doo));
    const bool fokus = GetFocus() == FHandle;
    const int x0 = lewyMargines + (pierwszy < static_cast<int>(tekst.size()) ? 0 : 0);
    const int wZera = szer(u"0"), wKreski = szer(u"/");
    for (size_t i = static_cast<size_t>(std::max(0, pierwszy)); i < wszystko.size(); ++i) {
        if (wszystko[i] != u'0')
            continue;
        const int x = x0 +
                      szer(wszystko.substr(static_cast<size_t>(pierwszy),
                                           i - static_cast<size_t>(pierwszy))) +
                      (wZera - wKreski) / 2;
        COLORREF kolor = FontColor();
        if (i >= tekst.size())
            kolor = clSilver;
        else if (fokus && i >= od && i < doo)
            kolor = GetSysColor(COLOR_HIGHLIGHTTEXT);
        SetTextColor(dc.Get(), kolor);
        TextOutW(dc.Get(), x, 1, L"/", 1);
    }
}

void TJXExtEdit::PoWejsciu() {
    FBiezacaKlaw = LOWORD(reinterpret_cast<UINT_PTR>(GetKeyboardLayout(0)));
    FZmienKlawiature = false;
    if ((FBiezacaKlaw == kJezykGrecki || FBiezacaKlaw == kJezykBulgarski) &&
        TypIdentyfikatora(OpcjeWalidacji.TypDanych())) {
        FZmienKlawiature = true;
        if (AutoKlawiatura)
            ActivateKeyboardLayout(reinterpret_cast<HKL>(static_cast<UINT_PTR>(kJezykUS)), 0);
    }
}

void TJXExtEdit::PoWyjsciu() {
    if (FZmienKlawiature && AutoKlawiatura)
        ActivateKeyboardLayout(reinterpret_cast<HKL>(static_cast<UINT_PTR>(FBiezacaKlaw)), 0);
}

void TJXExtEdit::SetPasswordChar(Char p_Znak) {
    FZnakHasla = p_Znak;
    if (FHandle) {
        TJXMaskEdit::DefaultProc(EM_SETPASSWORDCHAR, p_Znak, 0);
        Invalidate();
    }
}

LRESULT TJXExtEdit::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case EM_GETPASSWORDCHAR:
        // Not for another thread or process while the text is a password.
        if (FZnakHasla && InSendMessage())
            return 0;
        break;
    case EM_SETPASSWORDCHAR:
        if (!FZnakHasla || wp == 0)
            return 0;
        FZnakHasla = static_cast<Char>(wp);
        break;
    case EM_SETREADONLY:
        if (FPrzyciskWyboru)
            FPrzyciskWyboru->SetEnabled(!wp && Enabled());
        break;
    case WM_SYSKEYDOWN:
        if ((wp == VK_UP || wp == VK_DOWN) && OpcjeWalidacji.TypDanych() == tdGodzina &&
            FPrzyciskWyboru) {
            if (wp == VK_UP)
                PrzyciskWyboruUpClick(*FPrzyciskWyboru);
            else
                PrzyciskWyboruDownClick(*FPrzyciskWyboru);
            return 0;
        }
        break;
    case WM_KEYDOWN: {
        if (wp == 'D' && OpcjeWalidacji.TypDanych() == tdData && Wcisniety(VK_CONTROL) &&
            Wcisniety(VK_SHIFT) && !Wcisniety(VK_MENU))
            SetText(DateToStr(static_cast<int>(TerazLokalnie()), UstawieniaSystemowe()));
        const LRESULT r = TJXMaskEdit::WndProc(msg, wp, lp);
        if (OdswiezacPrzyKlawiszach() &&
            (wp == VK_END || wp == VK_HOME || wp == VK_LEFT || wp == VK_RIGHT))
            Invalidate();
        return r;
    }
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
        if (OdswiezacPrzyKlawiszach() && (msg == WM_LBUTTONDOWN || (wp & MK_LBUTTON)))
            Invalidate();
        break;
    case WM_PAINT: {
        const LRESULT r = TJXMaskEdit::WndProc(msg, wp, lp);
        Rysuj();
        return r;
    }
    case WM_SETFOCUS:
        PoWejsciu();
        break;
    case WM_KILLFOCUS:
        PoWyjsciu();
        break;
    case WM_ENABLE:
        for (Control* s : std::initializer_list<Control*>{FPrzyciskAK, FOpis, FKomentarz})
            if (s)
                s->SetEnabled(wp != 0);
        if (FPrzyciskWyboru)
            FPrzyciskWyboru->SetEnabled(wp != 0 && !ReadOnly());
        break;
    case WM_SHOWWINDOW: {
        const LRESULT r = TJXMaskEdit::WndProc(msg, wp, lp);
        // Shown or hidden itself (not with its parent): inside a hidden parent only the style
        // changes, with no position message after it, so the satellites follow from here.
        if (lp == 0)
            for (Control* s :
                 std::initializer_list<Control*>{FPrzyciskWyboru, FPrzyciskAK, FOpis, FKomentarz})
                if (s)
                    s->SetVisible(wp != 0);
        return r;
    }
    case WM_WINDOWPOSCHANGED: {
        const auto* wpos = reinterpret_cast<const WINDOWPOS*>(lp);
        const LRESULT r = TJXMaskEdit::WndProc(msg, wp, lp);
        if (wpos->flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW))
            SynchronizujWidocznosc();
        else if (!(wpos->flags & SWP_NOMOVE) || !(wpos->flags & SWP_NOSIZE))
            UmiescSatelity();
        return r;
    }
    case WM_STYLECHANGED:
        if (wp == static_cast<WPARAM>(GWL_EXSTYLE)) {
            const LONG_PTR rtl = WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR;
            const LONG_PTR nowy = reinterpret_cast<const STYLESTRUCT*>(lp)->styleNew & rtl;
            for (Control* s :
                 std::initializer_list<Control*>{FPrzyciskWyboru, FPrzyciskAK, FOpis, FKomentarz})
                if (s && s->Handle())
                    SetWindowLongPtrW(s->Handle(), GWL_EXSTYLE,
                                      (GetWindowLongPtrW(s->Handle(), GWL_EXSTYLE) & ~rtl) | nowy);
        }
        break;
    }
    return TJXMaskEdit::WndProc(msg, wp, lp);
}
