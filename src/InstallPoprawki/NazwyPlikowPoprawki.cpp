/*
 * Checks the names of the files to be stored in a patch and returns the first failure as a
 * message, or an empty text when all pass. Each name must fit the limit in UTF-8 bytes, split out
 * safely, avoid a patch resource name and differ from every other by more than letter case. One of
 * them must be konfig.cfg.
 */
#include "InstallPoprawki/NazwyPlikowPoprawki.h"

#include "InstallPoprawki/NazwaCzlonu.h"
#include "InstallPoprawki/OperacjePakRozpak.h"
#include "JXFunkcje/KonwersjaTekstu.h"

String BladDlugosciUTF8(const String& co, const String& tekst, size_t najwyzejBajtow) {
    // Counted in UTF-8 bytes, not characters, so a letter such as "ą" takes two.
    const size_t bajty = TekstNaUTF8(tekst).size();
    if (bajty <= najwyzejBajtow)
        return String();
    return co + u" \"" + tekst + u"\" has " + UIntToStr(bajty) + u" UTF-8 bytes; at most " +
           UIntToStr(najwyzejBajtow) + u" fit";
}

String BladNazwPlikowPoprawki(const std::vector<String>& nazwy) {
    bool maKonfig = false;
    for (size_t i = 0; i < nazwy.size(); ++i) {
        String blad = BladDlugosciUTF8(u"The file name", nazwy[i], MaksDlugoscNazwy);
        if (!blad.empty())
            return blad;
        const TOcenaNazwy ocena = OcenNazweCzlonu(nazwy[i]);
        if (ocena != TOcenaNazwy::onBezpieczna)
            return u"The file name \"" + nazwy[i] + u"\" cannot be split out: " +
                   PowodNiebezpiecznejNazwy(ocena, true);
        if (CzyNazwaZasobuPoprawki(nazwy[i]))
            return u"The file name \"" + nazwy[i] + u"\" cannot be stored: " +
                   PowodNazwyZasobuPoprawki(true);
        // Each name is compared only with those before it, so a clashing pair is reported once,
        // the earlier name first.
        for (size_t j = 0; j < i; ++j)
            if (SameText(nazwy[i], nazwy[j]))
                return u"The file names \"" + nazwy[j] + u"\" and \"" + nazwy[i] +
                       u"\" differ only in letter case";
        maKonfig = maKonfig || SameText(nazwy[i], u"konfig.cfg");
    }
    if (!maKonfig)
        return u"There is no konfig.cfg among the files";
    return String();
}
