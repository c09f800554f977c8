// The programs the project ships import only the system's known DLLs, which the loader takes
// from the system folder whatever lies beside the program, and the common controls through
// their manifest. Read from each program's own import tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "JXFunkcje/MapowaniePliku_win.h"
#include "Pomoc.h"
#include "UruchomPomocnika_win.h"

namespace {

// The KnownDLLs of Windows 7 to 11 (HKLM\SYSTEM\CurrentControlSet\Control\Session
// Manager\KnownDLLs), and ntdll, which every process has before its imports.
const std::set<std::string> ZnaneBiblioteki = {
    "advapi32.dll", "clbcatq.dll",  "combase.dll",  "comdlg32.dll", "coml2.dll",    "difxapi.dll",
    "gdi32.dll",    "gdiplus.dll",  "imagehlp.dll", "imm32.dll",    "kernel32.dll", "msctf.dll",
    "msvcrt.dll",   "normaliz.dll", "nsi.dll",      "ole32.dll",    "oleaut32.dll", "psapi.dll",
    "rpcrt4.dll",   "sechost.dll",  "setupapi.dll", "shcore.dll",   "shell32.dll",  "shlwapi.dll",
    "user32.dll",   "wldap32.dll",  "ws2_32.dll",   "ntdll.dll"};

// The names of the DLLs a program imports, in lower case: the ordinary imports and the delayed.
struct TImporty {
    std::vector<std::string> Zwykle, Opoznione;
};

class TObrazPE {
public:
    explicit TObrazPE(const TMapowaniePliku& m) : FDane(m.Dane()), FRozmiar(m.Rozmiar()) {}

    TImporty Importy() const {
        const uint32_t nt = U32(0x3C);
        if (U32(nt) != 0x00004550) // "PE\0\0"
            throw std::runtime_error("not a PE image");
        FSekcje = nt + 24 + U16(nt + 20);
        FIleSekcji = U16(nt + 6);
        const uint32_t opcjonalny = nt + 24;
        const uint32_t katalogi = opcjonalny + (U16(opcjonalny) == 0x20B ? 112 : 96);
        TImporty wynik;
        // IMAGE_IMPORT_DESCRIPTOR: 20 bytes, the name's RVA at 12; a zeroed one ends the table.
        if (const uint32_t rva = U32(katalogi + 1 * 8))
            for (uint32_t d = Przesuniecie(rva); U32(d + 12) != 0; d += 20)
                wynik.Zwykle.push_back(Tekst(Przesuniecie(U32(d + 12))));
        // The delay-load descriptor: 32 bytes, the name's RVA at 4.
        if (const uint32_t rva = U32(katalogi + 13 * 8))
            for (uint32_t d = Przesuniecie(rva); U32(d + 4) != 0; d += 32)
                wynik.Opoznione.push_back(Tekst(Przesuniecie(U32(d + 4))));
        return wynik;
    }

private:
    void Sprawdz(size_t o, size_t ile) const {
        if (o + ile > FRozmiar)
            throw std::runtime_error("beyond the end of the file");
    }
    uint16_t U16(size_t o) const {
        Sprawdz(o, 2);
        uint16_t v;
        std::memcpy(&v, FDane + o, 2);
        return v;
    }
    uint32_t U32(size_t o) const {
        Sprawdz(o, 4);
        uint32_t v;
        std::memcpy(&v, FDane + o, 4);
        return v;
    }
    // Where in the file an address of the loaded image lies (IMAGE_SECTION_HEADER: 40 bytes).
    uint32_t Przesuniecie(uint32_t rva) const {
        for (uint32_t i = 0; i < FIleSekcji; ++i) {
            const uint32_t s = FSekcje + 40 * i;
            const uint32_t adres = U32(s + 12), wielkosc = std::max(U32(s + 8), U32(s + 16));
            if (rva >= adres && rva < adres + wielkosc)
                return U32(s + 20) + (rva - adres);
        }
        throw std::runtime_error("an address outside every section");
    }
    std::string Tekst(uint32_t o) const {
        std::string s;
        for (; (Sprawdz(o, 1), FDane[o] != 0); ++o)
            s.push_back(static_cast<char>(std::tolower(FDane[o])));
        return s;
    }

