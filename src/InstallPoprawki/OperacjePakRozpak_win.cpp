/*
 * Splits the patch payload stored in this executable's RCDATA resources into a working folder.
 * RozdzielPoprawke reads the version record, unscrambles a copy of the file table and checks every
 * named file and its resource. Only then does it empty or create the folder and write each file,
 * unscrambled piece by piece, with its stored date. Failures from the version record and the table
 * size are raised to the caller. Failures after that are turned into the bledy text and a false
 * result.
 */
#include "OperacjePakRozpak_win.h"

#include <algorithm>
#include <vector>

#include "Format.h"
#include "OperacjePakRozpak.h"
#include "PlikiFoldery_win.h"
#include "StrefaCzasowa_win.h"
#include "WinTekst_win.h"
#include "Wyjatki.h"

using OperacjePakRozpak::TOpisPliku;
using OperacjePakRozpak::TOpisyPlikow;

// Example of why: with 6-byte pieces, the second scrambling word would span two pieces, and
// masking piece by piece would not give the same bytes as masking the whole.
static_assert(WielkoscKawalkaPodzialu % 4 == 0, "pieces must keep the scrambling words whole");

namespace {

// Owns one file handle and closes it once, on Zamknij or on destruction. INVALID_HANDLE_VALUE
// marks an empty holder, which is also what CreateFileW returns on failure.
class TUchwytPliku {
public:
    explicit TUchwytPliku(HANDLE h) : FUchwyt(h) {}
    ~TUchwytPliku() { Zamknij(); }
    TUchwytPliku(const TUchwytPliku&) = delete;
    TUchwytPliku& operator=(const TUchwytPliku&) = delete;
    bool Poprawny() const { return FUchwyt != INVALID_HANDLE_VALUE; }
    HANDLE Uchwyt() const { return FUchwyt; }
    void Zamknij() {
        if (Poprawny())
            CloseHandle(FUchwyt);
        FUchwyt = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE FUchwyt;
};

String TekstZmianyDaty(bool english) {
    return english ? u"Cannot change file date " : u"Nie mogę zmienić daty pliku ";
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
            throw JXException((english ? String(u"Resource doesn't exist  ")
                                       : String(u"Brak zasobu ")) +
                              p.nazwa);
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
        throw JXException((english ? String(u"Cannot create folder ")
                                   : String(u"Nie mogę utworzyć katalogu ")) +
                          folder);
}

void ZapiszZawartosc(HANDLE plik, const uint8_t* adres, uint32_t wielkosc) {
    // The buffer is sized for the smaller of the file and one piece, so a small file does not
    // allocate a whole piece.
    std::vector<uint8_t> kawalek(std::min(wielkosc, WielkoscKawalkaPodzialu));
    for (uint32_t poz = 0; poz < wielkosc;) {
        const uint32_t ile = std::min(wielkosc - poz, WielkoscKawalkaPodzialu);
        std::copy(adres + poz, adres + poz + ile, kawalek.data());
        // A short last piece keeps its trailing 1 to 3 bytes unmasked, just as masking the whole
        // file would.
        MaskujBufor(kawalek.data(), ile);
        DWORD zapisano = 0;
        if (!WriteFile(plik, kawalek.data(), ile, &zapisano, nullptr) || zapisano != ile)
            throw EWriteError();
        poz += ile;
    }
}

// The resource's size, not the table's, decides how many bytes are written; the table's size only
// decides whether there is any content at all.
void ZapiszPlik(const String& folder, const TPlikPoprawki& p, bool english) {
    const String sciezka = folder + p.nazwa;
    {
        TUchwytPliku plik(CreateFileW(W(sciezka), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!plik.Poprawny()) {
            const DWORD kod = GetLastError();
            throw EOSError(kod, Format(u"Cannot create file \"%s\". %s",
                                       {sciezka, OpisBleduSystemu(kod)}));
        }
        if (p.opis->wielkosc != 0)
            ZapiszZawartosc(plik.Uchwyt(), p.adres, p.wielkosc);
    }
    // The content handle is closed at the end of the block above, so the date is set after all
    // writing is done.
    TUchwytPliku plik(CreateFileW(W(sciezka), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!plik.Poprawny())
        throw JXException(TekstZmianyDaty(english) + folder + p.nazwa);
    DWORD kod = UstawCzasPliku(plik.Uchwyt(), p.opis->Data);
    if (kod != 0)
        throw JXException(TekstZmianyDaty(english) + OpisBleduSystemu(kod));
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
// ERROR_INVALID_PARAMETER is returned, so a failure is never 0. Only the last-write time is
// changed, from the stored local time converted to UTC.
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
    // A missing JXVER gives size 0, which CzytajRekordWersji rejects because the record must be
    // exactly 40 bytes.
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
        for (const TPlikPoprawki& p : pliki)
            ZapiszPlik(folder, p, english);
        return true;
    } catch (const Exception& e) {
        bledy = TekstBleduRozdzielenia(e.Message(), english);
    } catch (const std::exception& e) {
        bledy = TekstBleduRozdzielenia(AsciiNaTekst(e.what()), english);
    }
    return false;
}
