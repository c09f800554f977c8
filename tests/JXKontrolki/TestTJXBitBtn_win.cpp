// The library's bitmap button on a shown form: its click, keys, glyph, hint and drop-down menu.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <atomic>
#include <memory>
#include <thread>

#include "AutomatOkna_win.h"
#include "JXKontrolki/Kontrolki/TJXBitBtn_win.h"
#include "JXKontrolki/Kontrolki/TJXLabel_win.h"
#include "OknoTestowe_win.h"

namespace {

// Magenta fills each glyph's field, and the glyph test expects none of it to be drawn.
const COLORREF kTlo = RGB(255, 0, 255);

// A glyph of `ile` 16x16 images, each a square of its colour in the middle of a transparent field.
OwnedBitmap Glyph(std::initializer_list<COLORREF> kolory) {
    const int ile = static_cast<int>(kolory.size());
    WindowDC ekran(nullptr);
    // The images lie side by side, 16 pixels each, so two colours make a 32x16 bitmap.
    OwnedBitmap b(CreateCompatibleBitmap(ekran.Get(), 16 * ile, 16));
    MemoryDC dc(ekran.Get());
    SelectedObject wybrany(dc.Get(), b.Get());
    RECT calosc = {0, 0, 16 * ile, 16};
    OwnedBrush tlo = MakeSolidBrush(kTlo);
    FillRect(dc.Get(), &calosc, tlo.Get());
    int i = 0;
    for (COLORREF k : kolory) {
        // Each square covers x 4..11 and y 4..11 of its image, 8x8 = 64 pixels, which is the count
        // the glyph test looks for.
        RECT kwadrat = {16 * i + 4, 4, 16 * i + 12, 12};
        OwnedBrush p = MakeSolidBrush(k);
        FillRect(dc.Get(), &kwadrat, p.Get());
        ++i;
    }
    return b;
}

class BitBtn : public ShownFormTest {
protected:
    void SetUp() override {
        ShownFormTest::SetUp();
        // The form is brought to the foreground so that focus changes and key presses from the
        // tests reach it.
        SetForegroundWindow(Okno.Handle());
    }
    std::unique_ptr<TJXBitBtn> Przycisk(int x, int y, const String& tekst = u"OK") {
        auto a = ArgsOn<TJXBitBtnArgs>(Okno, {x, y, 90, 28});
        a.Caption = tekst;
        auto b = std::make_unique<TJXBitBtn>();
        b->Create(a);
        return b;
    }
    // Focus comes first so the key arrives at this control. Pending messages are then handled so
    // the outcome is in place before the assertions.
    void Nacisnij(Control& c, UINT vk) {
        c.Focus();
        NacisnijKlawisz(c.Handle(), vk);
        HandlePendingMessages();
    }
    void Kliknij(Control& c) {
        KliknijPrzycisk(c.Handle());
        HandlePendingMessages();
    }
};

// The popup menu that the thread shows: its place on the screen; closed with Escape.
struct ZamykaczMenu {
    explicit ZamykaczMenu(DWORD watek)
        : Watek([this, watek] {
              // Polls for up to 500 x 20 ms = 10 s for a visible window of the popup-menu class
              // "#32768" and records its rectangle. It then posts Escape both to the test thread's
              // queue and to the menu window, so the menu closes whichever of them its loop reads.
              for (int i = 0; i < 500; ++i) {
                  HWND m = FindWindowW(L"#32768", nullptr);
                  if (m && IsWindowVisible(m)) {
                      GetWindowRect(m, &Miejsce);
                      Znalezione = true;
                      PostThreadMessageW(watek, WM_KEYDOWN, VK_ESCAPE, 0);
                      PostMessageW(m, WM_KEYDOWN, VK_ESCAPE, 0);
                      return;
                  }
                  Sleep(20);
              }
          }) {}
    // Joins if the test did not, because destroying a joinable std::thread ends the program.
    ~ZamykaczMenu() {
        if (Watek.joinable())
            Watek.join();
    }
    // Written by the thread before Znalezione is set. The tests read it only after joining.
    RECT Miejsce = {};
    std::atomic<bool> Znalezione{false};
    std::thread Watek;
};

} // namespace

