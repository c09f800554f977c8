/*
 * Checks the top-level form: client size, title and frame style, centring, minimum track size,
 * fonts, background painting, modal showing, closing, the message loop, and the loading state that
 * controls share with their form. The helpers read back the font a window actually draws with, so
 * expectations compare rendered metrics rather than only the requested description.
 */
#include <gtest/gtest.h>

#include "Okna/Button_win.h"
#include "Okna/Label_win.h"
#include "OknoTestowe_win.h"

namespace {

// The character height, bold and italic of the font a window draws with.
struct FontSeen {
    // tmHeight minus the internal leading, the height of the characters themselves; the tests
    // compare it with FontDesc::SizePx.
    int CharHeight;
    bool Bold;
    bool Italic;
};

// Selects the font into a DC from WindowDC(nullptr) and reads TEXTMETRICW. A weight counts as bold
// only from FW_BOLD (700) up.
FontSeen SeenFont(HFONT font) {
    WindowDC dc(nullptr);
    SelectedObject sel(dc.Get(), font);
    TEXTMETRICW tm = {};
    GetTextMetricsW(dc.Get(), &tm);
    return FontSeen{tm.tmHeight - tm.tmInternalLeading, tm.tmWeight >= FW_BOLD, tm.tmItalic != 0};
}

// WM_GETFONT returns the handle last set with WM_SETFONT, so tests can compare handles as well as
// metrics.
HFONT FontOf(HWND hwnd) {
    return reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0));
}

// A label that counts how often it is told that its form has built its controls.
class CountingLabel : public Label {
public:
    // Counts calls to Loaded; the form's EndLoading is expected to make exactly one per control.
    void Loaded() override { ++LoadedCalls; }
    int LoadedCalls = 0;
};

} // namespace

