// konfig.cfg from any bytes, in each code page the reader decodes itself: every entry it keeps
// must be one the line's grammar allows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "InstallPoprawki/Konfiguracja/CzytnikKonfig.h"
#include "JXFunkcje/KonwersjaTekstu.h"

namespace {

// Ends the process when a condition fails, so libFuzzer records the input as a crash.
void Sprawdz(bool warunek) {
    if (!warunek)
        std::abort();
}

// Checks one kept entry against the line's grammar: the whole line, then each part's place between
// the separators.
void SprawdzWpis(const TLiniaKonfig& w) {
    const String linia = w.GetTekstPola(TLiniaKonfig::JakaOperacja);
    const String zrodlo = w.GetTekstPola(TLiniaKonfig::PlikZrodlowy);
    const String program = w.GetTekstPola(TLiniaKonfig::NazwaProgramRejestru);
    const String klucz = w.GetTekstPola(TLiniaKonfig::KluczDoFolderuDocel);
    const String podfolder = w.GetTekstPola(TLiniaKonfig::PodfolderDocelowy);
    // The last character must be above space, so the line cannot end in a blank or a control
    // character.
    Sprawdz(!linia.empty() && linia.back() > 32);
    Sprawdz(linia.find_first_of(u"\r\n") == String::npos);
    Sprawdz(zrodlo.find_first_of(u"=!") == String::npos);
    Sprawdz(program.find(u'!') == String::npos);
    Sprawdz(podfolder.size() <= 100);
    // Each part is where the separators put it.
    Sprawdz(linia.compare(1, zrodlo.size(), zrodlo) == 0 && linia[1 + zrodlo.size()] == u'=');
    // Where the program name starts: the source runs from index 1 and "=" follows it. For example,
    // source "abc" takes indices 1 to 3, "=" is at 4, and the program starts at 5, which is 2 + 3.
    Sprawdz(linia.compare(2 + zrodlo.size(), program.size(), program) == 0);
    // The key and the subfolder only need to appear somewhere in the line.
    Sprawdz(linia.find(klucz) != String::npos && linia.find(podfolder) != String::npos);
    // The reader leaves this field empty for every entry.
    Sprawdz(w.GetTekstPola(TLiniaKonfig::FolderDocelowy).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    const std::string_view bajty(reinterpret_cast<const char*>(dane), rozmiar);
    for (unsigned strona :
         {CP_WIN1250, CP_WIN1251, CP_WIN1252, CP_ISO88591, CP_ISO88592, CP_UTF7_KOD, CP_UTF8_KOD}) {
        TListaWPisowKonfCFG lista;
        // "x" is a marker value. The reader must leave it unchanged, or fail with exactly the
        // empty-file message and keep no entries.
        String bledy = u"x";
        const bool wynik = CzytajTekstKonfig(DekodujPlikKonfig(bajty, strona), lista, bledy);
        Sprawdz(bledy == u"x" ||
                (!wynik && bledy == u"pusty plik konfig.cfg" && lista.IleLiniaKonfiga() == 0));
        for (TLiniaKonfig* w : lista)
            SprawdzWpis(*w);
    }
    return 0;
}
