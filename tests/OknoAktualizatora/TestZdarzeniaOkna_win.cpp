// The installer's window in this process: an error raised in one of its events is shown in an
// error box and the window goes on.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "../Okna/OknoTestowe_win.h"
#include "InstallPoprawki/Okno/OknoGlowne_win.h"
#include "InstallPoprawki/Silnik/FaktyRejestruWPamieci.h"
#include "Pomoc.h"
#include "UruchomPomocnika_win.h"

namespace {

// Answers the next `ile` message boxes that `watek` shows, one after another, keeping their texts;
// sets `koniec` when it is done.
std::thread Odpowiadaj(DWORD watek, size_t ile, std::vector<String>& teksty,
                       std::atomic<bool>* koniec = nullptr) {
    return std::thread([=, &teksty] {
        struct TKoniec {
            std::atomic<bool>* k;
            ~TKoniec() {
                if (k)
                    *k = true;
            }
        } sygnal{koniec};
        for (size_t i = 0; i < ile; ++i) {
            HWND okno = WaitForMessageBox(watek);
            if (!okno)
                return;
            teksty.push_back(TextOf(GetDlgItem(okno, 0xFFFF)));
            PostMessageW(okno, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            for (int j = 0; j < 500 && IsWindow(okno); ++j)
                Sleep(10);
        }
    });
}

} // namespace

TEST(ZdarzeniaOkna, AnErrorRaisedByTheUpdateButtonIsShownAndTheWindowGoesOn) {
    const String robocze = FolderProgramowTestow() + u"JXPoprawkiNew\\";
    std::vector<String> teksty;
    // This test program carries no payload: the start-up says so and ends the run.
    std::thread odpowiedz = Odpowiadaj(GetCurrentThreadId(), 1, teksty);
    TOknoAktualizatoraJX okno(std::make_unique<TFaktyRejestruWPamieci>());
    odpowiedz.join();
    ASSERT_EQ(teksty.size(), 1u);
    ASSERT_TRUE(okno.KonczPrace);

    // An update object that was never split has no working folder: emptying it after the
    // (empty, successful) run raises "empty path".
    okno.Aktualizacja =
        std::make_unique<TAktualizacjaJX>(std::make_unique<TFaktyRejestruWPamieci>());
    okno.Aktualizacja->SetLogicznePola(TAktualizacjaJX::EnglishVersion, true);
    okno.KonczPrace = false;
    teksty.clear();
    std::atomic<bool> odpowiedziane = false;
    odpowiedz = Odpowiadaj(GetCurrentThreadId(), 2, teksty, &odpowiedziane);
    SendMessageW(okno.butAktualizuj.Handle(), BM_CLICK, 0, 0);
    // The run goes on its own thread; its end comes to this thread as a message.
    for (int i = 0; i < 3000 && !odpowiedziane; ++i) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    }
    odpowiedz.join();
    ASSERT_EQ(teksty.size(), 2u);
    EXPECT_EQ(teksty[0], u"Update successful.");
    EXPECT_EQ(teksty[1], u"empty path");
    // The window goes on: it still answers, and its button still works.
    EXPECT_TRUE(IsWindow(okno.Handle()));
    EXPECT_TRUE(IsWindow(okno.butAktualizuj.Handle()));
    RemoveDirectoryW(W(robocze));
}
