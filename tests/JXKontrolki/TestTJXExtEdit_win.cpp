// The extended edit: its satellites and their places, stepping numbers and times, the change
// handling, the neighbour chain through the action button, the font table, the suggestion's
// painting and the password kept from other threads.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "JXKontrolki/EdycjaRozszerzona/TJXExtEdit_win.h"
#include "OknoTestowe_win.h"

namespace {

class ExtEdit : public ShownFormTest {
protected:
    void Utworz(TJXExtEdit& e, const Bounds& b, const String& maska = String()) {
        TJXMaskEditArgs a = ArgsOn<TJXMaskEditArgs>(Okno, b);
        a.EditMask = maska;
        e.Create(a);
    }
};

} // namespace

TEST_F(ExtEdit, AFolderFieldHasItsButtonRightAndItsDescriptionLeftAtTheirGaps) {
    TJXExtEdit e;
    Utworz(e, {160, 100, 593, 21});
    e.OpcjeWalidacji.SetTypDanych(tdKatalog);
    e.SetOpcje(Opcja(opPrzyciskAkcji) | Opcja(opOpis));
    e.SetOpisTekst(u"Folder danych");
    ASSERT_TRUE(e.PrzyciskAkcji() && e.Opis());
    const Bounds pole = PlaceOf(e.Handle());
    const Bounds przycisk = PlaceOf(e.PrzyciskAkcji()->Handle());
    Bounds opis = PlaceOf(e.Opis()->Handle());
    EXPECT_EQ(pole.Left, 160);
    EXPECT_EQ(pole.Width, 593);
    EXPECT_EQ(przycisk.Left, pole.Right() + 4);
    EXPECT_EQ(przycisk.Top, pole.Top + (pole.Height - przycisk.Height) / 2);
    EXPECT_EQ(opis.Right(), pole.Left - 4);
    EXPECT_EQ(e.PrzyciskAkcji()->Ikonka(), ikKatalog);
    EXPECT_EQ(e.ExtLeft(), opis.Left);
    EXPECT_EQ(e.ExtSzerokosc(), opis.Width + 4 + 593 + 4 + przycisk.Width);

    // A longer caption moves the label, not the field.
    e.SetOpisTekst(u"Folder danych programu");
    const Bounds dluzszy = PlaceOf(e.Opis()->Handle());
    EXPECT_LT(dluzszy.Left, opis.Left);
    EXPECT_EQ(dluzszy.Right(), pole.Left - 4);
    EXPECT_EQ(PlaceOf(e.Handle()), pole);

    // Moved, the satellites follow; removed, they are gone.
    e.SetExtLeft(200);
    EXPECT_EQ(PlaceOf(e.Opis()->Handle()).Left, 200);
    EXPECT_EQ(PlaceOf(e.PrzyciskAkcji()->Handle()).Left, PlaceOf(e.Handle()).Right() + 4);
    e.SetOpcje(0);
    EXPECT_EQ(e.PrzyciskAkcji(), nullptr);
    EXPECT_EQ(e.Opis(), nullptr);
}

TEST_F(ExtEdit, AnEmptyDescriptionTextCreatesNoLabel) {
    TJXExtEdit e;
    Utworz(e, {10, 10, 100, 21});
    e.SetOpisTekst(String());
    e.SetKomentarzTekst(String());
    EXPECT_EQ(e.Opis(), nullptr);
    EXPECT_EQ(e.Komentarz(), nullptr);
    EXPECT_EQ(e.Opcje(), 0u);
    e.SetKomentarzTekst(u"szt.");
    ASSERT_NE(e.Komentarz(), nullptr);
    EXPECT_EQ(PlaceOf(e.Komentarz()->Handle()).Left, 10 + 100 + 4);
}

