/*
 * Splits the patch payload stored in this executable's RCDATA resources into a working folder,
 * with messages from the shared text table. RozdzielPoprawke reads the version record, unscrambles
 * a copy of the file table and checks every named file and its resource before it empties or
 * creates the folder. One TZrodloZasobow then supplies each file's bytes, preferably from the
 * executable's file on disk, and ZapiszPlik unscrambles them piece by piece, writes them and sets
 * the stored date. Version-record and table-size failures reach the caller; later failures become
 * the bledy text and a false result.
 */
#include "InstallPoprawki/Podzial/OperacjePakRozpak_win.h"

#include <algorithm>
#include <vector>

#include "InstallPoprawki/Podzial/OperacjePakRozpak.h"
#include "InstallPoprawki/Silnik/Teksty.h"
#include "JXFunkcje/Format.h"
#include "JXFunkcje/InfoWersji_win.h"
#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/StrefaCzasowa_win.h"
#include "JXFunkcje/UchwytPliku_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

using OperacjePakRozpak::TOpisPliku;
using OperacjePakRozpak::TOpisyPlikow;

// Example of why: with 6-byte pieces, the second scrambling word would span two pieces, and
// piece-by-piece masking would differ from masking the whole.
static_assert(WielkoscKawalkaPodzialu % 4 == 0, "pieces must keep the scrambling words whole");

namespace {

String TekstZmianyDaty(bool english) {
    return txtNieMogeZmienicDaty.Daj(english);
}

// A file of the table, checked before anything is written.
struct TPlikPoprawki {
    String nazwa;
    // Points into the table passed to SprawdzPliki, so that table must outlive the result.
    const TOpisPliku* opis;
    const uint8_t* adres;
    uint32_t wielkosc;
};

std::vector<TPlikPoprawki> SprawdzPliki(const TOpisyPlikow& opisy, bool english) {
    std::vector<TPlikPoprawki> pliki;
    pliki.reserve(opisy.size());
    for (const TOpisPliku& opis : opisy) {
        TPlikPoprawki p{NazwaZOpisu(opis, english), &opis, nullptr, 0};
        CzytajZasob(p.nazwa, p.adres, p.wielkosc);
        // An empty file has nothing to take from its resource, so it may have none.
        if (opis.wielkosc != 0 && p.adres == nullptr)
            throw JXException(txtBrakZasobu.Daj(english) + p.nazwa);
        pliki.push_back(p);
    }
    return pliki;
}

void PrzygotujFolder(const String& folder, bool english) {
    if (CzyFolderIstnieje(folder)) {
        // What cannot be deleted (subfolders) stays, without a report.
        UsunPlikiWgMaski(folder, u"*.*", false);
        return;
    }
    if (!CreateDirectoryW(W(folder), nullptr))
        throw JXException(TekstBleduFolderu(folder, english));
}

// The payload's bytes are read from the executable's file where the resource lies in it: the
// mapped image would be faulted in page by page (slower than reading) and every page read would
// stay in the working set, which then grows with the payload.
class TZrodloZasobow {
public:
    // Opens this module's own file once for all resources, allowing others to read, write or
    // delete it. When the open fails, every resource is taken from memory.
    TZrodloZasobow()
        : FPlik(SciezkaModulu(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN) {}

    // Starts a resource: its bytes come from the file when they lie whole in a section's raw
    // data there and its first bytes match the mapped ones, else from memory.
    void Zacznij(const uint8_t* adres, uint32_t wielkosc) {
        FAdres = adres;
        // Each resource decides afresh, so a failure on one resource does not keep the next from
        // using the file.
        FZPliku = FPlik.CzyOtwarty() && PolozenieWPliku(adres, wielkosc, FPolozenie);
        if (FZPliku) {
            uint8_t poczatek[64];
            // Example: a 20-byte resource compares 20 bytes, and a larger one compares its first
            // 64.
            const uint32_t ile = std::min<uint32_t>(wielkosc, sizeof poczatek);
            FZPliku = CzytajZPliku(0, poczatek, ile) && std::equal(poczatek, poczatek + ile, adres);
        }
    }

    // After the first failed file read, the rest of this resource comes from the mapped memory.
    void Czytaj(uint32_t poz, uint8_t* cel, uint32_t ile) {
        if (FZPliku && CzytajZPliku(poz, cel, ile))
            return;
        FZPliku = false;
        std::copy(FAdres + poz, FAdres + poz + ile, cel);
    }

private:
    // Maps a loaded address to a file offset through the PE section headers. The resource must lie
    // wholly within a section's raw data, since bytes past SizeOfRawData exist only in memory.
    // Example: a section at 0x5000 with raw data at 0x3000 puts a resource at RVA 0x5200 at file
    // offset 0x3200.
    static bool PolozenieWPliku(const uint8_t* adres, uint32_t wielkosc, uint64_t& polozenie) {
        const auto* baza = reinterpret_cast<const uint8_t*>(GetModuleHandleW(nullptr));
        const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(baza);
        const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(baza + dos->e_lfanew);
        if (adres < baza)
            return false;
        const uint64_t rva = static_cast<uint64_t>(adres - baza);
        const IMAGE_SECTION_HEADER* sekcja = IMAGE_FIRST_SECTION(nt);
        for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++sekcja) {
            const uint64_t poczatek = sekcja->VirtualAddress;
            if (rva >= poczatek && rva + wielkosc <= poczatek + sekcja->SizeOfRawData) {
                polozenie = sekcja->PointerToRawData + (rva - poczatek);
                return true;
            }
        }
        return false;
    }

