// The header bar: its painting on the pixels of a memory bitmap, the drag by the band, dropped
// files and the developer's switch of the look.
#include <gtest/gtest.h>

#include <windows.h>

#include <shlobj.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "JXKontrolki/EdycjaRozszerzona/TJXExtEdit_win.h"
#include "JXKontrolki/Formularze/LogoFirmy_win.h"
#include "JXKontrolki/Formularze/PomocProgramu_win.h"
#include "JXKontrolki/Formularze/TJXForm_win.h"
#include "JXKontrolki/Formularze/TJXNaglowek_win.h"
#include "JXKontrolki/Kontrolki/JXMessageDlg_win.h"
#include "JXKontrolki/Kontrolki/OdswiezPrzyciski_win.h"
#include "JXKontrolki/Kontrolki/TJXBitBtn_win.h"
#include "JXKontrolki/Kontrolki/TJXClipBoard_win.h"
#include "Okna/Edit_win.h"
#include "OknoTestowe_win.h"
#include "UruchomPomocnika_win.h"

namespace {

// A band painted into a memory bitmap of its own size.
class Obraz {
public:
    // The bitmap is made compatible with the screen DC so it has the display's colour format; one
    // made compatible with a fresh memory DC would be monochrome.
    Obraz(int szer, int wys) : FSzer(szer), FWys(wys) {
        WindowDC ekran(nullptr);
        FBitmapa.Reset(CreateCompatibleBitmap(ekran.Get(), szer, wys));
        FWybrana = SelectObject(FDC.Get(), FBitmapa.Get());
    }
    // Selecting the original object back here means the bitmap is no longer selected when the
    // members destroy it.
    ~Obraz() { SelectObject(FDC.Get(), FWybrana); }
    HDC DC() const { return FDC.Get(); }
    COLORREF At(int x, int y) const { return GetPixel(FDC.Get(), x, y); }
    // Every row is counted, from column odX to the right edge; odX = 300 - 47, for example, covers
    // the rightmost 47 columns.
    int Ile(COLORREF kolor, int odX = 0) const {
        int n = 0;
        for (int y = 0; y < FWys; ++y)
            for (int x = odX; x < FSzer; ++x)
                n += At(x, y) == kolor;
        return n;
    }

private:
    int FSzer, FWys;
    // Members are destroyed in reverse order, so the bitmap is deleted before the DC it was
    // selected into.
    MemoryDC FDC;
    OwnedBitmap FBitmapa;
    HGDIOBJ FWybrana;
};

class Naglowek : public ShownFormTest {
protected:
    // The header is created as a child of the shown test form before each test.
    void SetUp() override {
        ShownFormTest::SetUp();
        TJXGradientArgs a;
        a.Parent = &Okno;
        Pasek.Create(a);
    }
    TJXNaglowek Pasek;
};

} // namespace

// RysujGradient draws on the given DC at the given size; the third argument is active and the
// fourth glass.
TEST_F(Naglowek, TheGradientRunsFromColorAtTheLeftToEndColorAtTheRight) {
    Obraz o(300, 38);
    Pasek.SetCaption(u"");
    Pasek.RysujGradient(o.DC(), 300, 38, true, false, 10, String());
    EXPECT_EQ(o.At(0, 0), 0x800000u);
    EXPECT_EQ(o.At(0, 37), 0x800000u);
    EXPECT_EQ(o.At(299, 20), 0xD08410u);
    // Faded while inactive: each channel halfway to 0xEE.
    Pasek.RysujGradient(o.DC(), 300, 38, false, false, 10, String());
    // Worked numbers: red and green go (0 + 0xEE) / 2 = 0x77, and blue goes (0x80 + 0xEE) / 2 =
    // 0xB7.
    EXPECT_EQ(o.At(0, 0), static_cast<COLORREF>(RGB(0x77, 0x77, 0xB7)));
    // With SetNieWyszarzaj the inactive header keeps the active colours.
    Pasek.SetNieWyszarzaj(true);
    Pasek.RysujGradient(o.DC(), 300, 38, false, false, 10, String());
    EXPECT_EQ(o.At(0, 0), 0x800000u);
}

