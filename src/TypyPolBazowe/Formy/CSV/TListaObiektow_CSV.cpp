// Lists of one class filled from delimited text: one new element per row.
#include <climits>
#include <memory>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Formy/Bajty/TOdczytywaczDanych.h"
#include "TypyPolBazowe/Formy/CSV/TypyCSV.h"
#include "TypyPolBazowe/Formy/Pliki/StrumienPlikuDanych.h"
#include "TypyPolBazowe/Listy/TListaObiektow.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

namespace {

// Which bytes end a run of plain value bytes: the quote always, the separator and line breaks
// outside quotes.
class TKonceBiegu {
public:
    // Flag bits of FZnaki: the quote ends a run in both states, while the separator, CR and LF end
    // one only outside quotes. CzytajPole asks for both bits outside quotes and only for Cudzyslow
    // inside.
    static const uint8_t Cudzyslow = 1;
    static const uint8_t PozaCudzyslowem = 2;
    explicit TKonceBiegu(char separator) {
        FZnaki[static_cast<unsigned char>('"')] |= Cudzyslow;
        for (char c : {separator, '\r', '\n'})
            FZnaki[static_cast<unsigned char>(c)] |= PozaCudzyslowem;
    }
    bool Konczy(char c, uint8_t ktore) const {
        return FZnaki[static_cast<unsigned char>(c)] & ktore;
    }

private:
    uint8_t FZnaki[256] = {};
};

// Reads one field from p at most up to the end; true when the row goes on after it.
bool CzytajPole(std::string_view dane, size_t& p, char separator, const TKonceBiegu& konce,
                AnsiString& pole) {
    // A quote toggles quoting wherever it stands, so ab"c;d"e with ';' gives abc;de as one field.
    // Inside quotes a doubled quote yields one quote, and line breaks stay in the value.
    pole.clear();
    bool cudzyslow = false;
    while (p < dane.size()) {
        // A run of bytes that belong to the value as they are, taken at once.
        const size_t od = p;
        const uint8_t ktore = cudzyslow ? TKonceBiegu::Cudzyslow
                                        : TKonceBiegu::Cudzyslow | TKonceBiegu::PozaCudzyslowem;
        while (p < dane.size() && !konce.Konczy(dane[p], ktore))
            ++p;
        pole.append(dane.data() + od, p - od);
        // When the data end in mid-field, even inside an open quote, the row ends with what was
        // read.
        if (p == dane.size())
            break;
        char c = dane[p++];
        if (c == '"') {
            if (cudzyslow && p < dane.size() && dane[p] == '"') {
                pole += '"';
                ++p;
            } else {
                cudzyslow = !cudzyslow;
            }
        } else if (c == separator) {
            return true;
        } else {
            // 0D 0A is one line end.
            if (c == '\r' && p < dane.size() && dane[p] == '\n')
                ++p;
            return false;
        }
    }
    // Reached only at the end of the data. After a trailing separator the next call lands here at
    // once, so a;b; has three fields, the last one empty.
    return false;
}

} // namespace

