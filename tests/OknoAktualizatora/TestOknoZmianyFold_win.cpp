// The installer's folder change dialog on its own, shown by a helper program and worked from this
// process as a user works it: its layout and texts in both languages, the 32-bit folder's field
// shown only for a folder, OK giving back what was typed, a cancel giving back nothing, and the
// folder browse button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AutomatOkna_win.h"
#include "Pomoc.h"
#include "PrzegladarkaFolderow_win.h"
#include "UruchomPomocnika_win.h"

namespace {

// Starts a helper program that shows the folder change dialog, passing the language, the program
// name and three folders on its command line, then waits for the window by its title. Controls are
// then found by their place in the dialog's client area and worked as a user would. The fixture
// keeps the helper process and the dialog's handle between calls, so Pokaz must run before Przy,
// Pole, Przycisk or Opis. Each test ends with Wynik, which reads what the helper wrote on exit: a
// WYNIK line with true or false, then the program, data and PF32 folders, one per line.
struct TPola {
    const Char* Program;
    const Char* Dane;
    const Char* PF32;
};

// Holds one helper process and its dialog at a time; calling Pokaz again replaces both.
class OknoZmianyFold : public ::testing::Test {
protected:
    // Releases the helper process after each test, including a test whose assertion stopped it
    // early.
    void TearDown() override { Proces.reset(); }
    HWND Pokaz(bool english, const TPola& p) {
        // The arguments go in a fixed order: language code, program name, then the program, data
        // and 32-bit folders exactly as given in TPola.
        Proces = std::make_unique<TProcesOkna>(
            FolderProgramowTestow() + u"PomocnikZmianyFold.exe",
            std::vector<String>{english ? u"EN" : u"PL", u"VELMORA", p.Program, p.Dane, p.PF32},
            true);
        // The title depends only on the language, so finding the window also shows that the helper
        // took EN or PL.
        Okno = CzekajNaOkno(*Proces,
                            english ? u"Change update folders" : u"Zmień foldery aktualizacji");
        return Okno;
    }
    HWND Przy(int x, int y, const String& klasa = String()) {
        // Coordinates are in the dialog's client area; an empty class matches any control at that
        // point.
        HWND h = KontrolkaWgPolozenia(Okno, x, y, klasa);
        // A miss is a non-fatal failure tagged with the point, and the null handle is still
        // returned to the caller.
        EXPECT_NE(h, nullptr) << x << "," << y;
        return h;
    }
    // Every field starts at x 160; gora is its top: 64 for the program field, 103 for the data
    // field and 142 for the 32-bit field.
    HWND Pole(int gora) { return Przy(160, gora, u"Edit"); }
    // The browse button stands 4 pixels right of its field, centred on it.
    HWND Przycisk(HWND pole) {
        const RECT r = PolozenieKontrolki(pole, Okno);
        // This places a 23-pixel-high button so that it is centred on the field, for example a
        // field from 64 to 91 gives 64 + (27 - 23) / 2 = 66.
        const int gora = r.top + (r.bottom - r.top - 23) / 2;
        return KontrolkaWgPolozenia(Okno, r.right + 4, gora, u"Button");
    }
    // The description that ends 4 pixels left of the field.
    String Opis(HWND pole) {
        const RECT r = PolozenieKontrolki(pole, Okno);
        // Every control is scanned rather than one point, because a label's left edge moves with
        // its text. The label must be a visible Static whose right edge is exactly 4 pixels before
        // the field and which overlaps the field vertically.
        for (HWND k : Kontrolki(Okno)) {
            const RECT o = PolozenieKontrolki(k, Okno);
            if (KlasaOkna(k) == u"Static" && o.right == r.left - 4 && o.top < r.bottom &&
                o.bottom > r.top && CzyWidoczna(k))
                return TekstOkna(k);
        }
        // A text that no label has, so a test can assert that no visible label sits beside a
        // field.
        return u"(none)";
    }
    // What the dialog gave back, once its process has ended.
    std::string Wynik() {
        // A process that did not end is recorded as a failure, but its output is still read, so
        // the result check reports as well.
        EXPECT_TRUE(Proces->CzekajNaKoniec());
        return Proces->Wyjscie();
    }

