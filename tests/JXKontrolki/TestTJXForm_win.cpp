// The library's form on the screen: services by interface, the class test between windows, the
// remembered place relative to the working window, the limited maximise, Shift+Enter and the hints
// of the buttons it presses, a close asked for again while closing, and the focus on activation.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

#include "JXFunkcje/StrefaCzasowa_win.h"
#include "JXFunkcje/Wyjatki.h"
#include "JXKontrolki/Formularze/KomunikatyJX_win.h"
#include "JXKontrolki/Formularze/TJXForm_win.h"
#include "JXKontrolki/Formularze/UstawieniaOkien.h"
#include "JXKontrolki/Kontrolki/TJXBitBtn_win.h"
#include "JXKontrolki/Kontrolki/TJXMaskEdit_win.h"
#include "JXKontrolki/Kontrolki/TNakladkaObiekt.h"
#include "Okna/Button_win.h"
#include "Okna/Edit_win.h"
#include "OknoTestowe_win.h"
#include "ProgramObok_win.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"

namespace {

// Title and Name both come from nazwa, and the Name is the key under which window settings are
// kept: the placement tests below write and read UstawieniaOkien by these same names, and each
// test uses names of its own.
FormCreateArgs ArgumentyFormy(const String& nazwa, int szer, int wys) {
    FormCreateArgs a;
    a.Title = nazwa;
    a.Name = nazwa;
    a.ClientWidth = szer;
    a.ClientHeight = wys;
    a.Font = FontDesc{u"Tahoma", 11, false, false};
    return a;
}

// Its class list holds both its own name and the names of its base. InheritsFrom can therefore
// match either one, and the match ignores case, as the lowercase query in the class test shows.
class TOknoListyPodp : public TJXForm {
public:
    using TJXForm::TJXForm;
    // Its own name goes in first, and then the base adds its names, so the list runs from the most
    // derived class to the base.
    void DajNazwyKlas(std::vector<String>& p_Nazwy) const override {
        p_Nazwy.push_back(u"TOknoListyPodp");
        TJXForm::DajNazwyKlas(p_Nazwy);
    }
};

// Takes the whole window in screen coordinates, frame included. All the placement checks compare
// these rectangles.
RECT Prostokat(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    return r;
}

// Gives the work area of the monitor nearest the window, which is the monitor minus the taskbar.
// The clamped place is checked against this area.
RECT ObszarRoboczy(HWND h) {
    MONITORINFO mi = {};
    mi.cbSize = sizeof(mi);
    GetMonitorInfoW(MonitorFromWindow(h, MONITOR_DEFAULTTONEAREST), &mi);
    return mi.rcWork;
}

// {A1B2C3D4-0101-4000-8000-000000000011}
const TGUID IID_IUsluga = {0xA1B2C3D4, 0x0101, 0x4000, {0x80, 0, 0, 0, 0, 0, 0, 0x11}};

class IUsluga : public IInterface {
public:
    virtual String Kto() = 0;
};

// Answers both IUsluga and the server clock. Its fixed time of 40000.5 and date of 40000 can never
// equal the local clock, so a test can tell which source answered.
class TUsluga : public TObiektInterfejsowy, public IUsluga, public ICzasSerwera {
public:
    JX_INTERFEJSY
    explicit TUsluga(String kto) : FKto(std::move(kto)) {}
    String NazwaKlasy() const override { return u"TUsluga"; }
    // Each static_cast gives the pointer of that one base inside this object. This is the pointer
    // handed out for its GUID.
    void DajInterfejsy(std::vector<std::pair<TGUID, IInterface*>>& lista) override {
        lista.emplace_back(IID_IUsluga, static_cast<IUsluga*>(this));
        lista.emplace_back(IID_ICzasSerwera, static_cast<ICzasSerwera*>(this));
    }
    String Kto() override { return FKto; }
    TDateTime DajBiezacyCzas() override { return 40000.5; }
    TDateTime DajBiezacaDate() override { return 40000; }

private:
    String FKto;
};

// A host access that answers one service of its own.
class TDostepHosta : public TObiektInterfejsowy, public IJXDostep {
public:
    JX_INTERFEJSY
    String NazwaKlasy() const override { return u"TDostepHosta"; }
    void DajInterfejsy(std::vector<std::pair<TGUID, IInterface*>>& lista) override {
        lista.emplace_back(IID_IJXDostep, static_cast<IJXDostep*>(this));
    }
    // Ignores the name and forwards to the embedded service's QueryInterface. It succeeds only on
    // S_OK_, so the host answers exactly what TUsluga lists: IUsluga and the server clock.
    bool DajInterfejs(void*& p_Obj, const TGUID& p_IID, const String&) override {
        return Usluga.QueryInterface(p_IID, &p_Obj) == S_OK_;
    }
    // An object that is already set counts as found, and nothing is asked. Only a null pointer
    // leads to a lookup.
    bool DajInterfejsGdyBrak(void*& p_Obj, const TGUID& p_IID, const String& i) override {
        return p_Obj || DajInterfejs(p_Obj, p_IID, i);
    }
    // These stubs do nothing and answer false. The tests rely only on DajInterfejs and the program
    // configuration.
    void DajInterfejsLubBlad(void*&, const TGUID&, const String&, const String&) override {}
    bool JestInterfejs(const TGUID&, const String&) override { return false; }
    // Hands out the address of its own member. The tests compare pointers to check that a form
    // reaches this very host.
    TObiekt* DajKonfigProg() override { return &KonfigProg; }
    TObiekt* DajKonfigUzyt() override { return nullptr; }
    TUsluga Usluga{u"host"};
    TObiekt KonfigProg;
};

// Gives "nikt" when the lookup fails. Otherwise it releases the reference the lookup handed out,
// once it has read the name.
String KtoOdpowiada(IJXDostep& d) {
    void* p = nullptr;
    if (!d.DajInterfejs(p, IID_IUsluga))
        return u"nikt";
    auto* u = static_cast<IUsluga*>(p);
    String kto = u->Kto();
    u->_Release();
    return kto;
}

// Turns a thrown Exception into its message and a normal return into a fixed marker. A test can
// then compare error texts with EXPECT_EQ.
String Blad(const std::function<void()>& f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"<no error>";
}

} // namespace

