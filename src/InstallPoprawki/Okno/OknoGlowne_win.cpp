/*
 * Main window of the patch installer. On creation it splits out the patches, reads the registry
 * and fills the list of users, and choosing a user recomputes the plan shown in the memo. The
 * update or restore runs on a thread of its own. The window polls a shared progress object on a
 * 100 ms timer and answers the thread's locked-file question through a posted message. On the
 * thread's end message it joins the thread, shows the verdict and the final log, and turns the
 * main button into a close button. Controls that would change the update object are disabled while
 * the thread runs.
 */
#include "InstallPoprawki/Okno/OknoGlowne_win.h"

#include "InstallPoprawki/Okno/OknoZmianyFold_win.h"
#include "InstallPoprawki/Okno/PasekNaglowka_win.h"
#include "InstallPoprawki/Silnik/PoUdanejAktualizacji_win.h"
#include "InstallPoprawki/Silnik/Teksty.h"
#include "InstallPoprawki/Silnik/ZmianaFolderow_win.h"
#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/WartosciStartowe_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "Okna/MessageBox_win.h"
#include "Okna/MessageLoop_win.h"

namespace {

// Posted by the distribution's thread when it has returned.
const UINT WM_KONIEC_ROZPROWADZENIA = WM_APP + 1;
// Posted by it when an installed file is held by other programs and the user is to decide.
const UINT WM_PYTANIE_ZAJETY_PLIK = WM_APP + 2;
// While it runs the window looks at its progress this often: painting the bar at every report
// would keep the window's thread from answering when the machine is busy.
const UINT_PTR IdZegaraPostepu = 1;
// At most ten repaints a second, however often the thread reports.
const UINT CoIleMsPostep = 100;

// COLORREF values are in 0x00BBGGRR order, so red sits in the low byte and navy in the blue byte.
const COLORREF clNavy = 0x800000;
const COLORREF clGreen = 0x008000;
const COLORREF clRed = 0x0000FF;

FontDesc Czcionka(int px, bool pogrubiona = false, const Char* nazwa = u"Tahoma",
                  bool kursywa = false) {
    return FontDesc{nazwa, px, pogrubiona, kursywa};
}

// A list item may hold carriage returns (the copy errors do); the memo shows each part as a line.
void DopiszLinie(std::vector<String>& linie, const String& pozycja) {
    // The config reader treats an empty text as one with no lines, so an empty item becomes "\r"
    // to keep a blank line in the memo.
    for (String& czesc : PodzielNaLinie(pozycja.empty() ? String(u"\r") : pozycja))
        linie.push_back(std::move(czesc));
}

void DopiszLinie(std::vector<String>& linie, const TStringList& lista) {
    for (int i = 0; i < lista.Count(); ++i)
        DopiszLinie(linie, lista[i]);
}

} // namespace

// The controls are built before FormCreate, which fills them and may already show a message box.
TOknoAktualizatoraJX::TOknoAktualizatoraJX(std::unique_ptr<IFaktyRejestru> fakty,
                                           bool p_Przywracanie)
    : TrybPrzywracania(p_Przywracanie) {
    FormCreateArgs a;
    a.Title = NazwaProducenta;
    a.ClientWidth = 854;
    a.ClientHeight = 624;
    a.MinWidth = 755;
    a.MinHeight = 480;
    a.MaximizeBox = true;
    a.MinimizeBox = false;
    a.Font = Czcionka(11);
    Create(a);
    UtworzKontrolki();
    OnClose = [this] { FormClose(); };
    // A close during the run is refused: the update is never left half done.
    OnCloseQuery = [this] {
        // The beep is the only sign the user gets of a refused close.
        if (CzyTrwaRozprowadzenie())
            MessageBeep(MB_ICONWARNING);
        return !CzyTrwaRozprowadzenie();
    };
    FormCreate(std::move(fakty));
}

