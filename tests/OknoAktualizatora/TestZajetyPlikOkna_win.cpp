// The window when an installed file is held by another program: the question names the file and
// the program, the window keeps answering while it asks, and retry, cancel and a file refused
// for another reason end as they should. Worked from this process only through the windows.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "InstalatorTestowy_win.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The button that replaces the file at the next restart.
const int IdPoRestarcie = 1001;

// A memo's lines as one UTF-8 text, for searching.
std::string Razem(const std::vector<String>& linie) {
    std::string t;
    for (const String& l : linie)
        t += TekstNaUTF8(l) + "\n";
    return t;
}

} // namespace

using ZajetyPlikOkna = OknoAktualizatora;

TEST_F(ZajetyPlikOkna, RetryAsksAgainWhileHeldAndInstallsOnceTheProgramEnds) {
    const String instalator = ZPakietemDll();
    const String cel = Ja() + u"A.DLL";
    std::unique_ptr<TProcesOkna> trzyma = TrzymajDll();
    Uruchom(instalator);
    KliknijPrzycisk(Aktualizuj());
    HWND k = CzekajNaKomunikat(*Proces);
    const String tekst = TekstKomunikatu(k);
    EXPECT_THAT(TekstNaUTF8(tekst),
                HasSubstr(TekstNaUTF8(u"The file " + cel + u" cannot be replaced: it is used by:")));
    const String trzymajacy = LiniaTrzymajacego(*trzyma, true);
    EXPECT_THAT(TekstNaUTF8(tekst),
                HasSubstr(TekstNaUTF8(trzymajacy.substr(trzymajacy.find(u"PomocnikTrzymajPlik")))));
    EXPECT_EQ(TekstOkna(GetDlgItem(k, IDRETRY)), u"Retry");
    // Wine runs every program elevated: the restart is offered.
    EXPECT_EQ(TekstOkna(GetDlgItem(k, IdPoRestarcie)), u"Replace at next restart");
    EXPECT_EQ(TekstOkna(GetDlgItem(k, IDCANCEL)), u"Cancel");
    // The run waits on its thread; the window answers.
    EXPECT_TRUE(OknoOdpowiada(Okno));
    EXPECT_EQ(TekstOkna(Aktualizuj()), u"Wait");

    // Still held: asked once more.
    NacisnijPrzyciskKomunikatu(k, IDRETRY);
    k = CzekajNaKomunikat(*Proces);
    EXPECT_NE(GetDlgItem(k, IDRETRY), nullptr);
    trzyma->Zakoncz();
    NacisnijPrzyciskKomunikatu(k, IDRETRY);
    EXPECT_EQ(Odpowiedz(), u"Update successful.");
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Finish"));
    const std::vector<String> kronika = LinieTekstu(Kronika());
    EXPECT_THAT(kronika, testing::Contains(u"File created: " + cel));
    EXPECT_THAT(Razem(kronika), testing::Not(HasSubstr("Cannot delete")));
    EXPECT_EQ(CzytajPlik(cel), "MZ nowy");
    EXPECT_EQ(CzytajPlik(Ja() + u"StareWersje\\A.DLL"), "MZ stary");
    KliknijPrzycisk(Aktualizuj());
    CzekajNaKoniecProcesu();
}

