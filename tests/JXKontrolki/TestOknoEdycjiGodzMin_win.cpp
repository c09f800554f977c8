// The hour editor: the minute rows a time opens, buttons that stay down and come up again, the
// height following the width, OK's refusals, the close-after-choice box, Zeruj clearing a time
// field, and a time picked in the gallery by clicks from this process.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "AutomatOkna_win.h"
#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/StrefaCzasowa_win.h"
#include "JXKontrolki/EdycjaRozszerzona/OknoEdycjiGodzMin_win.h"
#include "JXKontrolki/EdycjaRozszerzona/TJXExtEdit_win.h"
#include "JXKontrolki/Kontrolki/JXMessageDlg_win.h"
#include "Okna/Dpi_win.h"
#include "OknoTestowe_win.h"
#include "UruchomPomocnika_win.h"
#include "ZapisKomunikatow_win.h"

namespace {

// The run-wide state as a fresh run has it, before and after each test.
class EdycjaGodziny : public testing::Test {
protected:
    void SetUp() override { WszystkieMinuty = ZamykajPoWyborze = false; }
    void TearDown() override { WszystkieMinuty = ZamykajPoWyborze = false; }
};

void Kliknij(HWND h) {
    PostMessageW(h, BM_CLICK, 0, 0);
    HandlePendingMessages();
}

int WysokoscOkna(const Window& w) {
    RECT r;
    GetWindowRect(w.Handle(), &r);
    return r.bottom - r.top;
}

// The editor's window of this process, found from another thread while it runs modally.
HWND CzekajNaEdytor() {
    HWND okno = nullptr;
    CzekajAz(
        [&] { return (okno = ZnajdzOkno(GetCurrentProcessId(), u"Edycja godziny")) != nullptr; });
    return okno;
}

// The buttons of a window with this caption, in the order of their creation (hours before
// minutes).
std::vector<HWND> Przyciski(HWND okno, const String& tekst) {
    std::vector<HWND> wynik;
    for (HWND h : Kontrolki(okno))
        if (KlasaOkna(h) == u"Button" && TekstOkna(h) == tekst)
            wynik.push_back(h);
    return wynik;
}

bool JestTekst(HWND okno, const String& tekst) {
    for (HWND h : Kontrolki(okno))
        if (TekstOkna(h) == tekst)
            return true;
    return false;
}

} // namespace

TEST_F(EdycjaGodziny, ATimeOffTheFivesOpensAllMinuteRowsAndOneOnTheFivesOnlyTheFirst) {
    const struct {
        int minuta;
        bool wszystkie;
    } przypadki[] = {{7, true}, {5, false}, {0, false}, {59, true}};
    for (const auto& p : przypadki) {
        WszystkieMinuty = false;
        TfrmEdycjaGodzMin okno;
        okno.RozpakujDane(EncodeTime(10, p.minuta, 0, 0), true);
        okno.Show();
        HandlePendingMessages();
        EXPECT_EQ(WszystkieMinuty, p.wszystkie) << p.minuta;
        ASSERT_EQ(okno.WybranaGodz(), &okno.PrzyciskGodz(10));
        ASSERT_EQ(okno.WybranaMin(), &okno.PrzyciskMin(p.minuta));
        EXPECT_TRUE(okno.PrzyciskMin(p.minuta).Down());
        EXPECT_TRUE(okno.PrzyciskMin(p.minuta).Font().Bold);
        EXPECT_TRUE(okno.PrzyciskGodz(10).Font().Bold);
        EXPECT_FALSE(okno.PrzyciskGodz(11).Font().Bold);
        // Row r holds the minutes r, r + 5, ...
        EXPECT_TRUE(IsWindowVisible(okno.PrzyciskMin(55).Handle()));
        for (int m : {1, 7, 59})
            EXPECT_EQ(IsWindowVisible(okno.PrzyciskMin(m).Handle()) != FALSE, p.wszystkie) << m;
        EXPECT_EQ(okno.butWiecej.Visible(), !p.wszystkie);
        EXPECT_EQ(okno.butMniej.Visible(), p.wszystkie);
        EXPECT_EQ(WysokoscOkna(okno), p.wszystkie ? okno.PelnyRozmiar() : okno.RozmBezMinut());
        EXPECT_EQ(okno.labGodzina.Caption(),
                  u"10:" + String(p.minuta < 10 ? u"0" : u"") + IntToStr(p.minuta) + u" ");
        EXPECT_EQ(okno.labGodzCien.Caption(), okno.labGodzina.Caption());
    }
}

