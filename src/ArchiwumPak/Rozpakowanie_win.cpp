#include "ArchiwumPak/Rozpakowanie_win.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "ArchiwumPak/CzytnikPak.h"
#include "ArchiwumPak/InflacjaCala.h"
#include "ArchiwumPak/InflacjaCzlonu.h"
#include "ArchiwumPak/InflacjaNaprzod.h"
#include "ArchiwumPak/InflacjaWTle_win.h"
#include "ArchiwumPak/NazwaCzlonu.h"
#include "ArchiwumPak/PodzialPamieci.h"
#include "ArchiwumPak/StrumienPliku_win.h"
#include "ArchiwumPak/TekstyPak.h"
#include "ArchiwumPak/UsterkiTestowe.h"
#include "ArchiwumPak/ZrodloWspolne.h"
#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/ProcesyTrzymajacePlik_win.h"
#include "JXFunkcje/PrzeniesieniePoRestarcie_win.h"
#include "JXFunkcje/PrzegladFolderu_win.h"
#include "JXFunkcje/TekstyPomocnicze.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

struct TDaneZnalezionego {
    uint64_t Rozmiar = 0;
    uint32_t Stempel = 0;
    bool StempelZnany = false;
};

// What the search for a file passes over: only plain files and those with the archive
// attribute (and read-only ones) are found.
constexpr DWORD AtrybutyNieznalezione =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_DIRECTORY;

uint64_t Rozmiar64(DWORD p_Wysoki, DWORD p_Niski) {
    return (static_cast<uint64_t>(p_Wysoki) << 32) | p_Niski;
}

// A directory search: hidden and system files are not found.
bool ZnajdzPlik(const String& plik, TDaneZnalezionego& dane) {
    TPrzegladFolderu przeglad(plik);
    for (const TWpisFolderu& w : przeglad) {
        if ((w.Atrybuty & AtrybutyNieznalezione) != 0)
            continue;
        dane.Rozmiar = w.Rozmiar;
        dane.StempelZnany = StempelDosCzasuPliku(w.OstatniZapis, dane.Stempel);
        return true;
    }
    return false;
}