TEST_F(Naglowek, GlassHasALightUpperBandAGradientBelowAndADarkLastRow) {
    Obraz o(300, 38);
    Pasek.SetCaption(u"");
    Pasek.RysujGradient(o.DC(), 300, 38, true, true, 10, String());
    // The default colours become 0x601000 and 0xFF8000 under glass; the band ends at row 14.
    EXPECT_EQ(o.At(299, 0), static_cast<COLORREF>(RGB(77, 0x10 + 77, 0x60 + 77)));
    EXPECT_EQ(o.At(299, 13), static_cast<COLORREF>(RGB(42, 0x10 + 42, 0x60 + 42)));
    // At x 299, row 14 holds the start colour and row 36 the end colour, so below the band the
    // gradient runs from top to bottom.
    EXPECT_EQ(o.At(299, 14), 0x601000u);
    EXPECT_EQ(o.At(299, 36), 0xFF8000u);
    // The last row is the end colour at 60 percent: 0x80 * 60 / 100 = 76 and 0xFF * 60 / 100 =
    // 153.
    EXPECT_EQ(o.At(299, 37), static_cast<COLORREF>(RGB(0, 0x80 * 60 / 100, 0xFF * 60 / 100)));
}

TEST_F(Naglowek, ALongCaptionIsCutWithDotsAndEndsWithinTheWidth) {
    Obraz o(300, 38);
    Pasek.SetCaption(u"Bardzo długi tytuł okna, który się nie zmieści w nagłówku");
    // The value returned is the x where the caption ends plus 15.
    const int koniec = Pasek.RysujGradient(o.DC(), 300, 38, true, false, 10, String());
    EXPECT_LE(koniec - 15, 300);
    // A cut caption must end within 300 and past 260, so as much of it is kept as fits.
    EXPECT_GT(koniec - 15, 300 - 40) << "the longest prefix that fits";
    Pasek.SetCaption(u"Krótki");
    const int krotki = Pasek.RysujGradient(o.DC(), 300, 38, true, false, 10, String());
    // A caption that fits gives 10 + its width + 15.
    EXPECT_EQ(krotki, 10 + Pasek.SzerNapisu() + 15);
    // The caption is drawn in the font's colour.
    EXPECT_GT(o.Ile(RGB(255, 255, 255)), 20);
}

TEST_F(Naglowek, TheLogoAndTheContactBlockGiveWayToACaptionPastWidthLess235) {
    Pasek.SetTloNaglowka(ttGradient);
    Pasek.BialeLogo = false;
    Pasek.DaneColor = RGB(255, 255, 0);
    Obraz o(300, 38);
    Pasek.SetCaption(u"Ab");
    // The logo alone stands at the right edge.
    Pasek.SetOpcje(LogoFirmy);
    Pasek.RysujNaglowek(o.DC(), 300, 38);
    // The rightmost 47 columns hold more than 200 black pixels.
    EXPECT_GT(o.Ile(RGB(0, 0, 0), 300 - 47), 200) << "the black logo";
    EXPECT_EQ(o.At(300 - 47 + 20, 2), 0u) << "its frame";
    // With the contact block the logo would stand left of it: no room on 300 pixels.
    Pasek.SetOpcje(LogoFirmy | DaneFirmy);
    Pasek.RysujNaglowek(o.DC(), 300, 38);
    // The contact block is drawn in DaneColor within the rightmost 235 columns, and no black pixel
    // is left.
    EXPECT_GT(o.Ile(RGB(255, 255, 0), 300 - 235), 30) << "the contact block";
    EXPECT_EQ(o.Ile(RGB(0, 0, 0)), 0);
    Pasek.SetCaption(u"Nagłówek szeroki");
    // The caption's end now passes 300 - 235 = 65, so neither the contact block nor the logo may
    // be drawn.
    ASSERT_GT(10 + Pasek.SzerNapisu() + 15, 300 - 235);
    Pasek.RysujNaglowek(o.DC(), 300, 38);
    EXPECT_EQ(o.Ile(RGB(255, 255, 0)), 0);
    EXPECT_EQ(o.Ile(RGB(0, 0, 0)), 0);
}

