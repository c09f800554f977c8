/*
 * Implements the library's dialog form. It answers interface requests by walking a fallback chain:
 * its handle, its owner, the owner's access, the global host access, and finally the class kernel.
 * It hooks a header bar in place of its own window hook and routes F1 and Shift+Enter to help and
 * to buttons. The window procedure accepts the JX registered messages only after a same-process
 * check. It also runs a caption drag that moves the form and its working window together while
 * maximised within it, and it refocuses the last JX control when the form is reactivated.
 * UpdateActions, run when idle, can log forms that vanished during the action update.
 */
#include "JXKontrolki/Formularze/TJXForm_win.h"

#include <algorithm>
#include <cmath>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/LogBledow_win.h"
#include "JXFunkcje/Przelaczniki_win.h"
#include "JXFunkcje/StrefaCzasowa_win.h"
#include "JXFunkcje/WersjaSystemu_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"
#include "JXKontrolki/Formularze/KomunikatyJX_win.h"
#include "JXKontrolki/Formularze/TJXNaglowek_win.h"
#include "JXKontrolki/Kontrolki/PrzejdzDoSasiada_win.h"
#include "JXKontrolki/Kontrolki/TJXBitBtn_win.h"
#include "JXKontrolki/Kontrolki/TNakladkaObiekt.h"
#include "Okna/Button_win.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"

namespace {

// Depth-first, pre-order search: a child is compared before its own children, so with duplicate
// names the first in that order wins. Names are compared case-insensitively, and nullptr means no
// match.
Control* ZnajdzWgNazwy(const Window& rodzic, const String& nazwa) {
    for (Control* c : rodzic.Children()) {
        if (SameText(c->Name(), nazwa))
            return c;
        if (Control* w = ZnajdzWgNazwy(*c, nazwa))
            return w;
    }
    return nullptr;
}

bool CzyPrzycisk(Control* c) {
    // Only these two classes count as buttons; any other control under a button's name is treated
    // by KeyDown as a plain target that only sets the modal result.
    return dynamic_cast<TJXBitBtn*>(c) || dynamic_cast<Button*>(c);
}

// The access of an object that implements it, with the reference it took given back at once
// (the objects here live by their owners).
IJXDostep* DostepObiektu(IInterface* obiekt) {
    void* p = nullptr;
    if (!obiekt || obiekt->QueryInterface(IID_IJXDostep, &p) != S_OK_ || !p)
        return nullptr;
    auto* d = static_cast<IJXDostep*>(p);
    // The pointer stays usable after this release only while its owning object lives; the callers
    // in this file use it at once and never store it.
    d->_Release();
    return d;
}

// The forms of this thread as "name:class", for the diagnostics of the action update.
BOOL CALLBACK DopiszForme(HWND h, LPARAM lp) {
    // Window::FromHandle finds only windows the library wraps, and windows that are not
    // TJXFormBazowe are skipped. Returning TRUE continues over every window of the thread.
    if (auto* f = dynamic_cast<TJXFormBazowe*>(Window::FromHandle(h)))
        reinterpret_cast<std::vector<String>*>(lp)->push_back(f->Name() + u":" + f->NazwaKlasy());
    return TRUE;
}

std::vector<String> OtwarteFormy() {
    std::vector<String> formy;
    // The vector's address travels in LPARAM and is filled synchronously before EnumThreadWindows
    // returns.
    EnumThreadWindows(GetCurrentThreadId(), DopiszForme, reinterpret_cast<LPARAM>(&formy));
    return formy;
}

} // namespace

// Accepts a parameter of exactly seven characters: '-' or '/' followed by (diag) in any case. For
// example "/(DIAG)" matches, but "-(diag)x" is eight long and fails.
bool CzyDiagnostyka() {
    for (const String& p : ParametryProcesu())
        if (p.size() == 7 && (p[0] == u'-' || p[0] == u'/') && SameText(p.substr(1), u"(diag)"))
            return true;
    return false;
}

TJXForm::TJXForm(Window* p_Owner) : FOwner(p_Owner) {}

TJXForm::TJXForm(Window* p_Owner, IJXDostep* p_UchwytDostep)
    : FOwner(p_Owner), FUchwytDostep(p_UchwytDostep) {}

// The access is taken only when the object's parent is an overlay object; otherwise FUchwytDostep
// stays null and lookups start with the owner.
TJXForm::TJXForm(Window* p_Owner, TObiektBazowy* p_ObiektBazowy) : FOwner(p_Owner) {
    if (p_ObiektBazowy)
        if (auto* n = dynamic_cast<TNakladkaObiekt*>(p_ObiektBazowy->Rodzic()))
            FUchwytDostep = n->JXDostep();
}