// The target as the directory search of PlikiRozne finds it, from its attributes: the same
// answer without opening its folder (a round trip to the server per call under Wine).
// p_Jest says whether a file of that name is there at all, hidden and system ones included.
bool ZnajdzCel(const String& p_Cel, TDaneZnalezionego& p_Dane, bool& p_Jest) {
    WIN32_FILE_ATTRIBUTE_DATA a;
    if (!GetFileAttributesExW(W(p_Cel), GetFileExInfoStandard, &a)) {
        const DWORD kod = GetLastError();
        // Anything but "not there" (no access, say) is asked again the way the move asks.
        p_Jest =
            kod != ERROR_FILE_NOT_FOUND && kod != ERROR_PATH_NOT_FOUND && CzyPlikIstnieje(p_Cel);
        return false;
    }
    p_Jest = (a.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    if ((a.dwFileAttributes & AtrybutyNieznalezione) != 0)
        return false;
    p_Dane.Rozmiar = Rozmiar64(a.nFileSizeHigh, a.nFileSizeLow);
    p_Dane.StempelZnany = StempelDosCzasuPliku(a.ftLastWriteTime, p_Dane.Stempel);
    return true;
}

// PlikiRozne of the unpacked member, still open, and its target: the member's size and date
// come from its own handle, the target is looked up first and, when it is not there, nothing
// else is needed. p_CelIstnieje says whether the target is there to be moved aside.
bool CzlonInnyNizCel(HANDLE p_Tmp, const String& p_Cel, bool& p_CelIstnieje) {
    TDaneZnalezionego cel;
    if (!ZnajdzCel(p_Cel, cel, p_CelIstnieje))
        return true;
    // The temporary file was made here with plain attributes, so the search would find it.
    BY_HANDLE_FILE_INFORMATION tmp;
    if (!GetFileInformationByHandle(p_Tmp, &tmp))
        return true;
    const uint64_t rozmiar = Rozmiar64(tmp.nFileSizeHigh, tmp.nFileSizeLow);
    uint32_t stempel = 0;
    if (!StempelDosCzasuPliku(tmp.ftLastWriteTime, stempel) || !cel.StempelZnany)
        return true;
    return rozmiar != cel.Rozmiar || stempel != cel.Stempel;
}

// Sets the last-write time of an open file from a DOS stamp; a failure is not reported.
void DatujUchwyt(HANDLE p_Plik, int32_t p_DataDos) {
    uint32_t stempel = static_cast<uint32_t>(p_DataDos);
    // By today's offset, not by the date's own rules: this is the inverse of StempelDosCzasuPliku,
    // which stamped the member when the archive was made and which PlikiRozne compares with, so
    // an unchanged file still compares equal on the next run, in any season.
    FILETIME lokalny, utc;
    if (DosDateTimeToFileTime(static_cast<WORD>(stempel >> 16), static_cast<WORD>(stempel & 0xFFFF),
                              &lokalny) &&
        LocalFileTimeToFileTime(&lokalny, &utc))
        SetFileTime(p_Plik, nullptr, nullptr, &utc);
}

// The line of a member that failed to decompress or to be written.
String OpisProblemu(int k, const String& archiwum, const std::exception& e, bool english) {
    return txtProblemZRozpakowaniem.Daj(english) + IntToStr(k) + CR + archiwum + u": " +
           KomunikatWyjatku(e) + CR;
}

// The member through zlib's streaming inflate, running ahead on a second thread through the
// work buffer's slots; p_Zostalo counts down what is still missing. Raises the member's
// decompression error where it occurred, or the write's.
void StrumieniujCzlon(TZrodloWspolne& p_Archiwum, char* p_Bufor, const TZadanieInflacji& p_Zadanie,
                      TUjsciePliku& p_Plik, IPostepRozprowadzenia* p_Postep, int64_t& p_Zostalo) {
    TCzytelnikWspolny czytelnik(p_Archiwum);
    TInflacjaWTle inflacja(czytelnik, p_Bufor, IlePorcjiRozpakowania * RozmiarPorcjiRozpakowania,
                           RozmiarPorcjiRozpakowania, {p_Zadanie});
    size_t n;
    do {
        const char* dane;
        n = inflacja.Czytaj(p_Zadanie.Nr, dane);
        if (n > 0) {
            SprawdzUsterke(TPunktUsterki::puZapis, p_Zadanie.Nr);
            p_Plik.Zapisz(dane, n);
            if (p_Postep)
                p_Postep->Postep(static_cast<int64_t>(n));
        }
        inflacja.Zwolnij();
        p_Zostalo -= static_cast<int64_t>(n);
    } while (n != 0); // the empty piece that ends the member comes after its checksum
}

bool CzyWykonywalny(const String& cel) {
    String duze = UpperCaseAscii(cel);
    return Zawiera(u".EXE", duze) || Zawiera(u".DLL", duze);
}

} // namespace

String NazwaCzlonu(TFormatPak p_Format, const AnsiString& p_Nazwa) {
    if (p_Format == TFormatPak::fpBiezacy)
        return UTF8NaTekst(p_Nazwa);
    if (p_Nazwa.empty())
        return String();
    int dl = MultiByteToWideChar(CP_ACP, 0, p_Nazwa.data(), static_cast<int>(p_Nazwa.size()),
                                 nullptr, 0);
    String nazwa(static_cast<size_t>(std::max(dl, 0)), u'\0');
    if (dl > 0)
        MultiByteToWideChar(CP_ACP, 0, p_Nazwa.data(), static_cast<int>(p_Nazwa.size()), W(nazwa),
                            dl);
    return nazwa;
}