    std::unique_ptr<TProcesOkna> Proces;
    HWND Okno = nullptr;
};

} // namespace

TEST_F(OknoZmianyFold, LayoutAndTextsInBothLanguages) {
    struct TJezyk {
        bool English;
        String Naglowek, Program, Dane;
    };
    // Each language gets its own helper and its own dialog, which is closed before the next
    // language starts.
    for (const TJezyk& j : {TJezyk{true, u"Change update folders. Program: VELMORA",
                                   u"Program folder", u"Data folder"},
                            TJezyk{false, u"Zmiana folderów aktualizacji programu: VELMORA",
                                   u"Folder programu", u"Folder danych"}}) {
        SCOPED_TRACE(j.English);
        Pokaz(j.English, {u"C:\\Prg", u"C:\\Dane", u"C:\\PF"});
        RECT klient = {};
        GetClientRect(Okno, &klient);
        // The client size is the same 802 by 241 in both languages, so the longer Polish texts
        // must fit inside it.
        EXPECT_EQ(klient.right, 802);
        EXPECT_EQ(klient.bottom, 241);
        // Not resizable, no maximise or minimise box.
        const LONG styl = GetWindowLongW(Okno, GWL_STYLE);
        EXPECT_EQ(styl & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_MINIMIZEBOX), 0);
        // The header is the Static at the top-left corner, with the program name from the
        // arguments appended.
        EXPECT_EQ(TekstOkna(Przy(10, 1, u"Static")), j.Naglowek);
        EXPECT_EQ(TekstOkna(Pole(64)), u"C:\\Prg");
        EXPECT_EQ(TekstOkna(Pole(103)), u"C:\\Dane");
        EXPECT_EQ(TekstOkna(Pole(142)), u"C:\\PF");
        EXPECT_EQ(Opis(Pole(64)), j.Program);
        EXPECT_EQ(Opis(Pole(103)), j.Dane);
        // The third label is the same text in both languages.
        EXPECT_EQ(Opis(Pole(142)), u"Folder PF32:");
        for (int gora : {64, 103, 142}) {
            const RECT r = PolozenieKontrolki(Pole(gora), Okno);
            // All three fields share one width, and each must have a visible browse button placed
            // as Przycisk computes.
            EXPECT_EQ(r.right - r.left, 593);
            HWND przycisk = Przycisk(Pole(gora));
            ASSERT_NE(przycisk, nullptr) << gora;
            EXPECT_TRUE(CzyWidoczna(przycisk));
        }
        // OK and the other button share the row at y 205, at x 627 and x 716.
        EXPECT_EQ(TekstOkna(Przy(627, 205, u"Button")), u"OK");
        EXPECT_EQ(TekstOkna(Przy(716, 205, u"Button")), u"Anukuj");
        ZamknijOkno(Okno);
        // Closing with the close box counts as a cancel: WYNIK false, and the folders come back as
        // they were passed.
        EXPECT_EQ(Wynik(), "WYNIK: false\nPROGRAM: C:\\Prg\nDANE: C:\\Dane\nPF32: C:\\PF\n");
    }
}

TEST_F(OknoZmianyFold, WithoutA32BitFolderItsFieldIsHiddenAndOkGivesBackWhatWasTyped) {
    // The empty third argument is what hides the 32-bit field.
    Pokaz(true, {u"C:\\Stary", u"C:\\StareDane", u""});
    // The hidden field still exists in its place; only its visibility and that of its button and
    // label are checked.
    HWND pf32 = KontrolkaWgPolozenia(Okno, 160, 142, u"Edit");
    ASSERT_NE(pf32, nullptr);
    EXPECT_FALSE(CzyWidoczna(pf32));
    EXPECT_FALSE(CzyWidoczna(Przycisk(pf32)));
    // Opis accepts only a visible label, so this sentinel means the label is hidden or absent.
    EXPECT_EQ(Opis(pf32), u"(none)");
    // Typed as they stand: no trailing separator is added, an empty folder is accepted.
    ZastapTekst(Pole(64), u"D:\\Nowy program");
    ZastapTekst(Pole(103), u"");
    KliknijPrzycisk(Przy(627, 205, u"Button"));
    // PF32 comes back empty, as it was passed.
    EXPECT_EQ(Wynik(), "WYNIK: true\nPROGRAM: D:\\Nowy program\nDANE: \nPF32: \n");
}