// Unhooks the header and stops observing the remembered control so neither calls into a destroyed
// form. The overlay, which points back here through FJXDostep, is freed before the other members.
TJXForm::~TJXForm() {
    if (FNaglowek)
        FNaglowek->OdepnijWndProc();
    if (FOldGridCtrl)
        FOldGridCtrl->RemoveObserver(this);
    FNakladkaObiekt.reset();
}

// All three accepted IIDs get the same IJXDostep pointer, and any other clears the out pointer. No
// reference is counted because _AddRef does nothing.
int32_t TJXForm::QueryInterface(const TGUID& p_IID, void** p_Obj) {
    if (p_IID == IID_IJXDostep || p_IID == IID_IJXDostepBazowy || p_IID == IID_IInterface) {
        *p_Obj = static_cast<IJXDostep*>(this);
        return S_OK_;
    }
    *p_Obj = nullptr;
    return E_NOINTERFACE_;
}

void TJXForm::DajNazwyKlas(std::vector<String>& p_Nazwy) const {
    // The most derived name goes first, then the base appends its own, so the list runs toward the
    // ancestors.
    p_Nazwy.push_back(u"TJXForm");
    TJXFormBazowe::DajNazwyKlas(p_Nazwy);
}

// Access -------------------------------------------------------------------------------------

bool TJXForm::DajInterfejs(void*& p_Obj, const TGUID& p_IID, const String& p_Ident) {
    // Cleared first so that a failed chain leaves p_Obj null.
    p_Obj = nullptr;
    if (FUchwytDostep && FUchwytDostep->DajInterfejs(p_Obj, p_IID, p_Ident))
        return true;
    // A successful QueryInterface hands back a reference the caller must release, as JestInterfejs
    // and the clock methods do.
    auto* wlasciciel = dynamic_cast<IInterface*>(FOwner);
    if (wlasciciel && wlasciciel->QueryInterface(p_IID, &p_Obj) == S_OK_ && p_Obj)
        return true;
    // Next comes the owner's whole access chain, so a form owned by another form inherits that
    // form's lookup.
    if (IJXDostep* d = DostepObiektu(wlasciciel); d && d->DajInterfejs(p_Obj, p_IID, p_Ident))
        return true;
    if (IJXDostep* g = GlobalnyDostepJX(); g && g->DajInterfejs(p_Obj, p_IID, p_Ident))
        return true;
    return JadroKlas().DajInterfejs(p_IID, p_Obj);
}

bool TJXForm::DajInterfejsGdyBrak(void*& p_Obj, const TGUID& p_IID, const String& p_Ident) {
    // A non-null p_Obj counts as already resolved and is left untouched.
    return p_Obj || DajInterfejs(p_Obj, p_IID, p_Ident);
}

void TJXForm::DajInterfejsLubBlad(void*& p_Obj, const TGUID& p_IID, const String& p_MaskaBledu,
                                  const String& p_Ident) {
    if (DajInterfejs(p_Obj, p_IID, p_Ident))
        return;
    // An empty mask gets a default, and a mask without %s gets one appended so Format always has a
    // slot for the GUID. For example, "no clock" becomes "no clock %s".
    String maska = p_MaskaBledu.empty() ? String(u"brak interfejsu %s") : p_MaskaBledu;
    if (maska.find(u"%s") == String::npos)
        maska += u" %s";
    throw JXException(Format(maska, {GUIDNaTekst(p_IID)}));
}

bool TJXForm::JestInterfejs(const TGUID& p_IID, const String& p_Ident) {
    void* p = nullptr;
    if (!DajInterfejs(p, p_IID, p_Ident))
        return false;
    // Only presence is reported, so the reference obtained by the lookup is dropped.
    static_cast<IInterface*>(p)->_Release();
    return true;
}

TObiekt* TJXForm::DajKonfigProg() {
    // Unlike DajInterfejs, a given handle is final even when it returns nullptr; the owner and
    // global access are asked only when there is no handle.
    if (FUchwytDostep)
        return FUchwytDostep->DajKonfigProg();
    if (IJXDostep* d = DostepObiektu(dynamic_cast<IInterface*>(FOwner)))
        return d->DajKonfigProg();
    if (IJXDostep* g = GlobalnyDostepJX())
        return g->DajKonfigProg();
    return nullptr;
}