bool PlikiRozne(const String& p_Plik1, const String& p_Plik2) {
    TDaneZnalezionego a, b;
    if (!ZnajdzPlik(p_Plik1, a) || !ZnajdzPlik(p_Plik2, b))
        return true;
    return a.Rozmiar != b.Rozmiar || !a.StempelZnany || !b.StempelZnany || a.Stempel != b.Stempel;
}

void UstawDateDos(const String& p_Plik, int32_t p_DataDos, const String& p_PlikDocelowy,
                  String& p_Log, bool p_English) {
    TUchwytPliku plik(p_Plik, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING);
    if (!plik.CzyOtwarty()) {
        p_Log += txtNieMoznaZmienicDaty.Daj(p_English) + p_PlikDocelowy + CR;
        return;
    }
    DatujUchwyt(plik.Uchwyt(), p_DataDos);
}

int64_t PracaRozpakowania(const String& p_Archiwum) {
    try {
        TZrodloPliku archiwum(p_Archiwum);
        TSpisPak spis = CzytajSpisPak(archiwum);
        if (spis.Blad != TBladPak::bpBrak)
            return 0;
        // Every member is reached, a damaged one too, and counts as done.
        int64_t praca = 0;
        for (int k = 0; k < spis.IleCzlonow(); ++k)
            praca += spis.Czlon(k).RozmiarPliku;
        return praca;
    } catch (const std::exception&) {
        return 0;
    }
}

namespace {

// A member as the table gives it: its name, whether the name is safe, and where its data start.
struct TCzlonRozpakowania {
    TOpisPliku Opis;
    String Nazwa;
    TOcenaNazwy Ocena;
    int64_t Pozycja;
};

// Every member of the table, in its order. Members that fit the work memory and whose data lie
// whole in the archive are inflated whole, ahead, on worker threads (Calosci); the others
// stream, a member cut short by the archive's end among them, which then gives what is there.
struct TPlanRozpakowania {
    std::vector<TCzlonRozpakowania> Czlony;
    std::vector<TCzlonNaprzod> Calosci;
};

TPlanRozpakowania ZaplanujCzlony(const TSpisPak& p_Spis) {
    TPlanRozpakowania plan;
    int64_t pozycja = p_Spis.PoczatekDanych;
    for (int k = 0; k < p_Spis.IleCzlonow(); ++k) {
        TCzlonRozpakowania c{p_Spis.Czlon(k), String(), TOcenaNazwy::onBezpieczna, pozycja};
        c.Nazwa = NazwaCzlonu(p_Spis.Format, c.Opis.NazwaPliku);
        c.Ocena = OcenNazweCzlonu(c.Nazwa);
        // An empty member reads nothing, so it needs no inflate at all.
        if (c.Ocena == TOcenaNazwy::onBezpieczna && c.Opis.RozmiarPliku > 0 &&
            CzyCalyCzlon(c.Opis) && CzyDaneWArchiwum(p_Spis, pozycja, c.Opis))
            plan.Calosci.push_back({k, pozycja, c.Opis.RozmiarPliku, c.Opis.RozmiarSpak});
        // The next member starts where the table says, however much the decompressor read.
        pozycja += c.Opis.RozmiarSpak;
        plan.Czlony.push_back(std::move(c));
    }
    return plan;
}

// One unpack into one folder: the steps of each member, sharing the run's log and outcome.
class TRozpakowanie {
public:
    TRozpakowanie(const String& p_Archiwum, const String& p_Folder, String& p_Log, bool p_English,
                  IPostepRozprowadzenia* p_Postep, IZajetyPlik* p_Zajety, IDziennikZmian* p_Dziennik)
        : FArchiwum(p_Archiwum), FFolder(p_Folder), FTmp(p_Folder + u"Rozpak.tmp"), FLog(p_Log),
          FEnglish(p_English), FPostep(p_Postep), FZajety(p_Zajety), FDziennik(p_Dziennik) {}