    // The offset given in OVERLAPPED makes each read positioned, independent of the file pointer.
    // A short read counts as a failure.
    bool CzytajZPliku(uint32_t poz, uint8_t* cel, uint32_t ile) {
        OVERLAPPED gdzie = {};
        const uint64_t p = FPolozenie + poz;
        gdzie.Offset = static_cast<DWORD>(p);
        gdzie.OffsetHigh = static_cast<DWORD>(p >> 32);
        DWORD przeczytano = 0;
        return ReadFile(FPlik.Uchwyt(), cel, ile, &przeczytano, &gdzie) && przeczytano == ile;
    }

    TUchwytPliku FPlik;
    const uint8_t* FAdres = nullptr;
    uint64_t FPolozenie = 0;
    bool FZPliku = false;
};

void ZapiszZawartosc(TUchwytPliku& plik, TZrodloZasobow& zrodlo, const uint8_t* adres,
                     uint32_t wielkosc) {
    zrodlo.Zacznij(adres, wielkosc);
    // The buffer is sized for the smaller of the file and one piece, so a small file does not
    // allocate a whole piece.
    std::vector<uint8_t> kawalek(std::min(wielkosc, WielkoscKawalkaPodzialu));
    for (uint32_t poz = 0; poz < wielkosc;) {
        const uint32_t ile = std::min(wielkosc - poz, WielkoscKawalkaPodzialu);
        zrodlo.Czytaj(poz, kawalek.data(), ile);
        // A short last piece keeps its trailing 1 to 3 bytes unmasked, exactly as masking the
        // whole resource would.
        MaskujBufor(kawalek.data(), ile);
        if (!plik.ZapiszWszystko(kawalek.data(), ile))
            throw EWriteError();
        poz += ile;
    }
}

// The resource's size decides how many bytes are written; the table's size only decides whether
// there is any content at all.
void ZapiszPlik(const String& folder, const TPlikPoprawki& p, TZrodloZasobow& zrodlo, bool english) {
    const String sciezka = folder + p.nazwa;
    {
        TUchwytPliku plik(sciezka, GENERIC_WRITE, FILE_SHARE_READ, CREATE_ALWAYS);
        if (!plik.CzyOtwarty()) {
            const DWORD kod = GetLastError();
            throw EOSError(kod, Format(u"Cannot create file \"%s\". %s",
                                       {sciezka, OpisBleduSystemu(kod)}));
        }
        if (p.opis->wielkosc != 0)
            ZapiszZawartosc(plik, zrodlo, p.adres, p.wielkosc);
        // A file the system could not close whole is not a written file.
        plik.Close();
    }
    // The date is set through a new handle, after the content's handle is closed.
    TUchwytPliku plik(sciezka, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
    if (!plik.CzyOtwarty())
        throw JXException(TekstZmianyDaty(english) + folder + p.nazwa);
    DWORD kod = UstawCzasPliku(plik.Uchwyt(), p.opis->Data);
    if (kod != 0)
        throw JXException(TekstZmianyDaty(english) + OpisBleduSystemu(kod));
    plik.Close();
}

} // namespace

void CzytajZasob(const String& nazwa, const uint8_t*& adres, uint32_t& wielkosc) {
    // On any failure the caller gets a null address and size 0, which the size checks then reject.
    adres = nullptr;
    wielkosc = 0;
    HMODULE modul = GetModuleHandleW(nullptr);
    HRSRC zasob = FindResourceW(modul, W(nazwa), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!zasob)
        return;
    HGLOBAL dane = LoadResource(modul, zasob);
    if (!dane)
        return;
    adres = static_cast<const uint8_t*>(LockResource(dane));
    if (adres)
        wielkosc = SizeofResource(modul, zasob);
}

// Returns 0 or a Windows error code. When a call fails without setting the last error,
// ERROR_INVALID_PARAMETER is returned, so a failure is never 0. Only the last-write time is set,
// from the stored local time converted to UTC.
DWORD UstawCzasPliku(HANDLE plik, TDateTime data, const TStrefaCzasowa& strefa) {
    FILETIME ft;
    if (!DataCzasNaFileTime(CzasLokalnyNaUTC(data, strefa), ft))
        return GetLastError() ? GetLastError() : ERROR_INVALID_PARAMETER;
    if (!SetFileTime(plik, nullptr, nullptr, &ft))
        return GetLastError() ? GetLastError() : ERROR_INVALID_PARAMETER;
    return 0;
}

DWORD UstawCzasPliku(HANDLE plik, TDateTime data) {
    TStrefaCzasowa strefa;
    DWORD kod;
    if (!DajStrefeCzasowaSystemu(strefa, kod))
        return kod;
    return UstawCzasPliku(plik, data, strefa);
}

bool RozdzielPoprawke(const String& folder, String& program, String& wersja, bool english,
                      String& bledy) {
    const uint8_t* adres;
    uint32_t wielkosc;
    // A missing JXVER gives size 0, which CzytajRekordWersji rejects.
    CzytajZasob(u"JXVER", adres, wielkosc);
    TRekordWersji rekord = CzytajRekordWersji(adres, wielkosc, english);
    wersja = rekord.Wersja;
    program = rekord.Program;

    CzytajZasob(u"INFOFILE", adres, wielkosc);
    SprawdzWielkoscTabeli(wielkosc, english);
    // The table is unscrambled in a copy; the resource's own bytes are only read.
    std::vector<uint8_t> tabela(adres, adres + wielkosc);
    MaskujBufor(tabela.data(), wielkosc);
    const TOpisyPlikow opisy = CzytajOpisyPlikow(tabela.data(), wielkosc);

    try {
        // A damaged table is found before the folder is touched.
        const std::vector<TPlikPoprawki> pliki = SprawdzPliki(opisy, english);
        PrzygotujFolder(folder, english);
        // Created only after the folder is ready, and shared by all files, so the module file is
        // opened once.
        TZrodloZasobow zrodlo;
        for (const TPlikPoprawki& p : pliki)
            ZapiszPlik(folder, p, zrodlo, english);
        return true;
    } catch (const Exception& e) {
        bledy = TekstBleduRozdzielenia(e.Message(), english);
    } catch (const std::exception& e) {
        bledy = TekstBleduRozdzielenia(AsciiNaTekst(e.what()), english);
    }
    return false;
}