TEST_F(ExtEdit, IntUpAndIntDownKeepToTheLimits) {
    struct {
        String tekst;
        int32_t min, max;
        bool wGore;
        String wynik;
    } przypadki[] = {
        {u"", 5, 0, true, u"5"},   {u"9", 0, 10, true, u"10"}, {u"10", 0, 10, true, u"10"},
        {u"", 0, 0, false, u"0"},  {u"", 0, 7, false, u"7"},   {u"6", 5, 0, false, u"5"},
        {u"5", 5, 0, false, u"5"}, {u"x1", 0, 0, true, u"x1"}, {u"-3", 0, 0, true, u"0"},
    };
    TJXExtEdit e;
    Utworz(e, {10, 10, 100, 21});
    e.OpcjeWalidacji.SetTypDanych(tdInt);
    for (const auto& p : przypadki) {
        e.OpcjeWalidacji.MinWartosc = p.min;
        e.OpcjeWalidacji.MaxWartosc = p.max;
        e.SetText(p.tekst);
        p.wGore ? e.IntUp(1) : e.IntDown(1);
        EXPECT_EQ(e.Text(), p.wynik) << TekstNaUTF8(p.tekst);
    }
}

TEST_F(ExtEdit, Int64StepsPastTheIntegerRangeAndStopsAtZeroWithoutNegatives) {
    TJXExtEdit e;
    Utworz(e, {10, 10, 200, 21});
    e.SetText(u"2147483647");
    e.Int64Up(1);
    EXPECT_EQ(e.Text(), u"2147483648");
    e.SetText(u"0");
    e.Int64Down(1);
    EXPECT_EQ(e.Text(), u"0");
    e.OpcjeWalidacji.UjemneTez = true;
    e.Int64Down(1);
    EXPECT_EQ(e.Text(), u"-1");
}

TEST_F(ExtEdit, TheSpinStepsThePartOfTheTimeUnderTheCaretWithoutWrapping) {
    TJXExtEdit e;
    Utworz(e, {10, 10, 100, 21});
    // The type restores a plain look, the mask among it: the mask comes after the type.
    e.OpcjeWalidacji.SetTypDanych(tdGodzina);
    e.SetEditMask(u"!90:00:00;1;");
    e.SetOpcje(Opcja(opPrzyciskWyboru));
    ASSERT_NE(e.PrzyciskWyboru(), nullptr);
    struct {
        int kursor;
        bool wGore;
        String wynik;
    } przypadki[] = {{0, true, u"23:59:00"},
                     {4, true, u"23:59:00"},
                     {7, true, u"23:59:01"},
                     {1, false, u"22:59:00"},
                     {6, false, u"23:59:00"}};
    for (const auto& p : przypadki) {
        e.SetText(u"23:59:00");
        e.SetSelStart(p.kursor);
        p.wGore ? e.PrzyciskWyboruUpClick(*e.PrzyciskWyboru())
                : e.PrzyciskWyboruDownClick(*e.PrzyciskWyboru());
        EXPECT_EQ(e.Text(), p.wynik) << p.kursor;
        EXPECT_EQ(e.SelStart(), p.kursor);
    }
    // Alt+Down steps too, as the spin's click from the control itself does.
    e.SetText(u"10:00:00");
    e.SetSelStart(0);
    SendMessageW(e.Handle(), WM_SYSKEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(e.Text(), u"09:00:00");
    // Read-only, the spin is disabled.
    e.SetReadOnly(true);
    EXPECT_FALSE(IsWindowEnabled(e.PrzyciskWyboru()->Handle()));
    e.SetReadOnly(false);
    EXPECT_TRUE(IsWindowEnabled(e.PrzyciskWyboru()->Handle()));
    EXPECT_FALSE(e.CzyPusto());
    e.SetText(String());
    EXPECT_TRUE(e.CzyPusto());
}

TEST_F(ExtEdit, ALineBreakNeverReachesTheText) {
    TJXExtEdit e;
    Utworz(e, {10, 10, 200, 21});
    int zmiany = 0;
    e.OnChange = [&] { ++zmiany; };
    SendMessageW(e.Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"ul. Długa 5\r\nWarszawa"));
    EXPECT_EQ(e.Text(), u"ul. Długa 5Warszawa");
    EXPECT_GE(zmiany, 1);
}

