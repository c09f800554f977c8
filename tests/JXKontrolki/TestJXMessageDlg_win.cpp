// The library's message dialog: its replacement, its quiet switch, its main-thread rule, and the
// dialog itself answered as a user would.
#include <gtest/gtest.h>

#include <thread>

#include "JXFunkcje/Wyjatki.h"
#include "JXKontrolki/Kontrolki/JXMessageDlg_win.h"
#include "OknoTestowe_win.h"

// The replacement receives the message, the buttons and the help number, and its return value
// becomes the result. The call with defaults shows the buttons default to mbOK and the help number
// to 0.
TEST(JXMessageDlg, AReplacementTakesTheCallWithItsArguments) {
    String komunikat;
    TMsgDlgButtons przyciski = 0;
    int pomoc = -1;
    UstawZastepstwoJXMessageDlg([&](const String& k, TMsgDlgType, TMsgDlgButtons b, int h) {
        komunikat = k;
        przyciski = b;
        pomoc = h;
        return IDNO;
    });
    EXPECT_EQ(JXMessageDlg(u"Usunąć?", mtConfirmation, mbYes | mbNo, 7), IDNO);
    EXPECT_EQ(komunikat, u"Usunąć?");
    EXPECT_EQ(przyciski, unsigned(mbYes | mbNo));
    EXPECT_EQ(pomoc, 7);
    EXPECT_EQ(JXMessageDlg(u"Krótko", mtError), IDNO);
    EXPECT_EQ(przyciski, unsigned(mbOK));
    EXPECT_EQ(pomoc, 0);
    // Reset so that later tests reach the real dialog.
    UstawZastepstwoJXMessageDlg(nullptr);
}

// The quiet answer is OK when offered, else Yes, else Cancel, even when Cancel is not among the
// buttons, as with mbNo alone.
TEST(JXMessageDlg, TheQuietSwitchAnswersOkThenYesThenCancel) {
    UstawCichyJXMessageDlg(true);
    struct {
        TMsgDlgButtons przyciski;
        int wynik;
    } przypadki[] = {{mbOK | mbCancel, IDOK},
                     {mbYes | mbNo | mbOK, IDOK},
                     {mbYes | mbNo, IDYES},
                     {mbNo, IDCANCEL},
                     {mbAbort | mbRetry, IDCANCEL}};
    for (const auto& p : przypadki)
        EXPECT_EQ(JXMessageDlg(u"?", mtInformation, p.przyciski, 0), p.wynik) << p.przyciski;
    // Switched off so that other tests show the dialog.
    UstawCichyJXMessageDlg(false);
}

TEST(JXMessageDlg, OutsideTheMainThreadTheAssertionFails) {
    String tekst;
    std::string plik;
    int linia = 0;
    // The assertion is caught on its own thread, and join ensures the captured values are written
    // before the checks read them.
    std::thread([&] {
        try {
            JXMessageDlg(u"z wątku", mtError);
        } catch (const EAssertionFailed& e) {
            tekst = KomunikatWyjatku(e);
            plik = e.Plik();
            linia = e.Linia();
        }
    }).join();
    // The text carries the unit name and line number that Plik and Linia report.
    EXPECT_EQ(tekst, u"JXMessageDlg poza głównym wątkiem (JXFunGUI, 2045)");
    EXPECT_EQ(plik, "JXFunGUI");
    EXPECT_EQ(linia, 2045);
}

TEST(JXMessageDlg, TheDialogShowsItsMessageAndAnswersTheButtonPressed) {
    String tekst;
    // The id is taken here on the main thread, which owns the box. Inside the helper,
    // GetCurrentThreadId would give the helper's own id.
    std::thread odpowiedz([&, watek = GetCurrentThreadId()] {
        if (HWND okno = WaitForMessageBox(watek)) {
            tekst = TextOf(GetDlgItem(okno, 0xFFFF));
            // The click is posted because the main thread is inside the dialog's modal loop and
            // takes messages only there.
            PostMessageW(okno, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
        }
    });
    // This blocks until the helper's click closes the box, so the join comes after it.
    const int wynik = JXMessageDlg(u"Zapisać zmiany?", mtConfirmation, mbYes | mbNo | mbCancel, 0);
    odpowiedz.join();
    EXPECT_EQ(tekst, u"Zapisać zmiany?");
    EXPECT_EQ(wynik, IDNO);
}
