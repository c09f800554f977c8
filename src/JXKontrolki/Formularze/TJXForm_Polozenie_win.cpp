// The place of a TJXForm: remembered by name relative to its working window, fitted into the
// nearest monitor's work area, and the maximise limited to the working window with its drag.
#include <cmath>

#include "JXFunkcje/WersjaSystemu_win.h"
#include "JXKontrolki/Formularze/IZapisUstawien.h"
#include "JXKontrolki/Formularze/KomunikatyJX_win.h"
#include "JXKontrolki/Formularze/TJXForm_win.h"
#include "JXKontrolki/Formularze/UstawieniaOkien.h"

namespace {

// RECT holds edges; the result holds the top-left corner and the size.
TProstokatOkna ZRect(const RECT& r) {
    return TProstokatOkna{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The nearest monitor is taken, so a rectangle that is off every screen still gets a work area to
// be fitted into.
TProstokatOkna ObszarRoboczyMonitora(const TProstokatOkna& p) {
    const RECT r = {p.Left, p.Top, p.Right(), p.Bottom()};
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &mi);
    return ZRect(mi.rcWork);
}

bool NowszyNiz5() {
    return DajWersjeSystemu().major > 5;
}

// Each call may send up to two class tests, one per class name.
bool NieJestPodpowiedzia(HWND h) {
    return !InheritsFrom(h, u"TOknoPodglPodp") && !InheritsFrom(h, u"TOknoListyPodp");
}

struct TSzukanieOkna {
    HWND Forma;
    HWND Znalezione = nullptr;
};

// Returning FALSE stops the enumeration, so the first visible JX form other than the one being
// placed wins.
BOOL CALLBACK SprawdzOkno(HWND h, LPARAM lp) {
    auto* s = reinterpret_cast<TSzukanieOkna*>(lp);
    if (h != s->Forma && IsWindowVisible(h) && IsJXForm(h) && NieJestPodpowiedzia(h)) {
        s->Znalezione = h;
        return FALSE;
    }
    return TRUE;
}

// Depth-first through the windowed controls; a control that keeps settings is not searched
// further.
void PrzejdzKontrolki(const Window& rodzic,
                      const std::function<void(IZapisUstawien&, const String&)>& f) {
    // A control that implements IZapisUstawien gets its name plus "." as prefix, for example
    // "Lista.", and its children are left to it.
    for (Control* c : rodzic.Children()) {
        if (auto* z = dynamic_cast<IZapisUstawien*>(c))
            f(*z, c->Name() + u".");
        else
            PrzejdzKontrolki(*c, f);
    }
}

} // namespace

// The active window wins when it is another JX form and not one of the two hint classes. Otherwise
// the thread's top-level windows are searched, and null means there is no working window.
HWND ZnajdzOknoRobocze(const TJXForm& p_Form) {
    HWND aktywne = GetActiveWindow();
    if (aktywne && aktywne != p_Form.Handle()) {
        if (IsJXForm(aktywne) && NieJestPodpowiedzia(aktywne))
            return aktywne;
    }
    TSzukanieOkna s{p_Form.Handle()};
    EnumThreadWindows(GetCurrentThreadId(), SprawdzOkno, reinterpret_cast<LPARAM>(&s));
    return s.Znalezione;
}

bool TJXForm::CzySkalowalne() const {
    // Only a window with a sizing border takes a stored width and height.
    return FHandle && (GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_THICKFRAME) != 0;
}

// A working window that is gone falls back to the work area that SPI_GETWORKAREA reports, that of
// the primary monitor.
TProstokatOkna TJXForm::Referencja() const {
    RECT r;
    if (FOknoRobocze && IsWindow(FOknoRobocze) && GetWindowRect(FOknoRobocze, &r))
        return ZRect(r);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
    return ZRect(r);
}

TProstokatOkna TJXForm::DajNormalnePolozenie() {
    RECT r = {};
    // For a maximised or minimised window the current rectangle is not its normal one, so the
    // placement's normal rectangle is used.
    if (IsZoomed(FHandle) || IsIconic(FHandle)) {
        WINDOWPLACEMENT wp = {};
        wp.length = sizeof(wp);
        GetWindowPlacement(FHandle, &wp);
        r = wp.rcNormalPosition;
    } else {
        GetWindowRect(FHandle, &r);
    }
    return ZRect(r);
}

void TJXForm::WysrodkujWOknieRoboczym() {
    RECT r;
    GetWindowRect(FHandle, &r);
    // Keeps the window's present size; only its place changes.
    TProstokatOkna p = PolozenieWzgledem(Referencja(), r.right - r.left, r.bottom - r.top);
    p = DopasujDoObszaru(p, ObszarRoboczyMonitora(p));
    SetWindowPos(FHandle, nullptr, p.Left, p.Top, p.Width, p.Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TJXForm::OdtworzPolozenie() {
    if (!FHandle)
        return;
    // Found first, because Referencja and the centring below depend on it.
    FOknoRobocze = ZnajdzOknoRobocze(*this);
    // Without jxfAutoConfig nothing is read: the form is centred, and the limited maximise depends
    // on the system version alone.
    if (!(JXFormOptions & jxfAutoConfig)) {
        FLimitedMax = NowszyNiz5();
        FPozycjaProjektowa = true;
        WysrodkujWOknieRoboczym();
        return;
    }
    TParameters par;
    WczytajUstawieniaOkna(DajNazweKonfiguracji(), par);
    const int stan = par.GetInteger(u"State", DefWindowState);
    RECT teraz;
    GetWindowRect(FHandle, &teraz);
    int szer = teraz.right - teraz.left, wys = teraz.bottom - teraz.top;
    if (CzySkalowalne()) {
        szer = par.GetInteger(u"Width", szer);
        wys = par.GetInteger(u"Height", wys);
    }
    int dx = 0, dy = 0;
    // Stored offsets are used only when FPozycjaProjektowa is already set and both offsets were
    // read; otherwise the form is centred and the flag is set for later calls.
    const bool zPrzesunieciem =
        FPozycjaProjektowa && par.Odczytano(u"OffsetX", dx) && par.Odczytano(u"OffsetY", dy);
    if (!zPrzesunieciem) {
        dx = dy = 0;
        FPozycjaProjektowa = true;
    }
    TProstokatOkna p = PolozenieWzgledem(Referencja(), szer, wys, dx, dy);
    p = DopasujDoObszaru(p, ObszarRoboczyMonitora(p));
    // A maximised or minimised window gets the new rectangle as its normal one through the
    // placement; showCmd shows a visible window normally and keeps a hidden one hidden.
    if (IsZoomed(FHandle) || IsIconic(FHandle)) {
        WINDOWPLACEMENT wp = {};
        wp.length = sizeof(wp);
        GetWindowPlacement(FHandle, &wp);
        wp.rcNormalPosition = {p.Left, p.Top, p.Right(), p.Bottom()};
        wp.showCmd = IsWindowVisible(FHandle) ? SW_SHOWNORMAL : SW_HIDE;
        SetWindowPlacement(FHandle, &wp);
    } else {
        SetWindowPos(FHandle, nullptr, p.Left, p.Top, p.Width, p.Height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // A missing Limited entry counts as true, but the limit is off on system version 5 or lower.
    FLimitedMax = NowszyNiz5() && par.GetBoolean(u"Limited", true);
    OdczytajUstawieniaKontrolek(par);
    // A maximised state is kept only by a window with a maximise box, and then only as a flag for
    // when the form shows. A stored normal state restores a window that is zoomed now.
    if (stan == wsMaximized && (GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_MAXIMIZEBOX)) {
        // Maximised as it shows: its limit is the working window.
        FMaksPrzyPokazaniu = true;
    } else if (stan == wsNormal && IsZoomed(FHandle)) {
        ShowWindow(FHandle, SW_RESTORE);
    }
}

void TJXForm::ZapiszPolozenie() {
    if (!FHandle)
        return;
    // The same reference as at restore time is needed for the offsets to come back unchanged.
    const TProstokatOkna ref = Referencja();
    TParameters par;
    // Starts from the stored parameters, so names not set below keep their stored values when the
    // set is saved.
    WczytajUstawieniaOkna(DajNazweKonfiguracji(), par);
    const bool maks = IsZoomed(FHandle) != 0;
    const bool nienormalny = maks || IsIconic(FHandle);
    const TProstokatOkna b = DajNormalnePolozenie();
    // A normal window whose rectangle equals its reference exactly, such as one sized over its
    // whole working window, is saved only as maximised, with no offsets or size.
    if (nienormalny || !(b == ref)) {
        int dx = 0, dy = 0;
        PrzesuniecieWzgledem(ref, b, dx, dy);
        par.SetInteger(u"State", maks ? wsMaximized : wsNormal);
        par.SetInteger(u"OffsetX", dx);
        par.SetInteger(u"OffsetY", dy);
        par.SetInteger(u"Width", b.Width);
        par.SetInteger(u"Height", b.Height);
        // Fit records whether the normal rectangle lies wholly inside its monitor's work area.
        par.SetBoolean(u"Fit", LezyWObszarze(b, ObszarRoboczyMonitora(b)));
        par.SetBoolean(u"Limited", FLimitedMax);
    } else {
        par.SetInteger(u"State", wsMaximized);
    }
    ZapiszUstawieniaKontrolek(par);
    ZapiszUstawieniaOkna(DajNazweKonfiguracji(), par);
}

void TJXForm::OdczytajUstawieniaKontrolek(const TParameters& p_Parametry) {
    PrzejdzKontrolki(*this, [&](IZapisUstawien& z, const String& prefiks) {
        z.OdczytajUstawienia(p_Parametry, prefiks);
    });
}

void TJXForm::ZapiszUstawieniaKontrolek(TParameters& p_Parametry) {
    PrzejdzKontrolki(*this, [&](IZapisUstawien& z, const String& prefiks) {
        z.ZapiszUstawienia(p_Parametry, prefiks);
    });
}

// Limited maximise ---------------------------------------------------------------------------

bool TJXForm::CzyOgraniczonyMaks() const {
    // True only for a maximised form that has a working window and the limit on, and whose
    // rectangle does not cover its monitor's work area, as when it is maximised to a working
    // window smaller than the screen.
    if (!FHandle || !FOknoRobocze || !IsZoomed(FHandle) || !FLimitedMax)
        return false;
    RECT r;
    GetWindowRect(FHandle, &r);
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    GetMonitorInfoW(MonitorFromWindow(FHandle, MONITOR_DEFAULTTONEAREST), &mi);
    const RECT& w = mi.rcWork;
    const bool wypelnia =
        r.left <= w.left && r.top <= w.top && r.right >= w.right && r.bottom >= w.bottom;
    return !wypelnia;
}

// Keeps the true normal rectangle in FNormalPosition, then makes the current rectangle the normal
// one and restores. The window stays where it is and as large as it is, but can now be moved.
void TJXForm::ZacznijPrzesuwanie() {
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    GetWindowPlacement(FHandle, &wp);
    FNormalPosition = wp.rcNormalPosition;
    GetWindowRect(FHandle, &wp.rcNormalPosition);
    wp.showCmd = SW_SHOWNORMAL;
    // Restored where it stands: the placement's normal place is its present one.
    SetWindowPlacement(FHandle, &wp);
    FMaxMove = true;
}

void TJXForm::PrzesunMaks(int dx, int dy) {
    RECT r;
    GetWindowRect(FHandle, &r);
    // During the drag the saved normal rectangle shifts by the same amount, so dx 20 moves both
    // the window and its later restored place by 20.
    if (FMaxMove)
        OffsetRect(&FNormalPosition, dx, dy);
    SetWindowPos(FHandle, nullptr, r.left + dx, r.top + dy, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TJXForm::ZakonczPrzesuwanie() {
    // Maximises again first, then sets the placement's normal rectangle back to the shifted one
    // saved at the start, keeping showCmd maximised so the window does not restore.
    FMaxMove = false;
    ShowWindow(FHandle, SW_MAXIMIZE);
    WINDOWPLACEMENT wp = {};
    wp.length = sizeof(wp);
    GetWindowPlacement(FHandle, &wp);
    wp.rcNormalPosition = FNormalPosition;
    wp.showCmd = SW_SHOWMAXIMIZED;
    SetWindowPlacement(FHandle, &wp);
}