    // False when the run must stop here (no temporary file, or an installed file that cannot
    // be moved aside or replaced); a member that only failed sets Blad and the run goes on.
    bool RozpakujCzlon(int k, const TCzlonRozpakowania& c, TZrodloWspolne& p_Wspolne,
                       TInflacjaNaprzod* p_Naprzod, char* p_Bufor);
    bool Blad = false;

private:
    void Postep(int64_t p_Bajty) {
        if (FPostep)
            FPostep->Postep(p_Bajty);
    }
    bool UtworzTymczasowy(std::optional<TUjsciePliku>& p_PlikTmp);
    void ZapiszCzlon(int k, const TCzlonRozpakowania& c, TZrodloWspolne& p_Wspolne,
                     TInflacjaNaprzod* p_Naprzod, char* p_Bufor, TUjsciePliku& p_PlikTmp,
                     bool& p_Zapisany);
    // What installing a member needs, all got before the installed file moves: from then until
    // the new file has its name nothing may fail for want of memory.
    struct TInstalacja {
        String Kopia;              // the installed file's place in StareWersje
        bool RenameGotowy = false; // the open temporary file can be renamed in one call
        String BladZmianyNazwy;    // the log's lines when the rename fails
        String PoprzedniPozostal;  // and when the installed file cannot go back
    };
    bool CzyInstalowac(int k, const TCzlonRozpakowania& c, const String& p_Cel, bool p_Zapisany,
                       std::optional<TUjsciePliku>& p_PlikTmp, bool& p_Odsuniety,
                       TInstalacja& p_Instalacja);
    void PrzygotujInstalacje(int k, const TCzlonRozpakowania& c, const String& p_Cel,
                             TUjsciePliku& p_PlikTmp, TInstalacja& p_Instalacja);
    bool Zainstaluj(int k, const String& p_Cel, bool p_Odsuniety, const TInstalacja& p_Instalacja,
                    std::optional<TUjsciePliku>& p_PlikTmp, bool& p_PoRestarcie,
                    TWynikZmiany& p_Wynik);
    enum class TOdsuniecie { odOdsuniety, odBlad, odPoRestarcie };
    TOdsuniecie OdsunZainstalowany(const String& p_Cel, const String& p_Kopia);
    bool ZastapPoRestarcie(const String& p_Cel, const String& p_Kopia,
                           std::optional<TUjsciePliku>& p_PlikTmp);
    void ZamknijTymczasowy(std::optional<TUjsciePliku>& p_PlikTmp);

