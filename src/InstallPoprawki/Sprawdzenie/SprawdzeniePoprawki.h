#pragma once
// The patch author's check before shipping: what in a patch folder would fail on the user's
// machine (errors: the builder refuses to build) or would not do what the author meant
// (warnings). konfig.cfg is read by the installer's own reader and every package named in it
// gets the archive test of "JXPak test".
#include <cstdint>
#include <vector>

#include "InstallPoprawki/Sprawdzenie/FolderPoprawki.h"
#include "JXFunkcje/Tekst.h"

enum class TRodzajUwagi { ruBlad, ruOstrzezenie };

struct TUwagaPoprawki {
    TRodzajUwagi Rodzaj = TRodzajUwagi::ruBlad;
    int Linia = 0; // of konfig.cfg, from 1; 0 when the finding concerns no line
    String Tekst;
};

struct TPodsumowaniePoprawki {
    std::vector<String> Programy; // program keys in the order of first mention, case ignored
    int IleLinii = 0;             // entries read from konfig.cfg
    int IlePlikow = 0;
    int IlePakietow = 0;
    int64_t RozmiarPoRozpakowaniu = 0; // packages counted by their members
};

struct TSprawdzeniePoprawki {
    std::vector<TUwagaPoprawki> Uwagi; // by line, those without a line first
    TPodsumowaniePoprawki Podsumowanie;

    int IleBledow() const;
    int IleOstrzezen() const;
};

// Texts in Polish, or in English with p_English. Reads old-format member names in the system's
// ANSI code page, as the installer does.
TSprawdzeniePoprawki SprawdzPoprawke(IFolderPoprawki& p_Folder, bool p_English);

// "Błąd, linia 3: ..." / "Warning: ..."
String OpisUwagi(const TUwagaPoprawki& p_Uwaga, bool p_English);
String OpisPodsumowania(const TSprawdzeniePoprawki& p_Wynik, bool p_English);
