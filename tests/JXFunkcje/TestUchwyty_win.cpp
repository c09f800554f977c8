// Owners of kernel handles, the directory search and registry keys: each lets its handle go at
// the end of the scope, Close raises what the system refuses, Detach gives the handle away, and
// a destructor that meets a refusal reports it and never raises.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FolderTymczasowy_win.h"
#include "JXFunkcje/KluczRejestru_win.h"
#include "JXFunkcje/MapowaniePliku_win.h"
#include "JXFunkcje/PrzegladFolderu_win.h"
#include "JXFunkcje/RaportZwolnienia_win.h"
#include "JXFunkcje/UchwytPliku_win.h"
#include "JXFunkcje/UchwytProcesu_win.h"
#include "JXFunkcje/Wyjatki.h"
#include "Pomoc.h"

namespace {

// Reports from ZapamietajRaport land here once it is installed; a report appears only when a
// destructor meets a refusal.
std::vector<String> GRaporty;
void ZapamietajRaport(const String& p_Tekst) {
    GRaporty.push_back(p_Tekst);
}

// GetHandleInformation succeeds only while the handle is open in this process.
bool CzyUchwytZyje(HANDLE h) {
    DWORD flagi = 0;
    return GetHandleInformation(h, &flagi) != 0;
}

// An unnamed manual-reset event, used as a plain kernel handle for the owners to hold.
HANDLE NowyEvent() {
    return CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

} // namespace

class Uchwyty : public FolderTymczasowy {
protected:
    // Reports are cleared for each test; TearDown removes the hook before the base cleans up.
    void SetUp() override {
        FolderTymczasowy::SetUp();
        GRaporty.clear();
        UstawRaportZwolnienia(ZapamietajRaport);
    }
    void TearDown() override {
        UstawRaportZwolnienia(nullptr);
        FolderTymczasowy::TearDown();
    }
};

TEST_F(Uchwyty, KernelHandleIsClosedAtTheEndOfItsScopeOrGivenAway) {
    HANDLE h = NowyEvent();
    { TUchwytJadra u(h); }
    EXPECT_FALSE(CzyUchwytZyje(h));

    h = NowyEvent();
    HANDLE oddany;
    {
        TUchwytJadra u(h);
        oddany = u.Detach();
        // After Detach the owner holds nothing, so leaving the scope closes nothing.
        EXPECT_FALSE(u.CzyOtwarty());
    }
    EXPECT_EQ(oddany, h);
    EXPECT_TRUE(CzyUchwytZyje(h));

    // Moved, the handle has one owner: the new one closes it, once.
    TUchwytJadra pierwszy(h);
    TUchwytJadra drugi(std::move(pierwszy));
    EXPECT_FALSE(pierwszy.CzyOtwarty());
    drugi.Close();
    EXPECT_FALSE(CzyUchwytZyje(h));
    EXPECT_TRUE(GRaporty.empty());
}

TEST_F(Uchwyty, CloseRaisesWhatTheSystemRefusesTheDestructorReportsIt) {
    HANDLE h = NowyEvent();
    {
        TUchwytPliku u(h);
        CloseHandle(h); // closed behind the owner's back
        try {
            u.Close();
            ADD_FAILURE() << "no error";
        } catch (const EOSError& e) {
            // The error carries the system's code, and its message names the kind of handle.
            EXPECT_EQ(e.Kod(), static_cast<uint32_t>(ERROR_INVALID_HANDLE));
            EXPECT_EQ(e.Message(),
                      u"Błąd zamknięcia uchwytu pliku: " + OpisBleduSystemu(ERROR_INVALID_HANDLE));
        }
        // Even when Close fails, the owner is left not open.
        EXPECT_FALSE(u.CzyOtwarty());
    }
    EXPECT_TRUE(GRaporty.empty()); // given up by Close: nothing left for the destructor

    h = NowyEvent();
    auto zniszcz = [h] {
        TUchwytProcesu u(h);
        CloseHandle(h);
    };
    // The destructor raises nothing, and it leaves exactly one report.
    EXPECT_NO_THROW(zniszcz());
    ASSERT_EQ(GRaporty.size(), 1u);
    EXPECT_EQ(GRaporty[0],
              u"Błąd zamknięcia uchwytu procesu: " + OpisBleduSystemu(ERROR_INVALID_HANDLE));
}

TEST_F(Uchwyty, FileOwnerOpensWritesAndFlushes) {
    const String plik = Folder + u"a.dat";
    {
        TUchwytPliku brak(Folder + u"brak\\a.dat", GENERIC_READ, 0, OPEN_EXISTING);
        EXPECT_FALSE(brak.CzyOtwarty());
        // A path through a missing folder leaves the owner closed without raising, and the
        // system's code is still there to read.
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    }
    TUchwytPliku p(plik, GENERIC_READ | GENERIC_WRITE, 0, CREATE_ALWAYS);
    ASSERT_TRUE(p.CzyOtwarty());
    ASSERT_TRUE(p.ZapiszWszystko("abcdef", 6));
    EXPECT_NO_THROW(p.Utrwal());
    EXPECT_EQ(p.Rozmiar(), 6);
    // Writing "X" at position 2 replaces the third byte, so the file reads "abXdef".
    ASSERT_TRUE(p.UstawPozycje(2));
    ASSERT_TRUE(p.ZapiszWszystko("X", 1));
    p.Close();
    EXPECT_EQ(CzytajPlik(plik), "abXdef");
    // Held no longer: another writer that shares nothing gets the file.
    EXPECT_TRUE(TUchwytPliku(plik, GENERIC_WRITE, 0, OPEN_EXISTING).CzyOtwarty());
}

TEST_F(Uchwyty, MappingShowsTheWholeFileAndAnEmptyOneAsEmpty) {
    const String plik = Folder + u"m.dat";
    std::string dane(70000, 'x');
    // The last byte differs, so a mapping cut short would fail the comparison.
    dane[69999] = 'k';
    ZapiszPlik(plik, dane);
    {
        TUchwytPliku p(plik, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
        TMapowaniePliku m(p);
        ASSERT_EQ(m.Rozmiar(), dane.size());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.Dane()), m.Rozmiar()), dane);
        m.Close();
        // After Close, Dane returns null.
        EXPECT_EQ(m.Dane(), nullptr);
    }
    ZapiszPlik(plik, "");
    TUchwytPliku p(plik, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    TMapowaniePliku m(p);
    // An empty file gives a size of 0 without raising or reporting.
    EXPECT_EQ(m.Rozmiar(), 0u);
    EXPECT_TRUE(GRaporty.empty());
}

