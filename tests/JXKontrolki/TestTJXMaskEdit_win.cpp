// The library's masked edit on a shown form: typing over the mask, the navigation keys, the
// required-ness colours, the action button on Insert and the length guard.
#include <gtest/gtest.h>

#include <memory>

#include "AutomatOkna_win.h"
#include "JXKontrolki/Kontrolki/TJXBitBtn_win.h"
#include "JXKontrolki/Kontrolki/TJXMaskEdit_win.h"
#include "OknoTestowe_win.h"

namespace {

// An hour mask of eight places with two literal colons; the tests below expect it empty as
// __:__:__ in EditText and as spaces with the colons in Text.
const String kMaskaGodziny = u"!90:00:00;1;";

// Each test runs on a shown form provided by ShownFormTest, and every edit it makes is created on
// that form.
class MaskEdit : public ShownFormTest {
protected:
    void SetUp() override {
        ShownFormTest::SetUp();
        // The form comes to the front before each test, since the tests type into focused controls
        // and read GetFocus.
        SetForegroundWindow(Okno.Handle());
    }
    // Each call places a new edit at x 16 and the given y, 120 by 21 pixels. An empty mask, the
    // default, gives an edit without a mask. The caller owns the control.
    std::unique_ptr<TJXMaskEdit> Pole(int y, const String& maska = String()) {
        auto a = ArgsOn<TJXMaskEditArgs>(Okno, {16, y, 120, 21});
        a.EditMask = maska;
        auto p = std::make_unique<TJXMaskEdit>();
        p->Create(a);
        return p;
    }
    // The control is focused first so the typed text goes into it. Pending messages are handled
    // afterwards so the edit has processed every character before the test reads its state.
    void Pisz(Control& c, const String& tekst) {
        c.Focus();
        Wpisz(c.Handle(), tekst);
        HandlePendingMessages();
    }
    // Unlike Pisz, this does not focus the control, so a test can press a key wherever the focus
    // has been left.
    void Nacisnij(Control& c, UINT vk) {
        NacisnijKlawisz(c.Handle(), vk);
        HandlePendingMessages();
    }
    static void DoSchowka(const String& tekst) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        // (size + 1) * 2 bytes covers the UTF-16 units and the terminating zero. After
        // SetClipboardData the clipboard owns the memory, so it is not freed here.
        HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (tekst.size() + 1) * 2);
        memcpy(GlobalLock(h), tekst.c_str(), (tekst.size() + 1) * 2);
        GlobalUnlock(h);
        SetClipboardData(CF_UNICODETEXT, h);
        CloseClipboard();
    }
};

} // namespace

// Starting at place 0, "1234" fills places 0 and 1, skips the colon at 2, and fills 3 and 4. The
// caret ends at 6, past the next colon. The x of "x5" is refused, so the 5 lands in place 6.
TEST_F(MaskEdit, TypingIntoTheHourMaskFillsItsPlacesAndSkipsTheLiterals) {
    auto p = Pole(16, kMaskaGodziny);
    EXPECT_EQ(p->EditText(), u"__:__:__");
    EXPECT_EQ(p->Text(), u"  :  :  ");
    p->SetSelStart(0);
    Pisz(*p, u"1234");
    EXPECT_EQ(p->EditText(), u"12:34:__");
    EXPECT_EQ(p->Text(), u"12:34:  ");
    EXPECT_EQ(p->SelStart(), 6);
    // A letter does not fit a digit's place.
    Pisz(*p, u"x5");
    EXPECT_EQ(p->EditText(), u"12:34:5_");
}

// With the caret at 3, just after the first colon, Backspace clears the digit at 1 and leaves the
// caret there. The next two Backspaces clear place 0 and then find nothing before it.
TEST_F(MaskEdit, BackspaceSkipsBackOverALiteral) {
    auto p = Pole(16, kMaskaGodziny);
    p->SetText(u"12:34:56");
    p->SetSelStart(3);
    Pisz(*p, u"\b");
    EXPECT_EQ(p->EditText(), u"1_:34:56");
    EXPECT_EQ(p->SelStart(), 1);
    Pisz(*p, u"\b\b");
    EXPECT_EQ(p->EditText(), u"__:34:56");
    EXPECT_EQ(p->SelStart(), 0);
}

