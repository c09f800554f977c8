// The calendar window: the bounds refused with a message while the window stays open, the month
// menu lowering the day, the keys of the grid, and a date picked in it from the gallery's date
// field by clicks from this process, and its month menu popped up and chosen from there.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AutomatOkna_win.h"
#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/StrefaCzasowa_win.h"
#include "JXKontrolki/EdycjaRozszerzona/Kalendarz_win.h"
#include "JXKontrolki/Kontrolki/JXMessageDlg_win.h"
#include "JXKontrolki/Kontrolki/StartBiblioteki_win.h"
#include "OknoTestowe_win.h"
#include "UruchomPomocnika_win.h"
#include "ZapisKomunikatow_win.h"

namespace {

void Kliknij(TJXBitBtn& b) {
    PostMessageW(b.Handle(), BM_CLICK, 0, 0);
    HandlePendingMessages();
}

} // namespace

TEST(Kalendarz, ADateOutsideTheBoundsIsRefusedWithTheMessageAndTheWindowStaysOpen) {
    struct Przypadek {
        TDateTime data, min, max;
        const char16_t* komunikat; // nullptr: accepted
    };
    const TDateTime d9 = EncodeDate(2024, 5, 9), d10 = EncodeDate(2024, 5, 10);
    const Przypadek przypadki[] = {
        {d9, d10, 0, u"Uwaga!\rData nie może być wcześniejsza niż 2024-05-10"},
        {d10, d10, 0, nullptr},
        {d10, 0, d9, u"Uwaga!\rData nie może być późniejsza niż 2024-05-09"},
        {d9, 0, d9, nullptr},
        {EncodeDate(2024, 5, 5), d10, EncodeDate(2024, 5, 1),
         u"Uwaga!\rData nie może być wcześniejsza niż 2024-05-10 oraz późniejsza niż 2024-05-01"},
        {EncodeDate(1999, 1, 1), 0, 0, nullptr},
    };
    for (const Przypadek& p : przypadki) {
        ZapisKomunikatow zapis;
        TOknoKalendarza okno;
        okno.MinData = p.min;
        okno.MaxData = p.max;
        okno.UstawDate(p.data);
        okno.Show();
        Kliknij(okno.butOk);
        if (p.komunikat) {
            ASSERT_EQ(zapis.Komunikaty.size(), 1u) << TekstNaUTF8(DataCzasNaTekst(p.data));
            EXPECT_EQ(zapis.Komunikaty[0], p.komunikat);
            EXPECT_EQ(okno.ModalResult(), 0);
            EXPECT_TRUE(IsWindowVisible(okno.Handle()));
        } else {
            EXPECT_TRUE(zapis.Komunikaty.empty()) << TekstNaUTF8(DataCzasNaTekst(p.data));
            EXPECT_EQ(okno.ModalResult(), IDOK);
        }
    }
}

TEST(Kalendarz, FebruaryFromTheMonthMenuOnTheLastOfMarchTakesTheMonthsLastDay) {
    const struct { int rok, dzien; } przypadki[] = {{2024, 29}, {2023, 28}, {2000, 29}, {1900, 28}};
    for (const auto& p : przypadki) {
        TOknoKalendarza okno;
        okno.UstawDate(EncodeDate(p.rok, 3, 31));
        EXPECT_EQ(okno.labMiesiac.Caption(), u"marzec");
        ASSERT_EQ(okno.pmMiesiace.Items.size(), 12u);
        EXPECT_EQ(okno.pmMiesiace.Items[1].Caption, u"luty");
        okno.pmMiesiace.Items[1].OnClick();
        EXPECT_EQ(okno.Data(), EncodeDate(p.rok, 2, p.dzien)) << p.rok;
        EXPECT_EQ(okno.labMiesiac.Caption(), u"luty");
        EXPECT_EQ(okno.labRok.Caption(), IntToStr(p.rok));
        EXPECT_EQ(okno.Text(), u"Wybrana data: " + IntToStr(p.rok) + u"-02-" + IntToStr(p.dzien));
    }
}