TEST_F(ZajetyPlikOkna, CancelInPolishGivesTheLinesWithTheHolderAndTheFailedRun) {
    const String instalator = ZPakietemDll();
    const String cel = Ja() + u"A.DLL";
    std::unique_ptr<TProcesOkna> trzyma = TrzymajDll();
    Uruchom(instalator);
    WybierzJezyk(0);
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Aktualizuj"));
    KliknijPrzycisk(Aktualizuj());
    HWND k = CzekajNaKomunikat(*Proces);
    EXPECT_THAT(TekstNaUTF8(TekstKomunikatu(k)),
                HasSubstr(TekstNaUTF8(u"Nie można zastąpić pliku " + cel + u", bo używa go:")));
    EXPECT_EQ(TekstOkna(GetDlgItem(k, IDRETRY)), u"Ponów");
    EXPECT_EQ(TekstOkna(GetDlgItem(k, IdPoRestarcie)), u"Zastąp przy ponownym uruchomieniu");
    EXPECT_EQ(TekstOkna(GetDlgItem(k, IDCANCEL)), u"Anuluj");
    NacisnijPrzyciskKomunikatu(k, IDCANCEL);
    EXPECT_EQ(Odpowiedz(), u"Aktualizacja nieudana - zobacz jej przebieg.");
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Koniec pracy"));
    const std::vector<String> kronika = LinieTekstu(Kronika());
    const auto usun = std::find(kronika.begin(), kronika.end(), u"Nie można usunąć pliku " + cel);
    ASSERT_EQ(std::distance(usun, kronika.end()), 4);
    EXPECT_THAT(std::vector<String>(usun + 1, kronika.end()),
                ElementsAre(u"Sprawdź, czy nie jest on właśnie używany!",
                            u"Wynik GetLastError " + OpisBleduSystemu(ERROR_SHARING_VIOLATION),
                            LiniaTrzymajacego(*trzyma, false)));
    trzyma->Zakoncz();
    EXPECT_EQ(CzytajPlik(cel), "MZ stary");
    EXPECT_FALSE(Istnieje(cel + u".1.nowy"));
    KliknijPrzycisk(Aktualizuj());
    CzekajNaKoniecProcesu();
}

TEST_F(ZajetyPlikOkna, FileRefusedForAnotherReasonAsksNothing) {
    const String instalator = ZPakietemDll();
    // A folder where the installed file's copy should go: the move is refused, nobody holds it.
    CreateDirectoryW(W(Ja() + u"StareWersje"), nullptr);
    CreateDirectoryW(W(Ja() + u"StareWersje\\A.DLL"), nullptr);
    Uruchom(instalator);
    KliknijPrzycisk(Aktualizuj());
    // The first box is the outcome: no question came before it.
    EXPECT_EQ(Odpowiedz(), u"Errors in update - see log.");
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Finish"));
    const std::vector<String> kronika = LinieTekstu(Kronika());
    EXPECT_THAT(kronika, testing::Contains(u"Cannot delete file " + Ja() + u"A.DLL"));
    EXPECT_THAT(Razem(kronika), testing::Not(HasSubstr("The file is used by")));
    EXPECT_EQ(CzytajPlik(Ja() + u"A.DLL"), "MZ stary");
    KliknijPrzycisk(Aktualizuj());
    CzekajNaKoniecProcesu();
}

TEST_F(ZajetyPlikOkna, ReplaceAtTheRestartEndsWellAndAsksForTheRestart) {
    const String instalator = ZPakietemDll();
    const String cel = Ja() + u"A.DLL";
    std::unique_ptr<TProcesOkna> trzyma = TrzymajDll();
    Uruchom(instalator);
    KliknijPrzycisk(Aktualizuj());
    NacisnijPrzyciskKomunikatu(CzekajNaKomunikat(*Proces), IdPoRestarcie);
    EXPECT_EQ(Odpowiedz(), u"Update successful.\nFiles will be replaced at the next restart of the "
                           u"system: restart it to finish the update.");
    ASSERT_TRUE(CzekajNaTekst(Aktualizuj(), u"Finish"));
    EXPECT_THAT(LinieTekstu(Kronika()), testing::Contains(u"and " + cel + u".1.nowy will take its place"));
    KliknijPrzycisk(Aktualizuj());
    CzekajNaKoniecProcesu();
    trzyma->Zakoncz();
    EXPECT_EQ(CzytajPlik(cel), "MZ stary"); // nothing moves before the restart
    RestartWindows();
    EXPECT_EQ(CzytajPlik(cel), "MZ nowy");
    EXPECT_EQ(CzytajPlik(Ja() + u"StareWersje\\A.DLL"), "MZ stary");
}