TEST_F(Naglowek, SquaresFollowTheCaptionInTheirColours) {
    Pasek.SetOpcje(Prostokaty);
    Pasek.SetTloNaglowka(ttGradient);
    Pasek.SetCaption(u"Ab");
    Obraz o(300, 38);
    Pasek.RysujNaglowek(o.DC(), 300, 38);
    // The squares begin where the caption ends, at 10 + caption width + 15.
    const int x = 10 + Pasek.SzerNapisu() + 15;
    EXPECT_EQ(o.At(x, 7), Pasek.Color1);
    EXPECT_EQ(o.At(x + 18 + 14, 30), Pasek.Color2);
    EXPECT_EQ(o.At(x + 36, 19), Pasek.Color3);
    // The point x + 15 does not show Color1, so there is a gap after the first square.
    EXPECT_NE(o.At(x + 15, 19), Pasek.Color1);
}

namespace {

// A windowless control of the speed-button kind, lying on the header.
class TSpeedButton : public GraphicControl {
public:
    // It paints nothing. Its place, 300 to 325 across and 5 to 30 down, covers the point 310,20
    // hit-tested below.
    explicit TSpeedButton(Window& rodzic) {
        GraphicArgs a;
        a.Parent = &rodzic;
        a.Place = {300, 5, 25, 25};
        Place(a);
    }
    String ClassName() const override { return u"TSpeedButton"; }
    void Paint(HDC) const override {}
};

LRESULT Trafienie(HWND okno, int x, int y) {
    POINT p = {x, y};
    ClientToScreen(okno, &p);
    // WM_NCHITTEST takes screen coordinates, so the client point is converted first.
    return SendMessageW(okno, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
}

} // namespace

TEST(NaglowekFormy, APressOnTheBandDragsTheWindowButNotOnASpeedButton) {
    TJXForm forma;
    FormCreateArgs a;
    a.Title = u"frmPrzeciagany";
    a.Name = u"frmPrzeciagany";
    a.ClientWidth = 500;
    a.ClientHeight = 200;
    forma.Create(a);
    // The header and the buttons are created between BeginLoading and EndLoading, and afterwards
    // the form returns the header from Naglowek.
    forma.BeginLoading();
    TJXNaglowek pasek;
    TJXGradientArgs n;
    n.Parent = &forma;
    pasek.Create(n);
    TSpeedButton szybki(forma);
    TJXBitBtn przycisk;
    TJXBitBtnArgs b;
    b.Parent = &forma;
    b.Place = {400, 5, 60, 25};
    b.Caption = u"Ok";
    przycisk.Create(b);
    forma.EndLoading();
    ASSERT_EQ(forma.Naglowek(), &pasek);
    forma.Show();
    SetForegroundWindow(forma.Handle());
    HandlePendingMessages();

    // A point on the band answers HTCAPTION, so a press there drags the form. The point on the
    // speed button and a point below the band answer HTCLIENT.
    EXPECT_EQ(Trafienie(forma.Handle(), 100, 20), HTCAPTION);
    EXPECT_EQ(Trafienie(forma.Handle(), 310, 20), HTCLIENT);
    EXPECT_EQ(Trafienie(forma.Handle(), 100, 100), HTCLIENT);
    // Who decides may keep the point for the client.
    pasek.OnHitTest = [](POINT p, bool& pomin) { pomin = p.x < 50; };
    EXPECT_EQ(Trafienie(forma.Handle(), 20, 20), HTCLIENT);
    EXPECT_EQ(Trafienie(forma.Handle(), 60, 20), HTCAPTION);
    pasek.OnHitTest = nullptr;

    // The mouse pressed on the band, moved and released: the window follows it; pressed on the
    // button lying on the band, it stays.
    auto przeciagnij = [&](int x, int y) {
        POINT p = {x, y};
        ClientToScreen(forma.Handle(), &p);
        // Without MOUSEEVENTF_ABSOLUTE the moves are relative to this cursor position.
        SetCursorPos(p.x, p.y);
        INPUT we[4] = {};
        for (INPUT& i : we)
            i.type = INPUT_MOUSE;
        we[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        we[1].mi.dwFlags = MOUSEEVENTF_MOVE;
        we[1].mi.dx = 40;
        we[1].mi.dy = 30;
        we[2].mi.dwFlags = MOUSEEVENTF_MOVE;
        we[2].mi.dx = 10;
        we[2].mi.dy = 5;
        we[3].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        SendInput(4, we, sizeof(INPUT));
        // About 200 ms of message handling lets the system's moving of the window finish.
        for (int i = 0; i < 20; ++i) {
            HandlePendingMessages();
            Sleep(10);
        }
    };
    RECT przed;
    GetWindowRect(forma.Handle(), &przed);
    // 420,15 lies on the Ok button (400 to 460 across), so the form must not move.
    przeciagnij(420, 15);
    RECT r;
    GetWindowRect(forma.Handle(), &r);
    EXPECT_EQ(r.left, przed.left);
    EXPECT_EQ(r.top, przed.top);
    przeciagnij(100, 20);
    GetWindowRect(forma.Handle(), &r);
    EXPECT_NE(r.left, przed.left);
    EXPECT_NE(r.top, przed.top);
}

TEST(NaglowekFormy, DroppedFilesReachOnDropFilesWithTheirPoint) {
    TJXForm forma;
    FormCreateArgs a;
    a.Name = u"frmUpuszczanie";
    forma.Create(a);
    TJXNaglowek pasek;
    TJXGradientArgs n;
    n.Parent = &forma;
    pasek.Create(n);
    std::vector<String> pliki;
    pasek.SetOnDropFiles([&](const TStringList& l) {
        for (int i = 0; i < l.Count(); ++i)
            pliki.push_back(l[i]);
    });
    // Setting the drop handler lets the form accept dropped files.
    EXPECT_TRUE(GetWindowLongPtrW(forma.Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);

    // A drop as the shell hands it over: DROPFILES followed by the names, double-terminated.
    const std::wstring nazwy =
        std::wstring(L"C:\\a.txt") + L'\0' + L"D:\\Dane\\b c.pak" + L'\0' + L'\0';
    HGLOBAL g = GlobalAlloc(GHND, sizeof(DROPFILES) + nazwy.size() * sizeof(wchar_t));
    auto* d = static_cast<DROPFILES*>(GlobalLock(g));
    // pFiles is the offset of the names from the start of the block, fWide marks them as UTF-16,
    // and pt is the point reported back by MouseDropPos.
    d->pFiles = sizeof(DROPFILES);
    d->pt = {12, 34};
    d->fWide = TRUE;
    memcpy(reinterpret_cast<char*>(d) + sizeof(DROPFILES), nazwy.data(),
           nazwy.size() * sizeof(wchar_t));
    GlobalUnlock(g);
    SendMessageW(forma.Handle(), WM_DROPFILES, reinterpret_cast<WPARAM>(g), 0);
    ASSERT_EQ(pliki.size(), 2u);
    EXPECT_EQ(pliki[0], u"C:\\a.txt");
    EXPECT_EQ(pliki[1], u"D:\\Dane\\b c.pak");
    EXPECT_EQ(pasek.MouseDropPos().x, 12);
    EXPECT_EQ(pasek.MouseDropPos().y, 34);
}

TEST_F(Naglowek, CtrlShiftClickInTheTopLeftCornerSwitchesGlassAndGradient) {
    Pasek.SetTloNaglowka(ttDomyslne);
    Pasek.PrzypnijWndProc();
    BYTE stan[256];
    // Ctrl and Shift are set as held in this thread's keyboard state as well as in the message
    // flags. They are cleared at the end so later tests do not see them held.
    GetKeyboardState(stan);
    stan[VK_CONTROL] = stan[VK_SHIFT] = 0x80;
    SetKeyboardState(stan);
    // The corner answers HTCLIENT, so the click reaches the form as a client click.
    EXPECT_EQ(Trafienie(Okno.Handle(), 3, 3), HTCLIENT);
    SendMessageW(Okno.Handle(), WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL | MK_SHIFT,
                 MAKELPARAM(3, 3));
    SendMessageW(Okno.Handle(), WM_LBUTTONUP, MK_CONTROL | MK_SHIFT, MAKELPARAM(3, 3));
    // Each Ctrl+Shift click switches ttDomyslne to ttSzklo, then ttSzklo to ttGradient.
    EXPECT_EQ(Pasek.TloNaglowka(), ttSzklo);
    SendMessageW(Okno.Handle(), WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL | MK_SHIFT,
                 MAKELPARAM(3, 3));
    SendMessageW(Okno.Handle(), WM_LBUTTONUP, MK_CONTROL | MK_SHIFT, MAKELPARAM(3, 3));
    EXPECT_EQ(Pasek.TloNaglowka(), ttGradient);
    stan[VK_CONTROL] = stan[VK_SHIFT] = 0;
    SetKeyboardState(stan);
    Pasek.OdepnijWndProc();
}

namespace {

// The title searched for and the first visible window of the thread found with it.
struct OknoWatku {
    String Tytul;
    HWND Znalezione = nullptr;
};

// Read without a message: the window's thread may be waiting for the caller (a join), and a
// WM_GETTEXT sent to it would wait for ever.
BOOL CALLBACK SzukajOkna(HWND h, LPARAM lp) {
    auto* s = reinterpret_cast<OknoWatku*>(lp);
    wchar_t tytul[256] = {};
    InternalGetWindowText(h, tytul, 256);
    if (IsWindowVisible(h) && String(reinterpret_cast<const char16_t*>(tytul)) == s->Tytul) {
        s->Znalezione = h;
        // Returning FALSE stops the enumeration at the first match.
        return FALSE;
    }
    return TRUE;
}

// A visible top-level window of the thread with this title, waited for about ten seconds.
HWND CzekajNaOknoWatku(DWORD watek, const String& tytul) {
    OknoWatku s{tytul};
    // 500 rounds of 20 ms give the ten seconds; null comes back if no window appeared.
    for (int i = 0; i < 500 && !s.Znalezione; ++i) {
        EnumThreadWindows(watek, SzukajOkna, reinterpret_cast<LPARAM>(&s));
        if (!s.Znalezione)
            Sleep(20);
    }
    return s.Znalezione;
}

// A form named frmCel with a header and an edit edtCel at 20,80.
struct FormaZCelem {
    FormaZCelem() {
        FormCreateArgs a;
        a.Title = u"Tytuł formy";
        a.Name = u"frmCel";
        a.ClientWidth = 400;
        a.ClientHeight = 160;
        forma.Create(a);
        // The header and the edit are created while the form is loading, then the form is shown
        // and its messages handled.
        forma.BeginLoading();
        TJXGradientArgs n;
        n.Parent = &forma;
        pasek.Create(n);
        EditCreateArgs e;
        e.Parent = &forma;
        e.Place = {20, 80, 120, 21};
        e.Name = u"edtCel";
        pole.Create(e);
        forma.EndLoading();
        forma.Show();
        HandlePendingMessages();
    }
    TJXForm forma;
    TJXNaglowek pasek;
    Edit pole;
};

} // namespace

TEST(NaglowekFormy, TheCrosshairShowsThePathUnderItAndOffersItForTheClipboard) {
    FormaZCelem f;
    HWND h = f.forma.Handle();
    // A Ctrl+Shift press on the band starts the crosshair. While the button is held, the title
    // shows the path of the control under the mouse, or the form's name and state over bare form.
    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL | MK_SHIFT, MAKELPARAM(50, 10));
    SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, 90));
    EXPECT_EQ(TextOf(h), u"frmCel.edtCel");
    SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 130));
    EXPECT_EQ(TextOf(h), u"frmCel fsNormal");

    // Released over the edit: the caption comes back and the input box offers the path; the
    // edited text goes to the clipboard on OK.
    String tytulWPudelku, tekstWPudelku;
    // The release opens a modal input box on this thread, and SendMessageW does not return until
    // it closes. So a second thread, given this thread's id, finds the box, reads it, edits the
    // path and presses Enter.
    std::thread odpowiedz([&, watek = GetCurrentThreadId()] {
        if (HWND pudelko = CzekajNaOknoWatku(watek, u"Kod komponentu :")) {
            tytulWPudelku = TextOf(pudelko);
            HWND pole = FindWindowExW(pudelko, nullptr, L"Edit", nullptr);
            tekstWPudelku = TextOf(pole);
            SendMessageW(pole, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"frmCel.edtCel.Text"));
            PostMessageW(pole, WM_KEYDOWN, VK_RETURN, 0);
        }
    });
    SendMessageW(h, WM_LBUTTONUP, MK_CONTROL | MK_SHIFT, MAKELPARAM(30, 90));
    odpowiedz.join();
    // Once the box closes, the form's own title is back.
    EXPECT_EQ(TextOf(h), u"Tytuł formy");
    EXPECT_EQ(tytulWPudelku, u"Kod komponentu :");
    EXPECT_EQ(tekstWPudelku, u"frmCel.edtCel");
    EXPECT_EQ(Clipboard().AsText(), u"frmCel.edtCel.Text");

    // Cancelled, nothing is copied.
    Clipboard().SetAsText(u"bez zmian");
    // Escape closes the box, and the clipboard keeps the text set just before.
    std::thread anuluj([watek = GetCurrentThreadId()] {
        if (HWND pudelko = CzekajNaOknoWatku(watek, u"Kod komponentu :"))
            PostMessageW(FindWindowExW(pudelko, nullptr, L"Edit", nullptr), WM_KEYDOWN, VK_ESCAPE,
                         0);
    });
    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL | MK_SHIFT, MAKELPARAM(50, 10));
    SendMessageW(h, WM_LBUTTONUP, MK_CONTROL | MK_SHIFT, MAKELPARAM(30, 90));
    anuluj.join();
    EXPECT_EQ(Clipboard().AsText(), u"bez zmian");
}