TOknoAktualizatoraJX::~TOknoAktualizatoraJX() {
    // The thread works on the update object: it ends before the object goes.
    if (FWatek.joinable())
        FWatek.join();
}

void TOknoAktualizatoraJX::UtworzKontrolki() {
    auto etykieta = [this](Label& l, int x, int y, int w, int h) {
        LabelCreateArgs a;
        a.Parent = this;
        a.Place = {x, y, w, h};
        a.Font = Czcionka(11, true);
        a.Color = clNavy;
        a.Transparent = true;
        l.Create(a);
    };
    // The header band spans the client width of 854 and stretches with the window.
    UtworzPasekNaglowka(this, 854, shpNaglowek, labNaglowekOpis, {8, 0, 838, 34},
                        AnchorLeft | AnchorTop | AnchorRight);

    RadioGroupCreateArgs r;
    r.Parent = this;
    r.Place = {18, 40, 249, 33};
    r.Items = {txtPolski, txtEnglish};
    r.Columns = 2;
    r.ItemIndex = 0;
    rgLanguage.Create(r);
    // Every handler is wrapped by ZPokazaniemBledu, so a std::exception ends in an error box
    // instead of escaping the handler.
    rgLanguage.OnClick = ZPokazaniemBledu(&TOknoAktualizatoraJX::rgLanguageClick);

    ButtonCreateArgs z;
    z.Parent = this;
    z.Place = {664, 40, 182, 33};
    z.Anchors = AnchorRight | AnchorTop;
    z.Font = Czcionka(14);
    butZmianaFold.Create(z);
    butZmianaFold.OnClick = ZPokazaniemBledu(&TOknoAktualizatoraJX::butZmianaFoldClick);

    etykieta(labUserWin, 16, 77, 170, 16);
    ListBoxCreateArgs u;
    u.Parent = this;
    u.Place = {16, 96, 160, 128};
    lbUserWindows.Create(u);
    lbUserWindows.OnClick = ZPokazaniemBledu(&TOknoAktualizatoraJX::lbUserWindowsClick);

    etykieta(labProgramyJX, 196, 77, 190, 16);
    ListBoxCreateArgs p;
    p.Parent = this;
    p.Place = {196, 96, 160, 128};
    // The program list is only a display; it follows the user chosen in lbUserWindows.
    p.Enabled = false;
    lbProgramyJX.Create(p);

    etykieta(labAktualizowaneProgr, 392, 77, 300, 16);
    MemoCreateArgs m;
    m.Parent = this;
    m.Place = {392, 96, 447, 128};
    m.Anchors = AnchorLeft | AnchorTop | AnchorRight;
    m.ReadOnly = true;
    memAktualizowany.Create(m);

    LabelCreateArgs adm;
    adm.Parent = this;
    adm.Place = {16, 244, 600, 18};
    adm.Font = Czcionka(13, true);
    adm.Color = clGreen;
    adm.Transparent = true;
    labAdm.Create(adm);

    ButtonCreateArgs b;
    b.Parent = this;
    b.Place = {679, 244, 160, 49};
    b.Anchors = AnchorRight | AnchorTop;
    b.Font = Czcionka(18);
    butAktualizuj.Create(b);
    butAktualizuj.OnClick = ZPokazaniemBledu(&TOknoAktualizatoraJX::butAktualizujClick);

    LabelCreateArgs lp;
    lp.Parent = this;
    lp.Place = {372, 299, 300, 16};
    lp.Anchors = AnchorLeft | AnchorTop | AnchorRight;
    lp.Visible = false;
    labPlik.Create(lp);
    ProgressBarCreateArgs pb;
    pb.Parent = this;
    pb.Place = {679, 298, 160, 16};
    pb.Anchors = AnchorRight | AnchorTop;
    pb.Visible = false;
    pbPostep.Create(pb);

    etykieta(labKronika, 16, 287, 340, 14);
    ButtonCreateArgs bp;
    bp.Parent = this;
    bp.Place = {372, 282, 240, 28};
    bp.Visible = false;
    butPrzywroc.Create(bp);
    butPrzywroc.OnClick = ZPokazaniemBledu(&TOknoAktualizatoraJX::butPrzywrocClick);
    MemoCreateArgs k;
    k.Parent = this;
    k.Place = {16, 320, 823, 290};
    // The log takes all the room the window gains when it grows.
    k.Anchors = AnchorAll;
    k.ReadOnly = true;
    MemKronika.Create(k);
}