// "1a:00" has a letter in a digit's place, and "12:34:56:78" is longer than the mask. Both are
// refused, so the caret stays at 0. "12:345" fits: its last digit carries past the second colon
// into place 6.
TEST_F(MaskEdit, APastedTextThatDoesNotFitChangesNothing) {
    auto p = Pole(16, kMaskaGodziny);
    p->SetSelStart(0);
    DoSchowka(u"1a:00");
    // Character 22 is typed while the clipboard holds the text, and the expected results follow
    // the clipboard, so this is how the test pastes.
    Pisz(*p, String(1, Char(22)));
    EXPECT_EQ(p->EditText(), u"__:__:__");
    DoSchowka(u"12:34:56:78");
    Pisz(*p, String(1, Char(22)));
    EXPECT_EQ(p->EditText(), u"__:__:__");
    DoSchowka(u"12:345");
    Pisz(*p, String(1, Char(22)));
    EXPECT_EQ(p->EditText(), u"12:34:5_");
}

// Characters set by the program that do not fit their place become blanks. Once the mask is
// removed, those blanks remain as spaces.
TEST_F(MaskEdit, ATextSetByTheProgramIsCheckedAgainstTheMask) {
    auto p = Pole(16, kMaskaGodziny);
    p->SetText(u"1a:34:5x");
    EXPECT_EQ(p->EditText(), u"1_:34:5_");
    p->SetEditMask(String());
    EXPECT_EQ(p->EditText(), u"1 :34:5 ");
}

// While the caret is inside the text, Left moves it (3 to 2), keeps the focus and records the key
// in OstKlawisz. At caret 0, Left gives the focus to the edit set by SetLewo.
TEST_F(MaskEdit, LeftMovesTheCaretInsideTheTextAndTheFocusFromItsStart) {
    auto lewe = Pole(16);
    auto p = Pole(46);
    p->SetLewo(lewe.get());
    p->SetText(u"abcdef");
    p->Focus();
    p->SetSelStart(3);
    Nacisnij(*p, VK_LEFT);
    EXPECT_EQ(GetFocus(), p->Handle());
    EXPECT_EQ(p->SelStart(), 2);
    EXPECT_EQ(p->OstKlawisz, VK_LEFT);
    p->SetSelStart(0);
    Nacisnij(*p, VK_LEFT);
    EXPECT_EQ(GetFocus(), lewe->Handle());
}

// With "abc", Right keeps the focus at caret 1 and passes it to Prawo only at caret 3, the end.
// Up, Down and Enter move the focus whatever the caret is.
TEST_F(MaskEdit, RightMovesTheFocusOnlyFromTheEndAndUpDownEnterAlways) {
    auto p = Pole(16);
    auto prawe = Pole(46), gorne = Pole(76), dolne = Pole(106), nastepne = Pole(136);
    p->SetPrawo(prawe.get());
    p->SetGora(gorne.get());
    p->SetDol(dolne.get());
    p->SetNastepny(nastepne.get());
    p->SetText(u"abc");
    struct {
        UINT klawisz;
        int kursor;
        HWND fokus;
    } przypadki[] = {{VK_RIGHT, 1, p->Handle()},
                     {VK_RIGHT, 3, prawe->Handle()},
                     {VK_UP, 1, gorne->Handle()},
                     {VK_DOWN, 1, dolne->Handle()},
                     {VK_RETURN, 1, nastepne->Handle()}};
    for (const auto& c : przypadki) {
        // Each case focuses the edit again, because the previous case may have moved the focus
        // away.
        p->Focus();
        p->SetSelStart(c.kursor);
        Nacisnij(*p, c.klawisz);
        EXPECT_EQ(GetFocus(), c.fokus) << c.klawisz;
    }
    EXPECT_EQ(p->Text(), u"abc"); // Enter typed nothing
}