    const String& FArchiwum;
    const String& FFolder;
    const String FTmp;
    String& FLog;
    const bool FEnglish;
    IPostepRozprowadzenia* const FPostep;
    IZajetyPlik* const FZajety;
    IDziennikZmian* const FDziennik;
};

bool TRozpakowanie::UtworzTymczasowy(std::optional<TUjsciePliku>& p_PlikTmp) {
    try {
        p_PlikTmp.emplace(FTmp, true);
        return true;
    } catch (const std::exception& e) {
        FLog += txtBladDwukropek.Daj(FEnglish) + KomunikatWyjatku(e) + CR +
                txtNieMoznaUtworzycTymczasowego.Daj(FEnglish) + FTmp + CR +
                txtSprawdzPrawaDostepu.Daj(FEnglish) + FFolder + CR;
        return false;
    }
}

// The member's bytes into the temporary file: taken whole from the workers, or streamed. A
// member cut short, or one that fails to inflate or to be written, is logged and still counts
// as done.
void TRozpakowanie::ZapiszCzlon(int k, const TCzlonRozpakowania& c, TZrodloWspolne& p_Wspolne,
                                TInflacjaNaprzod* p_Naprzod, char* p_Bufor, TUjsciePliku& p_PlikTmp,
                                bool& p_Zapisany) {
    int64_t zostalo = c.Opis.RozmiarPliku;
    p_Zapisany = false;
    if (zostalo <= 0) {
        // Nothing to read: whatever bytes stand where its data would be are not its own.
        p_Zapisany = true;
        return;
    }
    try {
        if (c.Pozycja >= p_Wspolne.Rozmiar()) {
            // Its data would start beyond the archive's end: nothing is there to inflate.
        } else if (const unsigned char* caly = p_Naprzod ? p_Naprzod->Daj(k) : nullptr) {
            for (size_t zapisane = 0; zostalo > 0;) {
                const size_t n = std::min(static_cast<size_t>(zostalo), NajwiekszyZapisCzlonu);
                SprawdzUsterke(TPunktUsterki::puZapis, k);
                p_PlikTmp.Zapisz(caly + zapisane, n);
                Postep(static_cast<int64_t>(n));
                zapisane += n;
                zostalo -= static_cast<int64_t>(n);
            }
        } else {
            // A damaged member is judged here, by the streaming inflate, as ever.
            StrumieniujCzlon(p_Wspolne, p_Bufor, {k, c.Pozycja, c.Opis.RozmiarPliku}, p_PlikTmp,
                             FPostep, zostalo);
        }
        p_Zapisany = true;
        if (zostalo > 0) {
            FLog += txtUszkodzonyPlik.Daj(FEnglish) + FArchiwum + CR;
            Blad = true;
        }
    } catch (const std::exception& e) {
        FLog += OpisProblemu(k, FArchiwum, e, FEnglish);
        Blad = true;
    }
    if (zostalo > 0)
        Postep(zostalo);
}

// A written member is dated, compared and flushed through the handle that wrote it, not opened
// three more times; after a failed write it is closed and dated by name. True when it is to
// take the target's place; p_Odsuniety then says whether an installed file moves aside first.
bool TRozpakowanie::CzyInstalowac(int k, const TCzlonRozpakowania& c, const String& p_Cel,
                                  bool p_Zapisany, std::optional<TUjsciePliku>& p_PlikTmp,
                                  bool& p_Odsuniety, TInstalacja& p_Instalacja) {
    p_Odsuniety = false;
    if (!p_Zapisany) {
        p_PlikTmp.reset();
        UstawDateDos(FTmp, c.Opis.DataPliku, p_Cel, FLog, FEnglish);
        return false;
    }
    DatujUchwyt(p_PlikTmp->Uchwyt(), c.Opis.DataPliku);
    bool instaluj = !Blad && CzlonInnyNizCel(p_PlikTmp->Uchwyt(), p_Cel, p_Odsuniety);
    try {
        // On the disk before it replaces an installed file: a power cut after the rename must
        // not leave a program of zeros in place of one that worked. A new file replaces nothing
        // and is not waited for, nor is one not installed.
        if (instaluj && p_Odsuniety)
            p_PlikTmp->Utrwal();
        if (instaluj)
            PrzygotujInstalacje(k, c, p_Cel, *p_PlikTmp, p_Instalacja);
        else
            p_PlikTmp->Zamknij();
    } catch (const std::exception& e) {
        FLog += OpisProblemu(k, FArchiwum, e, FEnglish);
        Blad = true;
        instaluj = false;
    }
    return instaluj;
}

void TRozpakowanie::PrzygotujInstalacje(int k, const TCzlonRozpakowania& c, const String& p_Cel,
                                        TUjsciePliku& p_PlikTmp, TInstalacja& p_Instalacja) {
    SprawdzUsterke(TPunktUsterki::puPrzeniesienie, k);
    p_Instalacja.Kopia = FFolder + u"StareWersje\\" + c.Nazwa;
    p_Instalacja.RenameGotowy = p_PlikTmp.PrzygotujPrzeniesienie(p_Cel);
    p_Instalacja.BladZmianyNazwy =
        txtNieMoznaZmienicNazwy.Daj(FEnglish) + FTmp + CR + txtNaNazwe.Daj(FEnglish) + p_Cel + CR;
    p_Instalacja.PoprzedniPozostal = txtPoprzedniPozostal.Daj(FEnglish) + p_Instalacja.Kopia + CR;
    // Room in the log for both, so that appending them later asks for no memory.
    FLog.reserve(FLog.size() + p_Instalacja.BladZmianyNazwy.size() +
                 p_Instalacja.PoprzedniPozostal.size());
}

// The installed file into StareWersje. A file that other processes hold is named with them, and
// whoever runs the unpack may have the move tried again or left for the next restart.
TRozpakowanie::TOdsuniecie TRozpakowanie::OdsunZainstalowany(const String& p_Cel,
                                                             const String& p_Kopia) {
    for (;;) {
        if (MoveFileExW(W(p_Cel), W(p_Kopia), MOVEFILE_REPLACE_EXISTING))
            return TOdsuniecie::odOdsuniety;
        const DWORD kod = GetLastError();
        std::vector<TProcesTrzymajacy> trzymajacy;
        try {
            if (CzyBladZajetegoPliku(kod))
                trzymajacy = ProcesyTrzymajacePlik(p_Cel);
        } catch (const std::exception&) {
            // Without the names the move fails as it always has.
        }
        TDecyzjaZajetego decyzja = TDecyzjaZajetego::dzAnuluj;
        if (!trzymajacy.empty() && FZajety) {
            const bool poRestarcie = CzyWolnoPrzenosicPoRestarcie();
            decyzja = FZajety->Zdecyduj(p_Cel, trzymajacy, poRestarcie);
            if (decyzja == TDecyzjaZajetego::dzPoRestarcie && !poRestarcie)
                decyzja = TDecyzjaZajetego::dzAnuluj;
        }
        if (decyzja == TDecyzjaZajetego::dzPonow)
            continue;
        if (decyzja == TDecyzjaZajetego::dzPoRestarcie)
            return TOdsuniecie::odPoRestarcie;
        FLog += txtNieMoznaUsunac.Daj(FEnglish) + p_Cel + CR + txtSprawdzCzyUzywany.Daj(FEnglish) +
                CR + txtWynikGetLastError.Daj(FEnglish) + OpisBleduSystemu(kod);
        for (const TProcesTrzymajacy& t : trzymajacy)
            FLog += CR + txtPlikUzywanyPrzez.Daj(FEnglish) + OpisTrzymajacego(t, FEnglish);
        return TOdsuniecie::odBlad;
    }
}

void TRozpakowanie::ZamknijTymczasowy(std::optional<TUjsciePliku>& p_PlikTmp) {
    try {
        p_PlikTmp->Zamknij();
    } catch (...) {
        // Closing can no longer lose data: they were written, and flushed if replacing.
    }
    p_PlikTmp.reset();
}

// The member kept beside its target under a name of its own (Rozpak.tmp serves the next
// member), then two moves for the next restart, in this order: the installed file into
// StareWersje, the kept one into its place.
bool TRozpakowanie::ZastapPoRestarcie(const String& p_Cel, const String& p_Kopia,
                                      std::optional<TUjsciePliku>& p_PlikTmp) {
    ZamknijTymczasowy(p_PlikTmp);
    String zachowany;
    for (int n = 1;; ++n) {
        zachowany = p_Cel + u"." + IntToStr(n) + u".nowy";
        if (MoveFileExW(W(FTmp), W(zachowany), 0))
            break;
        const DWORD kod = GetLastError();
        if ((kod != ERROR_ALREADY_EXISTS && kod != ERROR_FILE_EXISTS) || n >= 1000) {
            FLog += txtNieMoznaZmienicNazwy.Daj(FEnglish) + FTmp + CR + txtNaNazwe.Daj(FEnglish) +
                    zachowany + CR;
            return false;
        }
    }
    const DWORD poRestarcie = MOVEFILE_DELAY_UNTIL_REBOOT | MOVEFILE_REPLACE_EXISTING;
    const bool odsuniecie = MoveFileExW(W(p_Cel), W(p_Kopia), poRestarcie);
    if (!odsuniecie || !MoveFileExW(W(zachowany), W(p_Cel), MOVEFILE_DELAY_UNTIL_REBOOT)) {
        const String opisBledu = OpisBleduSystemu(GetLastError());
        // The installed file would leave its place at the restart with nothing to take it:
        // it comes straight back instead.
        if (odsuniecie)
            MoveFileExW(W(p_Kopia), W(p_Cel), poRestarcie);
        DeleteFileW(W(zachowany));
        FLog += Format(txtNieMoznaZaplanowac.Daj(FEnglish), {p_Cel}) + CR +
                txtWynikGetLastError.Daj(FEnglish) + opisBledu + CR;
        return false;
    }
    FLog += Format(txtZaplanowanoPoRestarcie.Daj(FEnglish), {p_Cel, p_Kopia, zachowany}) + CR;
    if (FZajety)
        FZajety->Zaplanowany(p_Cel);
    return true;
}

// The installed file into StareWersje, then the member into its place. False when either
// move fails: the run stops, and an installed file moved aside goes back. p_PoRestarcie: both
// are left for the next restart instead.
bool TRozpakowanie::Zainstaluj(int k, const String& p_Cel, bool p_Odsuniety,
                               const TInstalacja& p_Instalacja,
                               std::optional<TUjsciePliku>& p_PlikTmp, bool& p_PoRestarcie,
                               TWynikZmiany& p_Wynik) {
    p_PoRestarcie = false;
    p_Wynik = TWynikZmiany::wzBezZmian;
    if (p_Odsuniety) {
        switch (OdsunZainstalowany(p_Cel, p_Instalacja.Kopia)) {
        case TOdsuniecie::odOdsuniety:
            ChwilaTestowa(TPunktUsterki::puOdsuniety, k);
            break;
        case TOdsuniecie::odBlad:
            return false;
        case TOdsuniecie::odPoRestarcie:
            p_PoRestarcie = true;
            if (!ZastapPoRestarcie(p_Cel, p_Instalacja.Kopia, p_PlikTmp))
                return false;
            p_Wynik = TWynikZmiany::wzPoRestarcie;
            return true;
        }
    }
    // From here to the new file's rename only system calls: nothing can raise. Renamed while
    // still open, which saves opening it again; where the system will not, closed and moved by
    // name.
    const bool przeniesiony = p_Instalacja.RenameGotowy && p_PlikTmp->PrzeniesOtwarty();
    ZamknijTymczasowy(p_PlikTmp);
    if (!przeniesiony && !MoveFileW(W(FTmp), W(p_Cel))) {
        FLog += p_Instalacja.BladZmianyNazwy;
        // The installed file goes back to its place: a program is never left without it.
        if (p_Odsuniety && !MoveFileExW(W(p_Instalacja.Kopia), W(p_Cel), 0)) {
            FLog += p_Instalacja.PoprzedniPozostal;
            p_Wynik = TWynikZmiany::wzBezPliku;
        }
        return false;
    }
    p_Wynik = TWynikZmiany::wzZmieniony;
    return true;
}

bool TRozpakowanie::RozpakujCzlon(int k, const TCzlonRozpakowania& c, TZrodloWspolne& p_Wspolne,
                                  TInflacjaNaprzod* p_Naprzod, char* p_Bufor) {
    if (c.Ocena != TOcenaNazwy::onBezpieczna) {
        FLog += OpisNiebezpiecznejNazwy(c.Nazwa, FArchiwum, c.Ocena, FEnglish) + CR;
        Blad = true;
        Postep(c.Opis.RozmiarPliku);
        return true;
    }
    const String cel = FFolder + c.Nazwa;
    const bool wykonywalny = CzyWykonywalny(cel);
    if (FPostep)
        FPostep->Plik(cel);
    if (wykonywalny) {
        FLog +=
            txtZaczetoTworzyc.Daj(FEnglish) + FTmp + CR + txtDocelowo.Daj(FEnglish) + cel + u")\r";
    }

    std::optional<TUjsciePliku> plikTmp;
    if (!UtworzTymczasowy(plikTmp))
        return false;
    bool zapisany = false;
    ZapiszCzlon(k, c, p_Wspolne, p_Naprzod, p_Bufor, *plikTmp, zapisany);
    bool odsuniety = false;
    TInstalacja instalacja;
    if (CzyInstalowac(k, c, cel, zapisany, plikTmp, odsuniety, instalacja)) {
        bool poRestarcie = false;
        // Told before anything moves, and however the moves end.
        if (FDziennik)
            FDziennik->PrzedZmiana(FFolder, c.Nazwa, odsuniety, FTmp);
        TWynikZmiany wynik = TWynikZmiany::wzBezZmian;
        const bool zainstalowany =
            Zainstaluj(k, cel, odsuniety, instalacja, plikTmp, poRestarcie, wynik);
        if (FDziennik)
            FDziennik->PoZmianie(FFolder, c.Nazwa, wynik);
        if (!zainstalowany)
            return false;
        if (wykonywalny && !poRestarcie)
            FLog += txtUtworzonoPlik.Daj(FEnglish) + cel + CR;
    } else {
        if (wykonywalny)
            FLog += txtPlikBylJuz.Daj(FEnglish) + cel + txtBylJuzWczesniej.Daj(FEnglish);
        plikTmp.reset();
        DeleteFileW(W(FTmp));
    }
    return true;
}

} // namespace

