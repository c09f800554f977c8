// The XML reader from any bytes: the first byte chooses the kind, the encoding taken without a
// declaration, the class read into (a field of every kind, a list of those, or a class in its
// own namespace) and whether invalid UTF-8 is handled. Errors are the system's; nothing may
// crash, and whatever reads without an error is written (UTF-8, the same kind) and read back
// to an equal document; the first writing may leave out references outside the tree and the
// control characters the special kinds drop.
#include <cstdint>
#include <memory>
#include <string>

#include "JXFunkcje/Strumienie.h"
#include "JXFunkcje/Wyjatki.h"
#include "KlasyXML.h"
#include "KlasyZapisu.h"
#include "TypyPolBazowe/Formy/XML/TOdczytywaczXML.h"
#include "ZapisStaly.h"

namespace {

struct TZwalniacz {
    void operator()(TObiektBazowy* o) const { o->Zwolnij(); }
};
using TObiektWlasny = std::unique_ptr<TObiektBazowy, TZwalniacz>;

TObiektWlasny NowyObiekt(int klasa) {
    switch (klasa) {
    case 0:
        return TObiektWlasny(new TPelny());
    case 1:
        return TObiektWlasny(new TListaPelnych());
    default:
        return TObiektWlasny(new TWezelXML());
    }
}

void Czytaj(TObiektBazowy* o, const std::string& dane, TTypZapisuXML typ,
            TTypKodowaniaXML kodowanie, bool obsluzUTF8) {
    TJXReadOnlyRawByteStream s(dane);
    TOdczytywaczXML odczytywacz(s, typ, kodowanie);
    if (obsluzUTF8)
        odczytywacz.OnBlednyUTF8 = [](TOdczytywaczXML&, std::string_view bajty, bool& obsluzony,
                                      String& tekst) {
            obsluzony = true;
            tekst = String(bajty.size(), u'?');
        };
    odczytywacz.WczytajDokument(o);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const auto typ = static_cast<TTypZapisuXML>(data[0] % 6);
    const auto kodowanie = static_cast<TTypKodowaniaXML>((data[0] / 6) % 6);
    const int klasa = (data[0] / 36) % 3;
    const bool obsluzUTF8 = data[0] >= 108 && data[0] < 216;
    const std::string wejscie(reinterpret_cast<const char*>(data) + 1, size - 1);
    TObiektWlasny o = NowyObiekt(klasa);
    try {
        Czytaj(o.get(), wejscie, typ, kodowanie, obsluzUTF8);
    } catch (const Exception&) {
        return 0;
    }
    SprawdzZapisStaly([&] { return o->ZapiszWStringuXML(typ, tkxUTF8); },
                      [&](const std::string& zapis) {
                          o = NowyObiekt(klasa);
                          Czytaj(o.get(), zapis, typ, tkxUTF8, false);
                      });
    return 0;
}