TEST_F(FormTest, HasTheClientSizeTitleAndFrameAsked) {
    EXPECT_EQ(Okno.ClientSize().cx, 854);
    EXPECT_EQ(Okno.ClientSize().cy, 624);
    EXPECT_EQ(Okno.Text(), u"Jaxtel-Software");
    // The style bits show a resizable frame with a maximise box and a system menu but no minimise
    // box.
    const LONG_PTR style = GetWindowLongPtrW(Okno.Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_FALSE(Okno.Visible()); // shown only when asked
}

TEST_F(FormTest, OpensCentredOnTheScreen) {
    RECT r;
    GetWindowRect(Okno.Handle(), &r);
    // The one-pixel tolerance allows for integer halving of odd sizes.
    EXPECT_NEAR((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

TEST_F(FormTest, CannotBeMadeSmallerThanItsMinimumWindowSize) {
    MINMAXINFO mmi = {};
    SendMessageW(Okno.Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&mmi));
    // Asking for the minimum track size directly reports the form's minimum outer size, 755 x 480.
    EXPECT_EQ(mmi.ptMinTrackSize.x, 755);
    EXPECT_EQ(mmi.ptMinTrackSize.y, 480);

    // The minimum is the outer size: the client area is smaller by the frame and title bar.
    SetWindowPos(Okno.Handle(), nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    RECT w;
    GetWindowRect(Okno.Handle(), &w);
    EXPECT_EQ(w.right - w.left, 755);
    EXPECT_EQ(w.bottom - w.top, 480);
    EXPECT_LT(Okno.ClientSize().cx, 755);
    EXPECT_LT(Okno.ClientSize().cy, 480);

    SetWindowPos(Okno.Handle(), nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER);
    GetWindowRect(Okno.Handle(), &w);
    EXPECT_EQ(w.right - w.left, 900); // larger sizes are free
}

// Each font gets a fresh form. The rendered character height, not the cell height, must equal
// SizePx, and the description must come back unchanged from Font().
TEST(Form_, FontSizeIsTheCharacterHeightInPixels) {
    const FontDesc cases[] = {
        {u"Tahoma", 11, false, false},
        {u"Tahoma", 14, true, false},
        {u"Tahoma", 27, false, true},
        {u"Tahoma", 18, true, true},
    };
    for (const FontDesc& f : cases) {
        FormCreateArgs a = MainWindowArgs();
        a.Font = f;
        Form okno;
        okno.Create(a);
        const FontSeen seen = SeenFont(okno.FontHandle());
        EXPECT_EQ(seen.CharHeight, f.SizePx) << f.SizePx;
        EXPECT_EQ(seen.Bold, f.Bold) << f.SizePx;
        EXPECT_EQ(seen.Italic, f.Italic) << f.SizePx;
        EXPECT_EQ(okno.Font(), f);
    }
}

TEST_F(FormTest, ControlsTakeTheFormsFontUnlessGivenTheirOwn) {
    Label zFormy, wlasna;
    auto a = ArgsOn<LabelCreateArgs>(Okno, {16, 77, 160, 14});
    a.Caption = u"Użytkownicy Windows:";
    zFormy.Create(a);
    a.Place = {16, 244, 300, 16};
    a.Font = FontDesc{u"Tahoma", 13, true, false};
    wlasna.Create(a);

    // A control without a font of its own holds the form's very HFONT, not a copy with the same
    // metrics.
    EXPECT_EQ(FontOf(zFormy.Handle()), Okno.FontHandle());
    EXPECT_EQ(SeenFont(FontOf(wlasna.Handle())).CharHeight, 13);
    EXPECT_TRUE(SeenFont(FontOf(wlasna.Handle())).Bold);

    // A new font of the form reaches the controls that follow it, and only them.
    Okno.SetFont(FontDesc{u"Tahoma", 16, false, false});
    // After SetFont, zFormy carries the form's new handle and height 16, while wlasna keeps its
    // own 13.
    EXPECT_EQ(FontOf(zFormy.Handle()), Okno.FontHandle());
    EXPECT_EQ(SeenFont(FontOf(zFormy.Handle())).CharHeight, 16);
    EXPECT_EQ(SeenFont(FontOf(wlasna.Handle())).CharHeight, 13);
}

TEST_F(ShownFormTest, PaintsItsBackgroundColour) {
    EXPECT_EQ(Okno.BackgroundColor(), GetSysColor(COLOR_BTNFACE));
    const COLORREF colours[] = {RGB(255, 255, 255), 0x00C0FFEE, 0x00400080};
    for (COLORREF c : colours) {
        Okno.SetColor(c);
        ClientPixels px(Okno.Handle());
        // Every pixel of the 854 x 624 client, 532896 in all, must be the new colour; the message
        // prints the colour in hex.
        EXPECT_EQ(px.Count({0, 0, 854, 624}, c), 854 * 624) << std::hex << c;
    }
}

// A dialog shown modally over the main window, ended in several ways, shown again each time.
TEST_F(ShownFormTest, ShowModalAnswersTheResultAndHidesTheForm) {
    FormCreateArgs a = MainWindowArgs();
    a.Title = u"Zmiana folderów";
    a.ClientWidth = 400;
    a.ClientHeight = 200;
    a.Owner = &Okno;
    Form dialog;
    dialog.Create(a);
    int closes = 0;
    bool ownerEnabledMeanwhile = true;
    // OnClose records whether the owner was enabled at that moment; while the dialog is modal it
    // must be disabled.
    dialog.OnClose = [&] {
        ++closes;
        ownerEnabledMeanwhile = Okno.Enabled();
    };
    Button ok, anuluj;
    auto b = ArgsOn<ButtonCreateArgs>(dialog, {220, 160, 80, 25});
    b.Caption = u"OK";
    ok.Create(b);
    ok.OnClick = [&] { dialog.SetModalResult(IDOK); };
    b.Place = {310, 160, 80, 25};
    b.Caption = u"Anukuj";
    anuluj.Create(b);
    // The Cancel button calls Close instead of setting a result, and that must answer IDCANCEL, as
    // the close box does.
    anuluj.OnClick = [&] { dialog.Close(); };

    struct Case {
        const char* How;
        HWND Target;
        UINT Msg;
        WPARAM Wp;
        int Expected;
    };
    const Case cases[] = {
        {"OK button", ok.Handle(), BM_CLICK, 0, IDOK},
        {"button calling Close", anuluj.Handle(), BM_CLICK, 0, IDCANCEL},
        {"close box", dialog.Handle(), WM_SYSCOMMAND, SC_CLOSE, IDCANCEL},
    };
    for (const Case& c : cases) {
        closes = 0;
        ownerEnabledMeanwhile = true;
        // The trigger is posted before ShowModal, which blocks in its own loop and takes it from
        // the queue. Each case must close once, re-enable the owner, and hide the dialog without
        // destroying it, so the next case can show it again.
        PostMessageW(c.Target, c.Msg, c.Wp, 0);
        EXPECT_EQ(dialog.ShowModal(), c.Expected) << c.How;
        EXPECT_EQ(dialog.ModalResult(), c.Expected) << c.How;
        EXPECT_EQ(closes, 1) << c.How;
        EXPECT_FALSE(ownerEnabledMeanwhile) << c.How;
        EXPECT_TRUE(Okno.Enabled()) << c.How;
        EXPECT_FALSE(dialog.Visible()) << c.How;
        EXPECT_FALSE(dialog.IsModal()) << c.How;
        EXPECT_NE(dialog.Handle(), nullptr) << c.How; // hidden, not destroyed
    }
}

TEST_F(FormTest, MessageLoopRunsUntilTheMainFormCloses) {
    int closes = 0;
    Okno.OnClose = [&] { ++closes; };
    // As the update button does when the run is over: closes the window from its own click.
    Button koniec;
    auto b = ArgsOn<ButtonCreateArgs>(Okno, {679, 244, 160, 49});
    b.Caption = u"Koniec pracy";
    koniec.Create(b);
    koniec.OnClick = [&] { Okno.Close(); };
    PostMessageW(koniec.Handle(), BM_CLICK, 0, 0);

    // RunMessageLoop returns 0 once the main form closes from its own button's click; by then the
    // form and its child button are destroyed.
    EXPECT_EQ(RunMessageLoop(Okno), 0);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Okno.Handle(), nullptr);
    EXPECT_EQ(koniec.Handle(), nullptr); // went with its form
    // Remaining queued messages are handled so none reach the next test.
    HandlePendingMessages();
}

TEST_F(FormTest, ACloseRefusedByTheQueryLeavesTheFormAsItIs) {
    int closes = 0;
    bool wolno = false;
    Okno.OnClose = [&] { ++closes; };
    // A false answer from OnCloseQuery must stop both Close() and the system-menu close before
    // OnClose runs. Once it answers true, Close destroys the form and OnClose runs once.
    Okno.OnCloseQuery = [&] { return wolno; };
    Okno.Close();
    SendMessageW(Okno.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_NE(Okno.Handle(), nullptr);
    EXPECT_EQ(closes, 0);
    wolno = true;
    Okno.Close();
    EXPECT_EQ(Okno.Handle(), nullptr);
    EXPECT_EQ(closes, 1);
}

TEST_F(FormTest, MessageLoopEndsOnQuitWithItsCode) {
    PostQuitMessage(3);
    // A quit posted from outside ends the loop with its exit code, 3, and the form stays alive
    // because it was never closed.
    EXPECT_EQ(RunMessageLoop(Okno), 3);
    EXPECT_NE(Okno.Handle(), nullptr);
}

TEST_F(FormTest, ControlsKnowWhileTheFormBuildsThemAndAreToldOnceAtTheEnd) {
    CountingLabel before;
    before.Create(ArgsOn<LabelCreateArgs>(Okno, {8, 8, 100, 16}));
    EXPECT_FALSE(before.Loading());
    // Loading is a state of the form that each control reads, so a label made before BeginLoading
    // also reports it. EndLoading clears it and calls Loaded once on each control, including the
    // one created earlier.
    Okno.BeginLoading();
    CountingLabel during;
    during.Create(ArgsOn<LabelCreateArgs>(Okno, {8, 32, 100, 16}));
    EXPECT_TRUE(Okno.Loading());
    EXPECT_TRUE(during.Loading());
    EXPECT_TRUE(before.Loading());
    EXPECT_EQ(during.LoadedCalls, 0);
    Okno.EndLoading();
    EXPECT_FALSE(during.Loading());
    EXPECT_EQ(during.LoadedCalls, 1);
    EXPECT_EQ(before.LoadedCalls, 1);
}