// Reads the whole source into memory and closes any file it opened before parsing. Entry k of
// p_KtorePola pairs with entry k of p_KtoreKolumny. Example: header id;name and columns {"NAME",
// 0} give mapa {1, 0}, so with no field list field 0 takes column 1 and field 1 takes column 0.
void TListaObiektow::WczytajZPlikuCSV(const String& p_NazwaPliku, const TListaWartosci& p_KtorePola,
                                      const TListaWartosci& p_KtoreKolumny, char p_Separator,
                                      bool p_JestNaglowek, TTypKodowaniaCSV p_TypKodowania,
                                      TStream* p_Strumien, bool p_ZglosBrakKol) {
    // Either list may be empty, but two non-empty lists must have equal length because they pair
    // by position.
    if (!p_KtorePola.empty() && !p_KtoreKolumny.empty() &&
        p_KtorePola.size() != p_KtoreKolumny.size())
        throw JXException(Format(u"Błędne wywołanie %s.%s", {NazwaKlasy(), u"WczytajZPlikuCSV"}));
    OdczytZBrakiemPamieci([&] {
        AnsiString dane;
        {
            std::unique_ptr<TStrumienPlikuDanych> otwarty =
                OtworzGdyBrakStrumienia(p_NazwaPliku, p_Strumien);
            try {
                TStream& zrodlo = p_Strumien ? *p_Strumien : *otwarty;
                char bufor[65536];
                for (int32_t n; (n = zrodlo.Read(bufor, sizeof bufor)) > 0;)
                    dane.append(bufor, static_cast<size_t>(n));
            } catch (const Exception& e) {
                throw JXException(
                    Format(u"Błąd odczytu pliku %s:\r%s", {p_NazwaPliku, e.Message()}));
            }
        }
        TBlokadaObiektu blokada(this);
        // An empty source clears the data. A file holding only the byte order mark is not empty
        // and takes the path below instead.
        if (dane.empty()) {
            ZerujDane();
            return;
        }
        SkrocListe(0, true);
        const std::string_view bufor = dane;
        // A UTF-8 byte order mark is skipped whatever p_TypKodowania says.
        size_t p = bufor.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
        const TKonceBiegu konce(p_Separator);
        AnsiString bajty;
        std::vector<String> wartosci;
        std::vector<int> mapa;
        if (p_JestNaglowek) {
            std::vector<String> naglowek;
            bool dalej = true;
            while (dalej) {
                dalej = CzytajPole(bufor, p, p_Separator, konce, bajty);
                naglowek.push_back(BajtyCSVNaTekst(bajty, p_TypKodowania));
            }
            wartosci.resize(naglowek.size());
            const int ostatnia = static_cast<int>(naglowek.size()) - 1;
            for (const TWartoscOznaczona& w : p_KtoreKolumny) {
                if (KluczLiczbowyCSV(w)) {
                    if (w.Calkowita <= ostatnia)
                        mapa.push_back(static_cast<int>(w.Calkowita));
                    else if (p_ZglosBrakKol)
                        throw JXException(Format(u"%s: Błędna wartość indeksu = %d",
                                                 {u"WczytajZPlikuCSV,Map", w.Calkowita}));
                    else
                        mapa.push_back(-1);
                } else if (w.JestKluczemTekstowym()) {
                    String nazwa = w.JakoTekst();
                    // The header is searched from the last column down with SameText, so of two
                    // equal names the later column wins. With no match and no error wanted, -1 is
                    // kept and the field is left alone.
                    int k = ostatnia;
                    while (k >= 0 && !SameText(naglowek[static_cast<size_t>(k)], nazwa))
                        --k;
                    if (k < 0 && p_ZglosBrakKol)
                        throw JXException(
                            Format(u"%s: Błędna ścieżka : %s", {u"WczytajZPlikuCSV,Map", nazwa}));
                    mapa.push_back(k);
                } else {
                    throw JXException(Format(u"%s: Błędny typ indeksu", {u"WczytajZPlikuCSV,Map"}));
                }
            }
        } else {
            for (const TWartoscOznaczona& w : p_KtoreKolumny) {
                if (!KluczLiczbowyCSV(w))
                    throw JXException(
                        Format(u"Błędne wywołanie %s.%s", {NazwaKlasy(), u"WczytajZPlikuCSV,Map"}));
                // Without a header only numbers are allowed, and a number outside int becomes -1.
                mapa.push_back(w.Calkowita < INT_MIN || w.Calkowita > INT_MAX
                                   ? -1
                                   : static_cast<int>(w.Calkowita));
            }
        }
        while (p < bufor.size()) {
            // Index of this row's last field. wartosci keeps its strings between rows and grows to
            // the widest row, so entries past ostatnia hold older text, and wartosc() never reads
            // them.
            int ostatnia = -1;
            bool dalej = true;
            while (dalej) {
                dalej = CzytajPole(bufor, p, p_Separator, konce, bajty);
                ++ostatnia;
                if (static_cast<size_t>(ostatnia) >= wartosci.size())
                    wartosci.emplace_back();
                BajtyCSVNaTekst(bajty, p_TypKodowania, wartosci[static_cast<size_t>(ostatnia)]);
            }
            // One element is added per row, a blank line included; an element from a blank line
            // gets no field set.
            TObiekt* element = static_cast<TObiekt*>(DodajObiekt(nullptr, INT_MAX));
            // Returns null for a column the row lacks, for a -1 column or for an empty value, so
            // empty cells never overwrite a field.
            auto wartosc = [&](int pozycja) -> const String* {
                if (pozycja < 0 || pozycja > ostatnia)
                    return nullptr;
                const String& w = wartosci[static_cast<size_t>(pozycja)];
                return w.empty() ? nullptr : &w;
            };
            if (p_KtorePola.empty()) {
                // Field k takes column mapa[k], or column k when no columns were chosen, going
                // from the last field to the first.
                const int ile = mapa.empty() ? ostatnia + 1 : static_cast<int>(mapa.size());
                for (int k = ile - 1; k >= 0; --k)
                    if (const String* w = wartosc(mapa.empty() ? k : mapa[static_cast<size_t>(k)]))
                        element->SetTekstowo(NrPolaCSV(*element, k), *w);
                continue;
            }
            // A key that is neither a number nor text raises an error only when its column has a
            // value.
            for (size_t k = p_KtorePola.size(); k-- > 0;) {
                const String* w = wartosc(mapa.empty() ? static_cast<int>(k) : mapa[k]);
                if (!w)
                    continue;
                const TWartoscOznaczona& cel = p_KtorePola[k];
                if (KluczLiczbowyCSV(cel)) {
                    element->SetTekstowo(NrPolaCSV(*element, cel.Calkowita), *w);
                } else if (cel.JestKluczemTekstowym()) {
                    NrPola nr;
                    // When nr is zero or more, that field of the found object is set, if the
                    // object is a TObiekt. A negative nr sets the found object itself from the
                    // text, and a null object skips the value.
                    TObiektBazowy* o = element->ObiektIPole(cel.JakoTekst(), nr, true);
                    if (!o)
                        continue;
                    if (nr >= 0) {
                        if (TObiekt* t = const_cast<TObiekt*>(o->JakoTObiekt()))
                            t->SetTekstowo(nr, *w);
                    } else {
                        o->SetJakoString(*w);
                    }
                } else {
                    throw JXException(
                        Format(u"%s: Błędny typ indeksu", {u"WczytajZPlikuCSV,Read"}));
                }
            }
        }
        SkrocListe(GetIleObiektow(), false);
    });
}