void TOknoAktualizatoraJX::Komunikat(const String& tekst) {
    ShowMessageBox(this, tekst, NazwaProducenta, MB_OK);
}

// Returns a handler that calls the member and turns a std::exception into an error box. Other
// exceptions pass through.
std::function<void()>
TOknoAktualizatoraJX::ZPokazaniemBledu(void (TOknoAktualizatoraJX::*zdarzenie)()) {
    return [this, zdarzenie] {
        try {
            (this->*zdarzenie)();
        } catch (const std::exception& e) {
            ShowMessageBox(this, KomunikatWyjatku(e), NazwaProducenta, MB_OK | MB_ICONERROR);
        }
    };
}

void TOknoAktualizatoraJX::FormCreate(std::unique_ptr<IFaktyRejestru> fakty) {
    Aktualizacja = std::make_unique<TAktualizacjaJX>(std::move(fakty));
    KonczPrace = false;
    ZmienionoFolder = false;
    const bool english = JezykAngielskiDlaLocale(GetThreadLocale());
    Aktualizacja->SetLogicznePola(TAktualizacjaJX::EnglishVersion, english);
    // This must come before OdswiezOkno: rgLanguageClick reads the language back from the radio
    // group and would otherwise overwrite the locale's choice.
    rgLanguage.SetItemIndex(english ? 1 : 0);
    Aktualizacja->SetTekstPola(TAktualizacjaJX::PF32, FolderPF32ZeSrodowiska());
    // An error raised by the start-up (a malformed payload, a registry value of the wrong type)
    // ends the run as a failed split does, with its message in place of the error list.
    try {
        // After a failed split, KonczPrace makes the main button only close the window.
        if (!Aktualizacja->WypakujPoprawki()) {
            Komunikat(txtBladWypakowania.Daj(English()) + CR + Aktualizacja->bledy->Text());
            KonczPrace = true;
            return;
        }
        Aktualizacja->WczytajDaneZRejestruJX();
        Aktualizacja->ZModListeUzytkWindows();
        const TStringList& uzytkownicy = *Aktualizacja->ListaUzytWindows;
        for (int i = 0; i < uzytkownicy.Count(); ++i)
            lbUserWindows.AddItem(uzytkownicy[i]);
        // With users [A, B] and UserWindows A, B is selected (index 1). With a single user, or
        // when none differs, the first is selected.
        int wybrany = 0;
        if (uzytkownicy.Count() > 1)
            for (int i = 0; i < uzytkownicy.Count(); ++i)
                if (uzytkownicy[i] != Aktualizacja->UserWindows) {
                    wybrany = i;
                    break;
                }
        lbUserWindows.SetItemIndex(wybrany);
        OdswiezOkno();
    } catch (const Exception& e) {
        Komunikat(txtBladWypakowania.Daj(English()) + CR + e.Message());
        KonczPrace = true;
    }
}

// Sets the captions and plan text first. Then PrzeliczPlan chooses the user's programs, and only
// after that is the list filled from AktualUzytk.
void TOknoAktualizatoraJX::OdswiezOkno() {
    rgLanguageClick();
    lbProgramyJX.Clear();
    PrzeliczPlan();
    for (TDaneRejJX* r : *Aktualizacja->GetListaDanychRej(TAktualizacjaJX::AktualUzytk))
        lbProgramyJX.AddItem(r->GetTekstPola(TDaneRejJX::ProgramJX));
}