TEST_F(EdycjaGodziny, APressedButtonComesUpAgainAndAnotherOfItsGroupTakesTheChoice) {
    TfrmEdycjaGodzMin okno;
    okno.RozpakujDane(0, false);
    okno.Show();
    okno.butOk.Focus();
    HandlePendingMessages();
    EXPECT_EQ(okno.labGodzina.Caption(), u"??:?? ");
    Kliknij(okno.PrzyciskGodz(8).Handle());
    Kliknij(okno.PrzyciskGodz(14).Handle());
    EXPECT_FALSE(okno.PrzyciskGodz(8).Down());
    EXPECT_FALSE(okno.PrzyciskGodz(8).Font().Bold);
    EXPECT_EQ(okno.WybranaGodz(), &okno.PrzyciskGodz(14));
    Kliknij(okno.PrzyciskMin(20).Handle());
    EXPECT_EQ(okno.labGodzina.Caption(), u"14:20 ");
    // The minutes are a group of their own.
    EXPECT_TRUE(okno.PrzyciskGodz(14).Down());
    Kliknij(okno.PrzyciskGodz(14).Handle());
    EXPECT_EQ(okno.WybranaGodz(), nullptr);
    EXPECT_FALSE(okno.PrzyciskGodz(14).Font().Bold);
    EXPECT_EQ(okno.labGodzina.Caption(), u"??:20 ");
    // A mouse click on a button leaves the focus where it was.
    RECT r;
    GetClientRect(okno.PrzyciskGodz(3).Handle(), &r);
    PostMessageW(okno.PrzyciskGodz(3).Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(okno.PrzyciskGodz(3).Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    HandlePendingMessages();
    EXPECT_EQ(okno.WybranaGodz(), &okno.PrzyciskGodz(3));
    EXPECT_EQ(GetFocus(), okno.butOk.Handle());
    TDateTime czas = -1;
    bool ma = false;
    okno.SpakujDane(czas, ma);
    EXPECT_TRUE(ma);
    EXPECT_DOUBLE_EQ(czas, EncodeTime(3, 20, 0, 0));
}

TEST_F(EdycjaGodziny, TheHeightFollowsTheWidthWithinItsLimits) {
    TfrmEdycjaGodzMin okno;
    okno.RozpakujDane(0, false);
    okno.Show();
    HandlePendingMessages();
    RECT w, k;
    GetWindowRect(okno.Handle(), &w);
    GetClientRect(okno.Handle(), &k);
    const int ramka = (w.right - w.left) - k.right;
    // The designed client width of 530: units of 34, buttons of 28 with gaps of 6.
    EXPECT_EQ(okno.Rozm(), ScaleToDpi(28));
    EXPECT_EQ(okno.Odstep(), ScaleToDpi(34) - ScaleToDpi(28));
    const Bounds g0 = okno.PrzyciskGodz(0).GetBounds(), g13 = okno.PrzyciskGodz(13).GetBounds();
    EXPECT_EQ(g0.Left, okno.labGodziny.GetBounds().Left);
    EXPECT_EQ(g13.Left - g0.Left, okno.Rozm() + okno.Odstep());
    EXPECT_EQ(g13.Top - g0.Top, okno.Rozm() + okno.Odstep());
    // Więcej ends with the first minute row.
    EXPECT_EQ(okno.butWiecej.GetBounds().Bottom(), okno.PrzyciskMin(0).GetBounds().Bottom());
    EXPECT_EQ(okno.chbWyborMinutyZamyka.GetBounds().Top,
              okno.labMinuty.GetBounds().Top - ScaleToDpi(2));

    const struct {
        int szerokosc, oczekiwana;
    } przypadki[] = {{700, 700}, {400, 500}, {900, 750}, {530, 530}};
    for (const auto& p : przypadki) {
        SetWindowPos(okno.Handle(), nullptr, 0, 0, ScaleToDpi(p.szerokosc), 100,
                     SWP_NOMOVE | SWP_NOZORDER);
        HandlePendingMessages();
        GetWindowRect(okno.Handle(), &w);
        EXPECT_EQ(w.right - w.left, ScaleToDpi(p.oczekiwana)) << p.szerokosc;
        const int u = (ScaleToDpi(p.oczekiwana) - ramka - 2 * okno.labGodziny.GetBounds().Left -
                       okno.butOk.GetBounds().Width) /
                      12;
        EXPECT_EQ(okno.Rozm(), u * 10 / 12) << p.szerokosc;
        // The narrowest window stays at the smallest height of 243.
        EXPECT_EQ(w.bottom - w.top, std::max(okno.RozmBezMinut(), ScaleToDpi(243))) << p.szerokosc;
        EXPECT_EQ(okno.PrzyciskGodz(11).GetBounds().Width, okno.Rozm());
        // The right column keeps to the right edge.
        GetClientRect(okno.Handle(), &k);
        EXPECT_EQ(k.right - okno.butOk.GetBounds().Right(), ScaleToDpi(13)) << p.szerokosc;
    }

    // More minutes make the window taller by four rows; fewer bring it back.
    const int niska = WysokoscOkna(okno);
    Kliknij(okno.butWiecej.Handle());
    EXPECT_TRUE(WszystkieMinuty);
    EXPECT_EQ(WysokoscOkna(okno), okno.PelnyRozmiar());
    EXPECT_EQ(okno.PelnyRozmiar() - niska, 5 * okno.Odstep() + 4 * okno.Rozm());
    EXPECT_TRUE(IsWindowVisible(okno.PrzyciskMin(59).Handle()));
    EXPECT_TRUE(okno.butMniej.Visible());
    EXPECT_FALSE(okno.butWiecej.Visible());
    Kliknij(okno.butMniej.Handle());
    EXPECT_FALSE(WszystkieMinuty);
    EXPECT_EQ(WysokoscOkna(okno), niska);
    EXPECT_FALSE(IsWindowVisible(okno.PrzyciskMin(59).Handle()));
}

TEST_F(EdycjaGodziny, OkRefusesAMissingHourOrMinute) {
    const struct {
        int godzina, minuta; // -1: none
        const char16_t* komunikat;
    } przypadki[] = {{-1, -1, u"Wybierz godzinę."},
                     {-1, 30, u"Wybierz godzinę."},
                     {9, -1, u"Wybierz minutę."},
                     {9, 30, nullptr}};
    for (const auto& p : przypadki) {
        ZapisKomunikatow zapis;
        TfrmEdycjaGodzMin okno;
        okno.Show();
        if (p.godzina >= 0)
            Kliknij(okno.PrzyciskGodz(p.godzina).Handle());
        if (p.minuta >= 0)
            Kliknij(okno.PrzyciskMin(p.minuta).Handle());
        Kliknij(okno.butOk.Handle());
        if (p.komunikat) {
            ASSERT_EQ(zapis.Komunikaty.size(), 1u);
            EXPECT_EQ(zapis.Komunikaty[0], p.komunikat);
            EXPECT_EQ(okno.ModalResult(), 0);
        } else {
            EXPECT_TRUE(zapis.Komunikaty.empty());
            EXPECT_EQ(okno.ModalResult(), IDOK);
        }
    }
}

TEST_F(EdycjaGodziny, WithTheBoxTickedAnHourAndThenAMinuteCloseTheEditorWithThatTime) {
    ZamykajPoWyborze = true;
    TDateTime czas = EncodeTime(7, 45, 0, 0);
    bool ma = true;
    std::thread uzytkownik([] {
        HWND okno = CzekajNaEdytor();
        if (!okno)
            return;
        // The first "16" is the hour, the second the minute.
        const std::vector<HWND> h = Przyciski(okno, u"16"), m = Przyciski(okno, u"25");
        if (h.empty() || m.empty())
            return;
        KliknijPrzycisk(h.front());
        KliknijPrzycisk(m.front());
    });
    const bool wynik = EdytujGodzine(czas, ma);
    uzytkownik.join();
    EXPECT_TRUE(wynik);
    EXPECT_TRUE(ma);
    EXPECT_DOUBLE_EQ(czas, EncodeTime(16, 25, 0, 0));

    // The box is kept for the next opening; untick it there, and the choice no longer closes.
    TfrmEdycjaGodzMin drugie;
    drugie.Show();
    EXPECT_TRUE(drugie.chbWyborMinutyZamyka.Checked());
    drugie.chbWyborMinutyZamyka.SetChecked(false);
    Kliknij(drugie.PrzyciskGodz(1).Handle());
    Kliknij(drugie.PrzyciskMin(5).Handle());
    EXPECT_EQ(drugie.ModalResult(), 0);
    drugie.Close();
    EXPECT_FALSE(ZamykajPoWyborze);
}

TEST_F(EdycjaGodziny, BiezacaAndZerujCloseOnlyWithTheBoxTicked) {
    for (bool zamyka : {false, true}) {
        for (bool zeruj : {false, true}) {
            ZamykajPoWyborze = zamyka;
            TfrmEdycjaGodzMin okno;
            okno.RozpakujDane(EncodeTime(10, 10, 0, 0), true);
            okno.Show();
            Kliknij((zeruj ? okno.butZeruj : okno.butBiezaca).Handle());
            EXPECT_EQ(okno.ModalResult(), zamyka ? IDOK : 0) << zamyka << zeruj;
            TDateTime czas = -1;
            bool ma = !zeruj;
            okno.SpakujDane(czas, ma);
            EXPECT_EQ(ma, !zeruj);
            if (zeruj) {
                EXPECT_EQ(czas, 0);
                EXPECT_EQ(okno.labGodzina.Caption(), u"??:?? ");
            } else {
                const TDataCzasRozlozona teraz = DecodeDateTime(TerazLokalnie());
                const TDataCzasRozlozona r = DecodeDateTime(czas);
                // The clock may have passed a minute between the two readings.
                EXPECT_LE(
                    std::abs((teraz.godzina * 60 + teraz.minuta) - (r.godzina * 60 + r.minuta)) %
                        (24 * 60 - 1),
                    1);
            }
        }
    }
}

class PoleGodziny : public ShownFormTest {};

TEST_F(PoleGodziny, ZerujWithTheBoxTickedClearsTheTimeField) {
    WszystkieMinuty = false;
    ZamykajPoWyborze = true;
    TJXExtEdit e;
    e.Create(ArgsOn<TJXMaskEditArgs>(Okno, {10, 10, 100, 21}));
    e.OpcjeWalidacji.SetTypDanych(tdGodzina);
    e.SetEditMask(u"!90:00:00;1;");
    e.SetOpcje(Opcja(opPrzyciskAkcji));
    e.SetText(u"10:07:00");
    ASSERT_NE(e.PrzyciskAkcji(), nullptr);
    bool wszystkie = false;
    std::thread uzytkownik([&] {
        HWND okno = CzekajNaEdytor();
        if (!okno)
            return;
        const std::vector<HWND> siedem = Przyciski(okno, u"07");
        wszystkie = siedem.size() == 2 && CzyWidoczna(siedem[1]);
        for (HWND zeruj : Przyciski(okno, u"&Zeruj"))
            KliknijPrzycisk(zeruj);
    });
    e.PrzyciskAKClick(*e.PrzyciskAkcji());
    uzytkownik.join();
    EXPECT_TRUE(wszystkie);
    EXPECT_TRUE(e.CzyPusto()) << TekstNaUTF8(e.Text());
    WszystkieMinuty = ZamykajPoWyborze = false;

    // An empty field takes the present time at once, without the editor.
    e.PrzyciskAKClick(*e.PrzyciskAkcji());
    TDateTime czas = 0;
    EXPECT_TRUE(TryStrToTime(e.Text(), czas, UstawieniaSystemowe())) << TekstNaUTF8(e.Text());
}

// The gallery's time field: its action button fills the empty field with the present time, a
// second click opens the editor, where an hour, a minute and OK are clicked.
TEST(EdycjaGodzinyWGalerii, ATimePickedByAnotherProcessReachesTheField) {
    TProcesOkna galeria(FolderProgramowTestow() + u"JXGaleria.exe");
    HWND okno = CzekajNaOkno(galeria, u"JXGaleria");
    HWND pole = KontrolkaWgPolozenia(okno, 540, 80 + 46, u"Edit");
    ASSERT_NE(pole, nullptr);
    const RECT r = PolozenieKontrolki(pole, okno);
    // The action button is the rightmost button beside the field.
    HWND akcja = nullptr;
    LONG prawa = r.right;
    for (HWND h : Kontrolki(okno))
        if (const RECT b = PolozenieKontrolki(h, okno);
            KlasaOkna(h) == u"Button" && b.left > prawa && b.top < r.bottom && b.bottom > r.top) {
            prawa = b.left;
            akcja = h;
        }
    ASSERT_NE(akcja, nullptr);
    KliknijPrzycisk(akcja);
    ASSERT_TRUE(CzekajAz([&] { return TekstOkna(pole).find(u':') == 2; }))
        << TekstNaUTF8(TekstOkna(pole));
    KliknijPrzycisk(akcja);
    HWND edytor = nullptr;
    ASSERT_TRUE(CzekajAz([&] { return (edytor = ZnajdzOkno(galeria.Pid(), u"Edycja godziny")); }));
    const std::vector<HWND> godzina = Przyciski(edytor, u"14"), minuta = Przyciski(edytor, u"35");
    ASSERT_EQ(godzina.size(), 2u);
    ASSERT_EQ(minuta.size(), 1u);
    KliknijWPunkt(godzina[0], {4, 4});
    KliknijWPunkt(minuta[0], {4, 4});
    EXPECT_TRUE(CzekajAz([&] { return JestTekst(edytor, u"14:35 "); }));
    ZapiszZrzutOkna(edytor, FolderProgramowTestow() + u"EdycjaGodziny.png");
    KliknijPrzycisk(KontrolkaWgTekstu(edytor, u"OK", u"Button"));
    EXPECT_TRUE(CzekajAz([&] { return TekstOkna(pole) == u"14:35:00"; }))
        << TekstNaUTF8(TekstOkna(pole));
    EXPECT_FALSE(IsWindowVisible(edytor));
    ZamknijOkno(okno);
    EXPECT_TRUE(galeria.CzekajNaKoniec());
}
