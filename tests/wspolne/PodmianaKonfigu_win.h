#pragma once
// A patch whose konfig.cfg the builder would refuse, for the tests of the installer's own answer
// to it: the builder makes the patch around a sound konfig.cfg, then its resource and its record
// in the file table are replaced here, as a hand-made or damaged patch would hold them.
#include <windows.h>

#include <string>
#include <vector>

#include "InstallPoprawki/Podzial/OperacjePakRozpak.h"
#include "JXFunkcje/WinTekst_win.h"

inline bool PodmienKonfig(const String& instalator, std::string konfig) {
    std::vector<uint8_t> tabela;
    HMODULE m = LoadLibraryExW(W(instalator), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!m)
        return false;
    if (HRSRC r = FindResourceW(m, L"INFOFILE", RT_RCDATA)) {
        const auto* p = static_cast<const uint8_t*>(LockResource(LoadResource(m, r)));
        tabela.assign(p, p + SizeofResource(m, r));
    }
    FreeLibrary(m);
    const auto wielkosc = static_cast<uint32_t>(tabela.size());
    MaskujBufor(tabela.data(), wielkosc);
    OperacjePakRozpak::TOpisyPlikow opisy = CzytajOpisyPlikow(tabela.data(), wielkosc);
    String nazwa;
    for (size_t i = 0; i < opisy.size(); ++i) {
        const String n = TekstZPola(opisy[i].Nazwa, static_cast<uint32_t>(opisy[i].DlNazwy));
        if (!SameText(n, u"konfig.cfg"))
            continue;
        nazwa = n;
        opisy[i].wielkosc = static_cast<int64_t>(konfig.size());
        ZapiszOpisPliku(opisy[i], tabela.data() + i * WielkoscOpisuPliku);
    }
    if (nazwa.empty())
        return false;
    MaskujBufor(tabela.data(), wielkosc);
    MaskujBufor(konfig.data(), static_cast<uint32_t>(konfig.size()));
    HANDLE h = BeginUpdateResourceW(W(instalator), FALSE);
    if (!h)
        return false;
    const WORD jezyk = MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL);
    // An empty file has no resource: the installer writes nothing for it.
    const bool ok =
        UpdateResourceW(h, RT_RCDATA, L"INFOFILE", jezyk, tabela.data(), wielkosc) &&
        UpdateResourceW(h, RT_RCDATA, W(nazwa), jezyk, konfig.empty() ? nullptr : konfig.data(),
                        static_cast<DWORD>(konfig.size()));
    return EndUpdateResourceW(h, !ok) && ok;
}