// A raw SetWindowTextW is cut to five characters just as SetText is. OnChange counts two, one per
// setting, so the cutting adds no change of its own.
TEST_F(MaskEdit, AProgramTextLongerThanMaxLengthIsCut) {
    auto p = Pole(16);
    p->SetMaxLength(5);
    int zmiany = 0;
    p->OnChange = [&] { ++zmiany; };
    p->SetText(u"abcdefgh");
    EXPECT_EQ(p->Text(), u"abcde");
    SetWindowTextW(p->Handle(), L"123456789");
    EXPECT_EQ(p->Text(), u"12345");
    EXPECT_EQ(zmiany, 2);
}

TEST_F(MaskEdit, ARequiredEmptyEditIsLightRedUntilSomethingIsTyped) {
    auto p = Pole(16);
    p->SetWymagalnosc(wWymagane);
    EXPECT_EQ(p->Color(), COLORREF(0x8080FF));
    // The painted pixel is read as well as the property, so the colour is checked on the screen
    // too.
    EXPECT_EQ(ClientPixels(p->Handle()).At(60, 3), COLORREF(0x8080FF));
    Pisz(*p, u"x");
    EXPECT_EQ(p->Color(), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(ClientPixels(p->Handle()).At(60, 3), GetSysColor(COLOR_WINDOW));
    // Clearing the only character makes the edit empty again, and the required colour comes back.
    Pisz(*p, u"\b");
    EXPECT_EQ(p->Color(), COLORREF(0x8080FF));

    p->SetWymagalnosc(wZabronione);
    EXPECT_EQ(p->Color(), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(p->FontColor(), COLORREF(0x808080));
    p->SetWymagalnosc(wBrak);
    EXPECT_EQ(p->Color(), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(p->FontColor(), GetSysColor(COLOR_WINDOWTEXT));
}

// During loading the required-ness colour is not applied. EndLoading applies it, and once text is
// typed the colour returns to the one given by SetColor rather than the system window colour.
TEST_F(MaskEdit, WhileTheFormIsLoadingTheColourWaitsForItsEnd) {
    Okno.BeginLoading();
    auto p = Pole(16);
    p->SetColor(RGB(200, 255, 200));
    p->SetWymagalnosc(wWymagane);
    EXPECT_EQ(p->Color(), RGB(200, 255, 200));
    Okno.EndLoading();
    EXPECT_EQ(p->Color(), COLORREF(0x8080FF));
    Pisz(*p, u"x");
    EXPECT_EQ(p->Color(), RGB(200, 255, 200));
}

TEST_F(MaskEdit, InsertClicksTheActionButtonWithTheEditAsSender) {
    auto p = Pole(16);
    auto b = std::make_unique<TJXBitBtn>();
    b->Create(ArgsOn<TJXBitBtnArgs>(Okno, {140, 16, 24, 21}));
    Control* nadawca = nullptr;
    b->OnClick = [&](Control& s) { nadawca = &s; };
    // Setting the button also makes it the control to the right, as Prawo shows.
    p->SetPrzycisk(b.get());
    EXPECT_EQ(p->Prawo(), b.get());
    p->Focus();
    Nacisnij(*p, VK_INSERT);
    EXPECT_EQ(nadawca, p.get());
    nadawca = nullptr;
    // A disabled button is not clicked by Insert.
    b->SetEnabled(false);
    Nacisnij(*p, VK_INSERT);
    EXPECT_EQ(nadawca, nullptr);
    // Destroying the button clears both Przycisk and Prawo. The last Insert then runs with no
    // button, and the test passes if it completes.
    b.reset();
    EXPECT_EQ(p->Przycisk(), nullptr);
    EXPECT_EQ(p->Prawo(), nullptr);
    Nacisnij(*p, VK_INSERT);
}

TEST_F(MaskEdit, AlignmentAndEmptiness) {
    auto p = Pole(16);
    EXPECT_TRUE(p->CzyPusto());
    p->SetText(u"7");
    EXPECT_FALSE(p->CzyPusto());
    p->SetAlignment(taRightJustify);
    EXPECT_TRUE(GetWindowLongPtrW(p->Handle(), GWL_STYLE) & ES_RIGHT);
    // The text now ends at the right edge: its left half is blank (the caret elsewhere).
    auto inne = Pole(46);
    // The focus goes to another edit so no caret is drawn into the pixels counted below.
    inne->Focus();
    ClientPixels piksele(p->Handle());
    const SIZE r = p->ClientSize();
    // The left half holds (cx / 2) * cy pixels; for example, cx 116 and cy 17 give 58 * 17 = 986.
    const int polowa = r.cx / 2 * r.cy;
    // Count takes x, y, width and height. The left half is all window colour, while the right
    // half, where the digit now lies, has fewer window-coloured pixels.
    EXPECT_EQ(piksele.Count({0, 0, r.cx / 2, r.cy}, GetSysColor(COLOR_WINDOW)), polowa);
    EXPECT_LT(piksele.Count({r.cx / 2, 0, r.cx / 2, r.cy}, GetSysColor(COLOR_WINDOW)), polowa);
    // A control that was never created also reports itself empty, and ValidateEdit runs on an edit
    // without a mask.
    EXPECT_TRUE(TJXMaskEdit().CzyPusto());
    p->ValidateEdit();
}

// Whoever sets the text, the shown text lies over the mask afterwards and typing goes on in it.
TEST_F(MaskEdit, TextsSetFromOutsideAreLaidOverTheMaskAndTypingGoesOn) {
    // For each row: the text set from outside, what the edit shows, where the caret goes, what is
    // typed, and the result. For example, "abc" fits no digit place and leaves blanks, and "7"
    // typed at caret 3 fills the place after the first colon.
    auto p = Pole(16, kMaskaGodziny);
    struct {
        const wchar_t* zZewnatrz;
        const char16_t* pokazany;
        int kursor;
        const char16_t* wpisane;
        const char16_t* potem;
    } tabela[] = {
        {L"", u"__:__:__", 0, u"12", u"12:__:__"},
        {L"1", u"1_:__:__", 7, u"5", u"1_:__:_5"},
        {L"12:34:56:78:90", u"12:34:56", 0, u"9", u"92:34:56"},
        {L"abc", u"__:__:__", 3, u"7", u"__:7_:__"},
        {L"12:34:56", u"12:34:56", 8, u"1", u"12:34:56"},
    };
    for (const auto& t : tabela) {
        // SCOPED_TRACE names each row by its outside text, converted to UTF-8 for the failure
        // message.
        SCOPED_TRACE(TekstNaUTF8(ZW(t.zZewnatrz)));
        // WM_SETTEXT goes straight to the window, without the control's SetText.
        SendMessageW(p->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.zZewnatrz));
        HandlePendingMessages();
        EXPECT_EQ(p->EditText(), t.pokazany);
        p->SetSelStart(t.kursor);
        Pisz(*p, t.wpisane);
        EXPECT_EQ(p->EditText(), t.potem);
        // After Delete and Backspace the shown text must still have the mask's eight places.
        Nacisnij(*p, VK_DELETE);
        Pisz(*p, u"\b");
        EXPECT_EQ(p->EditText().size(), 8u);
    }
    // A replacement of the selection is a paste; an undo of the edit window is laid over too.
    SendMessageW(p->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"12"));
    p->SetSelStart(3);
    // The replacement at caret 3 behaves like a paste: "45:6" fills the second pair, then the
    // colon, then place 6.
    SendMessageW(p->Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"45:6"));
    EXPECT_EQ(p->EditText(), u"12:45:6_");
    // Whatever the undo restores is shaped by the mask again, so the length stays 8, before and
    // after typing.
    SendMessageW(p->Handle(), EM_UNDO, 0, 0);
    HandlePendingMessages();
    EXPECT_EQ(p->EditText().size(), 8u);
    Pisz(*p, u"1");
    EXPECT_EQ(p->EditText().size(), 8u);
}