TEST(NaglowekFormy, TheCrosshairEndsWhenTheMouseCaptureIsLost) {
    FormaZCelem f;
    HWND h = f.forma.Handle();
    Form inne;
    FormCreateArgs a;
    a.Title = u"Inne";
    inne.Create(a);
    // Alt+Tab or a popup cancels the mode; another window takes the capture.
    const std::function<void()> utraty[] = {
        [&] { SendMessageW(h, WM_CANCELMODE, 0, 0); },
        [&] { SetCapture(inne.Handle()); },
    };
    for (size_t i = 0; i < std::size(utraty); ++i) {
        SCOPED_TRACE(i);
        SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL | MK_SHIFT, MAKELPARAM(50, 10));
        SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(30, 90));
        ASSERT_EQ(TextOf(h), u"frmCel.edtCel");
        utraty[i]();
        EXPECT_EQ(TextOf(h), u"Tytuł formy");
        EXPECT_NE(GetCapture(), h);
        // The capture is released so the next round starts from no capture.
        ReleaseCapture();
        SendMessageW(h, WM_MOUSEMOVE, 0, MAKELPARAM(30, 90));
        EXPECT_EQ(TextOf(h), u"Tytuł formy");
        // A release afterwards opens no input box (one that opened is closed, and counted).
        std::atomic<bool> koniec{false}, pudelko{false};
        // For up to ten seconds, or until koniec, the guard looks for the input box. If it finds
        // one, it records it and closes it with Escape, so a failure cannot leave the test waiting
        // in a modal loop.
        std::thread straznik([&, watek = GetCurrentThreadId()] {
            for (int k = 0; k < 500 && !koniec; ++k) {
                OknoWatku o{u"Kod komponentu :"};
                EnumThreadWindows(watek, SzukajOkna, reinterpret_cast<LPARAM>(&o));
                if (o.Znalezione) {
                    pudelko = true;
                    PostMessageW(FindWindowExW(o.Znalezione, nullptr, L"Edit", nullptr),
                                 WM_KEYDOWN, VK_ESCAPE, 0);
                    return;
                }
                Sleep(20);
            }
        });
        SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(30, 90));
        HandlePendingMessages();
        // koniec is set only after the release has been handled, so a box opened by it would
        // already have been seen.
        koniec = true;
        straznik.join();
        EXPECT_FALSE(pudelko);
        EXPECT_EQ(TextOf(h), u"Tytuł formy");
    }
}

