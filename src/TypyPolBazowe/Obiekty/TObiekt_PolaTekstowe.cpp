// What an object does with its text fields as texts: one-line forms, cutting to the class's
// lengths, trimming, cleaning of control characters, and the descriptions for people.
#include <algorithm>
#include <functional>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/TStringList.h"
#include "JXFunkcje/TekstyPomocnicze.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleRawByteString.h"
#include "TypyPolBazowe/Pola/TPoleString.h"
#include "TypyPolBazowe/Pola/TPoleWideString.h"
#include "TypyPolBazowe/Pola/TPoleWskObiektu.h"

namespace {

AnsiString Przytnij8(const AnsiString& t) {
    size_t od = 0, doPoz = t.size();
    while (od < doPoz && static_cast<unsigned char>(t[od]) <= 32)
        ++od;
    while (doPoz > od && static_cast<unsigned char>(t[doPoz - 1]) <= 32)
        --doPoz;
    return t.substr(od, doPoz - od);
}

// Tab, line feed and carriage return stay, as in texts.
AnsiString BezSterujacych8(const AnsiString& t) {
    AnsiString w;
    for (char c : t)
        if (static_cast<unsigned char>(c) >= 32 || c == '\t' || c == '\n' || c == '\r')
            w.push_back(c);
    return w;
}

// Whether a key names the field (its number, or its name ignoring letter case).
bool KluczNazywaPole(const TWartoscOznaczona& k, const TObiekt& o, NrPola nr) {
    if (k.Rodzaj == vtInteger)
        return k.Calkowita == nr;
    return k.JestKluczemTekstowym() && SameText(o.KlasaObiektu()->NazwaPolaNr(nr), k.JakoTekst());
}

} // namespace

String TObiekt::GetLiniaPolaWide(NrPola nr) const {
    String linia;
    for (const String& l : PodzielNaLinie(GetTekstowo(nr))) {
        if (!linia.empty())
            linia += u' ';
        linia += l;
    }
    return linia;
}

AnsiString TObiekt::GetLiniaPola(NrPola nr) const {
    return PolskiAnsi(GetLiniaPolaWide(nr));
}

// Text fields --------------------------------------------------------------------------------

namespace {

// Gives the text of every text field that holds a value to zmien (8-bit texts decoded from and
// encoded to code page 1250 keep their own bytes: zmien8) and sets through the field's setter
// what came back changed; owned objects take the same walk (wObiekcie). True when anything
// changed.
bool ZmienTeksty(TObiekt& o, const std::function<bool(TObiektBazowy&)>& wObiekcie,
                 const std::function<String(NrPola, const String&, bool szeroki)>& zmien,
                 const std::function<AnsiString(NrPola, const AnsiString&)>& zmien8) {
    TBlokadaObiektu blokada(&o);
    bool zmiana = false;
    for (NrPola nr = 0; nr <= o.OstUzywanePole(); ++nr) {
        TPole* p = o.IstniejacePole(nr);
        if (!p)
            continue;
        if (TObiektBazowy* obiekt = p->JakoObiekt()) {
            zmiana |= wObiekcie(*obiekt);
            continue;
        }
        if (!o.MaWartoscPola(nr))
            continue;
        // A text that comes back empty loses its value, as the setters make it.
        if (auto* t = dynamic_cast<TPoleString*>(p)) {
            String n = zmien(nr, String(t->Wartosc), false);
            if (n != t->Wartosc) {
                o.SetTekstPola(nr, n);
                zmiana = true;
            }
        } else if (auto* w = dynamic_cast<TPoleWideString*>(p)) {
            String n = zmien(nr, String(w->Wartosc), true);
            if (n != w->Wartosc) {
                o.SetTekstWidePola(nr, n);
                zmiana = true;
            }
        } else if (auto* r = dynamic_cast<TPoleRawByteString*>(p)) {
            AnsiString n = zmien8(nr, r->Wartosc);
            if (n != r->Wartosc) {
                o.SetTekst8Pola(nr, n);
                zmiana = true;
            }
        }
    }
    return zmiana;
}

} // namespace

