// The stored forms of lists.
#include <algorithm>
#include <string>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"
#include "TypyPolBazowe/Formy/Tekst/TOdczytywaczTekstu.h"
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"
#include "TypyPolBazowe/Listy/TListaBazowa.h"

namespace {

// Numbers of a pointer list on one line up to this many characters.
const size_t NumerowWLinii = 64;

} // namespace

// The list is registered first. Only a list that owns its entries goes on into them; a list of
// references registers nothing further.
void TListaBazowa::DajObiektyDoZapisu(TZapisywaczDanych& p_Zapisywacz) {
    p_Zapisywacz.DodajDoZapisu(this);
    if (!PosiadaObiekty())
        return;
    for (TObiektBazowy* o : *this)
        if (o)
            o->DajObiektyDoZapisu(p_Zapisywacz);
}

TObiektBazowy* TListaBazowa::NowyElement() {
    // Builds an element of the list's element class. A missing or abstract class throws before
    // anything is created.
    TKlasaObiektu klasa = TypObiektowListy();
    if (!klasa || klasa->Abstrakcyjna())
        throw JXException(Format(u"Błędne wywołanie %s.%s", {NazwaKlasy(), u"NowyElement"}));
    TPole* nowy = klasa->Utworz(nullptr);
    TObiektBazowy* obiekt = nowy->JakoObiekt();
    try {
        DodajObiekt(obiekt);
    } catch (...) {
        // If adding fails, the new element is released before the error goes on, so nothing leaks.
        obiekt->Zwolnij();
        throw;
    }
    return obiekt;
}

// An owning list writes the count of non-null entries, then each entry in full. A reference list
// writes how many entries the writer has numbered, then those numbers, one-based.
void TListaBazowa::WykonajZapis(TStream& p_Strumien, TZapisywaczDanych& p_Zapisywacz) const {
    TBlokadaObiektu blokada(this);
    int ile = 0;
    if (PosiadaObiekty()) {
        for (TObiektBazowy* o : *this)
            ile += o != nullptr;
        ZapiszLicznik(p_Strumien, ile);
        for (TObiektBazowy* o : *this)
            if (o)
                o->ZapiszWStrumieniu(p_Strumien, &p_Zapisywacz);
        return;
    }
    for (TObiektBazowy* o : *this)
        ile += p_Zapisywacz.NrObiektu(o) >= 0;
    ZapiszLicznik(p_Strumien, ile);
    for (TObiektBazowy* o : *this) {
        int nr = p_Zapisywacz.NrObiektu(o);
        if (nr >= 0)
            ZapiszLicznik(p_Strumien, nr + 1);
    }
}

void TListaBazowa::WykonajOdczyt(TStream& p_Strumien, TOdczytywaczDanych& p_Odczytywacz) {
    TBlokadaObiektu blokada(this);
    TPoziomOdczytu poziom(&p_Odczytywacz);
    ZerujDane();
    int32_t ile = WczytajLicznik(p_Strumien);
    // Every entry takes two bytes at least: a count the data cannot back reserves no more.
    int64_t zostalo = p_Strumien.GetSize() - p_Strumien.GetPosition();
    if (ile > 0 && zostalo > 0)
        SetPojemnoscListy(static_cast<int>(std::min<int64_t>(ile, zostalo / 2)));
    for (int32_t i = 0; i < ile; ++i) {
        if (!PosiadaObiekty()) {
            // A reference list hands each stored number to the reader instead of creating an
            // element.
            p_Odczytywacz.DodajRefListy(this, WczytajLicznik(p_Strumien));
            continue;
        }
        TObiektBazowy* element = NowyElement();
        // The element is registered before its data is read.
        p_Odczytywacz.Zarejestruj(element);
        element->WczytajZeStrumienia(p_Strumien, &p_Odczytywacz);
    }
}

// An owning list writes an "object" ... "end" block per entry. A reference list writes one-based
// numbers in parentheses, starting a new line once the digits on a line reach 64; commas are not
// counted.
void TListaBazowa::ZapiszTekstowo(TZapisywaczTekstu& p_Zapisywacz) const {
    TBlokadaObiektu blokada(this);
    p_Zapisywacz.ZwiekszAkapit();
    if (PosiadaObiekty()) {
        for (TObiektBazowy* o : *this) {
            if (!o)
                continue;
            p_Zapisywacz.NowaLinia();
            p_Zapisywacz.ZapiszTxt("object");
            o->ZapiszTekstowo(p_Zapisywacz);
            p_Zapisywacz.NowaLinia();
            p_Zapisywacz.ZapiszTxt("end");
        }
    } else {
        p_Zapisywacz.NowaLinia();
        p_Zapisywacz.ZapiszTxt("(");
        size_t wLinii = 0;
        bool pierwszy = true;
        for (TObiektBazowy* o : *this) {
            int nr = p_Zapisywacz.NrObiektu(o);
            if (nr < 0)
                continue;
            if (!pierwszy)
                p_Zapisywacz.ZapiszTxt(",");
            pierwszy = false;
            if (wLinii >= NumerowWLinii) {
                p_Zapisywacz.NowaLinia();
                wLinii = 0;
            }
            std::string numer = std::to_string(nr + 1);
            p_Zapisywacz.ZapiszTxt(numer);
            wLinii += numer.size();
        }
        p_Zapisywacz.ZapiszTxt(")");
    }
    p_Zapisywacz.ZmniejszAkapit();
}

void TListaBazowa::WczytajTekstowo(TOdczytywaczTekstu& p_Odczytywacz) {
    TBlokadaObiektu blokada(this);
    TJXParser& parser = p_Odczytywacz.Parser;
    if (!PosiadaObiekty()) {
        parser.CheckToken('(');
        parser.NextToken();
        // Numbers separated by commas until ")". An empty "()" adds nothing.
        while (parser.Token() != ')') {
            p_Odczytywacz.DodajRefListy(this, static_cast<int>(p_Odczytywacz.CzytajCalkowita()));
            if (parser.Token() == ')')
                break;
            parser.CheckToken(',');
            parser.NextToken();
        }
        parser.NextToken();
        return;
    }
    if (!parser.TokenSymbolIs("object") && !parser.TokenSymbolIs("end")) {
        // One element whose fields follow directly: it takes the list's number.
        TObiektBazowy* element = NowyElement();
        // The inline element replaces the list as the last entry of the reader's OdczObiekty.
        if (!p_Odczytywacz.OdczObiekty.empty() && p_Odczytywacz.OdczObiekty.back() == this)
            p_Odczytywacz.OdczObiekty.back() = element;
        element->WczytajTekstowo(p_Odczytywacz);
        return;
    }
    while (parser.TokenSymbolIs("object")) {
        parser.NextToken();
        TObiektBazowy* element = NowyElement();
        p_Odczytywacz.Zarejestruj(element);
        {
            // Each element is read at its own reading level, which ends before "end" is checked.
            TPoziomOdczytu poziom(&p_Odczytywacz);
            element->WczytajTekstowo(p_Odczytywacz);
        }
        parser.CheckTokenSymbol("end");
        parser.NextToken();
    }
}