TEST(TJXForm, ServicesComeFromTheHandleTheOwnerAndLastTheClassKernel) {
    TJXForm sam;
    sam.Create(ArgumentyFormy(u"frmSam", 200, 100));
    // A stand-alone program: nothing answers, and the kernel's error texts apply.
    EXPECT_EQ(KtoOdpowiada(sam), u"nikt");
    // No host and no owner, so there is no program configuration to give.
    EXPECT_EQ(sam.DajKonfigProg(), nullptr);
    void* p = nullptr;
    // With no text of its own, the kernel's default words come before the GUID.
    EXPECT_EQ(Blad([&] { sam.DajInterfejsLubBlad(p, IID_IUsluga); }),
              u"brak interfejsu {A1B2C3D4-0101-4000-8000-000000000011}");
    // A custom text without %s gets the GUID appended after a space.
    EXPECT_EQ(Blad([&] { sam.DajInterfejsLubBlad(p, IID_IUsluga, u"Brak usługi"); }),
              u"Brak usługi {A1B2C3D4-0101-4000-8000-000000000011}");
    // A %s in the text is replaced by the GUID, so "Nie ma %s!" becomes "Nie ma {…}!" and nothing
    // is appended.
    EXPECT_EQ(Blad([&] { sam.DajInterfejsLubBlad(p, IID_IUsluga, u"Nie ma %s!"); }),
              u"Nie ma {A1B2C3D4-0101-4000-8000-000000000011}!");
    // The local clock, or the error when the server is required.
    EXPECT_NEAR(sam.DajBiezacyCzas(), TerazLokalnie(), 1.0 / 24 / 60);
    EXPECT_EQ(sam.DajBiezacaDate(), std::floor(TerazLokalnie()));
    // Passing true demands the server clock. With no provider anywhere, the call throws the
    // missing-interface text for the clock's GUID instead of falling back to local time.
    EXPECT_EQ(Blad([&] { sam.DajBiezacyCzas(true); }),
              u"brak interfejsu {0D6C2E93-8B41-4F57-A2C8-71E4F09B3D22}");

    // Registered with the kernel: found last.
    auto* jadro = new TUsluga(u"jądro");
    // Registered only through its IUsluga pointer, yet the time checks that follow show that the
    // server clock is also found on the same object.
    JadroKlas().RejestrujInterfejs(static_cast<IUsluga*>(jadro));
    EXPECT_EQ(KtoOdpowiada(sam), u"jądro");
    // 40000.5 is TUsluga's fixed value, which proves the server clock answered and not the local
    // one.
    EXPECT_EQ(sam.DajBiezacyCzas(true), 40000.5);
    EXPECT_EQ(sam.DajBiezacaDate(true), 40000);

    // A host handle comes first, and a form owned by this one reaches it through its owner.
    TDostepHosta host;
    // The host lives on the stack. It takes a reference of its own before the form gets it, so the
    // form's lookups and releases never bring the count to zero.
    host._AddRef();
    TJXForm zUchwytem(nullptr, static_cast<IJXDostep*>(&host));
    zUchwytem.Create(ArgumentyFormy(u"frmZUchwytem", 200, 100));
    // The kernel still has "jądro" registered, so getting "host" shows that the handle is asked
    // before the kernel.
    EXPECT_EQ(KtoOdpowiada(zUchwytem), u"host");
    EXPECT_EQ(zUchwytem.DajKonfigProg(), &host.KonfigProg);
    // Never created as a window. Owned by zUchwytem, it still reaches the host's service and
    // configuration through its owner alone.
    TJXForm podrzedna(&zUchwytem);
    EXPECT_EQ(KtoOdpowiada(podrzedna), u"host");
    EXPECT_EQ(podrzedna.DajKonfigProg(), &host.KonfigProg);
    EXPECT_TRUE(podrzedna.JestInterfejs(IID_IUsluga));

    // The objects a form makes hang on its overlay, and a form made for one takes its access.
    std::unique_ptr<TObiektBazowy> obiekt(zUchwytem.JXCreateObject(&TObiekt::Klasa()));
    // ASSERT, because the checks below use the overlay that this object hangs on.
    ASSERT_EQ(obiekt->Rodzic(), zUchwytem.NakladkaObiekt());
    EXPECT_EQ(zUchwytem.NakladkaObiekt()->JXDostep(), static_cast<IJXDostep*>(&zUchwytem));
    // Made for the object rather than for a form. It finds the host through the object's overlay,
    // whose access is zUchwytem.
    TJXForm dlaObiektu(nullptr, obiekt.get());
    EXPECT_EQ(KtoOdpowiada(dlaObiektu), u"host");

    // With the registration gone, the stand-alone form falls back to "nikt".
    JadroKlas().WyrejestrujInterfejs(static_cast<IUsluga*>(jadro));
    EXPECT_EQ(KtoOdpowiada(sam), u"nikt");
}