TEST(Kalendarz, TheMoveButtonsStepMonthsAndYearsAndTodaysButtonComesBack) {
    TOknoKalendarza okno;
    okno.UstawDate(EncodeDate(2024, 1, 31));
    okno.Show();
    Kliknij(okno.sbtNastepny);
    EXPECT_EQ(okno.Data(), EncodeDate(2024, 2, 29));
    Kliknij(okno.sbtPoprzedni);
    Kliknij(okno.sbtPoprzedni);
    EXPECT_EQ(okno.Data(), EncodeDate(2023, 12, 29));
    Kliknij(okno.sbtNastRok);
    EXPECT_EQ(okno.Data(), EncodeDate(2024, 12, 29));
    Kliknij(okno.sbtPoprzRok);
    Kliknij(okno.sbtPoprzRok);
    EXPECT_EQ(okno.Data(), EncodeDate(2022, 12, 29));
    EXPECT_EQ(okno.labMiesiac.Caption(), u"grudzień");
    Kliknij(okno.butUstawDzisiaj);
    EXPECT_EQ(okno.Data(), std::floor(TerazLokalnie()));
}

TEST(Kalendarz, EnterInTheGridAcceptsAndEscCancels) {
    for (const auto& [klawisz, wynik] :
         {std::pair{VK_RETURN, IDOK}, std::pair{VK_ESCAPE, IDCANCEL}}) {
        TOknoKalendarza okno;
        okno.Show();
        SetForegroundWindow(okno.Handle());
        okno.calKalendarz.Focus();
        HandlePendingMessages();
        ASSERT_EQ(GetFocus(), okno.calKalendarz.Handle());
        PostMessageW(okno.calKalendarz.Handle(), WM_KEYDOWN, klawisz, 1);
        HandlePendingMessages();
        EXPECT_EQ(okno.ModalResult(), wynik) << klawisz;
    }
}

