// Neighbour links and the focus move along them, on check boxes of a shown form.
#include <gtest/gtest.h>

#include <memory>

#include "AutomatOkna_win.h"
#include "JXKontrolki/Kontrolki/PrzejdzDoSasiada_win.h"
#include "JXKontrolki/Kontrolki/TJXCheckBox_win.h"
#include "Okna/Button_win.h"
#include "OknoTestowe_win.h"

namespace {

// Four check boxes stand 30 pixels apart, the form is brought to the front and A takes the focus,
// so keys sent to A arrive.
class Sasiedzi : public ShownFormTest {
protected:
    // Check boxes A, B, C, D in a column.
    void SetUp() override {
        ShownFormTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            auto a = ArgsOn<CheckBoxCreateArgs>(Okno, {16, 16 + 30 * i, 120, 24});
            a.Caption = String(1, static_cast<Char>(u'A' + i));
            K[i] = std::make_unique<TJXCheckBox>();
            K[i]->Create(a);
        }
        SetForegroundWindow(Okno.Handle());
        A().Focus();
        HandlePendingMessages();
    }
    TJXCheckBox& A() { return *K[0]; }
    TJXCheckBox& B() { return *K[1]; }
    TJXCheckBox& C() { return *K[2]; }
    TJXCheckBox& D() { return *K[3]; }
    // Sends the key and runs the queue, so any focus move is finished before the test reads
    // GetFocus.
    void Nacisnij(Control& c, UINT vk) {
        NacisnijKlawisz(c.Handle(), vk);
        HandlePendingMessages();
    }
    // Owning the boxes lets a test destroy one with reset while the others stay.
    std::unique_ptr<TJXCheckBox> K[4];
};

} // namespace

// Links are numbered 1 to 5, and 0 (ksSam) answers the control itself, while 6 and -1 answer
// nothing. Setting link 6, link 0 or a link to A itself leaves all five links empty.
TEST_F(Sasiedzi, TheTableAnswersItselfAtZeroAndNothingBeyondAndIgnoresBadLinks) {
    EXPECT_EQ(A().DajSasiada(ksSam), &A());
    EXPECT_EQ(A().DajSasiada(6), nullptr);
    EXPECT_EQ(A().DajSasiada(-1), nullptr);
    A().UstawSasiada(6, &B());
    A().UstawSasiada(0, &B());
    A().SetDol(&A());
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(A().DajSasiada(i), nullptr) << i;
}

// Dol and Gora form one opposite pair, and Prawo and Lewo another. Setting one link also fills the
// target's opposite link, but only where that link is empty. Nastepny has no opposite, so C gains
// no link at all.
TEST_F(Sasiedzi, ALinkIsSetBackOnlyWhereTheOppositeLinkIsEmpty) {
    A().SetDol(&B());
    EXPECT_EQ(B().Gora(), &A());
    C().SetPrawo(&B());
    EXPECT_EQ(B().Lewo(), &C());
    D().SetGora(&B()); // B's Dol is empty: set to D
    EXPECT_EQ(B().Dol(), &D());
    C().SetDol(&B()); // B's Gora already holds A
    EXPECT_EQ(B().Gora(), &A());
    A().SetNastepny(&C());
    EXPECT_EQ(C().Nastepny(), nullptr);
    EXPECT_EQ(C().Gora(), nullptr);
}

// During loading only the link that was set is stored, and B gets no back link.
TEST_F(Sasiedzi, WhileTheFormBuildsItsControlsNoLinkIsSetBack) {
    Okno.BeginLoading();
    A().SetDol(&B());
    Okno.EndLoading();
    EXPECT_EQ(A().Dol(), &B());
    EXPECT_EQ(B().Gora(), nullptr);
}

TEST_F(Sasiedzi, ADestroyedControlIsClearedFromEveryLinkToIt) {
    A().SetDol(&B());
    A().SetNastepny(&B());
    C().SetPrawo(&B());
    // Destroying B must clear three links to it, set in two directions and from two controls.
    K[1].reset();
    EXPECT_EQ(A().Dol(), nullptr);
    EXPECT_EQ(A().Nastepny(), nullptr);
    EXPECT_EQ(C().Prawo(), nullptr);
    // The destroyed control's own links leave nothing behind in the others.
    A().SetPrawo(&C());
    K[2].reset();
    EXPECT_EQ(A().Prawo(), nullptr);
}