TEST(TJXForm, OtherWindowsLearnItsClassAndWhetherItIsAnAuxiliaryWindow) {
    TJXForm forma;
    forma.Create(ArgumentyFormy(u"frmKlasa", 200, 100));
    TOknoListyPodp lista;
    lista.Create(ArgumentyFormy(u"frmLista", 200, 100));
    Form zwykla;
    zwykla.Create(ArgumentyFormy(u"frmZwykla", 200, 100));

    EXPECT_TRUE(IsJXForm(forma.Handle()));
    EXPECT_TRUE(IsJXForm(lista.Handle()));
    EXPECT_FALSE(IsJXForm(zwykla.Handle()));
    // The lowercase query still matches, so the class test ignores case.
    EXPECT_TRUE(InheritsFrom(lista.Handle(), u"toknolistypodp"));
    // The base contributes this name, which the subclass reaches through its call to the base's
    // DajNazwyKlas.
    EXPECT_TRUE(InheritsFrom(lista.Handle(), u"TJXFormBazowe"));
    EXPECT_FALSE(InheritsFrom(forma.Handle(), u"TOknoListyPodp"));

    // The form answers the registered auxiliary-window query with the library's constant. A plain
    // Form answers 0.
    EXPECT_EQ(SendMessageW(forma.Handle(), CzyOknoPodpowiedzi(), 0, 0), kOdpowiedzOknoPodpowiedzi);
    EXPECT_EQ(SendMessageW(zwykla.Handle(), CzyOknoPodpowiedzi(), 0, 0), 0);
}

