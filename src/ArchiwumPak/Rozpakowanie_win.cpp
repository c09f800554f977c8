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
#include "ArchiwumPak/StrumienPliku_win.h"
#include "ArchiwumPak/TekstyPak.h"
#include "ArchiwumPak/ZrodloWspolne.h"
#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/PlikiFoldery_win.h"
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
        int64_t praca = 0;
        int64_t pozycja = spis.PoczatekDanych;
        for (int k = 0; k < spis.IleCzlonow(); ++k) {
            const TOpisPliku opis = spis.Czlon(k);
            if (!CzyDaneWArchiwum(spis, pozycja, opis))
                break; // as the unpack: no later member is reached
            praca += opis.RozmiarPliku;
            pozycja += opis.RozmiarSpak;
        }
        return praca;
    } catch (const std::exception&) {
        return 0;
    }
}

bool RozpakujPak(const String& p_Archiwum, const String& p_FolderDocelowy, String& p_Log,
                 bool p_English, IPostepRozprowadzenia* p_Postep) {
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

    // Which members are unpacked, and where each one's data start. Members that fit the work
    // buffer are inflated whole, ahead, on worker threads; the others stream.
    struct TCzlon {
        TOpisPliku Opis;
        String Nazwa;
        TOcenaNazwy Ocena;
        int64_t Pozycja;
    };
    std::vector<TCzlon> czlony;
    std::vector<TCzlonNaprzod> calosci;
    int nrPozaPlikiem = -1;
    int64_t pozycja = spis.PoczatekDanych;
    for (int k = 0; k < spis.IleCzlonow(); ++k) {
        TCzlon c{spis.Czlon(k), String(), TOcenaNazwy::onBezpieczna, pozycja};
        if (!CzyDaneWArchiwum(spis, pozycja, c.Opis)) {
            nrPozaPlikiem = k; // every later member starts beyond the end as well
            break;
        }
        c.Nazwa = NazwaCzlonu(spis.Format, c.Opis.NazwaPliku);
        c.Ocena = OcenNazweCzlonu(c.Nazwa);
        if (c.Ocena == TOcenaNazwy::onBezpieczna && CzyCalyCzlon(c.Opis))
            calosci.push_back({k, pozycja, c.Opis.RozmiarPliku, c.Opis.RozmiarSpak});
        // The next member starts where the table says, however much the decompressor read.
        pozycja += c.Opis.RozmiarSpak;
        czlony.push_back(std::move(c));
    }
    TZrodloWspolne wspolne(archiwum);
    TInflacjaNaprzod naprzod(wspolne, std::move(calosci), TInflacjaNaprzod::IleWatkow());

    const String tmp = folder + u"Rozpak.tmp";
    bool blad = false;
    for (int k = 0; k < static_cast<int>(czlony.size()); ++k) {
        const TCzlon& c = czlony[static_cast<size_t>(k)];
        if (c.Ocena != TOcenaNazwy::onBezpieczna) {
            p_Log += OpisNiebezpiecznejNazwy(c.Nazwa, p_Archiwum, c.Ocena, p_English) + CR;
            blad = true;
            if (p_Postep)
                p_Postep->Postep(c.Opis.RozmiarPliku);
            continue;
        }
        const String cel = folder + c.Nazwa;
        const bool wykonywalny = CzyWykonywalny(cel);
        int64_t zostalo = c.Opis.RozmiarPliku;
        if (p_Postep)
            p_Postep->Plik(cel);
        if (wykonywalny) {
            p_Log += txtZaczetoTworzyc.Daj(p_English) + tmp + CR + txtDocelowo.Daj(p_English) +
                     cel + u")\r";
        }

        std::optional<TUjsciePliku> plikTmp;
        try {
            plikTmp.emplace(tmp, true);
        } catch (const std::exception& e) {
            p_Log += txtBladDwukropek.Daj(p_English) + KomunikatWyjatku(e) + CR +
                     txtNieMoznaUtworzycTymczasowego.Daj(p_English) + tmp + CR +
                     txtSprawdzPrawaDostepu.Daj(p_English) + folder + CR;
            return false;
        }

        bool zapisany = false;
        try {
            if (const unsigned char* caly = naprzod.Daj(k)) {
                for (size_t zapisane = 0; zostalo > 0;) {
                    const size_t n = std::min(static_cast<size_t>(zostalo), NajwiekszyZapisCzlonu);
                    plikTmp->Zapisz(caly + zapisane, n);
                    if (p_Postep)
                        p_Postep->Postep(static_cast<int64_t>(n));
                    zapisane += n;
                    zostalo -= static_cast<int64_t>(n);
                }
            } else {
                // A damaged member is judged here, by the streaming inflate, as ever.
                StrumieniujCzlon(wspolne, bufor.get(), {k, c.Pozycja, c.Opis.RozmiarPliku},
                                 *plikTmp, p_Postep, zostalo);
            }
            zapisany = true;
            if (zostalo > 0) {
                p_Log += txtUszkodzonyPlik.Daj(p_English) + p_Archiwum + CR;
                blad = true;
            }
        } catch (const std::exception& e) {
            p_Log += OpisProblemu(k, p_Archiwum, e, p_English);
            blad = true;
        }
        // A member cut short still counts as done.
        if (p_Postep && zostalo > 0)
            p_Postep->Postep(zostalo);

        // A written member is dated, compared and flushed through the handle that wrote it, not
        // opened three more times; after a failed write it is closed and dated by name.
        bool odsuniety = false;
        bool instaluj = false;
        if (!zapisany) {
            plikTmp.reset();
            UstawDateDos(tmp, c.Opis.DataPliku, cel, p_Log, p_English);
        } else {
            DatujUchwyt(plikTmp->Uchwyt(), c.Opis.DataPliku);
            instaluj = !blad && CzlonInnyNizCel(plikTmp->Uchwyt(), cel, odsuniety);
            try {
                // On the disk before it replaces an installed file: a power cut after the
                // rename must not leave a program of zeros in place of one that worked. A new
                // file replaces nothing and is not waited for, nor is one not installed.
                if (instaluj && odsuniety)
                    plikTmp->Utrwal();
                if (!instaluj)
                    plikTmp->Zamknij();
            } catch (const std::exception& e) {
                p_Log += OpisProblemu(k, p_Archiwum, e, p_English);
                blad = true;
                instaluj = false;
            }
        }
        if (instaluj) {
            const String kopia = folder + u"StareWersje\\" + c.Nazwa;
            if (odsuniety && !MoveFileExW(W(cel), W(kopia), MOVEFILE_REPLACE_EXISTING)) {
                String opisBledu = OpisBleduSystemu(GetLastError());
                p_Log += txtNieMoznaUsunac.Daj(p_English) + cel + CR +
                         txtSprawdzCzyUzywany.Daj(p_English) + CR +
                         txtWynikGetLastError.Daj(p_English) + opisBledu;
                return false;
            }
            // Renamed while still open, which saves opening it again; where the system will not,
            // closed and moved by name.
            const bool przeniesiony = plikTmp->PrzeniesOtwarty(cel);
            try {
                plikTmp->Zamknij();
            } catch (const std::exception&) {
                // Closing can no longer lose data: they were written, and flushed if replacing.
            }
            plikTmp.reset();
            if (!przeniesiony && !MoveFileW(W(tmp), W(cel))) {
                p_Log += txtNieMoznaZmienicNazwy.Daj(p_English) + tmp + CR +
                         txtNaNazwe.Daj(p_English) + cel + CR;
                // The installed file goes back to its place: a program is never left without it.
                if (odsuniety && !MoveFileExW(W(kopia), W(cel), 0))
                    p_Log += txtPoprzedniPozostal.Daj(p_English) + kopia + CR;
                return false;
            }
            if (wykonywalny)
                p_Log += txtUtworzonoPlik.Daj(p_English) + cel + CR;
        } else {
            if (wykonywalny)
                p_Log += txtPlikBylJuz.Daj(p_English) + cel + txtBylJuzWczesniej.Daj(p_English);
            plikTmp.reset();
            DeleteFileW(W(tmp));
        }
    }
    if (nrPozaPlikiem >= 0) {
        spis.Blad = TBladPak::bpDanePozaPlikiem;
        spis.NrPliku = nrPozaPlikiem;
        p_Log += OpisUszkodzeniaPak(spis, p_Archiwum, p_English) + CR;
        blad = true;
    }
    return !blad;
}