void TOknoAktualizatoraJX::lbUserWindowsClick() {
    OdswiezOkno();
}

void TOknoAktualizatoraJX::PrzeliczPlan() {
    const int i = lbUserWindows.ItemIndex();
    // With no selection, the plan is worked out for an empty user name.
    const String uzytkownik = i >= 0 ? lbUserWindows.Item(i) : String();
    Aktualizacja->ZModProgForUser(uzytkownik);
    // BrakProgramuJX, handed to ZNormalizujPlikCFG, is read right after by KomunikatBrakProgramow.
    Aktualizacja->ZNormalizujPlikCFG(BrakProgramuJX);
    KomunikatBrakProgramow();
    OpiszPlan();
}

void TOknoAktualizatoraJX::OpiszPlan() {
    memAktualizowany.Clear();
    std::vector<String> linie;
    // In restore mode the memo shows the planned restore instead of the patch entries.
    if (TrybPrzywracania) {
        memAktualizowany.AddLines(OpisPrzywrocenia(ZaplanujPrzywrocenie(*Aktualizacja), English()));
        return;
    }
    String linia;
    for (TLiniaKonfig* pozycja :
         *Aktualizacja->GetListaWPisowKonfCFG(TAktualizacjaJX::AktualPlikiCFG)) {
        OpisPozycjiPlanu(pozycja, linia);
        linie.push_back(linia);
    }
    memAktualizowany.AddLines(linie);
}

// Sets p_Linia only for the codes C, R, N and T, in either letter case. For an empty or other code
// it leaves p_Linia as it was.
void TOknoAktualizatoraJX::OpisPozycjiPlanu(TLiniaKonfig* p_Pozycja, String& p_Linia) const {
    const String operacja = p_Pozycja->GetTekstPola(TLiniaKonfig::JakaOperacja);
    if (operacja.empty())
        return;
    Char kod = operacja[0];
    // Only ASCII a to z are raised, which is enough for the one-letter codes.
    if (kod >= u'a' && kod <= u'z')
        kod = static_cast<Char>(kod - u'a' + u'A');
    const String plik = p_Pozycja->GetTekstPola(TLiniaKonfig::PlikZrodlowy);
    const String folder = p_Pozycja->GetTekstPola(TLiniaKonfig::FolderDocelowy);
    const bool english = English();
    if (kod == u'C' || kod == u'R') {
        p_Linia = txtRejestrujCOM.Daj(english) + folder + plik;
    } else if (kod == u'N' || kod == u'T') {
        const size_t pak = UpperCase(plik).find(u".PAK");
        // A character must stand before ".PAK": "x.pak" (found at 1) is described as unpacked,
        // while ".pak" (found at 0) is described as copied.
        if (pak != String::npos && pak >= 1)
            p_Linia = plik + txtBedzieRozpakowany.Daj(english) + folder;
        else
            p_Linia = plik + txtBedziePrzekopiowany.Daj(english) + folder;
    }
}

void TOknoAktualizatoraJX::KomunikatBrakProgramow() {
    if (BrakProgramuJX)
        Komunikat(txtBrakProgramow.Daj(English()) + DajKatalogExe() + NazwaFolderuRoboczego);
}

