/*
 * Lists the classes the class core knows whose objects the tool can make, and for one such class
 * prints its XML element and an aligned table of its numbered fields. KlasaDanych is the single
 * filter for both public functions: the name must be known to JadroKlas, not abstract and derived
 * from TObiektBazowy, so the list and the field query accept the same names. For a list class the
 * field table shown is that of its element class. WypiszPola collects every row before writing,
 * because column widths come from the widest cell, header included.
 */
#include "JXDane/KlasyDanych.h"

#include <algorithm>
#include <string>
#include <vector>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/TStringList.h"
#include "TypyPolBazowe/Formy/XML/TZapisywaczXML.h"
#include "TypyPolBazowe/Klasy/Klasy.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"
#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"

namespace {

// The classes whose objects the tool can make: described, not abstract, data objects.
TKlasaObiektu KlasaDanych(StringView p_Nazwa) {
    // klasa is set only when JestKlasaONazwie returns true, and the short-circuiting || keeps it
    // from being dereferenced otherwise.
    TKlasaPola klasa = nullptr;
    if (!JadroKlas().JestKlasaONazwie(p_Nazwa, klasa) || klasa->Abstrakcyjna() ||
        !klasa->DziedziczyPo(&TObiektBazowy::Klasa()))
        return nullptr;
    // A class that passes the checks but is not a TKlasaObiektu yields nullptr, which callers
    // treat like an unknown name.
    return dynamic_cast<TKlasaObiektu>(klasa);
}

std::string Utf8(const String& tekst) {
    return TekstNaUTF8(tekst);
}

std::string Dopelnij(std::string tekst, size_t szerokosc) {
    // Widths count characters, not UTF-8 bytes.
    size_t znaki = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx): "Łódź" is 7 bytes but 4
    // characters, so padding it to width 6 adds 2 spaces.
    for (unsigned char c : tekst)
        znaki += (c & 0xC0) != 0x80;
    // A text already at or past the width comes back unchanged; nothing is ever cut.
    if (znaki < szerokosc)
        tekst.append(szerokosc - znaki, ' ');
    return tekst;
}

void WypiszPola(TKlasaTObiekt p_Klasa, std::ostream& p_Wyjscie, std::string_view p_KoniecLinii) {
    struct TWiersz {
        std::string nr, nazwa, rodzaj, xml;
    };
    // The header row goes through the same width pass as the data rows, so each column is at least
    // as wide as its heading.
    std::vector<TWiersz> wiersze = {{"Nr", "Name", "Kind", "XML name"}};
    // Used as the inclusive upper bound of the field numbers scanned; numbers in that range with
    // no field type are skipped.
    const int najwyzszy = p_Klasa->RozmPolaNr(-1);
    for (int nr = 0; nr <= najwyzszy; ++nr) {
        const NrPola n = static_cast<NrPola>(nr);
        TKlasaPola rodzaj = p_Klasa->TypPolaNr(n);
        if (!rodzaj)
            continue;
        std::string xml = Utf8(p_Klasa->AliasXMLPolaNr(n, nullptr));
        if (p_Klasa->JestAtrybutem(n))
            xml += " (attribute)";
        wiersze.push_back(
            {std::to_string(nr), Utf8(p_Klasa->NazwaPolaNr(n)), Utf8(rodzaj->NazwaKlasy()), xml});
    }
    // Widths of the number, name and kind columns only; the XML column is last and left unpadded.
    size_t s[3] = {};
    for (const TWiersz& w : wiersze) {
        s[0] = std::max(s[0], w.nr.size());
        s[1] = std::max(s[1], w.nazwa.size());
        s[2] = std::max(s[2], w.rodzaj.size());
    }
    for (const TWiersz& w : wiersze) {
        // Numbers are right-aligned with leading spaces, while names and kinds are left-aligned by
        // Dopelnij.
        std::string nr(s[0] - w.nr.size(), ' ');
        p_Wyjscie << "  " << nr << w.nr << "  " << Dopelnij(w.nazwa, s[1]) << "  "
                  << Dopelnij(w.rodzaj, s[2]) << "  " << w.xml << p_KoniecLinii;
    }
}

} // namespace

void WypiszKlasy(std::ostream& p_Wyjscie, std::string_view p_KoniecLinii) {
    TStringList nazwy;
    JadroKlas().DajListeZnanychKlas(nazwy);
    for (int i = 0; i < nazwy.Count(); ++i) {
        TKlasaObiektu klasa = KlasaDanych(nazwy[i]);
        if (!klasa)
            continue;
        p_Wyjscie << Utf8(klasa->NazwaKlasy());
        // The element class is added only when the list class names one.
        if (auto lista = dynamic_cast<TKlasaListyObiektow>(klasa))
            if (TKlasaObiektu elementy = lista->TypObiektowListy())
                p_Wyjscie << "  (list of " << Utf8(elementy->NazwaKlasy()) << ")";
        p_Wyjscie << p_KoniecLinii;
    }
}

bool WypiszPolaKlasy(StringView p_Klasa, std::ostream& p_Wyjscie,
                     std::string_view p_KoniecLinii) {
    TKlasaObiektu klasa = KlasaDanych(p_Klasa);
    if (!klasa)
        return false;
    // A list prints its own header line and then continues with its element class; a list of
    // unspecified objects stops after the header and still counts as found.
    if (auto lista = dynamic_cast<TKlasaListyObiektow>(klasa)) {
        TKlasaObiektu elementy = lista->TypObiektowListy();
        p_Wyjscie << Utf8(klasa->NazwaKlasy()) << ": a list of "
                  << (elementy ? Utf8(elementy->NazwaKlasy()) : std::string("any objects"))
                  << p_KoniecLinii;
        klasa = elementy;
        if (!klasa)
            return true;
    }
    // An object class that is not a TKlasaTObiekt has no numbered fields, which is reported
    // instead of a table.
    auto dane = dynamic_cast<TKlasaTObiekt>(klasa);
    if (!dane) {
        p_Wyjscie << Utf8(klasa->NazwaKlasy()) << ": no numbered fields" << p_KoniecLinii;
        return true;
    }
    String element = dane->AliasXMLPolaNr(-1, nullptr);
    // An empty XML alias for field -1 falls back to the element name derived from the class name.
    if (element.empty())
        element = NazwaElementuZKlasy(dane->NazwaKlasy());
    p_Wyjscie << Utf8(dane->NazwaKlasy()) << ", XML element " << Utf8(element) << p_KoniecLinii;
    WypiszPola(dane, p_Wyjscie, p_KoniecLinii);
    return true;
}