bool TObiekt::PrzytnijPolaWgRozm() {
    auto dlugosc = [&](NrPola nr) {
        return static_cast<size_t>(std::max(0, KlasaObiektu()->RozmPolaNr(nr)));
    };
    return ZmienTeksty(
        *this, [](TObiektBazowy& o) { return o.PrzytnijPolaWgRozm(); },
        [&](NrPola nr, const String& t, bool) {
            size_t max = dlugosc(nr);
            return max > 0 && t.size() > max ? t.substr(0, max) : t;
        },
        [&](NrPola nr, const AnsiString& t) {
            size_t max = dlugosc(nr);
            return max > 0 && t.size() > max ? t.substr(0, max) : t;
        });
}

bool TObiekt::TrymujPolaTekstowe() {
    return ZmienTeksty(
        *this, [](TObiektBazowy& o) { return o.TrymujPolaTekstowe(); },
        [](NrPola, const String& t, bool) { return Trim(t); },
        [](NrPola, const AnsiString& t) { return Przytnij8(t); });
}

void TObiekt::UsunZnakiSterujZPol() {
    ZmienTeksty(
        *this,
        [](TObiektBazowy& o) {
            o.UsunZnakiSterujZPol();
            return false;
        },
        [](NrPola, const String& t, bool szeroki) {
            return szeroki ? UsunWszystkieZnakiSterujace(t) : UsunZnakiSterujace(t);
        },
        [](NrPola, const AnsiString& t) { return BezSterujacych8(t); });
}

// Descriptions -------------------------------------------------------------------------------

bool TObiekt::PominWartoscPola(NrPola nr) const {
    return !MaWartoscPola(nr);
}

namespace {

// The text of one field for a description; empty when it is left out.
String TekstDoOpisu(const TObiekt& o, NrPola nr) {
    const TPole* p = o.IstniejacePole(nr);
    if (!p || o.PominWartoscPola(nr))
        return String();
    if (const TObiektBazowy* obiekt = p->JakoObiekt())
        return obiekt->OpisTekstowy();
    // A pointer by where its target stands, never by its address (and never in cycles).
    if (p->JestKlasy(&TPoleWskObiektu::Klasa())) {
        const TObiektBazowy* cel = static_cast<const TPoleWskObiektu*>(p)->Wartosc();
        return cel ? cel->DajSciezke() : String();
    }
    String maska = o.KlasaObiektu()->MaskaZapisuPolaNr(nr);
    return maska.empty() ? p->GetJakoString() : p->WartWgMaski(maska, nullptr);
}

void Dopisz(String& opis, const String& tekst, StringView separator) {
    if (tekst.empty())
        return;
    if (!opis.empty())
        opis += separator;
    opis += tekst;
}

} // namespace

String TObiekt::OpisTekstowyPol(const TListaWartosci& ktorePola, StringView separator) const {
    TBlokadaObiektu blokada(this);
    String opis;
    for (const TWartoscOznaczona& k : ktorePola) {
        if (k.Rodzaj == vtInteger) {
            Dopisz(opis, TekstDoOpisu(*this, static_cast<NrPola>(k.Calkowita)), separator);
        } else if (k.JestKluczemTekstowym()) {
            NrPola nr;
            TObiektBazowy* o = const_cast<TObiekt*>(this)->ObiektIPole(k.JakoTekst(), nr, false);
            if (o && nr >= 0)
                Dopisz(opis, TekstDoOpisu(*static_cast<TObiekt*>(o), nr), separator);
            else if (o)
                Dopisz(opis, o->OpisTekstowy(), separator);
        } else {
            throw JXException(Format(u"%s: Błędny typ indeksu", {u"OTP"}));
        }
    }
    return opis;
}

String TObiekt::OpisTekstowyOprocz(const TListaWartosci& pominPola, StringView separator) const {
    TBlokadaObiektu blokada(this);
    String opis;
    for (NrPola nr = 0; nr <= OstUzywanePole(); ++nr) {
        bool pomin = false;
        for (const TWartoscOznaczona& k : pominPola)
            pomin = pomin || KluczNazywaPole(k, *this, nr);
        if (!pomin)
            Dopisz(opis, TekstDoOpisu(*this, nr), separator);
    }
    return opis;
}

String TObiekt::OpisTekstowy() const {
    return OpisTekstowyOprocz({});
}