TEST_F(ExtEdit, TheActionButtonIsSplicedIntoTheChainAndOutAgain) {
    TJXExtEdit e;
    Utworz(e, {10, 10, 100, 21});
    TJXBitBtn prawy;
    prawy.Create(ArgsOn<TJXBitBtnArgs>(Okno, {300, 10, 60, 23}));
    TJXBitBtn gorny;
    gorny.Create(ArgsOn<TJXBitBtnArgs>(Okno, {10, 40, 60, 23}));
    e.SetPrawo(&prawy);
    e.SetGora(&gorny);
    prawy.SetLewo(&e);
    e.OpcjeWalidacji.SetTypDanych(tdData);
    e.SetOpcje(Opcja(opPrzyciskAkcji));
    TExtButton* b = e.PrzyciskAkcji();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(e.Prawo(), b);
    EXPECT_EQ(e.Przycisk(), b);
    EXPECT_EQ(b->Prawo(), &prawy);
    EXPECT_EQ(b->Lewo(), &e);
    EXPECT_EQ(prawy.Lewo(), b);
    EXPECT_EQ(b->Ikonka(), ikKalendarz);
    // Its own up and down neighbours are the edit's while it has none.
    EXPECT_EQ(b->Gora(), &gorny);
    b->SetGora(&e);
    EXPECT_EQ(b->Gora(), &gorny);
    EXPECT_EQ(GetWindow(e.Handle(), GW_HWNDNEXT), b->Handle());

    e.SetOpcje(0);
    EXPECT_EQ(e.PrzyciskAkcji(), nullptr);
    EXPECT_EQ(e.Przycisk(), nullptr);
    EXPECT_EQ(e.Prawo(), &prawy);
    EXPECT_EQ(prawy.Lewo(), &e);
}

TEST_F(ExtEdit, TheFontTableGivesAndRecognisesItsEntries) {
    TCzcionkaJX c;
    EXPECT_FALSE(UstawCzcionke(c, 13));
    EXPECT_FALSE(UstawCzcionke(c, 0));
    ASSERT_TRUE(UstawCzcionke(c, 11));
    EXPECT_EQ(c.Opis.Name, u"Courier New");
    EXPECT_EQ(c.Kolor, 0x0000FFu);
    EXPECT_EQ(c.Opis.SizePx, 12);
    EXPECT_EQ(c.Opis.Charset, 238);
    EXPECT_EQ(RozpoznajCzcionke(c), 11);
    // Entries 4 and 6 are alike: the first is the one recognised.
    UstawCzcionke(c, 6);
    EXPECT_EQ(RozpoznajCzcionke(c), 4);
    c.Opis.Name = u"tahoma";
    EXPECT_EQ(RozpoznajCzcionke(c), 0);

    TJXExtEdit e;
    Utworz(e, {10, 10, 100, 21});
    EXPECT_EQ(e.FontID(), 2);
    EXPECT_EQ(e.FontColor(), 0xFF0000u);
    e.SetFontID(10);
    EXPECT_EQ(e.FontID(), 10);
    EXPECT_TRUE(DescribeFont(e.FontHandle()).Underline);
    e.SetFontID(40);
    EXPECT_EQ(e.FontID(), 0);
    UstawCzcionke(c, 12);
    e.SetCzcionka(c);
    EXPECT_EQ(e.FontID(), 12);
}

TEST_F(ExtEdit, MaxLengthSizesTheFieldUntilAWidthIsGiven) {
    TJXExtEdit e;
    Utworz(e, {10, 10, 100, 21});
    e.SetMaxLength(10);
    EXPECT_EQ(PlaceOf(e.Handle()).Width, 7 * 10 + 8);
    e.SetWidth(150);
    e.SetMaxLength(12);
    EXPECT_EQ(PlaceOf(e.Handle()).Width, 150);
    e.SetMaxLength(4);
    EXPECT_EQ(PlaceOf(e.Handle()).Width, 7 * 4 + 8);
    e.OpcjeWalidacji.SetTypDanych(tdNIP);
    EXPECT_EQ(e.MaxLength(), 13);
}