    const uint8_t* FDane;
    size_t FRozmiar;
    mutable uint32_t FSekcje = 0, FIleSekcji = 0;
};

TImporty ImportyProgramu(const String& plik) {
    TUchwytPliku p(plik, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    if (!p.CzyOtwarty())
        throw std::runtime_error("cannot open " + TekstNaUTF8(plik));
    TMapowaniePliku m(p);
    return TObrazPE(m).Importy();
}

// The program's manifest asks for the common controls of version 6.
bool ManifestZKontrolkami(const String& plik) {
    HMODULE obraz =
        LoadLibraryExW(W(plik), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!obraz)
        return false;
    bool jest = false;
    if (HRSRC zasob =
            FindResourceW(obraz, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */)) {
        const char* tekst = static_cast<const char*>(LockResource(LoadResource(obraz, zasob)));
        const std::string manifest(tekst, SizeofResource(obraz, zasob));
        jest = manifest.find("Microsoft.Windows.Common-Controls") != std::string::npos;
    }
    FreeLibrary(obraz);
    return jest;
}

} // namespace

TEST(ImportyProgramow, ShippedProgramsImportOnlyKnownDlls) {
    for (const char16_t* program : {u"InstallPoprawki.exe", u"JXBudujPoprawke.exe", u"JXPak.exe",
                                    u"JXWaliduj.exe", u"JXDane.exe"}) {
        SCOPED_TRACE(TekstNaUTF8(program));
        const String sciezka = FolderProgramowTestow() + program;
        TImporty importy;
        ASSERT_NO_THROW(importy = ImportyProgramu(sciezka));
        EXPECT_FALSE(importy.Zwykle.empty());
        for (const std::string& dll : importy.Zwykle) {
            if (dll == "comctl32.dll")
                EXPECT_TRUE(ManifestZKontrolkami(sciezka))
                    << "comctl32.dll without the common controls' manifest";
            else
                EXPECT_TRUE(ZnaneBiblioteki.count(dll)) << dll << " is not a known DLL";
        }
        for (const std::string& dll : importy.Opoznione)
            EXPECT_TRUE(ZnaneBiblioteki.count(dll))
                << dll << " is delay-loaded and not a known DLL";
    }
}

TEST(ImportyProgramow, TheReaderSeesWhatTheLoaderSees) {
    // This program's imports as the loader laid them out in memory.
    const auto* baza = reinterpret_cast<const uint8_t*>(GetModuleHandleW(nullptr));
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        baza + reinterpret_cast<const IMAGE_DOS_HEADER*>(baza)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& katalog =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    std::vector<std::string> wPamieci;
    for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(baza + katalog.VirtualAddress);
         d->Name; ++d) {
        std::string nazwa = reinterpret_cast<const char*>(baza + d->Name);
        std::transform(nazwa.begin(), nazwa.end(), nazwa.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        wPamieci.push_back(nazwa);
    }
    ASSERT_FALSE(wPamieci.empty());
    wchar_t sciezka[MAX_PATH];
    GetModuleFileNameW(nullptr, sciezka, MAX_PATH);
    EXPECT_EQ(ImportyProgramu(ZW(sciezka)).Zwykle, wPamieci);
}

TEST(ImportyProgramow, ANarrowedSearchDoesNotFindADllBesideTheProgram) {
    // PomocnikComDll.dll lies beside the helper, as a planted DLL would.
    const String pomocnik = FolderProgramowTestow() + u"PomocnikBiblioteki.exe";
    EXPECT_EQ(UruchomIPrzechwyc(pomocnik, u"PomocnikComDll.dll").kod, 0u);
    EXPECT_EQ(UruchomIPrzechwyc(pomocnik, u"ogranicz PomocnikComDll.dll").kod, 1u);
    // The system's own DLLs are still found.
    EXPECT_EQ(UruchomIPrzechwyc(pomocnik, u"ogranicz version.dll").kod, 0u);
}