TEST(Kalendarz, TheHeaderLetsAClickOnTheMonthThroughAndDragsElsewhere) {
    TOknoKalendarza okno;
    okno.Show();
    HandlePendingMessages();
    auto test = [&](int x, int y) {
        POINT p = {x, y};
        ClientToScreen(okno.Handle(), &p);
        return SendMessageW(okno.Handle(), WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
    };
    const Bounds m = okno.labMiesiac.GetBounds();
    EXPECT_EQ(test(m.Left + 2, m.Top + 2), HTCLIENT);
    EXPECT_EQ(test(m.Right() + 2, 3), HTCAPTION);
    EXPECT_TRUE(okno.Naglowek.DajKodNaglowka().empty());

    // The finger over the month, and only there: the window keeps no cursor of its own.
    StartBibliotekiKontrolek();
    ASSERT_NE(KursorBiblioteki(crPalec), nullptr);
    auto kursor = [&](HWND pod, int x, int y) {
        POINT p = {x, y};
        ClientToScreen(okno.Handle(), &p);
        SetCursorPos(p.x, p.y);
        SendMessageW(pod, WM_SETCURSOR, reinterpret_cast<WPARAM>(pod),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    EXPECT_EQ(kursor(okno.Handle(), m.Left + 2, m.Top + 2), KursorBiblioteki(crPalec));
    EXPECT_EQ(okno.Cursor(), nullptr);
    const Bounds ok = okno.butOk.GetBounds();
    EXPECT_NE(kursor(okno.butOk.Handle(), ok.Left + 5, ok.Top + 5), KursorBiblioteki(crPalec));
}

namespace {

const String kPrefiksTytulu = u"Wybrana data: ";

// The gallery's date field and the calendar its action button opened.
struct KalendarzGalerii {
    HWND okno = nullptr, pole = nullptr, kalendarz = nullptr;
};

KalendarzGalerii OtworzKalendarz(const TProcesOkna& galeria) {
    KalendarzGalerii k;
    k.okno = CzekajNaOkno(galeria, u"JXGaleria");
    k.pole = KontrolkaWgPolozenia(k.okno, 540, 80 + 16, u"Edit");
    if (!k.pole)
        throw EAutomatOkna(u"the gallery has no date field");
    const RECT r = PolozenieKontrolki(k.pole, k.okno);
    HWND akcja = KontrolkaWgPolozenia(k.okno, r.right + 4, r.top - 1, u"Button");
    if (!akcja)
        throw EAutomatOkna(u"the date field has no action button");
    KliknijPrzycisk(akcja);
    if (!CzekajAz([&] {
            for (HWND h : OknaProcesu(galeria.Pid()))
                if (TekstOkna(h).rfind(kPrefiksTytulu, 0) == 0)
                    k.kalendarz = h;
            return k.kalendarz != nullptr;
        }))
        throw EAutomatOkna(u"no calendar");
    return k;
}

// The popup menu the process shows, once it stands on the screen.
HWND CzekajNaMenu(const TProcesOkna& proces) {
    HWND menu = nullptr;
    CzekajAz([&] {
        for (HWND h : OknaProcesu(proces.Pid()))
            if (KlasaOkna(h) == u"#32768")
                menu = h;
        return menu != nullptr;
    });
    return menu;
}

} // namespace

// The month label of the calendar opened from another process: the left button and the right
// one pop the twelve months up at the label's left edge two pixels below it; the month chosen
// there is the one the calendar shows, with the day lowered to its length.
TEST(Kalendarz, TheMonthLabelsMenuPopsUpUnderItForEitherButtonAndSetsTheChosenMonth) {
    TProcesOkna galeria(FolderProgramowTestow() + u"JXGaleria.exe");
    const KalendarzGalerii k = OtworzKalendarz(galeria);
    HWND etykieta = KontrolkaWgPolozenia(k.kalendarz, 57, 13, u"Static");
    ASSERT_NE(etykieta, nullptr);
    const struct {
        UINT wcisniecie, puszczenie;
        int miesiac;
    } przypadki[] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, 2}, {WM_RBUTTONDOWN, WM_RBUTTONUP, 11}};
    for (const auto& p : przypadki) {
        // The label lets the mouse through to the window under it, as the system's hit test does.
        const RECT r = PolozenieKontrolki(etykieta, k.kalendarz);
        const LPARAM punkt = MAKELPARAM(r.left + 5, r.top + 5);
        PostMessageW(k.kalendarz, p.wcisniecie, 0, punkt);
        PostMessageW(k.kalendarz, p.puszczenie, 0, punkt);
        HWND menu = CzekajNaMenu(galeria);
        ASSERT_NE(menu, nullptr) << p.wcisniecie;
        RECT m, e;
        GetWindowRect(menu, &m);
        GetWindowRect(etykieta, &e);
        EXPECT_EQ(m.left, e.left);
        EXPECT_EQ(m.top, e.bottom + 2);

        const String przed = TekstOkna(k.kalendarz);
        // The title's date, yyyy-mm-dd.
        const std::string data = TekstNaUTF8(przed.substr(kPrefiksTytulu.size()));
        ASSERT_EQ(data.size(), 10u) << data;
        const struct {
            int rok, dzien;
        } d = {std::stoi(data.substr(0, 4)), std::stoi(data.substr(8, 2))};
        // The menu takes the mouse in screen coordinates; twelve items of one height.
        const LPARAM pozycja =
            MAKELPARAM((m.left + m.right) / 2, m.top + (m.bottom - m.top) * (2 * p.miesiac - 1) / 24);
        PostMessageW(menu, WM_MOUSEMOVE, 0, pozycja);
        PostMessageW(menu, WM_LBUTTONDOWN, MK_LBUTTON, pozycja);
        PostMessageW(menu, WM_LBUTTONUP, 0, pozycja);
        const TDateTime oczekiwana =
            EncodeDate(d.rok, p.miesiac, std::min(d.dzien, DaysInMonth(d.rok, p.miesiac)));
        const String tytul =
            kPrefiksTytulu + FormatDateTime(u"yyyy-mm-dd", oczekiwana, UstawieniaSystemowe());
        EXPECT_TRUE(CzekajAz([&] { return TekstOkna(k.kalendarz) == tytul; }))
            << TekstNaUTF8(TekstOkna(k.kalendarz)) << " / " << TekstNaUTF8(tytul);
        EXPECT_EQ(TekstOkna(etykieta), NazwaMiesiaca(p.miesiac));
    }
    ZamknijOkno(k.kalendarz);
    ZamknijOkno(k.okno);
    EXPECT_TRUE(galeria.CzekajNaKoniec());
}

// The gallery's date field: its action button opens the calendar; the next month's button and a
// click in the grid's middle pick a date; OK writes it into the field.
TEST(Kalendarz, ADatePickedFromAnExtendedEditsButtonByAnotherProcessReachesTheField) {
    TProcesOkna galeria(FolderProgramowTestow() + u"JXGaleria.exe");
    const KalendarzGalerii k = OtworzKalendarz(galeria);
    HWND okno = k.okno, pole = k.pole, kalendarz = k.kalendarz;
    const String prefiks = kPrefiksTytulu;
    const TDataCzasRozlozona dzis = DecodeDateTime(TerazLokalnie());
    const int miesiac = dzis.miesiac % 12 + 1;
    const int rok = dzis.rok + (miesiac == 1);
    // The move buttons left to right: year back, month back, month on, year on.
    std::vector<std::pair<LONG, HWND>> przesuwanie;
    for (HWND h : Kontrolki(kalendarz))
        if (const RECT r = PolozenieKontrolki(h, kalendarz);
            KlasaOkna(h) == u"Button" && r.top == 7)
            przesuwanie.push_back({r.left, h});
    std::sort(przesuwanie.begin(), przesuwanie.end());
    ASSERT_EQ(przesuwanie.size(), 4u);
    KliknijPrzycisk(przesuwanie[2].second);
    String tytul;
    const String szukany =
        prefiks + FormatDateTime(u"yyyy-mm-", EncodeDate(rok, miesiac, 1), UstawieniaSystemowe());
    ASSERT_TRUE(CzekajAz([&] { return (tytul = TekstOkna(kalendarz)).rfind(szukany, 0) == 0; }))
        << TekstNaUTF8(tytul);

    // The fourth week's Thursday lies in the shown month.
    HWND siatka = Kontrolka(kalendarz, u"SysMonthCal32");
    // What the window's region leaves visible: the day names and the weeks.
    RECT obszar = {};
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_NE(GetWindowRgn(siatka, region), ERROR);
    GetRgnBox(region, &obszar);
    DeleteObject(region);
    POINT p = {(obszar.left + obszar.right) / 2,
               obszar.top + (obszar.bottom - obszar.top) * 9 / 14};
    const String przed = TekstOkna(kalendarz);
    KliknijWPunkt(siatka, p);
    CzekajAz([&] { return TekstOkna(kalendarz) != przed; }, 2000);
    tytul = TekstOkna(kalendarz);
    ASSERT_EQ(tytul.rfind(szukany, 0), 0u) << TekstNaUTF8(tytul);
    const int dzien = std::stoi(TekstNaUTF8(tytul.substr(szukany.size())));
    EXPECT_GE(dzien, 8);
    EXPECT_LE(dzien, 28);

    ZapiszZrzutOkna(kalendarz, FolderProgramowTestow() + u"Kalendarz.png");
    KliknijPrzycisk(KontrolkaWgTekstu(kalendarz, u"Ok", u"Button"));
    const String oczekiwany = DateToStr(EncodeDate(rok, miesiac, dzien), UstawieniaSystemowe());
    EXPECT_TRUE(CzekajAz([&] { return TekstOkna(pole) == oczekiwany; }))
        << TekstNaUTF8(TekstOkna(pole)) << " / " << TekstNaUTF8(oczekiwany);
    EXPECT_FALSE(IsWindowVisible(kalendarz));
    ZamknijOkno(okno);
    EXPECT_TRUE(galeria.CzekajNaKoniec());
}