TEST(TJXForm, RegisteredMessagesWithNumbersFromAnotherProgramAreIgnored) {
    TJXForm forma;
    forma.Create(ArgumentyFormy(u"frmObcyNadawca", 240, 150));
    forma.Show();
    HandlePendingMessages();
    // The frame before any foreign messages, for the check that nothing moved.
    const RECT przed = Prostokat(forma.Handle());
    // A real window of this process, sent as lParam in the last case so the helper can pass a
    // genuine window where a window number might be expected.
    const String odpowiedzi = NumerOkna(OknoOdpowiedziKlasy());
    // wParam and lParam as another program may send them: junk, zeros, a real window.
    const std::vector<std::vector<String>> przypadki = {
        {u"0x1234", u"0xDEAD0000"}, {u"0", u"0"}, {u"0x10000", odpowiedzi}};
    // Each case starts the helper program with the form's window number and one wParam/lParam
    // pair. The helper sends the library's registered messages and prints what each returned.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(TekstNaUTF8(p[0] + u" " + p[1]));
        const TWynikProgramuObok w =
            UruchomObok(u"PomocnikKomunikatyJX.exe", {NumerOkna(forma.Handle()), p[0], p[1]});
        EXPECT_EQ(w.Kod, 0u) << w.Wyjscie;
        // Each JXM message must come back as 0, which means the form ignored it whatever the
        // parameters were.
        for (const char* nazwa : {"JXM_STARTMAXMOVE", "JXM_MAXMOVE", "JXM_ENDMAXMOVE",
                                  "JXM_INHERITSFROM", "JXM_INHERITSFROMRESPONSE"})
            EXPECT_NE(w.Wyjscie.find(std::string(nazwa) + " 0\n"), std::string::npos)
                << nazwa << "\n" << w.Wyjscie;
        EXPECT_NE(w.Wyjscie.find("CzyOknoPodpowiedzi " +
                                 std::to_string(kOdpowiedzOknoPodpowiedzi) + "\n"),
                  std::string::npos)
            << w.Wyjscie;
        // Nothing moved, and the class test of this process still gets its answers.
        const RECT po = Prostokat(forma.Handle());
        // None of the max-move messages changed the frame.
        EXPECT_TRUE(EqualRect(&przed, &po));
        EXPECT_TRUE(IsJXForm(forma.Handle()));
        EXPECT_FALSE(InheritsFrom(forma.Handle(), u"TOknoListyPodp"));
    }
    // Another thread of this process asks too.
    std::atomic<int> wynik = -1;
    // IsJXForm from another thread sends to a window of this thread. The send completes only while
    // this thread pumps, so the loop waits up to 20 ms at a time, at most 500 times (about 10 s),
    // dispatching until the answer arrives.
    std::thread watek([&] { wynik = IsJXForm(forma.Handle()) ? 1 : 0; });
    for (int i = 0; i < 500 && wynik < 0; ++i) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        HandlePendingMessages();
    }
    // Join only after the loop, because the thread may be blocked in the send until this thread
    // has pumped its messages.
    watek.join();
    EXPECT_EQ(wynik, 1);
}