TEST_F(Uchwyty, FolderWalkGivesEveryEntryButTheDots) {
    ZapiszPlik(Folder + u"a.txt", "aaa");
    ZapiszPlik(Folder + u"b.dat", "b");
    ZapiszPlik(Folder + u"ukryty.txt", "u");
    // The hidden file must still be listed.
    SetFileAttributesW(W(Folder + u"ukryty.txt"), FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(CreateDirectoryW(W(Folder + u"pod"), nullptr));

    struct Przypadek {
        const char16_t* maska;
        std::vector<String> nazwy;
    };
    // The names are sorted before comparing, so the walk's order does not matter; "." and ".."
    // never appear.
    for (const Przypadek& p : {Przypadek{u"*", {u"a.txt", u"b.dat", u"pod", u"ukryty.txt"}},
                               Przypadek{u"*.txt", {u"a.txt", u"ukryty.txt"}},
                               Przypadek{u"a.txt", {u"a.txt"}}, Przypadek{u"*.nic", {}}}) {
        TPrzegladFolderu przeglad(Folder + p.maska);
        std::vector<String> nazwy;
        for (const TWpisFolderu& w : przeglad) {
            nazwy.push_back(w.Nazwa);
            EXPECT_EQ(w.CzyFolder(), w.Nazwa == u"pod");
            if (w.Nazwa == u"a.txt") {
                EXPECT_EQ(w.Rozmiar, 3u);
            }
            if (w.Nazwa == u"ukryty.txt") {
                EXPECT_NE(w.Atrybuty & FILE_ATTRIBUTE_HIDDEN, 0u);
            }
        }
        std::sort(nazwy.begin(), nazwy.end());
        EXPECT_EQ(nazwy, p.nazwy) << TekstNaUTF8(p.maska);
        // A mask that matches nothing still leaves the error code at 0.
        EXPECT_EQ(przeglad.KodBledu(), 0u) << TekstNaUTF8(p.maska);
    }

    TPrzegladFolderu brak(Folder + u"brak\\*");
    // A missing folder gives an empty walk, and the system's code is kept in KodBledu.
    EXPECT_TRUE(brak.begin() == brak.end());
    EXPECT_EQ(brak.KodBledu(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

    // A walk left halfway closes its search all the same; one given away is the caller's.
    HANDLE oddany;
    {
        TPrzegladFolderu przeglad(Folder + u"*");
        ASSERT_TRUE(przeglad.begin() != przeglad.end());
        // Detach hands out the search handle and empties the walk; the caller must close that
        // handle with FindClose.
        oddany = przeglad.Detach();
        EXPECT_TRUE(przeglad.begin() == przeglad.end());
    }
    EXPECT_TRUE(FindClose(oddany));
    EXPECT_TRUE(GRaporty.empty());
}

TEST_F(Uchwyty, RegistryKeyOpensClosesAndSaysWhyItCouldNot) {
    const String klucz = u"Software\\JXTesty\\Uchwyty";
    // Removes anything left from an earlier run, so the first open finds nothing.
    RegDeleteTreeW(HKEY_CURRENT_USER, W(klucz));
    LONG kod = 0;
    // Otworz returns a closed owner and puts the system's code in kod instead of raising.
    EXPECT_FALSE(TKluczRejestru::Otworz(HKEY_CURRENT_USER, klucz, KEY_READ, &kod).CzyOtwarty());
    EXPECT_EQ(kod, ERROR_FILE_NOT_FOUND);

    HKEY h = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, W(klucz), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                              &h, nullptr),
              ERROR_SUCCESS);
    // The created handle goes to an owner of its own so that it gets closed.
    TKluczRejestru utworzony(h);
    TKluczRejestru k = TKluczRejestru::Otworz(HKEY_CURRENT_USER, klucz, KEY_READ, &kod);
    EXPECT_EQ(kod, ERROR_SUCCESS);
    ASSERT_TRUE(k.CzyOtwarty());
    EXPECT_NO_THROW(k.Close());
    EXPECT_FALSE(k.CzyOtwarty());
    utworzony.Close();
    RegDeleteTreeW(HKEY_CURRENT_USER, W(klucz));
    // RegDeleteKeyW removes a key only when it has no subkeys, so the shared parent goes only when
    // it is empty.
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\JXTesty");
    EXPECT_TRUE(GRaporty.empty());
}
