/*
 * Checks a patch folder's file names and text lengths before a payload is made from them. Each
 * fault becomes a localised message.
 */
#include "InstallPoprawki/Podzial/NazwyPlikowPoprawki.h"

#include "ArchiwumPak/NazwaCzlonu.h"
#include "InstallPoprawki/Podzial/OperacjePakRozpak.h"
#include "InstallPoprawki/Silnik/Teksty.h"
#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"

// Counts UTF-8 bytes, not characters; for example, "ąb" is 3 bytes. The message is always in
// English.
String BladDlugosciUTF8(const String& co, const String& tekst, size_t najwyzejBajtow) {
    const size_t bajty = TekstNaUTF8(tekst).size();
    if (bajty <= najwyzejBajtow)
        return String();
    return co + u" \"" + tekst + u"\" has " + UIntToStr(bajty) + u" UTF-8 bytes; at most " +
           UIntToStr(najwyzejBajtow) + u" fit";
}

std::vector<String> BledyNazwPlikowPoprawki(const std::vector<String>& nazwy, bool english) {
    std::vector<String> bledy;
    bool maKonfig = false;
    for (size_t i = 0; i < nazwy.size(); ++i) {
        const String& nazwa = nazwy[i];
        const size_t bajty = TekstNaUTF8(nazwa).size();
        const TOcenaNazwy ocena = OcenNazweCzlonu(nazwa);
        // Each name gets at most one of length, safety or resource-name faults, checked in that
        // order.
        if (bajty > MaksDlugoscNazwy)
            bledy.push_back(Format(txtNazwaZaDluga.Daj(english), {nazwa, bajty, MaksDlugoscNazwy}));
        else if (ocena != TOcenaNazwy::onBezpieczna)
            bledy.push_back(Format(txtNazwaNieDoWypakowania.Daj(english),
                                   {nazwa, PowodNiebezpiecznejNazwy(ocena, english)}));
        else if (CzyNazwaZasobuPoprawki(nazwa))
            bledy.push_back(Format(txtNazwaNieDoZapisania.Daj(english),
                                   {nazwa, PowodNazwyZasobuPoprawki(english)}));
        // A name that differs from an earlier one only in case is reported once, at the later
        // name. Example: {"A.txt", "a.TXT"} gives one report at "a.TXT".
        for (size_t j = 0; j < i; ++j)
            if (SameText(nazwa, nazwy[j])) {
                bledy.push_back(Format(txtNazwyTylkoWielkoscLiter.Daj(english), {nazwy[j], nazwa}));
                break;
            }
        maKonfig = maKonfig || SameText(nazwa, u"konfig.cfg");
    }
    // An empty list gives only this fault.
    if (!maKonfig)
        bledy.push_back(txtBrakKonfigu.Daj(english));
    return bledy;
}

String BladNazwPlikowPoprawki(const std::vector<String>& nazwy) {
    const std::vector<String> bledy = BledyNazwPlikowPoprawki(nazwy, true);
    return bledy.empty() ? String() : bledy.front();
}