TObiekt* TJXForm::DajKonfigUzyt() {
    if (FUchwytDostep)
        return FUchwytDostep->DajKonfigUzyt();
    if (IJXDostep* d = DostepObiektu(dynamic_cast<IInterface*>(FOwner)))
        return d->DajKonfigUzyt();
    if (IJXDostep* g = GlobalnyDostepJX())
        return g->DajKonfigUzyt();
    return nullptr;
}

TDateTime TJXForm::DajBiezacyCzas(bool p_BladGdyBrakSerwera) {
    void* p = nullptr;
    // Server time wins, and the interface reference is released after a single read.
    if (DajInterfejs(p, IID_ICzasSerwera)) {
        auto* czas = static_cast<ICzasSerwera*>(p);
        const TDateTime t = czas->DajBiezacyCzas();
        czas->_Release();
        return t;
    }
    if (p_BladGdyBrakSerwera)
        DajInterfejsLubBlad(p, IID_ICzasSerwera);
    return TerazLokalnie();
}

TDateTime TJXForm::DajBiezacaDate(bool p_BladGdyBrakSerwera) {
    void* p = nullptr;
    if (DajInterfejs(p, IID_ICzasSerwera)) {
        auto* czas = static_cast<ICzasSerwera*>(p);
        const TDateTime t = czas->DajBiezacaDate();
        czas->_Release();
        return t;
    }
    if (p_BladGdyBrakSerwera)
        DajInterfejsLubBlad(p, IID_ICzasSerwera);
    // floor keeps only the whole-day part of the local time.
    return std::floor(TerazLokalnie());
}

TNakladkaObiekt* TJXForm::NakladkaObiekt() {
    // Created on first use and kept for the form's life. Its access points back here, so objects
    // created under it resolve interfaces through the form's chain.
    if (!FNakladkaObiekt) {
        FNakladkaObiekt = std::make_unique<TNakladkaObiekt>();
        FNakladkaObiekt->FJXDostep = static_cast<IJXDostep*>(this);
    }
    return FNakladkaObiekt.get();
}

TObiektBazowy* TJXForm::JXCreateObject(TKlasaObiektu p_KlasaObiektu) {
    TPole* p = p_KlasaObiektu->Utworz(NakladkaObiekt());
    return p->JakoObiekt();
}

// Hooks and the header -----------------------------------------------------------------------

void TJXForm::PodepnijObsluge() {
    // Looks for a header only while none is attached. The first one found takes over the hook, and
    // the base hook is then skipped.
    if (!FNaglowek)
        for (GraphicControl* g : Graphics())
            if (auto* n = dynamic_cast<TJXNaglowek*>(g)) {
                UstawNaglowek(n);
                return;
            }
    if (!FNaglowek)
        TJXFormBazowe::PodepnijObsluge();
}

void TJXForm::UstawNaglowek(TJXNaglowek* p_Naglowek) {
    // Setting the same header again would otherwise unhook and rehook it.
    if (FNaglowek == p_Naglowek)
        return;
    // The old header is unhooked while it is still reachable.
    if (FNaglowek)
        FNaglowek->OdepnijWndProc();
    FNaglowek = p_Naglowek;
    // Only one hook is attached at a time: the form's is removed before the header's is attached,
    // and clearing the header restores the form's.
    if (FNaglowek) {
        // The header's procedure answers what the form's own did.
        OdepnijObsluge();
        FNaglowek->PrzypnijWndProc();
    } else {
        TJXFormBazowe::PodepnijObsluge();
    }
}

// Showing and closing ------------------------------------------------------------------------

void TJXForm::Loaded() {
    // Runs once the designed controls exist, so the header search and the button lookups can find
    // them.
    PodepnijObsluge();
    PokazPodpowiedzi();
}

namespace {

// The hint of a button of either kind that has none yet.
void DajPodpowiedz(Control* p_Przycisk, const String& p_Podpowiedz) {
    // A hint is set only where none exists, so design-time hints win; a null or non-button control
    // is ignored.
    if (auto* b = dynamic_cast<TJXBitBtn*>(p_Przycisk); b && b->Hint().empty())
        b->SetHint(p_Podpowiedz);
    else if (auto* b = dynamic_cast<Button*>(p_Przycisk); b && b->Hint().empty())
        b->SetHint(p_Podpowiedz);
}

} // namespace