namespace {

// A working window on the screen and the forms placed against it, each test with fresh names.
class Polozenie : public testing::Test {
protected:
    // Shown and brought to the foreground before any form is made, so every form created later
    // takes it as its working window.
    void SetUp() override {
        Robocze.Create(ArgumentyFormy(u"frmRobocze", 600, 420));
        Robocze.Show();
        SetForegroundWindow(Robocze.Handle());
        HandlePendingMessages();
    }
    // Created but not shown. The placement is chosen when the test shows the form.
    std::unique_ptr<TJXForm> Forma(const String& nazwa) {
        auto f = std::make_unique<TJXForm>();
        f->Create(ArgumentyFormy(nazwa, 240, 150));
        return f;
    }
    TJXForm Robocze;
};

} // namespace

TEST_F(Polozenie, AFormReopensAtItsPlaceRelativeToTheWorkingWindow) {
    auto f = Forma(u"frmMiejsce");
    f->Show();
    HandlePendingMessages();
    EXPECT_EQ(f->OknoRobocze(), Robocze.Handle());
    const RECT r = Prostokat(Robocze.Handle()), w = Prostokat(f->Handle());
    // First shown centred on its working window.
    EXPECT_EQ(w.left, r.left + ((r.right - r.left) - (w.right - w.left)) / 2);
    EXPECT_EQ(w.top, r.top + ((r.bottom - r.top) - (w.bottom - w.top)) / 2);
    // Moves the form 37 right and 21 up and widens it by 11. These offsets and the new size are
    // what closing should store.
    SetWindowPos(f->Handle(), nullptr, w.left + 37, w.top - 21, w.right - w.left + 11,
                 w.bottom - w.top, SWP_NOZORDER);
    f->Close();
    // Destroying it after Close leaves only the stored settings for the next form with this name.
    f.reset();

    // The working window moved: the form follows it.
    SetWindowPos(Robocze.Handle(), nullptr, r.left - 40, r.top + 30, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER);
    // Made foreground again so the next form takes the moved window as its working window.
    SetForegroundWindow(Robocze.Handle());
    HandlePendingMessages();
    auto g = Forma(u"frmMiejsce");
    g->Show();
    HandlePendingMessages();
    const RECT v = Prostokat(g->Handle());
    // The stored offset is relative to the working window. The form moved 37 right and the working
    // window 40 left, so it lands at w.left − 3.
    EXPECT_EQ(v.left, w.left + 37 - 40);
    EXPECT_EQ(v.top, w.top - 21 + 30);
    // The width keeps the extra 11, and the height was never changed.
    EXPECT_EQ(v.right - v.left, w.right - w.left + 11);
    g->Close();
}

TEST_F(Polozenie, APlaceBeyondTheMonitorsRightEdgeComesBackIntoTheWorkArea) {
    // An offset of 5000 puts the form far past the right edge of the working window.
    UstawieniaOkien().SetValue(u"frmDaleko",
                               u"State=0|OffsetX=5000|OffsetY=0|Width=240|Height=150");
    auto f = Forma(u"frmDaleko");
    f->Show();
    HandlePendingMessages();
    const RECT w = Prostokat(f->Handle()), obszar = ObszarRoboczy(f->Handle());
    // The right edge is pulled back to the work area's edge, and a 240-wide form then still fits
    // inside on the left.
    EXPECT_EQ(w.right, obszar.right);
    EXPECT_GE(w.left, obszar.left);
    f->Close();
}