TEST(NaglowekFormy, F1AsksForHelpOnTheFocusedControlByItsPath) {
    FormaZCelem f;
    String temat;
    f.pasek.OnPomoc = [&](const String& t) { temat = t; };
    f.pole.Focus();
    // F1 pressed in the focused edit passes that edit's path to OnPomoc.
    PostMessageW(f.pole.Handle(), WM_KEYDOWN, VK_F1, 0);
    HandlePendingMessages();
    EXPECT_EQ(temat, u"frmCel.edtCel");
}

// Without a handler the program's help file is asked for; with none beside the program the
// user is told so, with the topic, and nothing else happens.
TEST(NaglowekFormy, F1WithoutAHandlerOpensTheProgramsHelpFileOrSaysThereIsNone) {
    FormaZCelem f;
    std::vector<String> komunikaty;
    // The replacement records each message text and answers IDOK in place of showing a dialog.
    UstawZastepstwoJXMessageDlg([&](const String& k, TMsgDlgType, TMsgDlgButtons, int) {
        komunikaty.push_back(k);
        return IDOK;
    });
    EXPECT_TRUE(PlikPomocy().ends_with(u"\\TestyJXKontrolki.chm")) << TekstNaUTF8(PlikPomocy());
    UstawPlikPomocy(FolderProgramowTestow() + u"BrakPomocy.chm");
    f.pole.Focus();
    PostMessageW(f.pole.Handle(), WM_KEYDOWN, VK_F1, 0);
    HandlePendingMessages();
    // Both replacements are undone before the ASSERT, so a failed check cannot leave them in place
    // for later tests.
    UstawZastepstwoJXMessageDlg(nullptr);
    UstawPlikPomocy(String());
    ASSERT_EQ(komunikaty.size(), 1u);
    // The message names the topic in parentheses and the missing file.
    EXPECT_NE(komunikaty[0].find(u"(frmCel.edtCel)"), String::npos) << TekstNaUTF8(komunikaty[0]);
    EXPECT_NE(komunikaty[0].find(u"BrakPomocy.chm"), String::npos) << TekstNaUTF8(komunikaty[0]);
}