void TJXForm::PokazPodpowiedzi() {
    // butZamknij stands in for a missing butOk.
    Control* ok = ZnajdzKontrolke(u"butOk");
    if (!ok)
        ok = ZnajdzKontrolke(u"butZamknij");
    DajPodpowiedz(ok, u"Shift+Enter");
    DajPodpowiedz(ZnajdzKontrolke(u"butAnuluj"), u"Esc");
}

Control* TJXForm::ZnajdzKontrolke(const String& p_Nazwa) const {
    return ZnajdzWgNazwy(*this, p_Nazwa);
}

bool TJXForm::DoShow() {
    // A show request during closing is refused, so a form inside DoClose does not reappear.
    if (FTrwaZamykanie)
        return false;
    if (ShowOnTaskbar && FHandle)
        SetWindowLongPtrW(FHandle, GWL_EXSTYLE,
                          GetWindowLongPtrW(FHandle, GWL_EXSTYLE) | WS_EX_APPWINDOW);
    // Reset so that only OdtworzPolozenie can raise the flag during this show. When it is raised,
    // the form is shown maximised here, and false stops the base's normal show.
    FMaksPrzyPokazaniu = false;
    OdtworzPolozenie();
    if (FMaksPrzyPokazaniu) {
        ShowWindow(FHandle, SW_SHOWMAXIMIZED);
        return false;
    }
    return true;
}

bool TJXForm::CloseQuery() {
    return !FTrwaZamykanie && TJXFormBazowe::CloseQuery();
}

void TJXForm::DoClose() {
    if (FTrwaZamykanie)
        return;
    // Set before saving so a re-entrant close returns early. A WM_SHOWWINDOW that hides the window
    // clears it again.
    FTrwaZamykanie = true;
    // A modal form is hidden, any other freed: both keep their place.
    if ((JXFormOptions & jxfAutoConfig) && (FPozycjaProjektowa || CzySkalowalne()))
        ZapiszPolozenie();
}

// Keyboard -----------------------------------------------------------------------------------

bool TJXForm::PreviewKeyDown(WPARAM vk) {
    return KeyDown(vk);
}

bool TJXForm::KeyDown(WPARAM vk) {
    // A negative GetKeyState value means the high bit is set, so the key is down.
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    // Plain F1 is consumed only when a header exists and opens help; otherwise the key falls
    // through.
    if (vk == VK_F1 && !shift && !ctrl && !alt && FNaglowek && FNaglowek->OtworzPomoc())
        return true;
    // Only Shift+Enter without Ctrl or Alt goes on; for example, Ctrl+Shift+Enter returns false.
    if (vk != VK_RETURN || !shift || ctrl || alt)
        return false;
    // The target order is: butOk whenever it exists, even if disabled or not a button; else
    // butWybierz if it is an enabled button; else butZamknij.
    Control* cel = ZnajdzKontrolke(u"butOk");
    if (!cel) {
        cel = ZnajdzKontrolke(u"butWybierz");
        if (!cel || !CzyPrzycisk(cel) || !cel->Enabled())
            cel = ZnajdzKontrolke(u"butZamknij");
    }
    if (!cel)
        return false;
    // A non-button target just ends the modal loop with IDOK. A disabled button still consumes the
    // key without acting.
    if (!CzyPrzycisk(cel)) {
        SetModalResult(IDOK);
    } else if (cel->Enabled()) {
        try {
            // An Exception from moving to the button is swallowed so the click is still sent.
            PrzejdzDoSasiada(cel, ksSam);
        } catch (const Exception&) {
        }
        // The click is simulated as the BN_CLICKED notification a button sends its parent, with
        // its id and handle.
        SendMessageW(FHandle, WM_COMMAND, MAKEWPARAM(cel->Id(), BN_CLICKED),
                     reinterpret_cast<LPARAM>(cel->Handle()));
    }
    return true;
}

// Activation ---------------------------------------------------------------------------------

void TJXForm::ControlDestroyed(Control& control) {
    // Forgets the remembered control when it is destroyed, so activation never uses a dangling
    // pointer.
    if (FOldGridCtrl == &control)
        FOldGridCtrl = nullptr;
}

