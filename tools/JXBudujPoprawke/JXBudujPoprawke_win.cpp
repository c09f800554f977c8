// The patch builder: a copy of the installer with the patch's files as its payload.
//   JXBudujPoprawke --program CODE --version VERSION [--stub INSTALLER.exe] --out SETUP.exe
//                   [--en] [--scisle] FOLDER
//   JXBudujPoprawke --sprawdz FOLDER [--en] [--scisle]
// Without --stub the installer is InstallPoprawki.exe beside the builder. Every build checks the
// folder first, as --sprawdz does alone: what would fail on the user's machine refuses the build,
// and with --scisle so does a warning. The check speaks Polish, or English with --en.
// Exit 0 when the output was made (or the check passed), 2 when the input is refused (nothing is
// written), 1 when making it failed (nothing is left behind).
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "InstallPoprawki/Podzial/KluczPoprawki.h"
#include "InstallPoprawki/Podzial/NazwyPlikowPoprawki.h"
#include "InstallPoprawki/Podzial/OperacjePakRozpak.h"
#include "InstallPoprawki/Sprawdzenie/FolderPoprawkiNaDysku_win.h"
#include "InstallPoprawki/Sprawdzenie/SprawdzeniePoprawki.h"
#include "JXFunkcje/BibliotekiSystemu_win.h"
#include "JXFunkcje/Konsola_win.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/PrzegladFolderu_win.h"
#include "JXFunkcje/StrefaCzasowa_win.h"
#include "JXFunkcje/UchwytPliku_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

using OperacjePakRozpak::TOpisPliku;