TEST_F(ExtEdit, TheRestOfAMatchingSuggestionShowsInSilverAfterTheText) {
    TJXExtEdit e;
    Utworz(e, {10, 200, 200, 21});
    auto srebrne = [&] {
        ClientPixels p(Okno.Handle());
        int n = 0;
        for (int y = 202; y < 219; ++y)
            for (int x = 12; x < 208; ++x)
                n += p.At(x, y) == 0xC0C0C0;
        return n;
    };
    e.SetText(u"kr");
    EXPECT_EQ(srebrne(), 0);
    e.SetSugestia(u"Kraków");
    EXPECT_GT(srebrne(), 10);
    e.SetSugestia(u"Warszawa");
    EXPECT_EQ(srebrne(), 0);
    // Empty, the hint shows instead (silver unless required).
    e.SetText(String());
    e.SetSugestia(String());
    e.SetTextHint(u"wpisz miasto");
    EXPECT_GT(srebrne(), 10);
}

TEST_F(ExtEdit, APasswordIsNotGivenToAnotherThread) {
    TJXExtEdit e;
    Utworz(e, {10, 10, 100, 21});
    e.SetText(u"tajne");
    e.SetPasswordChar(u'*');
    wchar_t bufor[32] = {};
    std::atomic<LRESULT> ile = -1;
    std::thread obcy(
        [&] { ile = SendMessageW(e.Handle(), WM_GETTEXT, 32, reinterpret_cast<LPARAM>(bufor)); });
    // The sent message is answered while this thread handles its messages.
    for (int i = 0; i < 500 && ile == -1; ++i) {
        HandlePendingMessages();
        Sleep(5);
    }
    obcy.join();
    EXPECT_EQ(ile, 0);
    EXPECT_EQ(bufor[0], L'\0');
    EXPECT_EQ(e.Text(), u"tajne");
    // No message takes the password character away.
    SendMessageW(e.Handle(), EM_SETPASSWORDCHAR, 0, 0);
    EXPECT_EQ(SendMessageW(e.Handle(), EM_GETPASSWORDCHAR, 0, 0), L'*');
}

// A form builds its fields before it is shown: the satellites take their places as they will be
// seen, the action button after the spin button.
TEST(ExtEditNaUkrytejFormie, TheActionButtonStandsAfterTheSpinButtonBeforeTheFormIsShown) {
    Form forma;
    forma.Create(MainWindowArgs());
    TJXExtEdit e;
    e.Create(ArgsOn<TJXMaskEditArgs>(forma, {100, 50, 80, 21}));
    e.OpcjeWalidacji.SetTypDanych(tdGodzina);
    e.SetOpcje(Opcja(opPrzyciskWyboru) | Opcja(opPrzyciskAkcji));
    ASSERT_FALSE(IsWindowVisible(forma.Handle()));
    const Bounds pole = PlaceOf(e.Handle());
    const Bounds spin = PlaceOf(e.PrzyciskWyboru()->Handle());
    EXPECT_EQ(spin.Left, pole.Right() + 4);
    EXPECT_EQ(PlaceOf(e.PrzyciskAkcji()->Handle()).Left, spin.Right() + 4);
}

// A field hidden or shown again before its form is shown takes its satellites along.
TEST(ExtEditNaUkrytejFormie, HiddenBeforeTheFormIsShownItsSatellitesAreHiddenToo) {
    Form forma;
    forma.Create(MainWindowArgs());
    TJXExtEdit e;
    e.Create(ArgsOn<TJXMaskEditArgs>(forma, {100, 50, 80, 21}));
    e.OpcjeWalidacji.SetTypDanych(tdKatalog);
    e.SetOpcje(Opcja(opPrzyciskAkcji) | Opcja(opOpis));
    e.SetOpisTekst(u"Folder:");
    e.SetVisible(false);
    forma.Show();
    EXPECT_FALSE(IsWindowVisible(e.Handle()));
    EXPECT_FALSE(IsWindowVisible(e.PrzyciskAkcji()->Handle()));
    EXPECT_FALSE(IsWindowVisible(e.Opis()->Handle()));
    forma.Hide();
    e.SetVisible(true);
    forma.Show();
    EXPECT_TRUE(IsWindowVisible(e.PrzyciskAkcji()->Handle()));
    EXPECT_TRUE(IsWindowVisible(e.Opis()->Handle()));
}
