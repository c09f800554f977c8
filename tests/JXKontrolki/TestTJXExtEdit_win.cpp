// The extended edit: its satellites and their places, stepping numbers and times, the change
// handling, the neighbour chain through the action button, the font table, the suggestion's
// painting, the password kept from other threads, and the description's accelerator.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include "AutomatOkna_win.h"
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

namespace {

// A character typed with Alt held, through the thread's message loop: the key goes down at the
// focused control and the keyboard's translation makes the character of it.
void NacisnijZAlt(UINT vk) {
    BYTE stan[256];
    GetKeyboardState(stan);
    stan[VK_MENU] = 0x80;
    SetKeyboardState(stan);
    const LPARAM l = 1 | (LPARAM(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC)) << 16) | (LPARAM(1) << 29);
    PostMessageW(GetFocus(), WM_SYSKEYDOWN, vk, l);
    HandlePendingMessages();
    stan[VK_MENU] = 0;
    SetKeyboardState(stan);
}

// The thread's layouts as a system with a Greek one would keep them.
HKL gUklad = nullptr;
std::vector<HKL> gAktywowane;
HKL WINAPI BiezacyUklad(DWORD) {
    return gUklad;
}
HKL WINAPI AktywujUklad(HKL p_Uklad, UINT) {
    gAktywowane.push_back(p_Uklad);
    return std::exchange(gUklad, p_Uklad);
}

} // namespace