void TOknoAktualizatoraJX::rgLanguageClick() {
    // The language comes from the radio group on every call, so a click and OdswiezOkno both keep
    // the update object in step with it.
    Aktualizacja->SetLogicznePola(TAktualizacjaJX::EnglishVersion, rgLanguage.ItemIndex() == 1);
    const bool english = English();
    labNaglowekOpis.SetCaption(txtNaglowekOkna.Daj(english) + Aktualizacja->NazwaProgram + u" " +
                               Aktualizacja->WersjaProg);
    labAdm.SetCaption(
        (Aktualizacja->TrybAdmin ? txtTrybAdministratora : txtTrybUzytkownika).Daj(english));
    labUserWin.SetCaption(txtUzytkownicyWindows.Daj(english));
    labProgramyJX.SetCaption(txtAktualizowaneProgramy.Daj(english));
    labAktualizowaneProgr.SetCaption(
        (TrybPrzywracania ? txtPlanPrzywrocenia : txtOpisOperacji).Daj(english));
    labKronika.SetCaption(txtPrzebiegOperacji.Daj(english));
    butZmianaFold.SetCaption(txtZmienFoldery.Daj(english));
    // A restore changes no folders.
    if (TrybPrzywracania)
        butZmianaFold.SetVisible(false);
    butAktualizuj.SetCaption((TrybPrzywracania ? txtPrzywroc : txtAktualizuj).Daj(english));
    butPrzywroc.SetCaption(txtPrzywrocPoprzednie.Daj(english));
    // The plan text is redone in the new language.
    OpiszPlan();
    KomunikatBrakProgramow();
}

void TOknoAktualizatoraJX::butZmianaFoldClick() {
    TAktualizacjaJX& a = *Aktualizacja;
    Komunikat(txtWskazFoldery.Daj(English()) + a.NazwaProgram);
    // Emptied even when the dialog is cancelled: the plan may send the patch there again.
    a.TworzFolderyStandardowe();
    String program, dane;
    // Starting folders for the dialog: the fallback ones when no JX program was found, else those
    // of the first registered program, else empty.
    TListaDanychRej* programy = a.GetListaDanychRej(TAktualizacjaJX::ProgramyJX);
    if (BrakProgramuJX) {
        program = a.AwaryjnyFolderProgramu;
        dane = a.AwaryjnyFolderDanych;
    } else if (!programy->ListaPusta()) {
        program = programy->GetWpisRejestru(0)->GetTekstPola(TDaneRejJX::KatalogProgramu);
        dane = programy->GetWpisRejestru(0)->GetTekstPola(TDaneRejJX::KatalogDanych);
    }
    // The PF32 folder is offered for editing only when the plan has a PF32 record; otherwise the
    // dialog gets an empty one and the field stays as it was.
    const bool jestPF32 = CzyJestRekordPF32(a);
    String pf32 = jestPF32 ? a.GetTekstPola(TAktualizacjaJX::PF32) : String();
    if (PokazZmianeFolderow(a.NazwaProgram, program, dane, English(), pf32)) {
        ZmienionoFolder = true;
        ZmienFolderyProgramow(a, program, dane);
        if (jestPF32)
            a.SetTekstPola(TAktualizacjaJX::PF32, pf32);
    }
    // Recomputed after a cancel too, since the standard folders were emptied above.
    PrzeliczPlan();
}