TEST_F(Polozenie, AFormClosedExactlyOnItsWorkingWindowStoresOnlyItsStateAndReopensMaximisedOnIt) {
    auto f = Forma(u"frmNaRoboczym");
    f->Show();
    HandlePendingMessages();
    const RECT r = Prostokat(Robocze.Handle());
    // Covers the working window exactly.
    SetWindowPos(f->Handle(), nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER);
    f->Close();
    f.reset();
    // Only the State entry is stored, with no offset or size.
    EXPECT_EQ(UstawieniaOkien().Values(u"frmNaRoboczym"), u"State=2");

    SetForegroundWindow(Robocze.Handle());
    HandlePendingMessages();
    auto g = Forma(u"frmNaRoboczym");
    g->Show();
    HandlePendingMessages();
    // Reopened maximised, but limited to the working window's rectangle rather than the whole
    // monitor.
    EXPECT_TRUE(IsZoomed(g->Handle()));
    EXPECT_TRUE(g->LimitedMax());
    const RECT v = Prostokat(g->Handle());
    EXPECT_TRUE(EqualRect(&v, &r)) << v.left << "," << v.top << " " << v.right << "," << v.bottom;
    EXPECT_TRUE(g->CzyOgraniczonyMaks());

    // A double click on the caption maximises it fully.
    SendMessageW(g->Handle(), WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
    HandlePendingMessages();
    EXPECT_TRUE(IsZoomed(g->Handle()));
    EXPECT_FALSE(g->LimitedMax());
    EXPECT_FALSE(g->CzyOgraniczonyMaks());
    g->Close();
}

namespace {

// A form with the buttons the test names; each click counted by name.
class ShiftEnter : public testing::Test {
protected:
    // Buttons are created between BeginLoading and EndLoading, and the tests read the hints only
    // after EndLoading. Focus ends on the edit, so the key starts there.
    void Zbuduj(std::initializer_list<const char16_t*> nazwy) {
        Forma.Create(ArgumentyFormy(u"frmShiftEnter", 400, 200));
        Forma.BeginLoading();
        TJXMaskEditArgs e;
        e.Parent = &Forma;
        e.Place = {10, 10, 150, 21};
        e.Name = u"edPole";
        Pole.Create(e);
        int x = 10;
        for (const char16_t* n : nazwy) {
            auto b = std::make_unique<TJXBitBtn>();
            TJXBitBtnArgs a;
            a.Parent = &Forma;
            a.Place = {x, 100, 80, 25};
            a.Name = n;
            a.Caption = n;
            b->Create(a);
            const String nazwa = n;
            // Appends the button's name and a semicolon, so Klikniete records which buttons were
            // clicked and in what order.
            b->OnClick = [this, nazwa](Control&) { Klikniete += nazwa + u";"; };
            // 80 pixels of width plus a 10-pixel gap.
            x += 90;
            Przyciski.push_back(std::move(b));
        }
        Forma.EndLoading();
        Forma.Show();
        SetForegroundWindow(Forma.Handle());
        Pole.Focus();
        HandlePendingMessages();
    }
    // Enter with Shift held, through the thread's message loop to the focused control.
    void NacisnijShiftEnter() {
        // Reads the whole keyboard state first, so only Shift changes. It sets Shift down in this
        // thread's state and feeds WM_KEYDOWN for Enter through the library's message processing,
        // then lifts Shift again.
        BYTE stan[256];
        GetKeyboardState(stan);
        stan[VK_SHIFT] = 0x80;
        SetKeyboardState(stan);
        MSG m = {};
        m.hwnd = GetFocus();
        m.message = WM_KEYDOWN;
        m.wParam = VK_RETURN;
        ProcessMessage(m);
        HandlePendingMessages();
        stan[VK_SHIFT] = 0;
        SetKeyboardState(stan);
    }
    // Indexes follow the order of the names given to Zbuduj.
    TJXBitBtn& Przycisk(int i) { return *Przyciski[static_cast<size_t>(i)]; }
    TJXForm Forma;
    TJXMaskEdit Pole;
    std::vector<std::unique_ptr<TJXBitBtn>> Przyciski;
    String Klikniete;
};

} // namespace

TEST_F(ShiftEnter, PressesOkAndGivesItsHintShiftEnterAndCancelsHintEsc) {
    Zbuduj({u"butWybierz", u"butOk", u"butAnuluj"});
    // With butOk present, butWybierz gets no hint and the Shift+Enter hint goes to butOk.
    EXPECT_EQ(Przycisk(1).Hint(), u"Shift+Enter");
    EXPECT_EQ(Przycisk(2).Hint(), u"Esc");
    EXPECT_EQ(Przycisk(0).Hint(), u"");
    NacisnijShiftEnter();
    EXPECT_EQ(Klikniete, u"butOk;");
    // Pressing the button also moves the focus onto it.
    EXPECT_EQ(GetFocus(), Przycisk(1).Handle());
}

TEST_F(ShiftEnter, WithoutOkPressesChooseWhileEnabledElseClose) {
    Zbuduj({u"butWybierz", u"butZamknij"});
    // Without butOk, the Shift+Enter hint sits on butZamknij, even though the key first presses
    // butWybierz.
    EXPECT_EQ(Przycisk(1).Hint(), u"Shift+Enter");
    NacisnijShiftEnter();
    EXPECT_EQ(Klikniete, u"butWybierz;");
    Przycisk(0).SetEnabled(false);
    // The edit is focused again, so the second key also starts from the edit.
    Pole.Focus();
    NacisnijShiftEnter();
    EXPECT_EQ(Klikniete, u"butWybierz;butZamknij;");
}

TEST_F(ShiftEnter, WithoutAnyOfTheButtonsTheKeyGoesToTheFocusedControl) {
    Zbuduj({u"butInny"});
    WPARAM doPola = 0;
    // Records the key code the edit receives, to show that the key reached it unchanged.
    Pole.OnKeyDown = [&](WORD& k) { doPola = k; };
    NacisnijShiftEnter();
    EXPECT_EQ(Klikniete, u"");
    EXPECT_EQ(doPola, static_cast<WPARAM>(VK_RETURN));
}

namespace {

// The text of a button's tooltip, as the tooltip window holds it.
String TekstPodpowiedzi(HWND podpowiedz, HWND przycisk) {
    // TTM_GETTEXTW finds the tool by the button's handle under its parent (TTF_IDISHWND). Its
    // wParam of 80 matches the buffer's length in characters.
    wchar_t bufor[80] = {};
    TOOLINFOW ti = {};
    ti.cbSize = sizeof(ti);
    ti.hwnd = GetParent(przycisk);
    ti.uId = reinterpret_cast<UINT_PTR>(przycisk);
    ti.uFlags = TTF_IDISHWND;
    ti.lpszText = bufor;
    SendMessageW(podpowiedz, TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&ti));
    return ZW(bufor);
}

} // namespace

