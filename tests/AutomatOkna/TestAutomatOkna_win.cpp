// The window automat against PomocnikOkno, a plain window in another process: what it reads is
// what the window holds, what it does reaches the window as a user's input would (the
// window's own notifications prove it), and its screenshots decode to the painted pixels.
// Then DemoOkna, the demo's driver, over the same window.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>

#include "AutomatOkna_win.h"
#include "FolderTymczasowy_win.h"
#include "Pomoc.h"
#include "UruchomPomocnika_win.h"

namespace {

const String kTytul = u"Jaxtel-Software";
const uint32_t kTlo = 0x3CB478;        // the helper's background
const uint32_t kNaglowek = 0x000080;   // its header bar
const uint32_t kTloKroniki = 0xFFF0C8; // its log memo, a child that paints itself

String Pomocnik() {
    return FolderProgramowTestow() + u"PomocnikOkno.exe";
}

// A PNG file read back without the encoder's help: every chunk's CRC checked, the pixels
// inflated; only the form screenshots take (8-bit RGB, filter 0 rows).
struct TPng {
    std::string blad; // empty when the file is sound
    uint32_t szerokosc = 0, wysokosc = 0;
    std::string wiersze; // inflated rows, each with its filter byte

    uint32_t Piksel(int x, int y) const {
        const auto* p = reinterpret_cast<const uint8_t*>(wiersze.data()) +
                        size_t(y) * (size_t(szerokosc) * 3 + 1) + 1 + size_t(x) * 3;
        return (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
};

uint32_t CzytajUInt32(const std::string& s, size_t p) {
    return (uint32_t(uint8_t(s[p])) << 24) | (uint32_t(uint8_t(s[p + 1])) << 16) |
           (uint32_t(uint8_t(s[p + 2])) << 8) | uint8_t(s[p + 3]);
}

TPng CzytajPng(const std::string& plik) {
    TPng png;
    if (plik.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0)
        return png.blad = "no PNG signature", png;
    std::string idat, typy;
    size_t p = 8;
    while (p + 12 <= plik.size()) {
        const uint32_t dlugosc = CzytajUInt32(plik, p);
        if (p + 12 + dlugosc > plik.size())
            return png.blad = "chunk beyond the end", png;
        const std::string typ = plik.substr(p + 4, 4), dane = plik.substr(p + 8, dlugosc);
        const uLong crc =
            crc32(0, reinterpret_cast<const Bytef*>(plik.data() + p + 4), dlugosc + 4);
        if (crc != CzytajUInt32(plik, p + 8 + dlugosc))
            return png.blad = "bad CRC of " + typ, png;
        typy += typ + " ";
        if (typ == "IHDR") {
            png.szerokosc = CzytajUInt32(dane, 0);
            png.wysokosc = CzytajUInt32(dane, 4);
            if (dane.substr(8) != std::string("\x08\x02\x00\x00\x00", 5))
                return png.blad = "not 8-bit RGB without interlace", png;
        } else if (typ == "IDAT") {
            idat += dane;
        }
        p += 12 + dlugosc;
    }
    if (p != plik.size() || typy.rfind("IHDR ", 0) != 0 || typy.substr(typy.size() - 5) != "IEND ")
        return png.blad = "chunks: " + typy, png;
    const size_t wiersz = size_t(png.szerokosc) * 3 + 1;
    png.wiersze.assign(wiersz * png.wysokosc, '\0');
    uLongf n = static_cast<uLongf>(png.wiersze.size());
    if (uncompress(reinterpret_cast<Bytef*>(png.wiersze.data()), &n,
                   reinterpret_cast<const Bytef*>(idat.data()),
                   static_cast<uLong>(idat.size())) != Z_OK ||
        n != png.wiersze.size())
        return png.blad = "the pixels do not inflate to the picture's size", png;
    for (uint32_t y = 0; y < png.wysokosc; ++y)
        if (png.wiersze[y * wiersz] != '\0')
            return png.blad = "a row with a filter other than 0", png;
    return png;
}

// A point of the client area in the coordinates of the whole window, frame included.
POINT WOknie(HWND okno, int x, int y) {
    RECT r;
    GetWindowRect(okno, &r);
    POINT p{x, y};
    ClientToScreen(okno, &p);
    return POINT{p.x - r.left, p.y - r.top};
}

// True when the fragments stand in the text in this order.
bool PoKolei(const std::string& tekst, const std::vector<std::string>& fragmenty) {
    size_t p = 0;
    for (const std::string& f : fragmenty) {
        p = tekst.find(f, p);
        if (p == std::string::npos)
            return false;
        p += f.size();
    }
    return true;
}

class AutomatOkna : public FolderTymczasowy {
protected:
    // Starts the helper and waits for its window.
    HWND Uruchom(std::vector<String> argumenty = {}) {
        Proces = std::make_unique<TProcesOkna>(Pomocnik(), argumenty, true);
        return CzekajNaOkno(*Proces, kTytul);
    }
    // Waits until the helper has printed exactly this since it started.
    bool Wypisal(const std::string& wyjscie) {
        return CzekajAz([&] { return Proces->Wyjscie() == wyjscie; }, kCzekajMs);
    }

    std::unique_ptr<TProcesOkna> Proces;
};

} // namespace

TEST_F(AutomatOkna, ReadsTheControlsFoundByPlaceClassAndText) {
    HWND okno = Uruchom();
    EXPECT_EQ(TekstOkna(okno), kTytul);

    HWND uzytkownicy = KontrolkaWgPolozenia(okno, 16, 96, u"ListBox");
    EXPECT_EQ(ElementyListy(uzytkownicy),
              (std::vector<String>{u"Administrator", u"Adam", u"Barbara", u"Cezary", u"Dorota",
                                   u"Edward", u"Franciszek", u"Grażyna", u"Henryk", u"Irena",
                                   u"Jan", u"Łucja Żak"}));
    EXPECT_EQ(ZaznaczonyElementListy(uzytkownicy), -1);
    EXPECT_TRUE(CzyWlaczona(uzytkownicy));

    HWND programy = KontrolkaWgPolozenia(okno, 196, 96);
    EXPECT_EQ(Kontrolka(okno, u"listbox", 1), programy);
    EXPECT_EQ(ElementyListy(programy), std::vector<String>{u"ProgramJX"});
    EXPECT_FALSE(CzyWlaczona(programy));
    EXPECT_TRUE(CzyWidoczna(programy));

    // The radio buttons lie inside the group box, at places of their own.
    HWND grupa = KontrolkaWgPolozenia(okno, 18, 40, u"Button");
    ASSERT_EQ(PrzyciskiRadio(grupa).size(), 2u);
    EXPECT_EQ(TekstOkna(PrzyciskiRadio(grupa)[1]), u"English");
    EXPECT_EQ(ZaznaczonyPrzyciskRadio(grupa), 0);
    EXPECT_EQ(KontrolkaWgPolozenia(okno, 18 + 128, 40 + 12), PrzyciskiRadio(grupa)[1]);

    EXPECT_EQ(LinieTekstu(KontrolkaWgPolozenia(okno, 392, 96, u"Edit")),
              (std::vector<String>{u"plik.exe będzie przekopiowany do C:\\Program\\",
                                   u"Rejestruj  COM: C:\\Program\\a.dll"}));
    EXPECT_EQ(TekstOkna(KontrolkaWgPolozenia(okno, 16, 320, u"Edit")), u"");

    HWND aktualizuj = KontrolkaWgTekstu(okno, u"Aktualizuj", u"Button");
    const RECT r = PolozenieKontrolki(aktualizuj, okno);
    EXPECT_EQ((std::vector<LONG>{r.left, r.top, r.right - r.left, r.bottom - r.top}),
              (std::vector<LONG>{679, 244, 160, 49}));
    // A caption with a mnemonic is found by what the user reads.
    EXPECT_EQ(KontrolkaWgTekstu(okno, u"Pytanie"), KontrolkaWgPolozenia(okno, 664, 40));

    EXPECT_THROW(KontrolkaWgPolozenia(okno, 16, 97), EAutomatOkna);
    EXPECT_THROW(KontrolkaWgPolozenia(okno, 16, 96, u"Edit"), EAutomatOkna);
    EXPECT_THROW(Kontrolka(okno, u"ListBox", 2), EAutomatOkna);
    EXPECT_THROW(ZaznaczonyPrzyciskRadio(uzytkownicy), EAutomatOkna);
}

TEST_F(AutomatOkna, ListBoxClicksAndKeysRaiseTheSelectionNotification) {
    HWND okno = Uruchom();
    HWND lista = KontrolkaWgPolozenia(okno, 16, 96, u"ListBox");

    KliknijElementListy(lista, 2);
    ASSERT_TRUE(Wypisal("KLIK: Barbara\n")) << Proces->Wyjscie();
    EXPECT_EQ(ZaznaczonyElementListy(lista), 2);

    NacisnijKlawisz(lista, VK_DOWN);
    ASSERT_TRUE(Wypisal("KLIK: Barbara\nKLIK: Cezary\n")) << Proces->Wyjscie();
    NacisnijKlawisz(lista, VK_UP);
    ASSERT_TRUE(Wypisal("KLIK: Barbara\nKLIK: Cezary\nKLIK: Barbara\n")) << Proces->Wyjscie();

    // The last item lies below what the box shows: it is scrolled into view and hit.
    KliknijElementListy(lista, 11);
    ASSERT_TRUE(Wypisal("KLIK: Barbara\nKLIK: Cezary\nKLIK: Barbara\nKLIK: Łucja Żak\n"))
        << Proces->Wyjscie();
    EXPECT_EQ(ZaznaczonyElementListy(lista), 11);

    // Nobody can click a disabled list or an item that is not there.
    EXPECT_THROW(KliknijElementListy(KontrolkaWgPolozenia(okno, 196, 96), 0), EAutomatOkna);
    EXPECT_THROW(KliknijElementListy(lista, 12), EAutomatOkna);
}

TEST_F(AutomatOkna, RadioButtonClickChecksItAndNotifies) {
    HWND okno = Uruchom();
    HWND grupa = KontrolkaWgPolozenia(okno, 18, 40, u"Button");

    KliknijPrzycisk(PrzyciskiRadio(grupa)[1]);
    ASSERT_TRUE(Wypisal("RADIO: English\n")) << Proces->Wyjscie();
    EXPECT_EQ(ZaznaczonyPrzyciskRadio(grupa), 1);
    KliknijPrzycisk(KontrolkaWgTekstu(grupa, u"Polski"));
    ASSERT_TRUE(Wypisal("RADIO: English\nRADIO: Polski\n")) << Proces->Wyjscie();
    EXPECT_EQ(ZaznaczonyPrzyciskRadio(grupa), 0);
}

TEST_F(AutomatOkna, MessageBoxIsReadAndAnsweredWithTheChosenButton) {
    HWND okno = Uruchom();
    HWND pytanie = KontrolkaWgPolozenia(okno, 664, 40, u"Button");
    struct Przypadek {
        int id;
        std::string wypisane;
    };
    std::string oczekiwane;
    for (const Przypadek& p : {Przypadek{IDNO, "ODPOWIEDZ: NIE\n"}, {IDYES, "ODPOWIEDZ: TAK\n"}}) {
        SCOPED_TRACE(p.wypisane);
        KliknijPrzycisk(pytanie);
        HWND komunikat = CzekajNaKomunikat(*Proces);
        EXPECT_EQ(TekstOkna(komunikat), u"Pytanie");
        EXPECT_EQ(TekstKomunikatu(komunikat), u"Czy na pewno?\nDruga linia: zażółć gęślą jaźń");
        // The open box disables the window under it, for the automat as for a user.
        EXPECT_THROW(KliknijPrzycisk(pytanie), EAutomatOkna);

        NacisnijPrzyciskKomunikatu(komunikat, p.id);
        EXPECT_FALSE(IsWindow(komunikat) && IsWindowVisible(komunikat));
        oczekiwane += p.wypisane;
        ASSERT_TRUE(Wypisal(oczekiwane)) << Proces->Wyjscie();
    }
}

TEST_F(AutomatOkna, UpdateButtonRunsToItsEndAndThenClosesTheWindow) {
    HWND okno = Uruchom();
    HWND aktualizuj = KontrolkaWgPolozenia(okno, 679, 244, u"Button");
    KliknijPrzycisk(aktualizuj);

    HWND komunikat = CzekajNaKomunikat(*Proces);
    EXPECT_EQ(TekstKomunikatu(komunikat), u"Aktualizacja poprawna.");
    EXPECT_THROW(NacisnijPrzyciskKomunikatu(komunikat, IDCANCEL), EAutomatOkna);
    KliknijPrzycisk(KontrolkaWgTekstu(komunikat, u"OK", u"Button"));
    ASSERT_TRUE(CzekajAz([&] { return TekstOkna(aktualizuj) == u"Koniec pracy"; }));
    EXPECT_EQ(LinieTekstu(KontrolkaWgPolozenia(okno, 16, 320)),
              (std::vector<String>{u"Rozpakowano plik.exe do C:\\Program\\", u"Koniec: 0 błędów"}));

    KliknijPrzycisk(aktualizuj);
    ASSERT_TRUE(Proces->CzekajNaKoniec());
    EXPECT_EQ(Proces->KodWyjscia(), 0u);
    EXPECT_EQ(Proces->Wyjscie(), "AKTUALIZUJ\nODPOWIEDZ: OK\nKONIEC\n");
}

TEST_F(AutomatOkna, ClosingTheWindowEndsTheProgram) {
    HWND okno = Uruchom();
    ZamknijOkno(okno);
    ASSERT_TRUE(Proces->CzekajNaKoniec());
    EXPECT_EQ(Proces->KodWyjscia(), 0u);
    EXPECT_FALSE(IsWindow(okno));
    EXPECT_THROW(TekstOkna(okno), EAutomatOkna);
}

TEST_F(AutomatOkna, WaitsEndWithTheReasonWhenTheProgramEndsOrTheTimeRunsOut) {
    Proces =
        std::make_unique<TProcesOkna>(Pomocnik(), std::vector<String>{u"--tylko-komunikat"}, true);
    HWND komunikat = CzekajNaKomunikat(*Proces);
    EXPECT_EQ(TekstKomunikatu(komunikat), u"Błąd wypakowania - koniec pracy\rbrak pliku");
    NacisnijPrzyciskKomunikatu(komunikat);
    try {
        CzekajNaOkno(*Proces, kTytul);
        ADD_FAILURE() << "no error";
    } catch (const EAutomatOkna& e) {
        EXPECT_EQ(e.Message(), u"the program ended with exit code 5 before the window "
                               u"\"Jaxtel-Software\" appeared");
    }

    HWND okno = Uruchom();
    try {
        CzekajNaOkno(*Proces, u"Inny tytuł", 100);
        ADD_FAILURE() << "no error";
    } catch (const EAutomatOkna& e) {
        EXPECT_EQ(e.Message(), u"the window \"Inny tytuł\" did not appear within 100 ms");
    }
    EXPECT_EQ(ZnajdzKomunikat(Proces->Pid()), nullptr);
    EXPECT_EQ(OknaProcesu(Proces->Pid()), std::vector<HWND>{okno});
}

TEST_F(AutomatOkna, ScreenshotIsAPngOfThePaintedWindow) {
    // Slow painting: a screenshot that does not wait for it shows the window half drawn.
    HWND okno = Uruchom({u"--wolne-malowanie"});
    const String plik = Folder + u"zrzut okna.png";
    ZapiszZrzutOkna(okno, plik);

    const TPng png = CzytajPng(CzytajPlik(plik));
    ASSERT_EQ(png.blad, "");
    RECT r;
    GetWindowRect(okno, &r);
    EXPECT_EQ(png.szerokosc, uint32_t(r.right - r.left));
    EXPECT_EQ(png.wysokosc, uint32_t(r.bottom - r.top));
    // The class's background brush, what WM_PAINT drew over it, and a child's own painting.
    const POINT tlo = WOknie(okno, 300, 270), naglowek = WOknie(okno, 400, 20),
                kronika = WOknie(okno, 400, 500);
    EXPECT_EQ(png.Piksel(tlo.x, tlo.y), kTlo);
    EXPECT_EQ(png.Piksel(naglowek.x, naglowek.y), kNaglowek);
    EXPECT_EQ(png.Piksel(kronika.x, kronika.y), kTloKroniki);
}

TEST_F(AutomatOkna, DemoRunsTheWindowThroughAndSavesItsScreenshots) {
    struct Przypadek {
        std::vector<String> argumenty;
        DWORD kod;
        std::vector<std::string> wypisane; // in this order
        bool zrzuty;
    };
    const Przypadek przypadki[] = {
        // Busy longer than a window may take to answer, as a long distribution is.
        {{u"--zajety", u"6000"},
         0,
         {"KOMUNIKAT: Aktualizacja poprawna.\n", "== log\n",
          "Rozpakowano plik.exe do C:\\Program\\\r\nKoniec: 0 błędów\n"},
         true},
        {{u"--komunikat-na-starcie"},
         0,
         {"KOMUNIKAT: Nie wykryto aktualizowanych programu\n",
          "KOMUNIKAT: Aktualizacja poprawna.\n", "== log\n"},
         true},
        {{u"--tylko-komunikat"},
         3,
         {"KOMUNIKAT: Błąd wypakowania - koniec pracy\rbrak pliku\n",
          "DemoOkna: the installer ended after its start-up message, without a window\n"},
         false},
    };
    // Where the client area starts in the helper's window, whose frame the system draws.
    RECT r = {0, 0, 0, 0};
    AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, 0);
    const POINT ramka{-r.left, -r.top};
    int n = 0;
    for (const Przypadek& p : przypadki) {
        const String folder = Folder + u"wynik " + IntToStr(++n) + u"\\";
        ASSERT_TRUE(CreateDirectoryW(W(folder), nullptr));
        String argumenty = Cudzyslow(Pomocnik()) + u" " + Cudzyslow(folder);
        for (const String& a : p.argumenty)
            argumenty += u" " + Cudzyslow(a);
        SCOPED_TRACE(TekstNaUTF8(argumenty));

        const TWynikProcesu wynik =
            UruchomIPrzechwyc(FolderProgramowTestow() + u"DemoOkna.exe", argumenty);
        EXPECT_EQ(wynik.kod, p.kod) << wynik.wyjscie;
        EXPECT_TRUE(PoKolei(wynik.wyjscie, p.wypisane)) << wynik.wyjscie;
        for (const char16_t* nazwa : {u"przed.png", u"po.png"}) {
            const TPng png = CzytajPng(CzytajPlik(folder + nazwa));
            EXPECT_EQ(png.blad, p.zrzuty ? "" : "no PNG signature") << TekstNaUTF8(nazwa);
            if (p.zrzuty) {
                EXPECT_EQ(png.Piksel(ramka.x + 300, ramka.y + 270), kTlo);
            }
        }
    }
}