void TOknoAktualizatoraJX::butAktualizujClick() {
    // The folder button goes for good once the main button is pressed.
    butZmianaFold.SetVisible(false);
    // After the end of work or a failed start, the same button closes the window.
    if (KonczPrace) {
        Close();
        return;
    }
    if (CzyTrwaRozprowadzenie())
        return;
    if (TrybPrzywracania) {
        butPrzywrocClick();
        return;
    }
    FPrzywracanie = false;
    FKlepsydra.emplace(*this);
    butAktualizuj.SetCaption(txtCzekaj.Daj(English()));
    UstawDostepnoscNaCzasRozprowadzenia(true);
    // A maximum of 0 until the first progress state gives the total.
    pbPostep.SetMax(0);
    pbPostep.SetVisible(true);
    labPlik.SetCaption(String());
    labPlik.SetVisible(true);
    // The run goes on its own thread; the window keeps answering and shows what it is told.
    FPostep = std::make_unique<TPostepOkna>();
    // The question object posts WM_PYTANIE_ZAJETY_PLIK to this window. DecyzjaZajetych points at
    // it only during the run and is cleared in ZakonczRozprowadzenie before the object is
    // destroyed.
    FPytanieZajety = std::make_unique<TPytanieZajetyPlik>(Handle(), WM_PYTANIE_ZAJETY_PLIK);
    Aktualizacja->DecyzjaZajetych = FPytanieZajety.get();
    SetTimer(Handle(), IdZegaraPostepu, CoIleMsPostep, nullptr);
    // The thread gets plain pointers and the window handle, not this. Closes are refused during
    // the run, and the destructor joins the thread.
    TAktualizacjaJX* a = Aktualizacja.get();
    IPostepRozprowadzenia* postep = FPostep.get();
    const HWND okno = Handle();
    FWatek = std::thread([a, postep, okno] {
        // The window's thread comes first.
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
        // The distribution counts its own errors in bledy; should anything still escape it,
        // the run has failed all the same. Nothing may end the thread.
        auto blad = [a](const String& p_Tekst) {
            try {
                a->bledy->Add(p_Tekst);
            } catch (...) {
            }
        };
        try {
            a->RozprowadzPoprawki(postep);
        } catch (const std::exception& e) {
            blad(KomunikatWyjatku(e));
        } catch (...) {
            blad(txtNieznanyBlad.Daj(a->CzyEnglish()));
        }
        // Posted after every outcome, so the window gets the chance to join the thread and restore
        // its controls.
        PostMessageW(okno, WM_KONIEC_ROZPROWADZENIA, 0, 0);
    });
}

// The restore on the thread, as the update runs: the window answers, the lines come as they are
// written, after those of the update when it follows a failed one.
void TOknoAktualizatoraJX::butPrzywrocClick() {
    if (CzyTrwaRozprowadzenie())
        return;
    // The restore button shows only after a failed update with something to put back.
    butPrzywroc.SetVisible(false);
    FPrzywracanie = true;
    FKlepsydra.emplace(*this);
    butAktualizuj.SetCaption(txtCzekaj.Daj(English()));
    UstawDostepnoscNaCzasRozprowadzenia(true);
    // The lines of the update are shown already; the lists take the restore's.
    Aktualizacja->bledy->Clear();
    Aktualizacja->kronika->Clear();
    FPostep = std::make_unique<TPostepOkna>();
    SetTimer(Handle(), IdZegaraPostepu, CoIleMsPostep, nullptr);
    TAktualizacjaJX* a = Aktualizacja.get();
    IPostepRozprowadzenia* postep = FPostep.get();
    // The thread writes the result to a window member, which is read only after the join in
    // ZakonczPrzywracanie.
    TWynikPrzywrocenia* wynik = &FWynikPrzywrocenia;
    const HWND okno = Handle();
    FWatek = std::thread([a, postep, wynik, okno] {
        SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_BELOW_NORMAL);
        try {
            *wynik = PrzywrocPoprzednieWersje(*a, postep);
        } catch (const std::exception& e) {
            try {
                a->bledy->Add(KomunikatWyjatku(e));
                // The message also goes to the memo through the progress object, since the
                // restore's lines are shown as they come.
                postep->Linia(KomunikatWyjatku(e), true);
            } catch (...) {
            }
            *wynik = TWynikPrzywrocenia::wpZBledami;
        } catch (...) {
            *wynik = TWynikPrzywrocenia::wpZBledami;
        }
        PostMessageW(okno, WM_KONIEC_ROZPROWADZENIA, 0, 0);
    });
}

