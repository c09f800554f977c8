// Runs the installer's window as a user would, for the demo:
//   DemoOkna INSTALLER.exe OUTFOLDER [--program=FOLDER] [--dane=FOLDER] [INSTALLER ARGUMENTS...]
// Waits for the main window "Jaxtel-Software", saves OUTFOLDER\przed.png. With --program or
// --dane it then opens the folder change, answers its message, types the folders given into the
// dialog's program and data fields, saves OUTFOLDER\foldery.png, confirms, and prints the plan
// after a line "== plan". Then it presses the update button, answers every message box with OK
// (printing "KOMUNIKAT: <its text>"), waits for the button to read "Koniec pracy" or "Finish",
// saves OUTFOLDER\po.png, prints the log memo after a line "== log", presses the button again
// and waits for the installer to end.
// Exit codes: 0 all went so; 1 bad arguments or an unusable window; 2 a wait ran out;
// 3 the installer showed only a start-up message box and ended; 4 it ended unexpectedly.
#include <windows.h>

#include <vector>

#include "AutomatOkna_win.h"
#include "JXFunkcje/Konsola_win.h"
#include "JXFunkcje/WinTekst_win.h"

namespace {

const String kTytul = u"Jaxtel-Software";
const DWORD kStartMs = 60000;
const DWORD kPrzebiegMs = 300000; // the whole distribution

// Places of the main window's controls in its client area.
const POINT kPrzyciskAktualizuj = {679, 244};
const POINT kKronika = {16, 320};
const POINT kPrzyciskZmianyFolderow = {664, 40};
const POINT kPlan = {392, 96};
// And of the folder change dialog's.
const POINT kFolderProgramu = {160, 64};
const POINT kFolderDanych = {160, 103};
const POINT kPrzyciskOK = {627, 205};

// The folders to type into the folder change dialog; none: the dialog is not opened.
struct TFoldery {
    String Program, Dane;
    bool Zmien() const { return !Program.empty() || !Dane.empty(); }
};

// Raised where the demo cannot go on; the code is the program's exit code.
struct Przerwij {
    int kod;
    String powod;
};

void Wypisz(const String& tekst) {
    WypiszNaKonsole(tekst + u"\n");
}

// Prints a message box's text and answers it with OK (or the only other answer it offers).
void OdpowiedzNaKomunikat(HWND komunikat) {
    Wypisz(u"KOMUNIKAT: " + TekstKomunikatu(komunikat));
    int id = IDOK;
    for (int inny : {IDOK, IDYES, IDCANCEL, IDNO})
        if (GetDlgItem(komunikat, inny)) {
            id = inny;
            break;
        }
    NacisnijPrzyciskKomunikatu(komunikat, id);
}

// The main window, once every start-up message box before it has been answered.
HWND CzekajNaOknoGlowne(TProcesOkna& instalator) {
    HWND okno = nullptr;
    bool bylKomunikat = false;
    const bool doczekal = CzekajAz(
        [&] {
            if (HWND komunikat = ZnajdzKomunikat(instalator.Pid())) {
                OdpowiedzNaKomunikat(komunikat);
                bylKomunikat = true;
            } else if ((okno = ZnajdzOkno(instalator.Pid(), kTytul))) {
                return true;
            }
            return !instalator.Dziala();
        },
        kStartMs);
    if (okno)
        return okno;
    if (!doczekal)
        throw Przerwij{2, u"the main window \"" + kTytul + u"\" did not appear"};
    if (bylKomunikat)
        throw Przerwij{3, u"the installer ended after its start-up message, without a window"};
    throw Przerwij{4, u"the installer ended with exit code " + UIntToStr(instalator.KodWyjscia()) +
                          u" without a window"};
}

HWND Kontrolka(HWND okno, POINT p, const String& klasa) {
    HWND h = KontrolkaWgPolozenia(okno, p.x, p.y, klasa);
    if (!h)
        throw Przerwij{1, u"no " + klasa + u" at " + IntToStr(p.x) + u"," + IntToStr(p.y)};
    return h;
}

// The folder change: its message answered, the folders typed, the dialog's screenshot, OK.
void ZmienFoldery(TProcesOkna& instalator, HWND okno, const TFoldery& foldery,
                  const String& folder) {
    KliknijPrzycisk(Kontrolka(okno, kPrzyciskZmianyFolderow, u"Button"));
    OdpowiedzNaKomunikat(CzekajNaKomunikat(instalator, kStartMs));
    HWND dialog = nullptr;
    if (!CzekajAz(
            [&] {
                dialog = ZnajdzOkno(instalator.Pid(), u"Change update folders");
                if (!dialog)
                    dialog = ZnajdzOkno(instalator.Pid(), u"Zmień foldery aktualizacji");
                return dialog != nullptr;
            },
            kStartMs))
        throw Przerwij{2, u"the folder change dialog did not appear"};
    if (!foldery.Program.empty())
        ZastapTekst(Kontrolka(dialog, kFolderProgramu, u"Edit"), foldery.Program);
    if (!foldery.Dane.empty())
        ZastapTekst(Kontrolka(dialog, kFolderDanych, u"Edit"), foldery.Dane);
    ZapiszZrzutOkna(dialog, folder + u"foldery.png");
    KliknijPrzycisk(Kontrolka(dialog, kPrzyciskOK, u"Button"));
    if (!CzekajAz([&] { return !IsWindow(dialog) && OknoOdpowiada(okno); }, kStartMs))
        throw Przerwij{2, u"the folder change dialog did not close"};
    Wypisz(u"== plan");
    Wypisz(TekstOkna(Kontrolka(okno, kPlan, u"Edit")));
}

bool CzyKoniecPracy(const String& napis) {
    return napis == u"Koniec pracy" || napis == u"Finish";
}

int Demo(const String& program, const String& folder, const TFoldery& foldery,
         const std::vector<String>& argumenty) {
    TProcesOkna instalator(program, argumenty);
    HWND okno = CzekajNaOknoGlowne(instalator);
    ZapiszZrzutOkna(okno, folder + u"przed.png");
    if (foldery.Zmien())
        ZmienFoldery(instalator, okno, foldery, folder);

    HWND przycisk =
        KontrolkaWgPolozenia(okno, kPrzyciskAktualizuj.x, kPrzyciskAktualizuj.y, u"Button");
    const String napis = TekstOkna(przycisk);
    if (napis != u"Aktualizuj" && napis != u"Update")
        throw Przerwij{1, u"the button at 679,244 reads \"" + napis + u"\", not the update button"};
    KliknijPrzycisk(przycisk);

    // The outcome's message box comes before the caption changes; any box is answered.
    bool koniecPracy = false;
    const bool doczekal = CzekajAz(
        [&] {
            if (HWND komunikat = ZnajdzKomunikat(instalator.Pid()))
                OdpowiedzNaKomunikat(komunikat);
            else if (CzyKoniecPracy(TekstOkna(przycisk)))
                return koniecPracy = true;
            return !instalator.Dziala();
        },
        kPrzebiegMs, 50);
    if (!doczekal)
        throw Przerwij{2, u"the update button did not turn into \"Koniec pracy\" or \"Finish\""};
    if (!koniecPracy)
        throw Przerwij{4, u"the installer ended during the update with exit code " +
                              UIntToStr(instalator.KodWyjscia())};

    ZapiszZrzutOkna(okno, folder + u"po.png");
    Wypisz(u"== log");
    Wypisz(TekstOkna(KontrolkaWgPolozenia(okno, kKronika.x, kKronika.y, u"Edit")));

    KliknijPrzycisk(przycisk);
    if (!instalator.CzekajNaKoniec(kStartMs))
        throw Przerwij{2, u"the installer did not end after the window's last button"};
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    if (argc < 3) {
        WypiszNaKonsole(u"usage: DemoOkna INSTALLER.exe OUTFOLDER [--program=FOLDER] "
                        u"[--dane=FOLDER] [INSTALLER ARGUMENTS...]\n",
                        true);
        return 1;
    }
    TFoldery foldery;
    int i = 3;
    for (; i < argc; ++i) {
        const String a = ZW(argv[i]);
        if (a.starts_with(u"--program="))
            foldery.Program = a.substr(10);
        else if (a.starts_with(u"--dane="))
            foldery.Dane = a.substr(7);
        else
            break;
    }
    std::vector<String> argumenty;
    for (; i < argc; ++i)
        argumenty.push_back(ZW(argv[i]));
    String folder = ZW(argv[2]);
    if (!folder.empty() && folder.back() != u'\\' && folder.back() != u'/')
        folder += u'\\';
    try {
        return Demo(ZW(argv[1]), folder, foldery, argumenty);
    } catch (const Przerwij& p) {
        WypiszNaKonsole(u"DemoOkna: " + p.powod + u"\n", true);
        return p.kod;
    } catch (const EAutomatOkna& e) {
        WypiszNaKonsole(u"DemoOkna: " + e.Message() + u"\n", true);
        return 2;
    }
}
