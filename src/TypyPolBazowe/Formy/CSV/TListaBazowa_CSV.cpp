// Lists written as delimited text: one row per element, one column per field.
#include <memory>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Formy/Bajty/TZapisywaczDanych.h"
#include "TypyPolBazowe/Formy/CSV/TypyCSV.h"
#include "TypyPolBazowe/Formy/Pliki/StrumienPlikuDanych.h"
#include "TypyPolBazowe/Listy/TListaBazowa.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

namespace {

// gdzie names the key list at fault: CSVN for column names, CSVK for field keys used as the
// header, and CSVW for the field keys of a row.
[[noreturn]] void BlednyTypIndeksu(const Char* gdzie) {
    throw JXException(Format(u"%s: Błędny typ indeksu", {gdzie}));
}

// Every element must be a TObiekt; a nil element is reported with the class name "nil".
const TObiekt& ElementObiekt(const TObiektBazowy* o) {
    const TObiekt* obiekt = o ? o->JakoTObiekt() : nullptr;
    if (!obiekt)
        throw JXException(Format(u"Błędne wywołanie %s.%s",
                                 {o ? o->NazwaKlasy() : String(u"nil"), u"ZapiszWPlikuCSV"}));
    return *obiekt;
}

} // namespace

// Writes an optional header row and then one row per element, to p_Strumien or to a stream made
// for p_NazwaPliku when none is given. Any failure is raised again with the file name in front of
// its message.
void TListaBazowa::ZapiszWPlikuCSV(const String& p_NazwaPliku, const TListaWartosci& p_KtorePola,
                                   const TListaWartosci& p_NazwyKolumn, char p_Separator,
                                   bool p_ZapiszNaglowek, TTypKodowaniaCSV p_TypKodowania,
                                   TStream* p_Strumien, bool p_WszystkiePola) const {
    // nowy stays empty when the caller gives a stream, and only a stream made here is closed at
    // the end.
    std::unique_ptr<TStrumienPlikuDanych> nowy = UtworzGdyBrakStrumienia(p_NazwaPliku, p_Strumien);
    TStream& cel = p_Strumien ? *p_Strumien : *nowy;
    TBlokadaObiektu blokada(this);
    try {
        ZapisZBrakiemPamieci([&] {
            // An empty list writes nothing, not even the byte order mark or the header.
            if (GetIleObiektow() > 0) {
                const TTypKodowaniaCSV kodowanie =
                    p_TypKodowania == tkcDomyslny ? tkcWin1250 : p_TypKodowania;
                AnsiString wiersz;
                // The UTF-8 byte order mark opens the first row and goes out with it.
                if (kodowanie == tkcUTF8)
                    wiersz = "\xEF\xBB\xBF";
                // The first element supplies the class and the aliases used in the header.
                const TObiekt& wzor = ElementObiekt(GetObiekty(0));
                TKlasaTObiekt klasa = wzor.KlasaObiektu();
                // With no list of fields, the columns run from 0 to this number, for the header
                // and for p_WszystkiePola. With a list, the value is not used.
                const int najwyzsze = p_KtorePola.empty() ? klasa->RozmPolaNr(-1) : -1;
                AnsiString bajty;
                String tekstPola;
                // A UTF-8 field that needs no quotes goes into the row at once.
                const bool wprost =
                    kodowanie == tkcUTF8 && static_cast<unsigned char>(p_Separator) < 0x80;
                // Every field but the first is preceded by the separator. Fields that cannot be
                // appended directly are encoded into bajty and added by DopiszPoleCSV.
                auto pole = [&](StringView tekst, bool pierwsze) {
                    if (!pierwsze)
                        wiersz += p_Separator;
                    if (wprost && !PoleCSVWCudzyslowie(tekst, p_Separator)) {
                        DopiszTekstUTF8(wiersz, tekst);
                        return;
                    }
                    TekstNaBajtyCSV(tekst, kodowanie, bajty);
                    DopiszPoleCSV(wiersz, bajty, p_Separator);
                };
                int64_t zapisane = 0;
                // Each row goes to the stream as soon as it is complete. zapisane counts every
                // byte written so far, the mark and the header included.
                auto koniecWiersza = [&] {
                    wiersz += "\r\n";
                    cel.WriteBuffer(wiersz.data(), static_cast<int32_t>(wiersz.size()));
                    zapisane += static_cast<int64_t>(wiersz.size());
                    wiersz.clear();
                };
                // A long list's size is foreseen from its first rows, so that an output gathered
                // in memory is made room for once.
                const int probka = 256;
                const int ile = GetIleObiektow();
                int wiersze = 0;
                if (p_ZapiszNaglowek) {
                    // Column names, when given, take precedence over the field list. With neither,
                    // every field from 0 to najwyzsze is named by its XML alias.
                    const TListaWartosci& naglowek =
                        !p_NazwyKolumn.empty() ? p_NazwyKolumn : p_KtorePola;
                    const Char* gdzie = !p_NazwyKolumn.empty() ? u"CSVN" : u"CSVK";
                    if (naglowek.empty()) {
                        for (int k = 0; k <= najwyzsze; ++k)
                            pole(klasa->AliasXMLPolaNr(static_cast<NrPola>(k), &wzor), k == 0);
                    } else {
                        for (size_t k = 0; k < naglowek.size(); ++k) {
                            const TWartoscOznaczona& w = naglowek[k];
                            if (KluczLiczbowyCSV(w))
                                pole(klasa->AliasXMLPolaNr(NrPolaCSV(wzor, w.Calkowita), &wzor),
                                     k == 0);
                            else if (w.JestKluczemTekstowym())
                                pole(w.JakoTekst(), k == 0);
                            else
                                BlednyTypIndeksu(gdzie);
                        }
                    }
                    koniecWiersza();
                }
                for (TObiektBazowy* o : *this) {
                    // Checked once, before the 257th element, and only for lists of more than 512.
                    // Example: 25600 bytes so far with 1000 elements gives 25600 / 256 = 100 bytes
                    // a row, times 744 remaining rows, plus a quarter: 93000.
                    if (wiersze++ == probka && ile > 2 * probka)
                        cel.PrzewidzZapis(zapisane / probka * (ile - probka) * 5 / 4);
                    const TObiekt& element = ElementObiekt(o);
                    if (p_KtorePola.empty()) {
                        // Without p_WszystkiePola, each row ends at its own last used field, so
                        // rows can differ in length.
                        int ostatnie = p_WszystkiePola ? najwyzsze : element.OstUzywanePole();
                        for (int k = 0; k <= ostatnie; ++k) {
                            // tekstPola is lent to every field and used again for the next one.
                            pole(element.GetTekstowoWidok(NrPolaCSV(element, k), tekstPola),
                                 k == 0);
                        }
                    } else {
                        for (size_t k = 0; k < p_KtorePola.size(); ++k) {
                            const TWartoscOznaczona& w = p_KtorePola[k];
                            if (KluczLiczbowyCSV(w)) {
                                pole(element.GetTekstowoWidok(NrPolaCSV(element, w.Calkowita),
                                                              tekstPola),
                                     k == 0);
                            } else if (w.JestKluczemTekstowym())
                                pole(const_cast<TObiekt&>(element).GetTekstowoWgSciezki(
                                         w.JakoTekst()),
                                     k == 0);
                            else
                                BlednyTypIndeksu(u"CSVW");
                        }
                    }
                    koniecWiersza();
                }
            }
            // Closing happens inside the guarded work, so a failure to close is also reported with
            // the file name.
            if (nowy)
                nowy->Zamknij();
        });
    } catch (const Exception& e) {
        throw JXException(Format(u"Błąd zapisu pliku %s:\r%s", {p_NazwaPliku, e.Message()}));
    }
}
