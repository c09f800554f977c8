// The payload's records from any bytes: the version record and the unscrambled file table,
// each record's name check and its date through the Central European rules.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "InstallPoprawki/Podzial/OperacjePakRozpak.h"
#include "JXFunkcje/CzasLokalnyNaUTC.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

TStrefaCzasowa Srodkowoeuropejska() {
    TStrefaCzasowa s;
    s.Bias = -60;
    s.StandardDate.wMonth = 10;
    s.StandardDate.wDay = 5;
    s.StandardDate.wHour = 3;
    s.DaylightDate.wMonth = 3;
    s.DaylightDate.wDay = 5;
    s.DaylightDate.wHour = 2;
    s.DaylightBias = -60;
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t wielkosc) {
    if (wielkosc > 1 << 20)
        return 0;
    // An exact copy, so a read past the input is a read past the buffer.
    std::vector<uint8_t> kopia(dane, dane + wielkosc);
    const uint32_t dl = static_cast<uint32_t>(wielkosc);
    const bool english = wielkosc % 2 == 0;
    try {
        CzytajRekordWersji(kopia.data(), dl, english);
    } catch (const JXException&) {
    }
    try {
        SprawdzWielkoscTabeli(dl, english);
    } catch (const JXException&) {
    }
    static const TStrefaCzasowa cet = Srodkowoeuropejska();
    for (const auto& opis : CzytajOpisyPlikow(kopia.data(), dl)) {
        try {
            NazwaZOpisu(opis, english);
        } catch (const JXException&) {
        }
        CzasLokalnyNaUTC(opis.Data, cet);
    }

    std::vector<uint8_t> maska = kopia;
    MaskujBufor(maska.data(), dl);
    MaskujBufor(maska.data(), dl);
    if (maska != kopia)
        std::abort();
    return 0;
}