// A description shows "&" as its accelerator: Alt with that letter, in either case, and a click
// on the label put the caret into the field it describes; a disabled field takes neither.
TEST_F(ExtEdit, ADescriptionsAcceleratorAndAClickOnItFocusItsField) {
    TJXExtEdit data, godzina, ilosc, inne;
    Utworz(data, {200, 20, 100, 21});
    Utworz(godzina, {200, 50, 100, 21});
    Utworz(ilosc, {200, 80, 100, 21});
    Utworz(inne, {200, 110, 100, 21});
    data.SetOpisTekst(u"&Data:");
    godzina.SetOpisTekst(u"Go&dzina && minuta:");
    ilosc.SetOpisTekst(u"&Ilość:");
    inne.SetOpisTekst(u"Inne:");
    // The accelerator's "&" takes no room: the label is as wide as the text without it.
    TJXExtEdit bez;
    Utworz(bez, {200, 140, 100, 21});
    bez.SetOpisTekst(u"Data:");
    EXPECT_EQ(PlaceOf(data.Opis()->Handle()).Width, PlaceOf(bez.Opis()->Handle()).Width);

    SetForegroundWindow(Okno.Handle());
    const struct {
        UINT vk;
        TJXExtEdit* cel; // nullptr: the focus stays
    } przypadki[] = {{'D', &data}, {'I', &ilosc}, {'X', nullptr}, {'M', nullptr}};
    for (const auto& p : przypadki) {
        inne.Focus();
        HandlePendingMessages();
        ASSERT_EQ(GetFocus(), inne.Handle());
        NacisnijZAlt(p.vk);
        EXPECT_EQ(GetFocus(), p.cel ? p.cel->Handle() : inne.Handle()) << char(p.vk);
    }
    // The first matching accelerator wins: "Go&dzina" only once "&Data" cannot take it.
    data.SetEnabled(false);
    inne.Focus();
    NacisnijZAlt('D');
    EXPECT_EQ(GetFocus(), godzina.Handle());
    data.SetEnabled(true);

    // A lower-case character, as the keyboard gives it without Shift.
    inne.Focus();
    PostMessageW(inne.Handle(), WM_SYSCHAR, u'i', 1 | (LPARAM(1) << 29));
    HandlePendingMessages();
    EXPECT_EQ(GetFocus(), ilosc.Handle());

    // A click on a description, posted where the user clicks: at the window under the point.
    inne.Focus();
    const Bounds opis = PlaceOf(godzina.Opis()->Handle());
    POINT p = {opis.Left + 2, opis.Top + opis.Height / 2};
    ClientToScreen(Okno.Handle(), &p);
    HWND pod = WindowFromPoint(p);
    EXPECT_EQ(pod, godzina.Opis()->Handle());
    ScreenToClient(pod, &p);
    PostMessageW(pod, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    PostMessageW(pod, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    HandlePendingMessages();
    EXPECT_EQ(GetFocus(), godzina.Handle());
}

// A satellite made anew stands at the default gap and side, whatever was set before it existed.
TEST_F(ExtEdit, ANewSatelliteStandsAtItsDefaultGap) {
    const TOpcjaJXExtEdit opcje[] = {opPrzyciskWyboru, opPrzyciskAkcji, opOpis, opKomentarz};
    for (TOpcjaJXExtEdit o : opcje) {
        TJXExtEdit e;
        Utworz(e, {200, 100, 100, 21});
        e.SetPrzyciskWyboruOdstep(10);
        e.SetPrzyciskAkcjiOdstep(10);
        e.SetOpisOdstep(10);
        e.SetOpisPozycja(opGora);
        e.SetKomentarzOdstep(10);
        e.SetKomentarzPozycja(kpDol);
        e.SetOpcje(Opcja(o));
        if (o == opOpis || o == opKomentarz)
            (o == opOpis ? e.SetOpisTekst(u"Opis:") : e.SetKomentarzTekst(u"szt."));
        const Bounds pole = PlaceOf(e.Handle());
        switch (o) {
        case opPrzyciskWyboru:
            EXPECT_EQ(PlaceOf(e.PrzyciskWyboru()->Handle()).Left, pole.Right() + 4);
            break;
        case opPrzyciskAkcji:
            EXPECT_EQ(PlaceOf(e.PrzyciskAkcji()->Handle()).Left, pole.Right() + 4);
            break;
        case opOpis:
            EXPECT_EQ(e.OpisPozycja(), opLewo);
            EXPECT_EQ(PlaceOf(e.Opis()->Handle()).Right(), pole.Left - 4);
            break;
        case opKomentarz:
            EXPECT_EQ(e.KomentarzPozycja(), kpPrawo);
            EXPECT_EQ(PlaceOf(e.Komentarz()->Handle()).Left, pole.Right() + 4);
            break;
        }
    }
}

// A change of the data type restores the look: the cursor over the field is the edit's own again.
TEST_F(ExtEdit, ATypeChangeBringsBackTheDefaultCursor) {
    TJXExtEdit e;
    Utworz(e, {200, 100, 100, 21});
    HCURSOR reka = LoadCursorW(nullptr, IDC_HAND);
    HCURSOR kreska = LoadCursorW(nullptr, IDC_IBEAM);
    // What the mouse over the field shows.
    auto kursor = [&] {
        SendMessageW(e.Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(e.Handle()),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    e.SetCursor(reka);
    EXPECT_EQ(kursor(), reka);
    e.OpcjeWalidacji.SetTypDanych(tdInt);
    EXPECT_EQ(e.Cursor(), nullptr);
    EXPECT_EQ(kursor(), kreska);
}

TEST_F(ExtEdit, AGreekLayoutBecomesARealUsLayoutInAnIdentifierFieldAndComesBackAfter) {
    // The Greek layout of a second keyboard: its device identifier beside its language.
    const HKL grecki = reinterpret_cast<HKL>(static_cast<UINT_PTR>(0xF0080408));
    const TUkladyKlawiatury systemowe = UkladyKlawiatury;
    UkladyKlawiatury = {BiezacyUklad, AktywujUklad};
    gUklad = grecki;
    gAktywowane.clear();
    TJXExtEdit mrn, inne;
    Utworz(mrn, {20, 20, 150, 21});
    Utworz(inne, {20, 60, 150, 21});
    mrn.OpcjeWalidacji.SetTypDanych(tdMRN);
    mrn.AutoKlawiatura = true;
    mrn.Focus();
    HandlePendingMessages();
    EXPECT_TRUE(mrn.ZmienKlawiature());
    EXPECT_EQ(mrn.BiezacyUklad(), grecki);
    ASSERT_EQ(gAktywowane.size(), 1u);
    // A layout handle holds more than the language: never the bare 0x0409 cast to a handle.
    const auto us = reinterpret_cast<UINT_PTR>(gAktywowane[0]);
    EXPECT_EQ(LOWORD(us), 0x0409);
    EXPECT_NE(HIWORD(us), 0);
    inne.Focus();
    HandlePendingMessages();
    ASSERT_EQ(gAktywowane.size(), 2u);
    EXPECT_EQ(gAktywowane[1], grecki);
    EXPECT_EQ(gUklad, grecki);
    UkladyKlawiatury = systemowe;
}

// A masked field whose type cleans its text: the cleaning keeps the places, so typing goes on
// key by key, whatever was in the field before.
TEST_F(ExtEdit, AMaskedNipIsTypedKeyByKeyAndItsCleaningKeepsThePlaces) {
    TJXExtEdit nip;
    Utworz(nip, {20, 20, 150, 21}, u"000-000-00-00;1;_");
    nip.OpcjeWalidacji.SetTypDanych(tdNIP);
    nip.SetEditMask(u"000-000-00-00;1;_");
    struct {
        const wchar_t* przed;
        int kursor;
        const char16_t* wpisane;
        const char16_t* pokazany;
        bool poprawny;
    } tabela[] = {
        {L"", 0, u"1234563218", u"123-456-32-18", true},
        {L"", 0, u"123456321", u"123-456-32-1_", false},
        {L"1", 4, u"456", u"1__-456-__-__", false},
        {L"123-456-32-18", 0, u"x", u"123-456-32-18", true},
        {L"12", 2, u"34563218", u"123-456-32-18", true},
    };
    for (const auto& t : tabela) {
        SCOPED_TRACE(TekstNaUTF8(ZW(t.przed) + u" " + String(t.wpisane)));
        SendMessageW(nip.Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(t.przed));
        nip.Focus();
        nip.SetSelStart(t.kursor);
        for (Char c : String(t.wpisane)) {
            Wpisz(nip.Handle(), String(1, c));
            HandlePendingMessages();
            EXPECT_EQ(nip.EditText().size(), 13u);
        }
        EXPECT_EQ(nip.EditText(), t.pokazany);
        EXPECT_EQ(nip.PoprawneDane(), t.poprawny);
    }
}