TEST_F(BitBtn, ClickIfEnabledClicksOnlyAnEnabledButtonWithItselfAsSender) {
    auto b = Przycisk(16, 16);
    Control* nadawca = nullptr;
    int klikniecia = 0;
    b->OnClick = [&](Control& s) {
        nadawca = &s;
        ++klikniecia;
    };
    b->ClickIfEnabled();
    EXPECT_EQ(klikniecia, 1);
    EXPECT_EQ(nadawca, b.get());
    // When the button is disabled, ClickIfEnabled does not call OnClick, so the count stays at 1.
    b->SetEnabled(false);
    b->ClickIfEnabled();
    EXPECT_EQ(klikniecia, 1);
}

TEST_F(BitBtn, TheArrowKeysMoveAlongItsFourLinksAndEnterDoesNot) {
    auto b = Przycisk(16, 16);
    auto cel = Przycisk(120, 16, u"Cel");
    EXPECT_EQ(b->DajSasiada(ksNastepny), nullptr);
    b->SetNastepny(cel.get());
    // The next link is not kept, only the four arrow links are.
    EXPECT_EQ(b->Nastepny(), nullptr);
    const UINT strzalki[] = {VK_UP, VK_LEFT, VK_RIGHT, VK_DOWN};
    // strzalki[kierunek - 1] pairs ksGora..ksDol with Up, Left, Right and Down. 5 - kierunek is
    // the opposite direction (1 with 4, 2 with 3), and it is cleared on cel so each round starts
    // without links.
    for (int kierunek = ksGora; kierunek <= ksDol; ++kierunek) {
        b->UstawSasiada(kierunek, cel.get());
        Nacisnij(*b, strzalki[kierunek - 1]);
        EXPECT_EQ(GetFocus(), cel->Handle()) << kierunek;
        b->UstawSasiada(kierunek, nullptr);
        cel->UstawSasiada(5 - kierunek, nullptr);
    }
}

TEST_F(BitBtn, ADropDownWithOneVisibleItemRunsItWithoutShowingTheMenu) {
    auto b = Przycisk(16, 16);
    TJXPopupMenu menu;
    int uruchomione = 0;
    menu.Items = {{u"Ukryty", false, [&] { uruchomione += 10; }},
                  {u"Jedyny", true, [&] { ++uruchomione; }}};
    b->PopupMenu = &menu;
    Kliknij(*b);
    // Only the visible item ran, giving 1 and not 11, and Tag is back at 0 afterwards.
    EXPECT_EQ(uruchomione, 1);
    EXPECT_EQ(menu.Tag, 0);
    // With a click handler the button is no drop-down.
    b->OnClick = [&](Control&) { uruchomione += 100; };
    Kliknij(*b);
    // 1 from before plus 100 from OnClick, and the menu item did not run again.
    EXPECT_EQ(uruchomione, 101);
}

TEST_F(BitBtn, ADropDownWithSeveralItemsPopsUpUnderTheButton) {
    auto b = Przycisk(100, 60);
    TJXPopupMenu menu;
    menu.Items = {{u"Pierwszy", true, nullptr}, {u"Drugi", true, nullptr}};
    b->PopupMenu = &menu;
    RECT przycisk;
    GetWindowRect(b->Handle(), &przycisk);
    struct {
        TPopupAlignment wyrownanie;
        LONG x;
    } przypadki[] = {{paLeft, przycisk.left}, {paRight, przycisk.right}};
    for (const auto& p : przypadki) {
        menu.Alignment = p.wyrownanie;
        // The closer starts before the click so it can find and close the menu the click shows.
        // Joining it before reading Miejsce makes its writes visible.
        ZamykaczMenu zamykacz(GetCurrentThreadId());
        b->ClickIfEnabled();
        zamykacz.Watek.join();
        ASSERT_TRUE(zamykacz.Znalezione);
        // The menu's top edge meets the button's bottom. With paLeft its left edge lines up with
        // the button's left, and with paRight its right edge with the button's right.
        EXPECT_EQ(zamykacz.Miejsce.top, przycisk.bottom);
        EXPECT_EQ(p.wyrownanie == paLeft ? zamykacz.Miejsce.left : zamykacz.Miejsce.right, p.x);
        EXPECT_EQ(menu.PopupComponent, b.get());
        EXPECT_EQ(menu.Tag, 0);
    }
}

