// The readers of stored data from any bytes: the first byte chooses the text form or the byte
// form of an object with a field of every kind. Errors are the system's; nothing may crash,
// and whatever reads without an error is written and read back until the writings settle.
#include <cstdint>
#include <memory>
#include <string>

#include "JXFunkcje/Strumienie.h"
#include "JXFunkcje/Wyjatki.h"
#include "KlasyZapisu.h"
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"
#include "ZapisStaly.h"

namespace {

struct TZwalniacz {
    void operator()(TObiektBazowy* o) const { o->Zwolnij(); }
};
using TPelnyWlasny = std::unique_ptr<TPelny, TZwalniacz>;

std::string Zapis(TPelny* o, bool tekstowo) {
    TJXRawByteStringMaker wynik;
    if (tekstowo) {
        TZapisywaczTekstu z(wynik);
        z.ZapiszObiekt(o);
    } else {
        o->ZapiszWStrumieniu(wynik, nullptr);
    }
    std::string s;
    wynik.DajWynik(s);
    return s;
}

void Czytaj(TPelny* o, const std::string& dane, bool tekstowo) {
    TJXReadOnlyRawByteStream s(dane);
    if (tekstowo)
        o->WczytajTekstowoZeStrumienia(s);
    else
        o->WczytajZeStrumienia(s, nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const bool tekstowo = data[0] & 1;
    const std::string wejscie(reinterpret_cast<const char*>(data) + 1, size - 1);
    TPelnyWlasny o(new TPelny());
    try {
        Czytaj(o.get(), wejscie, tekstowo);
    } catch (const Exception&) {
        return 0;
    }
    SprawdzZapisStaly([&] { return Zapis(o.get(), tekstowo); },
                      [&](const std::string& zapis) {
                          o.reset(new TPelny());
                          Czytaj(o.get(), zapis, tekstowo);
                      });
    return 0;
}