// The disabled B is passed over, and the move continues along B's own Dol to C.
TEST_F(Sasiedzi, AControlThatCannotTakeTheFocusIsSkippedAlongTheSameDirection) {
    A().SetDol(&B());
    B().SetDol(&C());
    B().SetEnabled(false);
    Nacisnij(A(), VK_DOWN);
    EXPECT_EQ(GetFocus(), C().Handle());
    // Not the direct neighbour: C's Gora was set by the link above, not by the move.
    EXPECT_EQ(C().Gora(), &B());
}

// With B disabled and C hidden, C's Dol leads back to B. The move stops with false instead of
// going round again.
TEST_F(Sasiedzi, AChainThatLeadsBackStopsAndTheFocusStays) {
    A().SetDol(&B());
    B().SetDol(&C());
    C().SetDol(&B());
    B().SetEnabled(false);
    C().SetVisible(false);
    EXPECT_FALSE(PrzejdzDoSasiada(&A(), ksDol));
    EXPECT_EQ(GetFocus(), A().Handle());
}

// Unlike SetDol, which keeps an occupied back link, the move itself overwrites B's Gora from C to
// A. That is why Up returns to A.
TEST_F(Sasiedzi, AfterAMoveTheOppositeKeyLeadsBack) {
    B().SetGora(&C());
    A().SetDol(&B());
    ASSERT_EQ(B().Gora(), &C());
    Nacisnij(A(), VK_DOWN);
    ASSERT_EQ(GetFocus(), B().Handle());
    EXPECT_EQ(B().Gora(), &A());
    Nacisnij(B(), VK_UP);
    EXPECT_EQ(GetFocus(), A().Handle());
}

// The keys Up, Left, Right, Down and Return map to Gora, Lewo, Prawo, Dol and Nastepny. Each link
// is cleared after its case, so the next key can only follow its own link.
TEST_F(Sasiedzi, EachKeyOfACheckBoxMovesAlongItsLink) {
    struct {
        UINT klawisz;
        int kierunek;
    } przypadki[] = {{VK_UP, ksGora},
                     {VK_LEFT, ksLewo},
                     {VK_RIGHT, ksPrawo},
                     {VK_DOWN, ksDol},
                     {VK_RETURN, ksNastepny}};
    for (const auto& p : przypadki) {
        A().Focus();
        A().UstawSasiada(p.kierunek, &D());
        Nacisnij(A(), p.klawisz);
        EXPECT_EQ(GetFocus(), D().Handle()) << p.kierunek;
        A().UstawSasiada(p.kierunek, nullptr);
    }
    // A key without a link is consumed: the focus stays and the box is not ticked.
    A().Focus();
    Nacisnij(A(), VK_DOWN);
    EXPECT_EQ(GetFocus(), A().Handle());
    EXPECT_FALSE(A().Checked());
}

// ksSam focuses the start control and returns true. A disabled plain Button reached by Prawo ends
// the move with false, and the focus stays on C.
TEST_F(Sasiedzi, DirectionZeroFocusesTheStartAndAPlainControlEndsTheMove) {
    EXPECT_TRUE(PrzejdzDoSasiada(&C(), ksSam));
    EXPECT_EQ(GetFocus(), C().Handle());
    Button zwykly;
    zwykly.Create(ArgsOn<ButtonCreateArgs>(Okno, {200, 16, 80, 24}));
    zwykly.SetEnabled(false);
    A().SetPrawo(&zwykly);
    EXPECT_FALSE(PrzejdzDoSasiada(&A(), ksPrawo));
    EXPECT_EQ(GetFocus(), C().Handle());
}

// The handler runs before the link move, and setting the key to 0 cancels it. The handler is
// called once, and the focus stays on A.
TEST_F(Sasiedzi, TheKeyDownEventComesFirstAndMayConsumeTheKey) {
    A().SetDol(&B());
    int wywolania = 0;
    A().OnKeyDown = [&](WORD& k) {
        ++wywolania;
        k = 0;
    };
    Nacisnij(A(), VK_DOWN);
    EXPECT_EQ(wywolania, 1);
    EXPECT_EQ(GetFocus(), A().Handle());
}