// The guard restores the controls and removes the hourglass however the steps below end,
// exceptions included.
void TOknoAktualizatoraJX::ZakonczPrzywracanie() {
    struct TKoniec {
        TOknoAktualizatoraJX& okno;
        ~TKoniec() {
            okno.FKonczenie = false;
            okno.FKlepsydra.reset();
            okno.UstawDostepnoscNaCzasRozprowadzenia(false);
        }
    } koniec{*this};
    FKonczenie = true;
    // The thread has posted its end message, so the join waits only for its lambda to return.
    FWatek.join();
    KillTimer(Handle(), IdZegaraPostepu);
    // Every line the restore wrote, in the order it wrote them.
    PokazPostep(true);
    FPostep.reset();
    // Waiting senders are answered before the slow control updates and the message box that
    // blocks.
    AnswerSentMessages();
    const bool english = English();
    String wynik;
    switch (FWynikPrzywrocenia) {
    case TWynikPrzywrocenia::wpPrzywrocono:
        labKronika.SetCaption(txtPrzywrocenieUdane.Daj(english));
        labKronika.SetColor(clGreen);
        wynik = txtPrzywrocenieUdane.Daj(english);
        break;
    case TWynikPrzywrocenia::wpZBledami:
        labKronika.SetCaption(txtPrzywrocenieNiepoprawne.Daj(english));
        labKronika.SetColor(clRed);
        wynik = txtPrzywrocenieNieudane.Daj(english);
        break;
    case TWynikPrzywrocenia::wpNicDoPrzywrocenia:
        labKronika.SetCaption(txtNicDoPrzywrocenia.Daj(english));
        wynik = txtNicDoPrzywrocenia.Daj(english);
        break;
    }
    MemKronika.AddLine(wynik);
    AnswerSentMessages();
    Komunikat(wynik);
    // The working folder is kept only after a restore with errors.
    if (FWynikPrzywrocenia != TWynikPrzywrocenia::wpZBledami)
        UsunFolderRoboczy(*Aktualizacja);
    butAktualizuj.SetCaption(txtKoniecPracy.Daj(english));
    // From here the main button closes the window.
    KonczPrace = true;
}

void TOknoAktualizatoraJX::UstawDostepnoscNaCzasRozprowadzenia(bool trwa) {
    // The language and the user would change the update object under the running thread.
    butAktualizuj.SetEnabled(!trwa);
    rgLanguage.SetEnabled(!trwa);
    lbUserWindows.SetEnabled(!trwa);
}

// Odbierz hands over the latest state and the lines written since the last call. A control is
// touched only when its value has changed, since every change costs time.
void TOknoAktualizatoraJX::PokazPostep(bool p_ZLiniami) {
    if (!FPostep)
        return;
    TPostepOkna::TStan stan = FPostep->Odbierz();
    if (pbPostep.Max() != stan.Calosc)
        pbPostep.SetMax(stan.Calosc);
    if (pbPostep.Position() != stan.Zrobione)
        pbPostep.SetPosition(stan.Zrobione);
    const String plik = stan.Plik.empty()
                            ? String()
                            : txtBiezacyPlik.Daj(English()) + NazwaPlikuZeSciezki(stan.Plik);
    if (labPlik.Caption() != plik)
        labPlik.SetCaption(plik);
    // At the end of an update the new lines are dropped, because the memo is refilled from the
    // final log.
    if (!p_ZLiniami)
        return;
    std::vector<String> linie;
    for (const String& linia : stan.NoweLinie)
        DopiszLinie(linie, linia);
    MemKronika.AddLines(linie);
}