bool RozpakujPak(const String& p_Archiwum, const String& p_FolderDocelowy, String& p_Log,
                 bool p_English, IPostepRozprowadzenia* p_Postep, IZajetyPlik* p_Zajety,
                 IDziennikZmian* p_Dziennik) {
    const String& folder = p_FolderDocelowy;
    p_Log +=
        txtZrodlowy.Daj(p_English) + p_Archiwum + CR + txtDoFolderu.Daj(p_English) + folder + CR;

    std::unique_ptr<char[]> bufor(new char[IlePorcjiRozpakowania * RozmiarPorcjiRozpakowania]);
    TZrodloPliku archiwum(p_Archiwum);
    // A failure here shows up later, when the files are made.
    UtworzFolderZRodzicami(folder + u"StareWersje");

    TSpisPak spis = CzytajSpisPak(archiwum);
    if (spis.Blad != TBladPak::bpBrak) {
        p_Log += OpisUszkodzeniaPak(spis, p_Archiwum, p_English);
        // The two marker texts have no line end of their own.
        if (spis.Blad != TBladPak::bpBrakID1 && spis.Blad != TBladPak::bpBrakID2)
            p_Log += CR;
        return false;
    }

    TPlanRozpakowania plan = ZaplanujCzlony(spis);
    TZrodloWspolne wspolne(archiwum);
    const TPodzialPamieci pamiec = PodzielPamiec(plan.Calosci, TInflacjaNaprzod::IleWatkow());
    // Without it every member streams, as the archive format has it.
    std::optional<TInflacjaNaprzod> naprzod;
    try {
        naprzod.emplace(wspolne, std::move(plan.Calosci), pamiec.IleWatkow, pamiec.Pierscien,
                        pamiec.Wejscie, pamiec.WywolujacyInflatuje);
    } catch (const std::exception&) {
    }
    TRozpakowanie rozpakowanie(p_Archiwum, folder, p_Log, p_English, p_Postep, p_Zajety,
                               p_Dziennik);
    for (int k = 0; k < static_cast<int>(plan.Czlony.size()); ++k) {
        if (!rozpakowanie.RozpakujCzlon(k, plan.Czlony[static_cast<size_t>(k)], wspolne,
                                        naprzod ? &*naprzod : nullptr, bufor.get()))
            return false;
    }
    return !rozpakowanie.Blad;
}