namespace {

// Each thrown kind maps to one exit code in wmain. A TOdmowa gives 2. A TBlad or any
// std::exception gives 1. A finished build or a passed check gives 0.
const int KodOdmowy = 2;
const int KodBledu = 1;

// The input is refused before anything is written.
struct TOdmowa {
    // This text is written after the "JXBudujPoprawke: " prefix on the console.
    String komunikat;
    // When true, wmain appends the Uzycie text after the message. Only CzytajArgumenty sets it, so
    // only command-line mistakes show the usage.
    bool pokazUzycie = false;
};
// Making the output failed.
struct TBlad {
    // It is raised only once making the output has begun. Buduj deletes the working copy before
    // the error reaches wmain.
    String komunikat;
};

const Char* const Uzycie =
    u"Usage: JXBudujPoprawke --program CODE --version VERSION [--stub INSTALLER.exe] "
    u"--out SETUP.exe [--en] [--scisle] FOLDER\r\n"
    u"       JXBudujPoprawke --sprawdz FOLDER [--en] [--scisle]\r\n"
    u"  --sprawdz  only check the folder: konfig.cfg as the installer reads it, files it names\r\n"
    u"             that are missing, packages that fail the archive test, file names the\r\n"
    u"             payload refuses (errors); codes and folder keys that do nothing, files no\r\n"
    u"             line names, registrations of files no earlier line places, subfolders over\r\n"
    u"             100 characters, repeated targets and members (warnings); then a summary\r\n"
    u"  --en       the check in English\r\n"
    u"  --scisle   a warning refuses as an error does\r\n"
    u"Every build makes the check first. Exit 0 when done, 2 when refused, 1 when making "
    u"failed.\r\n";

// In --sprawdz mode program, wersja, stub and wyjscie stay empty. In build mode stub gets a
// default path when --stub is absent.
struct TArgumenty {
    String program, wersja, stub, wyjscie, folder;
    bool sprawdz = false, english = false, scisle = false;
};

// Makes one pass over argv. Flag switches set booleans, valued switches take the next argument
// whatever it looks like, and the one argument without "--" is the folder. A repeated valued
// switch keeps its last value. For example, "--out a.exe --out b.exe" gives b.exe.
TArgumenty CzytajArgumenty(int argc, wchar_t** argv) {
    TArgumenty a;
    // Presence is tracked apart from the value, so "--program" with an empty value still counts as
    // given.
    bool maProgram = false, maWersje = false;
    for (int i = 1; i < argc; ++i) {
        const String arg = ZW(argv[i]);
        String* cel = nullptr;
        if (arg == u"--sprawdz") {
            a.sprawdz = true;
            continue;
        }
        if (arg == u"--en" || arg == u"--scisle") {
            (arg == u"--en" ? a.english : a.scisle) = true;
            continue;
        }
        if (arg == u"--program") {
            cel = &a.program;
            maProgram = true;
        } else if (arg == u"--version") {
            cel = &a.wersja;
            maWersje = true;
        } else if (arg == u"--stub") {
            cel = &a.stub;
        } else if (arg == u"--out") {
            cel = &a.wyjscie;
        }
        if (cel) {
            // Moves i onto the value. A valued switch that is the last argument is refused with
            // the usage shown. Note that "--out --en" makes "--en" the output path.
            if (++i >= argc)
                throw TOdmowa{arg + u" needs a value", true};
            *cel = ZW(argv[i]);
        } else if (arg.starts_with(u"--") || !a.folder.empty()) {
            throw TOdmowa{u"Unexpected argument: " + arg, true};
        } else {
            a.folder = arg;
        }
    }
    if (a.sprawdz) {
        // --en and --scisle are the only switches allowed beside --sprawdz. Every build-only
        // switch is refused, even with an empty value.
        if (maProgram || maWersje || !a.stub.empty() || !a.wyjscie.empty())
            throw TOdmowa{u"--sprawdz takes only the folder, --en and --scisle", true};
        if (a.folder.empty())
            throw TOdmowa{u"Missing arguments", true};
        return a;
    }
    if (!maProgram || !maWersje || a.wyjscie.empty() || a.folder.empty())
        throw TOdmowa{u"Missing arguments", true};
    // The default stub is InstallPoprawki.exe in the builder's own folder. find_last_of + 1 keeps
    // the backslash. With no backslash, npos + 1 wraps to 0 and leaves just the file name.
    if (a.stub.empty()) {
        wchar_t sciezka[MAX_PATH];
        const String wlasna = ZW(sciezka, GetModuleFileNameW(nullptr, sciezka, MAX_PATH));
        a.stub = wlasna.substr(0, wlasna.find_last_of(u'\\') + 1) + u"InstallPoprawki.exe";
    }
    return a;
}

// BladDlugosciUTF8 returns an empty text when tekst fits within najwyzej. Any message it returns
// becomes a refusal, raised before anything is read or written.
void SprawdzDlugosc(const String& co, const String& tekst, size_t najwyzej) {
    const String blad = BladDlugosciUTF8(co, tekst, najwyzej);
    if (!blad.empty())
        throw TOdmowa{blad};
}

// Reads a whole input file into memory and, when zapis is given, also its last-write time. Every
// failure here is a refusal (exit 2), because it concerns the input, not the making.
// FILE_SHARE_READ lets others read the file but not write to it while it is read.
std::vector<uint8_t> CzytajPlik(const String& sciezka, FILETIME* zapis) {
    TUchwytPliku plik(sciezka, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    if (!plik.CzyOtwarty())
        throw TOdmowa{u"Cannot read " + sciezka + u": " + OpisBleduSystemu(GetLastError())};
    const HANDLE h = plik.Uchwyt();
    LARGE_INTEGER wielkosc;
    if (!GetFileSizeEx(h, &wielkosc) || (zapis && !GetFileTime(h, nullptr, nullptr, zapis)))
        throw TOdmowa{u"Cannot read " + sciezka + u": " + OpisBleduSystemu(GetLastError())};
    // A resource's size is a 32-bit number, and the whole installer must stay loadable.
    if (wielkosc.QuadPart >= 0x7FFFFFFF)
        throw TOdmowa{sciezka + u" is too big for a resource"};
    std::vector<uint8_t> dane(static_cast<size_t>(wielkosc.QuadPart));
    DWORD przeczytano = 0;
    // An empty file skips ReadFile, since its vector has no storage to read into. A short read
    // counts as a failure, just as a failed read does.
    if (!dane.empty() &&
        (!ReadFile(h, dane.data(), static_cast<DWORD>(dane.size()), &przeczytano, nullptr) ||
         przeczytano != dane.size()))
        throw TOdmowa{u"Cannot read " + sciezka + u": " + OpisBleduSystemu(GetLastError())};
    return dane;
}

// zamaskowane holds the file's bytes after MaskujBufor has changed them in place. opis is the
// file's entry in the INFOFILE table.
struct TPlikWejsciowy {
    String nazwa;
    TOpisPliku opis;
    std::vector<uint8_t> zamaskowane;
};

// Lists the folder's entries: subfolders are reported and left out, and the rest is sorted,
// checked as one set of names and then read file by file. Any failure refuses the build.
std::vector<TPlikWejsciowy> CzytajFolder(const String& folder, const TStrefaCzasowa& strefa) {
    const String katalog = ZSeparatorem(folder);
    std::vector<String> nazwy;
    TPrzegladFolderu przeglad(katalog + u"*");
    for (const TWpisFolderu& w : przeglad) {
        if (w.CzyFolder())
            WypiszNaKonsole(u"Skipped: " + w.Nazwa + u" is a folder; a patch holds files only\r\n",
                            true);
        else
            nazwy.push_back(w.Nazwa);
    }
    // The listing's error is checked only after the loop, since the iteration itself does not
    // throw.
    if (przeglad.KodBledu() != 0)
        throw TOdmowa{u"Cannot read the folder " + folder + u": " +
                      OpisBleduSystemu(przeglad.KodBledu())};
    // The same folder gives the same payload, whatever order the file system lists it in.
    std::sort(nazwy.begin(), nazwy.end(),
              [](const String& x, const String& y) { return CompareTextNoCase(x, y) < 0; });

    // The names are checked together and in sorted order, so a check across names, such as one for
    // repeats, sees them all at once.
    const String blad = BladNazwPlikowPoprawki(nazwy);
    if (!blad.empty())
        throw TOdmowa{u"The folder " + folder + u": " + blad};

    std::vector<TPlikWejsciowy> pliki;
    for (const String& nazwa : nazwy) {
        TPlikWejsciowy p;
        p.nazwa = nazwa;
        FILETIME zapis;
        p.zamaskowane = CzytajPlik(katalog + nazwa, &zapis);
        const AnsiString nazwaUTF8 = TekstNaUTF8(nazwa);
        // DlNazwy records the byte count of the UTF-8 name that the memcpy copies into Nazwa.
        p.opis.DlNazwy = static_cast<int32_t>(nazwaUTF8.size());
        std::memcpy(p.opis.Nazwa, nazwaUTF8.data(), nazwaUTF8.size());
        // The installer reads the date as local time of the machine it runs on.
        p.opis.Data = CzasUTCNaLokalny(FileTimeNaDataCzas(zapis), strefa);
        // The size is taken before masking. MaskujBufor works on the same buffer in place, and the
        // size is passed as 32 bits, which the 0x7FFFFFFF limit in CzytajPlik keeps in range.
        p.opis.wielkosc = static_cast<int64_t>(p.zamaskowane.size());
        MaskujBufor(p.zamaskowane.data(), static_cast<uint32_t>(p.zamaskowane.size()));
        pliki.push_back(std::move(p));
    }
    return pliki;
}

// The check of the folder, each finding on its own line. True when it lets the folder through.
bool Sprawdz(const TArgumenty& a, bool naBledy) {
    // naBledy chooses where the findings go: in --sprawdz mode it is false, and in a build it is
    // true. The summary line is printed only in --sprawdz mode.
    TFolderPoprawkiNaDysku folder(a.folder);
    const TSprawdzeniePoprawki wynik = SprawdzPoprawke(folder, a.english);
    for (const TUwagaPoprawki& u : wynik.Uwagi)
        WypiszNaKonsole(OpisUwagi(u, a.english) + u"\r\n", naBledy);
    if (a.sprawdz)
        WypiszNaKonsole(OpisPodsumowania(wynik, a.english) + u"\r\n");
    // For example, 0 errors and 2 warnings passes without --scisle but fails with it.
    return wynik.IleBledow() == 0 && (!a.scisle || wynik.IleOstrzezen() == 0);
}

// Resources being added to a program file: written by Zatwierdz, thrown away when the owner
// goes without it.
class TAktualizacjaZasobow {
public:
    // Raises TOdmowa when the file is not a Windows program.
    TAktualizacjaZasobow(const String& program, const String& stub)
        : FUchwyt(BeginUpdateResourceW(W(program), FALSE)) {
        // With FALSE in BeginUpdateResourceW, the stub keeps its own resources and the payload is
        // added to them.
        if (!FUchwyt)
            throw TOdmowa{u"The stub " + stub + u" is not a Windows program: " +
                          OpisBleduSystemu(GetLastError())};
    }
    // A handle still held here means Zatwierdz never ran or was skipped by an exception, so TRUE
    // discards every pending change.
    ~TAktualizacjaZasobow() {
        if (FUchwyt)
            EndUpdateResourceW(FUchwyt, TRUE);
    }
    TAktualizacjaZasobow(const TAktualizacjaZasobow&) = delete;
    TAktualizacjaZasobow& operator=(const TAktualizacjaZasobow&) = delete;

    // Adds the data as RT_RCDATA under the given name, in the neutral language. Nothing reaches
    // the file before Zatwierdz.
    void Dodaj(const String& nazwa, std::vector<uint8_t>& dane) {
        if (!UpdateResourceW(FUchwyt, MAKEINTRESOURCEW(10) /* RT_RCDATA */, W(nazwa),
                             MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), dane.data(),
                             static_cast<DWORD>(dane.size())))
            throw TBlad{u"Cannot add the resource " + nazwa + u": " +
                        OpisBleduSystemu(GetLastError())};
    }
    void Zatwierdz(const String& program) {
        // The handle is cleared before EndUpdateResourceW, so the destructor never ends the same
        // update a second time, even when the commit fails.
        HANDLE h = std::exchange(FUchwyt, nullptr);
        if (!EndUpdateResourceW(h, FALSE))
            throw TBlad{u"Cannot write the resources of " + program + u": " +
                        OpisBleduSystemu(GetLastError())};
    }

private:
    HANDLE FUchwyt;
};

// CREATE_ALWAYS replaces any file of that name, and sharing 0 keeps others out while it is
// written.
void ZapiszDoPliku(const String& sciezka, const std::vector<uint8_t>& dane) {
    TUchwytPliku plik(sciezka, GENERIC_WRITE, 0, CREATE_ALWAYS);
    if (!plik.CzyOtwarty())
        throw TBlad{u"Cannot create " + sciezka + u": " + OpisBleduSystemu(GetLastError())};
    if (!plik.ZapiszWszystko(dane.data(), dane.size()))
        throw TBlad{u"Cannot write " + sciezka + u": " + OpisBleduSystemu(GetLastError())};
    // Closing explicitly turns an EOSError from the close into a TBlad, so a late write failure is
    // reported.
    try {
        plik.Close();
    } catch (const EOSError& e) {
        throw TBlad{u"Cannot write " + sciezka + u": " + e.Message()};
    }
}

// The payload goes into a copy beside the output, which takes the output's place only whole.
void Buduj(const TArgumenty& a, const std::vector<uint8_t>& stub,
           std::vector<TPlikWejsciowy>& pliki) {
    // The version record and the file table are built in memory first. The table has one entry per
    // file in sorted order, empty files included, and is masked as a whole.
    std::vector<uint8_t> wersja(WielkoscRekorduWersji);
    ZapiszRekordWersji(TekstNaUTF8(a.wersja), TekstNaUTF8(a.program), wersja.data());
    std::vector<uint8_t> tabela(pliki.size() * WielkoscOpisuPliku);
    for (size_t i = 0; i < pliki.size(); ++i)
        ZapiszOpisPliku(pliki[i].opis, tabela.data() + i * WielkoscOpisuPliku);
    MaskujBufor(tabela.data(), static_cast<uint32_t>(tabela.size()));

    // For example, "SETUP.exe" is built as "SETUP.exe.tmp", and any existing file of that name is
    // overwritten.
    const String robocza = a.wyjscie + u".tmp";
    try {
        ZapiszDoPliku(robocza, stub);
        {
            // The inner scope ends the resource update before the move, so the file is moved only
            // after its resources are written.
            TAktualizacjaZasobow zasoby(robocza, a.stub);
            zasoby.Dodaj(u"JXVER", wersja);
            zasoby.Dodaj(u"INFOFILE", tabela);
            // An empty file needs no resource (and a resource cannot be empty): the installer
            // writes nothing for it.
            for (TPlikWejsciowy& p : pliki)
                if (!p.zamaskowane.empty())
                    zasoby.Dodaj(p.nazwa, p.zamaskowane);
            zasoby.Zatwierdz(robocza);
        }
        // MOVEFILE_REPLACE_EXISTING lets the finished copy replace an earlier output in one step.
        if (!MoveFileExW(W(robocza), W(a.wyjscie), MOVEFILE_REPLACE_EXISTING))
            throw TBlad{u"Cannot replace " + a.wyjscie + u": " + OpisBleduSystemu(GetLastError())};
    } catch (...) {
        // The result of the delete is ignored, and the rethrow keeps the original error and its
        // exit code.
        DeleteFileW(W(robocza));
        throw;
    }
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    OgraniczWyszukiwanieBibliotek();
    // As in the test runner, system error boxes are switched off so a failure cannot wait for a
    // click.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    try {
        const TArgumenty a = CzytajArgumenty(argc, argv);
        // A check alone prints to the normal output and exits 0 or 2. No output file is involved.
        if (a.sprawdz)
            return Sprawdz(a, false) ? 0 : KodOdmowy;
        if (!Sprawdz(a, true))
            throw TOdmowa{a.scisle
                              ? u"The check of " + a.folder +
                                    u" found errors or warnings (--scisle); nothing was built"
                              : u"The check of " + a.folder + u" found errors; nothing was built"};
        // The lengths are checked only after the folder has passed, and before the stub is read.
        SprawdzDlugosc(u"The program code", a.program, SzerokoscProgramu);
        SprawdzDlugosc(u"The version", a.wersja, SzerokoscWersji);
        // The stub is read whole before anything is written. Its time is not needed, so zapis is
        // nullptr.
        const std::vector<uint8_t> stub = CzytajPlik(a.stub, nullptr);
        TStrefaCzasowa strefa;
        // The time zone is read once and used for every file's date.
        DWORD kod;
        if (!DajStrefeCzasowaSystemu(strefa, kod))
            throw TBlad{u"Cannot read the time zone: " + OpisBleduSystemu(kod)};
        std::vector<TPlikWejsciowy> pliki = CzytajFolder(a.folder, strefa);
        Buduj(a, stub, pliki);
        // The count includes empty files, which have a table entry but no resource.
        WypiszNaKonsole(a.wyjscie + u": " + UIntToStr(pliki.size()) + u" files, program " +
                        a.program + u", version " + a.wersja + u"\r\n");
        return 0;
    } catch (const TOdmowa& o) {
        WypiszNaKonsole(
            u"JXBudujPoprawke: " + o.komunikat + u"\r\n" + (o.pokazUzycie ? Uzycie : u""), true);
        return KodOdmowy;
    } catch (const TBlad& b) {
        WypiszNaKonsole(u"JXBudujPoprawke: " + b.komunikat + u"\r\n", true);
        return KodBledu;
    } catch (const std::exception& e) {
        WypiszNaKonsole(u"JXBudujPoprawke: " + UTF8NaTekst(e.what()) + u"\r\n", true);
        return KodBledu;
    }
}