TEST(NaglowekFormy, IdleTimeBringsTheFormsActionsUpToDate) {
    FormaZCelem f;
    int ile = 0;
    // Ends the modal showing from the idle work itself: it must have run for ShowModal to end.
    f.forma.OnUpdateActions = [&] {
        // ile counts the idle calls; only the first one sets the modal result.
        if (++ile == 1)
            f.forma.SetModalResult(IDOK);
    };
    EXPECT_EQ(f.forma.ShowModal(), IDOK);
    EXPECT_GE(ile, 1);
}

TEST_F(Naglowek, TheCuesRepaintEveryButtonButNoOtherControl) {
    TJXBitBtn przycisk;
    TJXBitBtnArgs b = ArgsOn<TJXBitBtnArgs>(Okno, {10, 60, 60, 25});
    przycisk.Create(b);
    Edit pole;
    pole.Create(ArgsOn<EditCreateArgs>(Okno, {100, 60, 60, 21}));
    UpdateWindow(Okno.Handle());
    // Every update region is validated first, so whatever is invalid afterwards was invalidated by
    // OdswiezPrzyciski.
    RedrawWindow(Okno.Handle(), nullptr, nullptr, RDW_VALIDATE | RDW_ALLCHILDREN);
    OdswiezPrzyciski(Okno.Handle());
    EXPECT_TRUE(GetUpdateRect(przycisk.Handle(), nullptr, FALSE));
    EXPECT_FALSE(GetUpdateRect(pole.Handle(), nullptr, FALSE));
    // The pending painting is handled before the controls are destroyed.
    HandlePendingMessages();
}