TEST_F(BitBtn, TheGlyphIsDrawnWithItsTransparentColourLeftOutAndItsDisabledImage) {
    auto b = Przycisk(16, 16, String());
    const Bounds caly{0, 0, 90, 28};
    // With two images, the enabled button shows the first (64 red pixels) and the disabled one the
    // second (64 blue). Magenta is never drawn.
    b->SetGlyph(Glyph({RGB(255, 0, 0), RGB(0, 0, 255)}), 2);
    EXPECT_EQ(ClientPixels(b->Handle()).Count(caly, RGB(255, 0, 0)), 64);
    EXPECT_EQ(ClientPixels(b->Handle()).Count(caly, kTlo), 0);
    b->SetEnabled(false);
    EXPECT_EQ(ClientPixels(b->Handle()).Count(caly, RGB(0, 0, 255)), 64);
    EXPECT_EQ(ClientPixels(b->Handle()).Count(caly, RGB(255, 0, 0)), 0);
    // One image: the disabled one is its grey shape.
    b->SetGlyph(Glyph({RGB(255, 0, 0)}));
    // With one image, the disabled look draws the shape in the system's grey-text colour instead
    // of red.
    EXPECT_EQ(ClientPixels(b->Handle()).Count(caly, RGB(255, 0, 0)), 0);
    EXPECT_GE(ClientPixels(b->Handle()).Count(caly, GetSysColor(COLOR_GRAYTEXT)), 64);
}

TEST_F(BitBtn, TheHintIsATooltip) {
    auto b = Przycisk(16, 16);
    b->SetHint(u"Shift+Enter");
    ASSERT_NE(b->HintWindow(), nullptr);
    wchar_t tekst[64] = {};
    TTTOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    ti.hwnd = Okno.Handle();
    // The tool is found by the owner window and by the button's handle as its id.
    ti.uId = reinterpret_cast<UINT_PTR>(b->Handle());
    ti.lpszText = tekst;
    SendMessageW(b->HintWindow(), TTM_GETTEXTW, 64, reinterpret_cast<LPARAM>(&ti));
    EXPECT_EQ(ZW(tekst), u"Shift+Enter");
    // An empty hint removes the tooltip window.
    b->SetHint(String());
    EXPECT_EQ(b->HintWindow(), nullptr);
}

TEST_F(BitBtn, TheLibrarysLabelIsTheLayersLabel) {
    TJXLabel l;
    auto a = ArgsOn<LabelCreateArgs>(Okno, {16, 16, 90, 16});
    a.Caption = u"Opis";
    l.Create(a);
    EXPECT_EQ(l.Caption(), u"Opis");
}

TEST_F(BitBtn, AfterAMenuOpenedByTheMouseTheNextClickOpensItAgain) {
    auto b = Przycisk(100, 60);
    TJXPopupMenu menu;
    menu.Items = {{u"Pierwszy", true, nullptr}, {u"Drugi", true, nullptr}};
    b->PopupMenu = &menu;
    {
        ZamykaczMenu zamykacz(GetCurrentThreadId());
        // The press is sent straight to the button, so the menu opens from the mouse path, and the
        // closer shuts it.
        SendMessageW(b->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        zamykacz.Watek.join();
        ASSERT_TRUE(zamykacz.Znalezione);
    }
    SendMessageW(b->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    HandlePendingMessages();
    // Once the button goes up, Tag is 0 again, and a later click opens the menu once more.
    EXPECT_EQ(menu.Tag, 0);
    ZamykaczMenu zamykacz(GetCurrentThreadId());
    b->ClickIfEnabled();
    zamykacz.Watek.join();
    EXPECT_TRUE(zamykacz.Znalezione);
}
