/*
 * Builds the updater's main window and drives one update run through the TAktualizacjaJX object it
 * owns. The constructor lays out the controls and then FormCreate unpacks the payload, reads the
 * registry and fills the list of Windows users. After that, every change of user or language goes
 * through OdswiezOkno or rgLanguageClick, which recompute or re-describe the plan in the memo. The
 * update button runs RozprowadzPoprawki once and then turns into a close button through
 * KonczPrace. Aktualizacja is shared by all handlers until FormClose releases it.
 */
#include "InstallPoprawki/OknoGlowne_win.h"

#include "InstallPoprawki/Teksty.h"
#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/RegDefaults_win.h"
#include "JXFunkcje/WartosciStartowe_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "Okna/HourglassCursor_win.h"
#include "Okna/MessageBox_win.h"

namespace {

// COLORREF holds red in the low byte, then green, then blue, so 0x0000FF is pure red and 0x800000
// is half-intensity blue.
const COLORREF clNavy = 0x800000;
const COLORREF clWhite = 0xFFFFFF;
const COLORREF clGreen = 0x008000;
const COLORREF clRed = 0x0000FF;

FontDesc Czcionka(int px, bool pogrubiona = false, const Char* nazwa = u"Tahoma", bool kursywa = false) {
    return FontDesc{nazwa, px, pogrubiona, kursywa};
}

// An environment variable's value, or empty text when it is not set or too long for the buffer. On
// a missing variable GetEnvironmentVariableW returns 0, and on a too-small buffer it returns the
// size it needs, at least 32768; the range check rejects both.
String Zmienna(const Char* nazwa) {
    wchar_t bufor[32768];
    DWORD dl = GetEnvironmentVariableW(W(nazwa), bufor, 32768);
    return dl > 0 && dl < 32768 ? ZW(bufor, dl) : String();
}

// A list item may hold carriage returns (the copy errors do); the memo shows each part as a line.
void DodajDoMemo(Memo& memo, const TStringList& lista) {
    for (int i = 0; i < lista.Count(); ++i)
        for (const String& czesc : PodzielNaLinie(lista[i].empty() ? String(u"\r") : lista[i]))
            memo.AddLine(czesc);
}

} // namespace

// The window and all its controls must exist before FormCreate, because FormCreate fills
// lbUserWindows and sets captions on them.
TOknoAktualizatoraJX::TOknoAktualizatoraJX(std::unique_ptr<IFaktyRejestru> fakty) {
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
    FormCreate(std::move(fakty));
}

TOknoAktualizatoraJX::~TOknoAktualizatoraJX() = default;

void TOknoAktualizatoraJX::UtworzKontrolki() {
    // Section titles are bold 11 px navy; their captions are set later by rgLanguageClick in the
    // chosen language.
    auto etykieta = [this](Label& l, int x, int y, int w, int h) {
        LabelCreateArgs a;
        a.Parent = this;
        a.Place = {x, y, w, h};
        a.Font = Czcionka(11, true);
        a.Color = clNavy;
        a.Transparent = true;
        l.Create(a);
    };
    // The navy band is as wide as the client area and anchored right, so it stretches with the
    // window; the transparent heading label lies over it.
    ShapeCreateArgs s;
    s.Parent = this;
    s.Place = {0, 0, 854, 38};
    s.Anchors = AnchorLeft | AnchorTop | AnchorRight;
    s.BrushColor = clNavy;
    shpNaglowek.Create(s);

    LabelCreateArgs n;
    n.Parent = this;
    n.Place = {8, 0, 838, 34};
    n.Anchors = AnchorLeft | AnchorTop | AnchorRight;
    n.Font = Czcionka(27, false, u"Impact", true);
    n.Color = clWhite;
    n.Transparent = true;
    labNaglowekOpis.Create(n);

    RadioGroupCreateArgs r;
    r.Parent = this;
    r.Place = {18, 40, 249, 33};
    r.Items = {txtPolski, txtEnglish};
    r.Columns = 2;
    // Item 0 is Polish and item 1 is English; FormCreate moves the selection to match the thread
    // locale.
    r.ItemIndex = 0;
    rgLanguage.Create(r);
    rgLanguage.OnClick = ZPokazaniemBledu(&TOknoAktualizatoraJX::rgLanguageClick);

    // The folder change comes with its dialog; until then the button is not shown.
    ButtonCreateArgs z;
    z.Parent = this;
    z.Place = {664, 40, 182, 33};
    z.Anchors = AnchorRight | AnchorTop;
    z.Font = Czcionka(14);
    z.Visible = false;
    butZmianaFold.Create(z);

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
    // The program list only displays the programs of the chosen user, so it is created disabled.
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

    etykieta(labKronika, 16, 287, 340, 14);
    MemoCreateArgs k;
    k.Parent = this;
    k.Place = {16, 320, 823, 290};
    // The log memo takes the rest of the client area and grows with the window on every side.
    k.Anchors = AnchorAll;
    k.ReadOnly = true;
    MemKronika.Create(k);
}

void TOknoAktualizatoraJX::Komunikat(const String& tekst) { ShowMessageBox(this, tekst, NazwaProducenta, MB_OK); }