bool TJXForm::ObsluzAktywacje(WPARAM wp) {
    // On deactivation, the focused window is remembered only if it is a JX control inside this
    // form. It is observed so that its destruction clears the pointer.
    if (LOWORD(wp) == WA_INACTIVE) {
        HWND f = GetFocus();
        auto* c = dynamic_cast<Control*>(Window::FromHandle(f));
        if (c && IsChild(FHandle, f) && JakoJXKontrolka(c)) {
            // Only one control is observed at a time.
            if (FOldGridCtrl)
                FOldGridCtrl->RemoveObserver(this);
            FOldGridCtrl = c;
            c->AddObserver(this);
        }
        return false;
    }
    // A non-zero HIWORD means the form is minimised; then, or when nothing is remembered, the base
    // handles activation.
    if (HIWORD(wp) || !FOldGridCtrl)
        return false;
    // The pointer is cleared before the focus move. True means the control took the focus, and the
    // base handler is then skipped.
    Control* c = FOldGridCtrl;
    c->RemoveObserver(this);
    FOldGridCtrl = nullptr;
    try {
        return PrzejdzDoSasiada(c, ksSam);
    } catch (const Exception&) {
        return false;
    }
}

// Diagnostics --------------------------------------------------------------------------------

void TJXForm::UpdateActions() {
    // The switch is read once per process.
    static const bool diag = CzyDiagnostyka();
    if (!diag) {
        if (OnUpdateActions)
            OnUpdateActions();
        return;
    }
    // Lists are compared only by count. A change logs the forms present before but missing after:
    // for example, before {a:TA,b:TB} and after {a:TA} logs "b:TB". A newly opened form changes
    // the count but logs an empty list.
    const std::vector<String> przed = OtwarteFormy();
    if (OnUpdateActions)
        OnUpdateActions();
    const std::vector<String> po = OtwarteFormy();
    if (przed.size() == po.size())
        return;
    String brak;
    for (const String& f : przed)
        if (std::find(po.begin(), po.end(), f) == po.end())
            brak += (brak.empty() ? u"" : u",") + f;
    // The log goes beside the executable: the module path is cut after its last backslash, so
    // dir\prog.exe gives dir\.
    wchar_t program[MAX_PATH];
    const DWORD dl = GetModuleFileNameW(nullptr, program, MAX_PATH);
    String folder = ZW(program, dl);
    folder.resize(folder.find_last_of(u'\\') + 1);
    DopiszDoLogu(Name() + u":" + NazwaKlasy() + u" - brak " + brak, folder + u"UpdateActions.txt",
                 102400);
}

// The window procedure -----------------------------------------------------------------------

