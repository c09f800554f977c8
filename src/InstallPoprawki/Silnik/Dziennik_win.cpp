/*
 * Keeps the journal of one update run in every target folder the run touches. Folder sets up a
 * folder's state the first time that folder is named. It takes the next run number from the
 * journals already there, notes which older journals can still be restored, and opens a new
 * journal file that stays open until Zakoncz. Each change is bracketed by calls in this order:
 * PrzedZmiana, the move, then PoZmianie. Zarejestrowano may follow a change. Every write goes
 * through Zapisz, which writes only the changed tail. Faults are added to Bledy instead of being
 * raised, and a folder whose journal failed is not written again.
 */
#include "InstallPoprawki/Silnik/Dziennik_win.h"

#include <algorithm>

#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/PrzegladFolderu_win.h"
#include "JXFunkcje/StrefaCzasowa_win.h"
#include "JXFunkcje/Strumienie.h"
#include "JXFunkcje/UchwytJadra_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"
#include "TypyPolBazowe/Wartosci/TWariant.h"

namespace {

// Joins the two halves into one count. For example, high 1 and low 5 give 4294967301.
int64_t Czas64(const FILETIME& ft) {
    return static_cast<int64_t>((static_cast<uint64_t>(ft.dwHighDateTime) << 32) |
                                ft.dwLowDateTime);
}

// Splits the count back into halves, the reverse of Czas64.
FILETIME CzasFT(int64_t czas) {
    FILETIME ft;
    ft.dwLowDateTime = static_cast<DWORD>(static_cast<uint64_t>(czas) & 0xFFFFFFFFu);
    ft.dwHighDateTime = static_cast<DWORD>(static_cast<uint64_t>(czas) >> 32);
    return ft;
}

// GetLastError must still hold the failing call's code, so this is called right after that call.
[[noreturn]] void BladSystemu(const String& p_Plik) {
    throw JXException(u"Błąd zapisu pliku " + p_Plik + u":\r" + OpisBleduSystemu(GetLastError()));
}

// The folder must end with its separator: "C:\\P\\" gives "C:\\P\\StareWersje\\".
String StareWersje(const String& p_Folder) {
    return p_Folder + u"StareWersje\\";
}

} // namespace