// Wraps a handler so that a std::exception it raises is shown in an error box instead of leaving
// the handler. Exceptions of other types are not caught here.
std::function<void()> TOknoAktualizatoraJX::ZPokazaniemBledu(void (TOknoAktualizatoraJX::*zdarzenie)()) {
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
    // The language is stored before unpacking, so a failure message already uses it.
    const bool english = JezykAngielskiDlaLocale(GetThreadLocale());
    Aktualizacja->SetLogicznePola(TAktualizacjaJX::EnglishVersion, english);
    rgLanguage.SetItemIndex(english ? 1 : 0);
    // Example: when ProgramFiles(x86) is set, PF32 takes its value; when it is not set, Zmienna
    // returns empty text and ProgramFiles is used instead.
    String pf32 = Zmienna(u"ProgramFiles(x86)");
    Aktualizacja->SetTekstPola(TAktualizacjaJX::PF32, pf32.empty() ? Zmienna(u"ProgramFiles") : pf32);
    // An error raised by the start-up (a malformed payload, a registry value of the wrong type)
    // ends the run as a failed split does, with its message in place of the error list.
    try {
        if (!Aktualizacja->WypakujPoprawki()) {
            // After a failed unpack, KonczPrace makes the update button close the window instead
            // of running the update.
            Komunikat(txtBladWypakowania.Daj(English()) + CR + Aktualizacja->bledy->Text());
            KonczPrace = true;
            return;
        }
        Aktualizacja->WczytajDaneZRejestruJX();
        Aktualizacja->ZModListeUzytkWindows();
        const TStringList& uzytkownicy = *Aktualizacja->ListaUzytWindows;
        for (int i = 0; i < uzytkownicy.Count(); ++i)
            lbUserWindows.AddItem(uzytkownicy[i]);
        // With more than one user, the first one whose name differs from UserWindows is selected;
        // otherwise index 0 is selected.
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

// Captions are refreshed first. The plan is then recomputed for the selected user, and the program
// list is refilled afterwards from the list PrzeliczPlan has just set for that user.
void TOknoAktualizatoraJX::OdswiezOkno() {
    rgLanguageClick();
    lbProgramyJX.Clear();
    PrzeliczPlan();
    for (TDaneRejJX* r : *Aktualizacja->GetListaDanychRej(TAktualizacjaJX::AktualUzytk))
        lbProgramyJX.AddItem(r->GetTekstPola(TDaneRejJX::ProgramJX));
}

void TOknoAktualizatoraJX::lbUserWindowsClick() { OdswiezOkno(); }

void TOknoAktualizatoraJX::PrzeliczPlan() {
    const int i = lbUserWindows.ItemIndex();
    // With no selection, ItemIndex is negative and the plan is made for an empty user name.
    const String uzytkownik = i >= 0 ? lbUserWindows.Item(i) : String();
    Aktualizacja->ZModProgForUser(uzytkownik);
    // BrakProgramuJX is handed to ZNormalizujPlikCFG before KomunikatBrakProgramow reads it, so
    // the warning reflects this plan.
    Aktualizacja->ZNormalizujPlikCFG(BrakProgramuJX);
    KomunikatBrakProgramow();
    OpiszPlan();
}

// Writes one memo line for each entry of the current configuration list.
void TOknoAktualizatoraJX::OpiszPlan() {
    memAktualizowany.Clear();
    String linia;
    for (TLiniaKonfig* pozycja : *Aktualizacja->GetListaWPisowKonfCFG(TAktualizacjaJX::AktualPlikiCFG)) {
        OpisPozycjiPlanu(pozycja, linia);
        memAktualizowany.AddLine(linia);
    }
}

// Builds the memo line from the first letter of the entry's operation. C or R means a COM
// registration, and N or T means a copy or an unpack; with empty operation text p_Linia is left
// untouched.
void TOknoAktualizatoraJX::OpisPozycjiPlanu(TLiniaKonfig* p_Pozycja, String& p_Linia) const {
    const String operacja = p_Pozycja->GetTekstPola(TLiniaKonfig::JakaOperacja);
    if (operacja.empty())
        return;
    Char kod = operacja[0];
    // Only ASCII letters are upper-cased, so "c" and "C" are the same code.
    if (kod >= u'a' && kod <= u'z')
        kod = static_cast<Char>(kod - u'a' + u'A');
    const String plik = p_Pozycja->GetTekstPola(TLiniaKonfig::PlikZrodlowy);
    const String folder = p_Pozycja->GetTekstPola(TLiniaKonfig::FolderDocelowy);
    const bool english = English();
    if (kod == u'C' || kod == u'R') {
        p_Linia = txtRejestrujCOM.Daj(english) + folder + plik;
    } else if (kod == u'N' || kod == u'T') {
        // The search ignores case and looks anywhere after the first character. Example:
        // "dane.PAK" finds ".PAK" at 4, so the file is unpacked; ".pak" finds it at 0, so the file
        // is copied.
        const size_t pak = UpperCase(plik).find(u".PAK");
        if (pak != String::npos && pak >= 1)
            p_Linia = plik + txtBedzieRozpakowany.Daj(english) + folder;
        else
            p_Linia = plik + txtBedziePrzekopiowany.Daj(english) + folder;
    }
}

void TOknoAktualizatoraJX::KomunikatBrakProgramow() {
    // The message ends with the executable's folder joined to the working folder's name.
    if (BrakProgramuJX)
        Komunikat(txtBrakProgramow.Daj(English()) + DajKatalogExe() + NazwaFolderuRoboczego);
}

void TOknoAktualizatoraJX::rgLanguageClick() {
    // Item 1 selects English. All captions follow, and the plan is re-described in that language.
    Aktualizacja->SetLogicznePola(TAktualizacjaJX::EnglishVersion, rgLanguage.ItemIndex() == 1);
    const bool english = English();
    labNaglowekOpis.SetCaption(txtNaglowekOkna.Daj(english) + Aktualizacja->NazwaProgram + u" " +
                               Aktualizacja->WersjaProg);
    labAdm.SetCaption((Aktualizacja->TrybAdmin ? txtTrybAdministratora : txtTrybUzytkownika).Daj(english));
    labUserWin.SetCaption(txtUzytkownicyWindows.Daj(english));
    labProgramyJX.SetCaption(txtAktualizowaneProgramy.Daj(english));
    labAktualizowaneProgr.SetCaption(txtOpisOperacji.Daj(english));
    labKronika.SetCaption(txtPrzebiegOperacji.Daj(english));
    butZmianaFold.SetCaption(txtZmienFoldery.Daj(english));
    butAktualizuj.SetCaption(txtAktualizuj.Daj(english));
    OpiszPlan();
    KomunikatBrakProgramow();
}

void TOknoAktualizatoraJX::butAktualizujClick() {
    butZmianaFold.SetVisible(false);
    // Once a run has ended, or the start-up has failed, the same button closes the window.
    if (KonczPrace) {
        Close();
        return;
    }
    TAktualizacjaJX& a = *Aktualizacja;
    {
        // The hourglass lasts through the run and its result message and is restored before the
        // log is filled.
        HourglassCursor klepsydra(*this);
        butAktualizuj.SetCaption(txtCzekaj.Daj(English()));
        // Invalidate with UpdateWindow paints the wait caption at once, so it shows while
        // RozprowadzPoprawki runs rather than after it.
        butAktualizuj.Invalidate();
        UpdateWindow(butAktualizuj.Handle());
        a.RozprowadzPoprawki();
        // Any entry in the error list counts the whole run as failed.
        if (a.bledy->Count() != 0) {
            labKronika.SetCaption(txtAktualizacjaNiepoprawna.Daj(English()));
            labKronika.SetColor(clRed);
            MemKronika.AddLine(txtAktualizacjaNieudanaPrzebieg.Daj(English()));
            Komunikat(txtAktualizacjaNieudana.Daj(English()));
        } else {
            labKronika.SetCaption(txtAktualizacjaPoprawna.Daj(English()));
            labKronika.SetColor(clGreen);
            Komunikat(txtAktualizacjaUdana.Daj(English()));
            // The working folder is cleared only after a successful run. RemoveDirectoryW removes
            // only an empty folder, and its failure is not reported.
            UsunPlikiWgMaski(a.FolderSpakowanychPlikow, u"*.*", false);
            RemoveDirectoryW(W(a.FolderSpakowanychPlikow));
            if (ZmienionoFolder)
                ZapiszFolderyWRejestrze();
        }
    }
    // Errors go first and then the log, after both success and failure.
    DodajDoMemo(MemKronika, *a.bledy);
    DodajDoMemo(MemKronika, *a.kronika);
    butAktualizuj.SetCaption(txtKoniecPracy.Daj(English()));
    KonczPrace = true;
}

void TOknoAktualizatoraJX::ZapiszFolderyWRejestrze() {
    TListaDanychRej* programy = Aktualizacja->GetListaDanychRej(TAktualizacjaJX::ProgramyJX);
    int gdzie = 0;
    // The program is looked up by exact, case-sensitive name from the start of the list; when it
    // is not found, nothing is written.
    if (!programy->JestObiekt({TDaneRejJX::ProgramJX}, {Aktualizacja->NazwaProgram}, gdzie, rlRozmLiterWazny,
                              rwOdPoczatku, 0))
        return;
    TDaneRejJX* r = programy->GetWpisRejestru(gdzie);
    const String klucz = u"Software\\JaxtelSoftware\\" + Aktualizacja->NazwaProgram;
    // Each value is passed as a "name=value" text under the program's key in HKEY_CURRENT_USER.
    ZapiszWartosciRejestru(u"Katalog danych=" + r->GetTekstPola(TDaneRejJX::KatalogDanych), klucz, HKEY_CURRENT_USER);
    ZapiszWartosciRejestru(u"Katalog programu=" + r->GetTekstPola(TDaneRejJX::KatalogProgramu), klucz,
                           HKEY_CURRENT_USER);
}

// Releases the update object. No handler that uses Aktualizacja may run after this.
void TOknoAktualizatoraJX::FormClose() { Aktualizacja.reset(); }