// The path of an extended edit's satellite names the edit that owns it, under the crosshair and
// for F1 alike.
TEST(NaglowekFormy, TheSatellitesOfAnEditAreFoundThroughItsPath) {
    FormaZCelem f;
    TJXExtEdit godzina;
    TJXMaskEditArgs a = ArgsOn<TJXMaskEditArgs>(f.forma, {200, 80, 70, 21});
    a.Name = u"edGodzina";
    godzina.Create(a);
    godzina.OpcjeWalidacji.SetTypDanych(tdGodzina);
    // These options give the edit its three satellites: a choice button, an action button and a
    // label, checked below with the edit itself.
    godzina.SetOpcje(Opcja(opPrzyciskWyboru) | Opcja(opPrzyciskAkcji) | Opcja(opOpis));
    godzina.SetOpisTekst(u"Godzina:");
    HandlePendingMessages();
    HWND h = f.forma.Handle();
    const struct {
        Control* satelita;
        const char16_t* sciezka;
    } przypadki[] = {{&godzina, u"frmCel.edGodzina"},
                     {godzina.PrzyciskWyboru(), u"frmCel.edGodzina.PrzyciskWyboru"},
                     {godzina.PrzyciskAkcji(), u"frmCel.edGodzina.PrzyciskAkcji"},
                     {godzina.Opis(), u"frmCel.edGodzina.Opis"}};
    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL | MK_SHIFT, MAKELPARAM(50, 10));
    for (const auto& p : przypadki) {
        const Bounds b = PlaceOf(p.satelita->Handle());
        // Each satellite is probed 3 pixels inside its top-left corner.
        SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(b.Left + 3, b.Top + 3));
        EXPECT_EQ(TextOf(h), p.sciezka);
    }
    // Released in the corner: only the header's background changes.
    SendMessageW(h, WM_LBUTTONUP, MK_CONTROL | MK_SHIFT, MAKELPARAM(2, 2));

    String temat;
    f.pasek.OnPomoc = [&](const String& t) { temat = t; };
    godzina.PrzyciskAkcji()->Focus();
    PostMessageW(godzina.PrzyciskAkcji()->Handle(), WM_KEYDOWN, VK_F1, 0);
    HandlePendingMessages();
    // F1 in the focused action button asks for help under the satellite's own path.
    EXPECT_EQ(temat, u"frmCel.edGodzina.PrzyciskAkcji");
}