LRESULT TJXForm::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    // A JX message that fails CzyKomunikatJX returns 0 and reaches neither the handlers below nor
    // the base.
    if (msg == JXM_INHERITSFROM() || msg == JXM_STARTMAXMOVE() || msg == JXM_MAXMOVE() ||
        msg == JXM_ENDMAXMOVE()) {
        // The class test carries a pointer, the moves carry distances: only from this process.
        if (!CzyKomunikatJX(FHandle, msg, wp, lp))
            return 0;
    }
    if (msg == JXM_INHERITSFROM()) {
        // The reply goes to the window in lp: 2 when the form inherits from the named class, 1
        // otherwise, including a null name.
        const auto* nazwa = reinterpret_cast<const Char*>(wp);
        WyslijKomunikatJX(reinterpret_cast<HWND>(lp), JXM_INHERITSFROMRESPONSE(),
                          nazwa && DziedziczyPo(nazwa) ? 2 : 1, 0);
        return 0;
    }
    if (msg == JXM_STARTMAXMOVE()) {
        if (CzyOgraniczonyMaks())
            ZacznijPrzesuwanie();
        return 0;
    }
    if (msg == JXM_MAXMOVE()) {
        // The signed distance is recovered through INT_PTR, so a dx of -5 survives the unsigned
        // WPARAM.
        PrzesunMaks(static_cast<int>(static_cast<INT_PTR>(wp)), static_cast<int>(lp));
        return 0;
    }
    if (msg == JXM_ENDMAXMOVE()) {
        if (FMaxMove)
            ZakonczPrzesuwanie();
        return 0;
    }
    switch (msg) {
    case WM_ACTIVATE: {
        // When the remembered control took the focus, the base handler is skipped and 0 is
        // returned.
        const bool przywrocono = ObsluzAktywacje(wp);
        const LRESULT r = przywrocono ? 0 : TJXFormBazowe::WndProc(msg, wp, lp);
        // Only the remembered grid control gets the focus back.
        if (LOWORD(wp) == WA_INACTIVE)
            ClearActiveControl();
        if (LOWORD(wp) != WA_INACTIVE && OnEveryActivate)
            OnEveryActivate();
        return r;
    }
    case WM_SHOWWINDOW:
        // Hiding ends the closing state, so a form hidden by DoClose can be shown again.
        if (!wp)
            FTrwaZamykanie = false;
        break;
    case WM_GETMINMAXINFO: {
        // The base fills MINMAXINFO first. Its maximum is overridden only for a limited maximise
        // whose working window is at least as large as the form in both dimensions.
        TJXFormBazowe::WndProc(msg, wp, lp);
        auto* mmi = reinterpret_cast<MINMAXINFO*>(lp);
        RECT robocze, okno;
        if (FLimitedMax && FOknoRobocze && IsWindow(FOknoRobocze) &&
            GetWindowRect(FOknoRobocze, &robocze) && GetWindowRect(FHandle, &okno) &&
            robocze.right - robocze.left >= okno.right - okno.left &&
            robocze.bottom - robocze.top >= okno.bottom - okno.top) {
            MONITORINFO mi = {};
            mi.cbSize = sizeof(mi);
            GetMonitorInfoW(MonitorFromWindow(FHandle, MONITOR_DEFAULTTONEAREST), &mi);
            // The position is relative to the monitor: a working window at (1930,50) on a monitor
            // starting at (1920,0) gives (10,50).
            mmi->ptMaxPosition = {robocze.left - mi.rcMonitor.left, robocze.top - mi.rcMonitor.top};
            mmi->ptMaxSize = {robocze.right - robocze.left, robocze.bottom - robocze.top};
        }
        return 0;
    }
    case WM_SIZE:
        // Restoring arms the limited maximise when the system's major version is above 5.
        if (wp == SIZE_RESTORED && DajWersjeSystemu().major > 5)
            FLimitedMax = true;
        if (wp != SIZE_MINIMIZED)
            PoZmianieStanuOkna();
        break;
    case WM_SYSCOMMAND:
        // The low four bits of the command are masked off. A system maximise clears the limit so
        // the base's maximum applies.
        if ((wp & 0xFFF0) == SC_MAXIMIZE)
            FLimitedMax = false;
        break;
    case WM_NCLBUTTONDBLCLK:
        // A caption double-click on a limited maximise restores and then maximises again with the
        // limit cleared.
        if (wp == HTCAPTION && CzyOgraniczonyMaks()) {
            ShowWindow(FHandle, SW_RESTORE);
            FLimitedMax = false;
            ShowWindow(FHandle, SW_MAXIMIZE);
            return 0;
        }
        break;
    case WM_NCLBUTTONDOWN:
        // A caption press on a limited maximise captures the mouse, and returning 0 keeps the
        // system's own move from starting.
        if (wp == HTCAPTION && CzyOgraniczonyMaks()) {
            GetCursorPos(&FLastPosition);
            SetCapture(FHandle);
            FPrzechwycenie = true;
            return 0;
        }
        break;
    case WM_MOUSEMOVE:
        if (FPrzechwycenie) {
            POINT p;
            GetCursorPos(&p);
            // Only real movement counts; the first move also tells the working window to start
            // moving.
            if (p.x != FLastPosition.x || p.y != FLastPosition.y) {
                if (!FMaxMove) {
                    if (FOknoRobocze)
                        WyslijKomunikatJX(FOknoRobocze, JXM_STARTMAXMOVE(), 0, 0);
                    ZacznijPrzesuwanie();
                }
                // Deltas are taken from the last position, which is updated each time. The working
                // window gets the same dx and dy, so both move together.
                const int dx = p.x - FLastPosition.x, dy = p.y - FLastPosition.y;
                FLastPosition = p;
                if (FOknoRobocze)
                    WyslijKomunikatJX(FOknoRobocze, JXM_MAXMOVE(), static_cast<WPARAM>(dx), dy);
                PrzesunMaks(dx, dy);
            }
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        // A click without movement only releases the capture; after a drag, the drag ends in both
        // windows.
        if (FPrzechwycenie) {
            FPrzechwycenie = false;
            ReleaseCapture();
            if (FMaxMove) {
                if (FOknoRobocze)
                    WyslijKomunikatJX(FOknoRobocze, JXM_ENDMAXMOVE(), 0, 0);
                ZakonczPrzesuwanie();
            }
            return 0;
        }
        break;
    case WM_CAPTURECHANGED:
        // Lost capture stops tracking moves, but FMaxMove is left as it is.
        FPrzechwycenie = false;
        break;
    }
    return TJXFormBazowe::WndProc(msg, wp, lp);
}
