/*
 * Serves the registry interface from two in-memory key trees, one per branch, which tests fill
 * through the setters. Znajdz walks a backslash-separated path one name at a time: the setters let
 * it make missing keys on the way, and the readers let it stop at the first missing one. A blocked
 * key is still seen by KluczIstnieje, but Podklucze and OtworzKlucz refuse it. CzytajTekst reads
 * only from the key the last OtworzKlucz left in FOtwarty.
 */
#include "InstallPoprawki/Silnik/FaktyRejestruWPamieci.h"

#include "JXFunkcje/Format.h"

// Names are compared without regard to letter case, so "Soft" and "SOFT" reach the same child. A
// new child keeps the spelling it was first given and is added last, which keeps the listing in
// the order the keys were made.
TFaktyRejestruWPamieci::TKlucz* TFaktyRejestruWPamieci::TKlucz::Podklucz(const String& n, bool utworz) {
    for (auto& k : podklucze)
        if (SameText(k->nazwa, n))
            return k.get();
    if (!utworz)
        return nullptr;
    podklucze.push_back(std::make_unique<TKlucz>());
    podklucze.back()->nazwa = n;
    return podklucze.back().get();
}

TFaktyRejestruWPamieci::TKlucz* TFaktyRejestruWPamieci::Znajdz(TGalazRejestru galaz,
                                                             const String& klucz, bool utworz) {
    TKlucz* k = galaz == TGalazRejestru::grUzytkownicy ? &FUzytkownicy : &FBiezacy;
    size_t pocz = 0;
    // The test is `<=` so that the last part of the path, which has no separator after it, is
    // still visited. Empty parts are skipped by `sep > pocz`, so "\\A\\\\B\\" visits A and then B,
    // and "" returns the branch root. Trace for "A\\B": pocz 0, sep 1 gives A, pocz 2; then sep
    // becomes 3 (npos) and gives B, pocz 4, and the loop stops. The loop also stops once k is
    // null.
    while (k && pocz <= klucz.size()) {
        size_t sep = klucz.find(u'\\', pocz);
        if (sep == String::npos)
            sep = klucz.size();
        if (sep > pocz)
            k = k->Podklucz(klucz.substr(pocz, sep - pocz), utworz);
        pocz = sep + 1;
    }
    return k;
}

void TFaktyRejestruWPamieci::UstawTekst(TGalazRejestru galaz, const String& klucz,
                                        const String& nazwa, const String& wartosc) {
    TKlucz* k = Znajdz(galaz, klucz, true);
    // With an empty name only the key is made, and no value is stored.
    if (!nazwa.empty())
        k->wartosci[UpperCase(nazwa)] = TWartosc{true, wartosc};
}

void TFaktyRejestruWPamieci::UstawLiczbe(TGalazRejestru galaz, const String& klucz,
                                         const String& nazwa) {
    // This is stored as not textual, so a later CzytajTekst of it throws the data-type exception.
    Znajdz(galaz, klucz, true)->wartosci[UpperCase(nazwa)] = TWartosc{false, String()};
}

void TFaktyRejestruWPamieci::UtworzKlucz(TGalazRejestru galaz, const String& klucz) {
    Znajdz(galaz, klucz, true);
}

void TFaktyRejestruWPamieci::ZablokujKlucz(TGalazRejestru galaz, const String& klucz) {
    Znajdz(galaz, klucz, true)->zablokowany = true;
}

std::vector<String> TFaktyRejestruWPamieci::Podklucze(TGalazRejestru galaz, const String& klucz) {
    std::vector<String> nazwy;
    TKlucz* k = Znajdz(galaz, klucz, false);
    // Listing opens the key with full access, which a blocked key refuses.
    if (k && !k->zablokowany)
        for (auto& p : k->podklucze)
            nazwy.push_back(p->nazwa);
    return nazwy;
}

bool TFaktyRejestruWPamieci::KluczIstnieje(TGalazRejestru galaz, const String& klucz) {
    // Blocking is ignored here: a blocked key still exists.
    return Znajdz(galaz, klucz, false) != nullptr;
}

bool TFaktyRejestruWPamieci::OtworzKlucz(TGalazRejestru galaz, const String& klucz) {
    TKlucz* k = Znajdz(galaz, klucz, false);
    // When the open fails, no key stays open. A following CzytajTekst then gives false instead of
    // reading from the key that was open before.
    FOtwarty = k && !k->zablokowany ? k : nullptr;
    return FOtwarty != nullptr;
}

bool TFaktyRejestruWPamieci::CzytajTekst(const String& nazwa, String& wartosc) {
    if (!FOtwarty)
        return false;
    auto w = FOtwarty->wartosci.find(UpperCase(nazwa));
    if (w == FOtwarty->wartosci.end())
        return false;
    // The message uses the name as the caller spelled it, not its upper-case storage key.
    if (!w->second.tekstowa)
        throw ERegistryException(Format(u"Invalid data type for '%s'", {nazwa}));
    wartosc = w->second.tekst;
    return true;
}