TEST_F(OknoZmianyFold, ACancelGivesBackNothingWhateverWasTyped) {
    struct TAnulowanie {
        const char* Jak;
        std::function<void(HWND)> Zrob;
    };
    // Three ways out, each on a fresh dialog: the second button of the bottom row, the close box,
    // and Esc.
    for (const TAnulowanie& a :
         {TAnulowanie{"Anukuj", [this](HWND) { KliknijPrzycisk(Przy(716, 205, u"Button")); }},
          TAnulowanie{"close box", [](HWND okno) { ZamknijOkno(okno); }},
          TAnulowanie{"Esc", [](HWND pole) { NacisnijKlawisz(pole, VK_ESCAPE); }}}) {
        SCOPED_TRACE(a.Jak);
        Pokaz(false, {u"C:\\Prg", u"C:\\Dane", u"C:\\PF"});
        // Two fields are changed first, so a cancel that gave back the typed values would be
        // caught.
        ZastapTekst(Pole(64), u"X:\\Inny");
        ZastapTekst(Pole(142), u"X:\\PF");
        // Esc is sent to a field inside the dialog, as a user's key would arrive; the other two
        // actions get the window handle.
        a.Zrob(std::string(a.Jak) == "Esc" ? Pole(64) : Okno);
        EXPECT_EQ(Wynik(), "WYNIK: false\nPROGRAM: C:\\Prg\nDANE: C:\\Dane\nPF32: C:\\PF\n");
    }
}

TEST_F(OknoZmianyFold, TheBrowseButtonPutsTheChosenFolderIntoItsField) {
#ifndef _WIN64
    GTEST_SKIP() << "the 64-bit build covers the browser worked from another process";
#endif
    // The program field starts at folder.Sciezka, and the browser is expected to open with
    // Podfolder selected.
    FolderDoWyboru folder;
    Pokaz(true, {folder.Sciezka.c_str(), u"C:\\Dane", u""});
    KliknijPrzycisk(Przycisk(Pole(64)));
    HWND przegladarka = CzekajNaKomunikat(*Proces);
    String widac;
    // The selection is polled because the tree fills in after the browser appears; widac keeps the
    // last text seen for the failure message.
    ASSERT_TRUE(CzekajAz([&] {
        return SameText(widac = ZaznaczonyFolder(przegladarka), u"Podfolder");
    })) << TekstNaUTF8(widac);
    // One level up in the tree, then OK: the parent folder reaches the field.
    NacisnijKlawisz(Kontrolka(przegladarka, u"SysTreeView32"), VK_LEFT);
    ASSERT_TRUE(CzekajAz([&] {
        return SameText(widac = ZaznaczonyFolder(przegladarka),
                        NazwaPlikuZeSciezki(folder.Nadrzedny));
    })) << TekstNaUTF8(widac);
    NacisnijPrzyciskKomunikatu(przegladarka, IDOK);
    String tekst;
    // The field is polled as well, and the whole parent path must match, ignoring case.
    EXPECT_TRUE(CzekajAz([&] { return SameText(tekst = TekstOkna(Pole(64)), folder.Nadrzedny); }))
        << TekstNaUTF8(tekst);
    KliknijPrzycisk(Przy(627, 205, u"Button"));
    const std::string wynik = Wynik();
    // Only the PROGRAM line is checked, after converting the path to UTF-8 to match the helper's
    // output.
    EXPECT_NE(wynik.find("PROGRAM: " + TekstNaUTF8(folder.Nadrzedny) + "\n"), std::string::npos)
        << wynik;
}