// Reached through WM_KONIEC_ROZPROWADZENIA. A second such message finds the thread already joined
// and does nothing.
void TOknoAktualizatoraJX::ZakonczRozprowadzenie() {
    if (!FWatek.joinable())
        return;
    if (FPrzywracanie) {
        ZakonczPrzywracanie();
        return;
    }
    // The controls come back with the last step, or however the steps end; until then a close
    // is refused.
    struct TKoniecRozprowadzenia {
        TOknoAktualizatoraJX& okno;
        ~TKoniecRozprowadzenia() {
            okno.FKonczenie = false;
            okno.UstawDostepnoscNaCzasRozprowadzenia(false);
        }
    } dostepnosc{*this};
    FKonczenie = true;
    FWatek.join();
    // Unhooked before destruction; the thread is joined, so nothing asks through it any more.
    Aktualizacja->DecyzjaZajetych = nullptr;
    FPytanieZajety.reset();
    KillTimer(Handle(), IdZegaraPostepu);
    // The bar to its end; the lines give way to the final log at once.
    PokazPostep(false);
    FPostep.reset();
    labPlik.SetVisible(false);
    // Each change of a control costs Wine tens of milliseconds under load: whoever asks the window
    // is answered between them.
    AnswerSentMessages();
    TAktualizacjaJX& a = *Aktualizacja;
    // The lines shown while it ran give way to the log in its final order.
    MemKronika.Clear();
    AnswerSentMessages();
    String bladRejestru;
    {
        // The hourglass goes however the steps end.
        struct TKoniecKlepsydry {
            std::optional<HourglassCursor>& k;
            ~TKoniecKlepsydry() { k.reset(); }
        } koniec{FKlepsydra};
        // Any line in bledy makes the update a failure, whatever its source.
        if (a.bledy->Count() != 0) {
            labKronika.SetCaption(txtAktualizacjaNiepoprawna.Daj(English()));
            labKronika.SetColor(clRed);
            MemKronika.AddLine(txtAktualizacjaNieudanaPrzebieg.Daj(English()));
            // What the run changed can be put back at once.
            if (!ZaplanujPrzywrocenie(a).CzyPusty())
                butPrzywroc.SetVisible(true);
            AnswerSentMessages();
            Komunikat(txtAktualizacjaNieudana.Daj(English()));
        } else {
            labKronika.SetCaption(txtAktualizacjaPoprawna.Daj(English()));
            labKronika.SetColor(clGreen);
            AnswerSentMessages();
            // A note to restart is added when PlikiPoRestarcie is not empty.
            Komunikat(a.PlikiPoRestarcie.empty()
                          ? txtAktualizacjaUdana.Daj(English())
                          : txtAktualizacjaUdana.Daj(English()) + u"\n" +
                                txtUruchomPonownie.Daj(English()));
            // Folders go to the registry only after a successful update in which the user changed
            // them. A registry error is shown last in the log.
            UsunFolderRoboczy(a);
            if (ZmienionoFolder)
                ZapiszFolderyWRejestrze(bladRejestru);
        }
    }
    // Errors come first, then the log, then any registry error.
    std::vector<String> linie;
    DopiszLinie(linie, *a.bledy);
    DopiszLinie(linie, *a.kronika);
    // The last step of the run, after the verdict on the files.
    if (!bladRejestru.empty())
        DopiszLinie(linie, bladRejestru);
    MemKronika.AddLines(linie);
    butAktualizuj.SetCaption(txtKoniecPracy.Daj(English()));
    KonczPrace = true;
}

LRESULT TOknoAktualizatoraJX::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_TIMER:
        // Other timers go to the base WndProc.
        if (wp != IdZegaraPostepu)
            break;
        PokazPostep(true);
        return 0;
    case WM_PYTANIE_ZAJETY_PLIK:
        // The question box is shown from the window's thread, in the window's current language.
        if (FPytanieZajety)
            FPytanieZajety->Zapytaj(English());
        return 0;
    case WM_KONIEC_ROZPROWADZENIA:
        // Wrapped like the control handlers, so an exception from the end steps shows in an error
        // box after the guards have restored the controls.
        ZPokazaniemBledu (&TOknoAktualizatoraJX::ZakonczRozprowadzenie)();
        return 0;
    }
    return Form::WndProc(msg, wp, lp);
}

bool TOknoAktualizatoraJX::ZapiszFolderyWRejestrze(String& p_Blad) {
    return ::ZapiszFolderyWRejestrze(*Aktualizacja, p_Blad);
}

// A close gets here only when OnCloseQuery allowed it, and it refuses while a run is on.
void TOknoAktualizatoraJX::FormClose() {
    Aktualizacja.reset();
}