// A file that is missing or cannot be read, or a path that is a folder, gives the empty state,
// which is recorded as not there.
TStanPliku StanPliku(const String& p_Plik) {
    WIN32_FILE_ATTRIBUTE_DATA a;
    TStanPliku s;
    if (!GetFileAttributesExW(W(p_Plik), GetFileExInfoStandard, &a) ||
        (a.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return s;
    s.Rozmiar = static_cast<int64_t>((static_cast<uint64_t>(a.nFileSizeHigh) << 32) |
                                     a.nFileSizeLow);
    s.Czas = Czas64(a.ftLastWriteTime);
    return s;
}

// The size is always written, so a missing file is stored as -1. The date and time are cleared for
// a missing file, because the same entry is written again after the change and must not keep
// values from before it.
void ZapiszStanPliku(TPlikDziennika& p_Wpis, NrPola p_Rozmiar, NrPola p_Data, NrPola p_Czas,
                     const TStanPliku& p_Stan) {
    p_Wpis.SetVariantowo(p_Rozmiar, TWariant(p_Stan.Rozmiar));
    if (!p_Stan.Jest()) {
        p_Wpis.SetMaWartosc(p_Data, false);
        p_Wpis.SetMaWartosc(p_Czas, false);
        return;
    }
    // The date for people, in local time to the second; the file time is what is compared.
    p_Wpis.SetVariantowo(p_Data, TWariant(CzasUTCNaLokalny(FileTimeNaDataCzas(CzasFT(p_Stan.Czas)))));
    p_Wpis.SetVariantowo(p_Czas, TWariant(p_Stan.Czas));
}

// An entry without a size gives the empty state. A negative size is read as -1 and its time is
// left unread.
TStanPliku StanZDziennika(const TPlikDziennika& p_Wpis, NrPola p_Rozmiar, NrPola p_Czas) {
    TStanPliku s;
    if (!p_Wpis.GetMaWartosc(p_Rozmiar))
        return s;
    s.Rozmiar = p_Wpis.GetInt64Pola(p_Rozmiar);
    if (s.Rozmiar < 0) {
        s.Rozmiar = -1;
        return s;
    }
    s.Czas = p_Wpis.GetInt64Pola(p_Czas);
    return s;
}

// The writer's scope ends before DajWynik, so the whole journal has been written out before its
// bytes are taken.
AnsiString TekstDziennika(TDziennikAktualizacji& p_Dziennik) {
    TJXRawByteStringMaker tekst;
    {
        TZapisywaczTekstu zapisywacz(tekst);
        zapisywacz.PominAkapity = false;
        zapisywacz.RozmAkapitu = 2;
        zapisywacz.ZapiszObiekt(&p_Dziennik);
    }
    AnsiString wynik;
    tekst.DajWynik(wynik);
    return wynik + "\r\n";
}

void ZapiszDziennik(TDziennikAktualizacji& p_Dziennik, const String& p_Plik) {
    const AnsiString tekst = TekstDziennika(p_Dziennik);
    const String nowy = p_Plik + u".nowy";
    {
        TUchwytJadra h(CreateFileW(W(nowy), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!h.CzyOtwarty())
            BladSystemu(nowy);
        DWORD zapisane = 0;
        if (!WriteFile(h.Uchwyt(), tekst.data(), static_cast<DWORD>(tekst.size()), &zapisane,
                       nullptr) ||
            zapisane != tekst.size() || !FlushFileBuffers(h.Uchwyt()))
            BladSystemu(nowy);
    }
    if (!MoveFileExW(W(nowy), W(p_Plik), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        BladSystemu(p_Plik);
}

// Read errors are raised to the caller.
std::unique_ptr<TDziennikAktualizacji> WczytajDziennik(const String& p_Plik) {
    auto d = std::make_unique<TDziennikAktualizacji>();
    d->WczytajZPliku(p_Plik, AnsiString(), 1);
    return d;
}

// The wildcard also matches names that NumerDziennika rejects, and those are dropped. The list is
// sorted by number, so its last element is the latest run.
std::vector<TPlikDziennikaWFolderze> DziennikiFolderu(const String& p_Folder) {
    std::vector<TPlikDziennikaWFolderze> wynik;
    const String stare = StareWersje(p_Folder);
    TPrzegladFolderu przeglad(stare + WzorNazwyDziennika);
    for (const TWpisFolderu& w : przeglad) {
        const int n = NumerDziennika(w.Nazwa);
        if (n > 0 && !w.CzyFolder())
            wynik.push_back({n, stare + w.Nazwa});
    }
    std::sort(wynik.begin(), wynik.end(),
              [](const auto& a, const auto& b) { return a.Numer < b.Numer; });
    return wynik;
}

// Zapisane is the exact text now in the file and is the base for Zapisz's comparison. After Blad
// is set, no more writes are made. H stays open for the whole run and allows others only to read.
struct TDziennikiRozprowadzenia::TFolder {
    String Folder;
    String Plik;
    std::unique_ptr<TDziennikAktualizacji> D;
    TUchwytJadra H;
    AnsiString Zapisane;
    bool Blad = false;
    // The entry of the change under way and its state before it, for a name changed twice.
    String PoprzedniStan;
    bool PierwszaZmiana = true;
    // Older journals that can still be restored, with the names of their backups.
    struct TStarszy {
        String Sciezka;
        std::vector<String> Nazwy;
    };
    std::vector<TStarszy> Starsze;
};

TDziennikiRozprowadzenia::TDziennikiRozprowadzenia(TNaglowekDziennika p_Naglowek)
    : FNaglowek(std::move(p_Naglowek)) {}

TDziennikiRozprowadzenia::~TDziennikiRozprowadzenia() = default;

// The new state is added to FFoldery before anything can fail. A folder that failed is therefore
// found on the next call and returned with Blad set, so its fault is reported once and not
// retried.
TDziennikiRozprowadzenia::TFolder* TDziennikiRozprowadzenia::Folder(const String& p_Folder) {
    for (auto& f : FFoldery)
        if (SameText(f->Folder, p_Folder))
            return f.get();
    auto f = std::make_unique<TFolder>();
    f->Folder = p_Folder;
    TFolder& F = *f;
    FFoldery.push_back(std::move(f));
    try {
        UtworzFolderZRodzicami(StareWersje(p_Folder));
        // Each journal that is found, readable or not, moves the number on, and the list is
        // sorted, so the highest wins. For example, journals 1, 2 and 5 give 6, and a folder with
        // none gives 1.
        int numer = 1;
        for (const TPlikDziennikaWFolderze& p : DziennikiFolderu(p_Folder)) {
            numer = p.Numer + 1;
            try {
                std::unique_ptr<TDziennikAktualizacji> d = WczytajDziennik(p.Sciezka);
                const String stan = d->GetTekstPola(TDziennikAktualizacji::Stan);
                // Only a journal in one of these two states can still be restored, and only one
                // that replaced at least one file has backups that a later run could overwrite.
                if (stan != DziennikWToku && stan != DziennikZakonczony)
                    continue;
                TFolder::TStarszy s{p.Sciezka, {}};
                for (TPlikDziennika* w : *d->DajPliki())
                    if (w->GetLogicznePola(TPlikDziennika::Zastapiony))
                        s.Nazwy.push_back(w->GetTekstPola(TPlikDziennika::Nazwa));
                if (!s.Nazwy.empty())
                    F.Starsze.push_back(std::move(s));
            } catch (const std::exception&) {
                // A journal that cannot be read is never restored anyway.
            }
        }
        F.Plik = StareWersje(p_Folder) + NazwaDziennika(numer);
        F.D = std::make_unique<TDziennikAktualizacji>();
        TDziennikAktualizacji& d = *F.D;
        d.SetTekstPola(TDziennikAktualizacji::Program, FNaglowek.Program);
        d.SetTekstPola(TDziennikAktualizacji::Wersja, FNaglowek.Wersja);
        d.SetVariantowo(TDziennikAktualizacji::Data, TWariant(FNaglowek.Data));
        d.SetTekstPola(TDziennikAktualizacji::Uzytkownik, FNaglowek.Uzytkownik);
        d.SetTekstPola(TDziennikAktualizacji::Instalator, FNaglowek.Instalator);
        d.SetTekstPola(TDziennikAktualizacji::Folder, p_Folder);
        d.SetCalkowitePola(TDziennikAktualizacji::Nr, numer);
        // The empty file list is created now, so every written journal has one, even before the
        // first change.
        d.DajPliki();
        d.SetTekstPola(TDziennikAktualizacji::Stan, DziennikWToku);
        // CREATE_NEW fails when the name already exists, so an existing journal is never
        // overwritten.
        F.H = TUchwytJadra(CreateFileW(W(F.Plik), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                       CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr),
                           u"pliku");
        if (!F.H.CzyOtwarty())
            BladSystemu(F.Plik);
    } catch (const std::exception& e) {
        F.Blad = true;
        Bledy.push_back(KomunikatWyjatku(e));
        return &F;
    }
    // The first write is flushed, so the journal exists on disk before any file moves.
    Zapisz(F, true);
    return &F;
}

// From the first byte that differs: an entry changes at the journal's end.
void TDziennikiRozprowadzenia::Zapisz(TFolder& p_F, bool p_NaDysk) {
    if (p_F.Blad || !p_F.D)
        return;
    try {
        const AnsiString tekst = TekstDziennika(*p_F.D);
        // The comparison covers only the shorter of the two texts. When the new text just extends
        // the old one, od is the old length.
        const size_t od = static_cast<size_t>(
            std::mismatch(tekst.begin(), tekst.begin() + static_cast<ptrdiff_t>(std::min(
                                                               tekst.size(), p_F.Zapisane.size())),
                          p_F.Zapisane.begin())
                .first -
            tekst.begin());
        LARGE_INTEGER poz;
        poz.QuadPart = static_cast<LONGLONG>(od);
        DWORD zapisane = 0;
        const DWORD ile = static_cast<DWORD>(tekst.size() - od);
        if (!SetFilePointerEx(p_F.H.Uchwyt(), poz, nullptr, FILE_BEGIN) ||
            (ile > 0 && (!WriteFile(p_F.H.Uchwyt(), tekst.data() + od, ile, &zapisane, nullptr) ||
                         zapisane != ile)) ||
            !SetEndOfFile(p_F.H.Uchwyt()) || (p_NaDysk && !FlushFileBuffers(p_F.H.Uchwyt())))
            BladSystemu(p_F.Plik);
        p_F.Zapisane = tekst;
    } catch (const std::exception& e) {
        p_F.Blad = true;
        Bledy.push_back(KomunikatWyjatku(e));
    }
}

// The search runs from the end and ignores case, so the latest entry of that name is found. With
// no journal the answer is null.
TPlikDziennika* TDziennikiRozprowadzenia::Wpis(TFolder& p_F, const String& p_Nazwa) {
    if (!p_F.D)
        return nullptr;
    TListaPlikowDziennika* pliki = p_F.D->DajPliki();
    for (int i = pliki->IlePlikow() - 1; i >= 0; --i)
        if (SameText(pliki->GetPlik(i)->GetTekstPola(TPlikDziennika::Nazwa), p_Nazwa))
            return pliki->GetPlik(i);
    return nullptr;
}

// The first change of a name adds an entry and records the installed file, which becomes the
// backup. A repeat change keeps the entry and its backup data, and stores the state it had so that
// a failed change can put it back. PierwszaZmiana and PoprzedniStan are kept once per folder, so
// PoZmianie for this name must come before the folder's next PrzedZmiana.
void TDziennikiRozprowadzenia::PrzedZmiana(const String& p_Folder, const String& p_Nazwa,
                                           bool p_Zastepuje, const String& p_Nowy) {
    try {
        TFolder* f = Folder(p_Folder);
        if (!f->D)
            return;
        TPlikDziennika* w = Wpis(*f, p_Nazwa);
        f->PierwszaZmiana = w == nullptr;
        if (w) {
            // Changed twice in one run: the backup of the first change is what goes back.
            f->PoprzedniStan = w->GetTekstPola(TPlikDziennika::Stan);
        } else {
            w = f->D->DajPliki()->DodajPlik();
            w->SetTekstPola(TPlikDziennika::Nazwa, p_Nazwa);
            w->SetLogicznePola(TPlikDziennika::Zastapiony, p_Zastepuje);
            // What the backup will be: the installed file as it stands.
            if (p_Zastepuje)
                ZapiszStanPliku(*w, TPlikDziennika::RozmiarKopii, TPlikDziennika::DataKopii,
                                TPlikDziennika::CzasKopii, StanPliku(p_Folder + p_Nazwa));
        }
        // Before the move, the state after the change is that of the incoming file.
        ZapiszStanPliku(*w, TPlikDziennika::RozmiarPo, TPlikDziennika::DataPo,
                        TPlikDziennika::CzasPo, StanPliku(p_Nowy));
        w->SetTekstPola(TPlikDziennika::Stan, PlikRozpoczety);
        // On the disk before an installed file moves.
        Zapisz(*f, p_Zastepuje);
    } catch (const std::exception& e) {
        Bledy.push_back(KomunikatWyjatku(e));
    }
}

// Records the outcome of the move. On a file's first replacement, its backup is measured again as
// it now stands in StareWersje. If a repeat change fails, the entry goes back to its earlier
// state; for example, it stays Zmieniony, so it can still be restored.
void TDziennikiRozprowadzenia::PoZmianie(const String& p_Folder, const String& p_Nazwa,
                                         TWynikZmiany p_Wynik) {
    try {
        TFolder* f = Folder(p_Folder);
        TPlikDziennika* w = Wpis(*f, p_Nazwa);
        if (!w)
            return;
        const bool zastapiony = w->GetLogicznePola(TPlikDziennika::Zastapiony);
        auto kopia = [&] {
            if (f->PierwszaZmiana && zastapiony)
                ZapiszStanPliku(*w, TPlikDziennika::RozmiarKopii, TPlikDziennika::DataKopii,
                                TPlikDziennika::CzasKopii,
                                StanPliku(StareWersje(p_Folder) + p_Nazwa));
        };
        switch (p_Wynik) {
        case TWynikZmiany::wzZmieniony:
            w->SetTekstPola(TPlikDziennika::Stan, PlikZmieniony);
            ZapiszStanPliku(*w, TPlikDziennika::RozmiarPo, TPlikDziennika::DataPo,
                            TPlikDziennika::CzasPo, StanPliku(p_Folder + p_Nazwa));
            kopia();
            break;
        case TWynikZmiany::wzBezPliku:
            w->SetTekstPola(TPlikDziennika::Stan, PlikBezPliku);
            ZapiszStanPliku(*w, TPlikDziennika::RozmiarPo, TPlikDziennika::DataPo,
                            TPlikDziennika::CzasPo, TStanPliku());
            kopia();
            break;
        case TWynikZmiany::wzPoRestarcie:
            w->SetTekstPola(TPlikDziennika::Stan, PlikPoRestarcie);
            break;
        case TWynikZmiany::wzBezZmian:
            w->SetTekstPola(TPlikDziennika::Stan,
                            f->PierwszaZmiana ? String(PlikBezZmian) : f->PoprzedniStan);
            break;
        }
        Zapisz(*f, false);
        // Only when the installed file really moved into StareWersje is an older backup of that
        // name overwritten.
        if (zastapiony && (p_Wynik == TWynikZmiany::wzZmieniony ||
                           p_Wynik == TWynikZmiany::wzBezPliku))
            OznaczStarsze(*f, p_Nazwa);
    } catch (const std::exception& e) {
        Bledy.push_back(KomunikatWyjatku(e));
    }
}

// Every older journal that lists the name is marked as no longer restorable and rewritten in full.
// Each one is removed from Starsze even if that rewrite fails, so it is handled at most once.
// After erase, i is not advanced, because the next journal moves into that place.
void TDziennikiRozprowadzenia::OznaczStarsze(TFolder& p_F, const String& p_Nazwa) {
    for (size_t i = 0; i < p_F.Starsze.size();) {
        TFolder::TStarszy& s = p_F.Starsze[i];
        if (std::none_of(s.Nazwy.begin(), s.Nazwy.end(),
                         [&](const String& n) { return SameText(n, p_Nazwa); })) {
            ++i;
            continue;
        }
        try {
            std::unique_ptr<TDziennikAktualizacji> d = WczytajDziennik(s.Sciezka);
            d->SetTekstPola(TDziennikAktualizacji::Stan, DziennikNieDoPrzywrocenia);
            ZapiszDziennik(*d, s.Sciezka);
        } catch (const std::exception& e) {
            Bledy.push_back(KomunikatWyjatku(e));
        }
        p_F.Starsze.erase(p_F.Starsze.begin() + static_cast<ptrdiff_t>(i));
    }
}

// Only folders already in the run are searched, and no new state is created. Only an entry whose
// change succeeded takes the code.
void TDziennikiRozprowadzenia::Zarejestrowano(const String& p_Folder, const String& p_Nazwa,
                                              const String& p_Kod) {
    for (auto& f : FFoldery) {
        if (!SameText(f->Folder, p_Folder))
            continue;
        TPlikDziennika* w = Wpis(*f, p_Nazwa);
        if (!w || w->GetTekstPola(TPlikDziennika::Stan) != PlikZmieniony)
            return;
        w->SetTekstPola(TPlikDziennika::Rejestracja, p_Kod);
        Zapisz(*f, false);
        return;
    }
}

// Every folder whose journal is still open is marked as ended and flushed. For a folder with Blad
// set, Zapisz does nothing. Each handle is closed on its own, so one failure does not stop the
// rest.
void TDziennikiRozprowadzenia::Zakoncz() {
    for (auto& f : FFoldery) {
        if (f->D && f->H.CzyOtwarty()) {
            f->D->SetTekstPola(TDziennikAktualizacji::Stan, DziennikZakonczony);
            Zapisz(*f, true);
        }
        try {
            if (f->H.CzyOtwarty())
                f->H.Close();
        } catch (const std::exception& e) {
            Bledy.push_back(KomunikatWyjatku(e));
        }
    }
}