// The window layer's plain buttons take the hints of the keys that press them too.
TEST(TJXForm, PlainButtonsPressedByShiftEnterAndEscShowTheirKeysAsHints) {
    const struct {
        const char16_t *ok, *podpowiedz;
    } przypadki[] = {{u"butOk", u"Shift+Enter"}, {u"butZamknij", u"Shift+Enter"}};
    for (const auto& p : przypadki) {
        TJXForm forma;
        forma.Create(ArgumentyFormy(u"frmPodpowiedzi", 300, 100));
        forma.BeginLoading();
        Button ok, anuluj, inny;
        // The same arguments are reused for all three buttons, and only Place and Name change
        // between them.
        ButtonCreateArgs a = ArgsOn<ButtonCreateArgs>(forma, {10, 10, 80, 25});
        a.Name = p.ok;
        ok.Create(a);
        a.Place = {100, 10, 80, 25};
        a.Name = u"butAnuluj";
        anuluj.Create(a);
        a.Place = {190, 10, 80, 25};
        a.Name = u"butInny";
        inny.Create(a);
        forma.EndLoading();
        EXPECT_EQ(ok.Hint(), p.podpowiedz);
        EXPECT_EQ(anuluj.Hint(), u"Esc");
        EXPECT_EQ(inny.Hint(), u"");
        // ASSERT, because the tooltip queries below send to this window.
        ASSERT_NE(ok.HintWindow(), nullptr);
        // Checks the text the tooltip window holds, not just the Hint property.
        EXPECT_EQ(TekstPodpowiedzi(ok.HintWindow(), ok.Handle()), p.podpowiedz);
        EXPECT_EQ(TekstPodpowiedzi(anuluj.HintWindow(), anuluj.Handle()), u"Esc");
    }
}

