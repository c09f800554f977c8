// The rules of remembered window places, auto-freed objects and the overlay object.
#include <gtest/gtest.h>

#include "JXFunkcje/Wyjatki.h"
#include "JXKontrolki/Formularze/PolozenieOkna.h"
#include "JXKontrolki/Formularze/UstawieniaOkien.h"
#include "JXKontrolki/Kontrolki/TImplemAutoFree.h"
#include "JXKontrolki/Kontrolki/TNakladkaObiekt.h"
#include "Pomoc.h"

namespace {

// The work area, 1024 by 738 from the origin, used by both placement tests.
const TProstokatOkna kObszar = {0, 0, 1024, 738};

// A window rectangle and the rectangle that DopasujDoObszaru must make of it.
struct TDopasowanie {
    TProstokatOkna okno, oczekiwane;
};

} // namespace

// Each axis is moved back by its overflow. A left of 900 with a width of 300 becomes 1024 - 300 =
// 724, and a top of 600 with a height of 200 becomes 738 - 200 = 538. A negative left or top
// becomes 0. A side larger than the area takes the area's own side.
TEST(PolozenieOkna, AWindowIsFittedIntoTheWorkAreaAxisByAxis) {
    const TDopasowanie przypadki[] = {
        {{100, 100, 300, 200}, {100, 100, 300, 200}}, // inside: as it was
        {{900, 100, 300, 200}, {724, 100, 300, 200}}, // beyond the right edge: back inside
        {{-50, 600, 300, 200}, {0, 538, 300, 200}},   // before the left, below the bottom
        {{200, 10, 1500, 900}, {0, 0, 1024, 738}},    // larger than the area: the area
        {{5000, -300, 300, 200}, {724, 0, 300, 200}}, // far away
    };
    for (const auto& p : przypadki) {
        const TProstokatOkna w = DopasujDoObszaru(p.okno, kObszar);
        EXPECT_EQ(w, p.oczekiwane) << p.okno.Left << "," << p.okno.Top;
        EXPECT_TRUE(LezyWObszarze(w, kObszar));
    }
    // Unfitted, the window runs from 900 to 1200, past the right edge at 1024.
    EXPECT_FALSE(LezyWObszarze({900, 100, 300, 200}, kObszar));
}

// PrzesuniecieWzgledem gives a window's offsets from its reference, and PolozenieWzgledem puts a
// window of that size back using them. Three rounds prove the place does not drift when sizes
// differ by odd amounts, such as 641 against 701. Without offsets the window is centred: 100 +
// (600 - 200) / 2 = 300 and 50 + (400 - 100) / 2 = 200.
TEST(PolozenieOkna, OffsetsBringTheWindowBackToTheSamePlaceRelativeToItsReference) {
    const TProstokatOkna referencje[] = {{0, 0, 1024, 738}, {100, 50, 641, 481}, {7, 9, 200, 151}};
    const TProstokatOkna okna[] = {{130, 80, 300, 200}, {10, 20, 701, 503}, {-40, 5, 333, 99}};
    for (const auto& ref : referencje)
        for (const auto& okno : okna) {
            int dx = 0, dy = 0;
            PrzesuniecieWzgledem(ref, okno, dx, dy);
            // Reopened again and again at the same place, the odd sizes included.
            TProstokatOkna teraz = okno;
            for (int i = 0; i < 3; ++i) {
                teraz = PolozenieWzgledem(ref, okno.Width, okno.Height, dx, dy);
                PrzesuniecieWzgledem(ref, teraz, dx, dy);
            }
            EXPECT_EQ(teraz, okno) << ref.Width << "x" << ref.Height << " " << okno.Width;
        }
    // Centred without offsets.
    EXPECT_EQ(PolozenieWzgledem({100, 50, 600, 400}, 200, 100),
              (TProstokatOkna{300, 200, 200, 100}));
}

// Parameters are written as Name=value in the order they were set and joined by bars, with
// booleans written as false. Reading them back restores the values, and a name never saved yields
// no parameters.
TEST(UstawieniaOkien, AWindowsEntryKeepsItsParametersJoinedByBars) {
    TParameters p;
    p.SetInteger(u"State", 0);
    p.SetInteger(u"OffsetX", -12);
    p.SetBoolean(u"Limited", false);
    ZapiszUstawieniaOkna(u"frmTestowy", p);
    EXPECT_EQ(UstawieniaOkien().Values(u"frmTestowy"), u"State=0|OffsetX=-12|Limited=false");
    TParameters q;
    WczytajUstawieniaOkna(u"frmTestowy", q);
    EXPECT_EQ(q.GetInteger(u"OffsetX", 0), -12);
    EXPECT_FALSE(q.GetBoolean(u"Limited", true));
    TParameters brak;
    WczytajUstawieniaOkna(u"frmNieznany", brak);
    EXPECT_EQ(brak.Count(), 0);
}

namespace {

// Counts its own destruction in an integer owned by the caller, so the test sees exactly when
// AutoFree frees it.
struct TLicznik : TObject {
    explicit TLicznik(int& zwolnione) : Zwolnione(zwolnione) {}
    ~TLicznik() noexcept(false) override { ++Zwolnione; }
    int& Zwolnione;
};

} // namespace

// AutoFree returns with one reference held, so an added and then released reference leaves the
// object and the last release frees it. A detached object outlives the release and is deleted by
// hand, which brings the count to 2. FreeAutoFreeObj frees at once and raises the count to 3. A
// second call throws, and the final release does not free again.
TEST(TImplemAutoFree, TheObjectGoesWithTheLastReferenceUnlessDetachedOrFreedBefore) {
    int zwolnione = 0;
    IAutoFree* a = AutoFree(new TLicznik(zwolnione));
    a->_AddRef();
    a->_Release();
    EXPECT_EQ(zwolnione, 0);
    a->_Release();
    EXPECT_EQ(zwolnione, 1);

    auto* obiekt = new TLicznik(zwolnione);
    IAutoFree* b = AutoFree(obiekt);
    EXPECT_EQ(b->GetObject(), obiekt);
    b->DetachObject();
    b->_Release();
    EXPECT_EQ(zwolnione, 1);
    delete obiekt;

    IAutoFree* c = AutoFree(new TLicznik(zwolnione));
    c->FreeAutoFreeObj();
    EXPECT_EQ(zwolnione, 3);
    try {
        c->FreeAutoFreeObj();
        ADD_FAILURE() << "no error";
    } catch (const JXException& e) {
        EXPECT_EQ(e.Message(), u"FreeAutoFreeObj: obiekt został już zwolniony!");
    }
    c->_Release();
    EXPECT_EQ(zwolnione, 3);
}

// Called without an access object, JXDostep fails an assertion, and its message, file name and
// line are all checked.
TEST(TNakladkaObiekt, WithoutItsAccessObjectItAsserts) {
    TNakladkaObiekt n;
    try {
        n.JXDostep();
        ADD_FAILURE() << "no error";
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), u"Brak uchwytu do JXDostep (TypyNakladkaObiekt, 30)");
        EXPECT_STREQ(e.Plik(), "TypyNakladkaObiekt");
        EXPECT_EQ(e.Linia(), 30);
    }
}