// A close asked for again while the form closes (here from its close handler) is refused before
// anyone is asked, and the form closes once.
TEST(TJXForm, ACloseAskedForWhileClosingIsRefused) {
    TJXForm forma;
    forma.Create(ArgumentyFormy(u"frmZamykanie", 200, 100));
    forma.Show();
    int pytania = 0, zamkniecia = 0;
    // Starts as true, so a false can only come from the refused CloseQuery.
    bool wTrakcie = true;
    forma.OnCloseQuery = [&] {
        ++pytania;
        return true;
    };
    forma.OnClose = [&] {
        // Acts only on the first close. The counter also keeps the nested WM_CLOSE from recursing
        // without end if it were not refused.
        if (++zamkniecia == 1) {
            wTrakcie = forma.CloseQuery();
            SendMessageW(forma.Handle(), WM_CLOSE, 0, 0);
        }
    };
    SendMessageW(forma.Handle(), WM_CLOSE, 0, 0);
    HandlePendingMessages();
    // A single OnCloseQuery call shows that the nested CloseQuery was refused before the handler
    // was asked.
    EXPECT_EQ(pytania, 1);
    EXPECT_EQ(zamkniecia, 1);
    EXPECT_FALSE(wTrakcie);
}

// Deactivated, the form forgets its focused control: active again, a grid control gets the focus
// back, any other gives it up to the first tab stop.
TEST(TJXForm, ActiveAgainItFocusesTheRememberedGridControlElseItsFirstTabStop) {
    TJXForm forma;
    forma.Create(ArgumentyFormy(u"frmAktywacja", 300, 150));
    forma.BeginLoading();
    Edit pierwsze, drugie;
    pierwsze.Create(ArgsOn<EditCreateArgs>(forma, {10, 10, 100, 21}));
    drugie.Create(ArgsOn<EditCreateArgs>(forma, {10, 40, 100, 21}));
    TJXMaskEdit siatka;
    siatka.Create(ArgsOn<TJXMaskEditArgs>(forma, {10, 70, 100, 21}));
    forma.EndLoading();
    forma.Show();
    // A second form, used only to take activation away.
    Form inna;
    inna.Create(ArgumentyFormy(u"frmInna", 200, 100));
    inna.Show();
    const struct {
        Window* fokus;
        Window* poPowrocie;
    } przypadki[] = {{&drugie, &pierwsze}, {&siatka, &siatka}};
    for (const auto& p : przypadki) {
        SetForegroundWindow(forma.Handle());
        HandlePendingMessages();
        p.fokus->Focus();
        HandlePendingMessages();
        // Confirms that the focus really was set before deactivating.
        ASSERT_EQ(GetFocus(), p.fokus->Handle());
        SetForegroundWindow(inna.Handle());
        HandlePendingMessages();
        // Confirms that the form really lost activation, so the check after returning tests
        // reactivation.
        ASSERT_EQ(GetActiveWindow(), inna.Handle());
        SetForegroundWindow(forma.Handle());
        HandlePendingMessages();
        EXPECT_EQ(GetFocus(), p.poPowrocie->Handle());
    }
}
