// The XML reader against libxml2 on well-formed documents. The bytes choose a document of the
// test classes, with everything XML allows around the data: a declaration in one of the five
// encodings (any letter case) or none, the UTF-8 mark, a DOCTYPE with an internal subset,
// comments, processing instructions, CDATA sections, character and named references, blanks
// of every kind wherever XML takes them, both quotes. libxml2 reads the same bytes; when it
// takes the document, the field values it sees must be the ones our reader gives, else the run
// aborts with both. Where our reader differs from XML on purpose, the expected values follow
// our rules, each said below.
#include <fuzzer/FuzzedDataProvider.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"
#include "KlasyXML.h"
#include "KlasyZapisu.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleStrList.h"

namespace {

struct TZwalniacz {
    void operator()(TObiektBazowy* o) const { o->Zwolnij(); }
};
template <class T> using Wlasny = std::unique_ptr<T, TZwalniacz>;

// The encodings in the order of the names; each letter's bytes there, or none.
const char* const NazwyKodowan[] = {"windows-1250", "utf-8", "ISO-8859-2", "windows-1251",
                                    "ISO-8859-1"};
const int UTF8 = 1;

struct TLitera {
    char32_t kod;
    const char* bajty[5];
};
const TLitera Litery[] = {
    {0x15B, {"\x9C", "\xC5\x9B", "\xB6", nullptr, nullptr}},
    {0x142, {"\xB3", "\xC5\x82", "\xB3", nullptr, nullptr}},
    {0xF3, {"\xF3", "\xC3\xB3", "\xF3", nullptr, "\xF3"}},
    {0x416, {nullptr, "\xD0\x96", nullptr, "\xC6", nullptr}},
    {0x20AC, {"\x80", "\xE2\x82\xAC", nullptr, "\x88", nullptr}},
    {0xB6, {"\xB6", "\xC2\xB6", nullptr, "\xB6", "\xB6"}},
    {0x1F600, {nullptr, "\xF0\x9F\x98\x80", nullptr, nullptr, nullptr}},
};
const char Ascii[] = "aZ09 !#$%()*+,-./:;=?@[]^_`{|}~<>&\"'";

// Where a piece of text goes.
enum TMiejsce { wAtrybucie, wTekscie };

class TGenerator {
public:
    explicit TGenerator(FuzzedDataProvider& d) : d(d) {}

    std::string Dokument(bool& p_Opis) {
        kodowanie = d.ConsumeIntegralInRange(-1, 4);
        const bool znacznik = (kodowanie < 0 || kodowanie == UTF8) && d.ConsumeBool();
        if (znacznik)
            x += "\xEF\xBB\xBF";
        if (kodowanie >= 0)
            Deklaracja();
        if (kodowanie < 0)
            kodowanie = UTF8;
        lamania = d.ConsumeIntegralInRange(0, 3) == 0;
        p_Opis = d.ConsumeIntegralInRange(0, 3) == 0;
        const char* korzen = p_Opis ? "OpisXML" : "Pelny";
        Rozne();
        if (d.ConsumeBool()) {
            Doctype(korzen);
            Rozne();
        }
        if (p_Opis)
            Opis();
        else
            Pelny("Pelny", 0);
        Rozne();
        return x;
    }

    // Literal line breaks in the values compared (the expected values then follow our rule).
    bool lamania = false;

private:
    void Blanki(bool wymagane) {
        static const char* const B[] = {" ", "\t", "\r\n", "\n", "  ", "\r"};
        int ile = d.ConsumeIntegralInRange(wymagane ? 1 : 0, 2);
        for (int i = 0; i < ile; ++i)
            x += B[d.ConsumeIntegralInRange(0, 5)];
    }
    char Cudzyslow() { return d.ConsumeBool() ? '"' : '\''; }

    void Deklaracja() {
        std::string nazwa = NazwyKodowan[kodowanie];
        for (char& c : nazwa)
            if (d.ConsumeBool())
                c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c >= 'A' && c <= 'Z' ? c + 32 : c);
        x += "<?xml";
        Atrybut("version", "1.0");
        Atrybut("encoding", nazwa);
        if (d.ConsumeBool())
            Atrybut("standalone", d.ConsumeBool() ? "yes" : "no");
        Blanki(false);
        x += "?>";
    }

    // name = 'value' with blanks around "=" as XML allows.
    void Atrybut(const std::string& nazwa, const std::string& wartosc) {
        Blanki(true);
        x += nazwa;
        Blanki(false);
        x += '=';
        Blanki(false);
        char q = Cudzyslow();
        x += q;
        x += wartosc;
        x += q;
    }

    // Comments, processing instructions and blanks, where markup may come.
    void Rozne() {
        int ile = d.ConsumeIntegralInRange(0, 2);
        for (int i = 0; i < ile; ++i)
            switch (d.ConsumeIntegralInRange(0, 2)) {
            case 0:
                Komentarz();
                break;
            case 1:
                Instrukcja();
                break;
            default:
                Blanki(true);
            }
    }
    std::string Losowy(const char* alfabet, int maks) {
        std::string s;
        int n = d.ConsumeIntegralInRange(0, maks);
        size_t ile = std::char_traits<char>::length(alfabet);
        for (int i = 0; i < n; ++i)
            s += alfabet[d.ConsumeIntegralInRange<size_t>(0, ile - 1)];
        return s;
    }
    // Never "--", and no "-" just before the end.
    void Komentarz() {
        std::string t = Losowy("a- <>&'\"]?\n", 8);
        std::string c;
        for (char z : t)
            if (z != '-' || c.empty() || c.back() != '-')
                c += z;
        if (!c.empty() && c.back() == '-')
            c += 'x';
        x += "<!--" + c + "-->";
    }
    // "?" inside and just before the end; never "?>" inside.
    void Instrukcja() {
        x += "<?p";
        x += Losowy("iq", 3);
        std::string t = Losowy("a? <&'\"]>\n", 8);
        std::string c;
        for (char z : t)
            if (z != '>' || c.empty() || c.back() != '?')
                c += z;
        if (!c.empty()) {
            Blanki(true);
            x += c;
        }
        x += "?>";
    }
    void Doctype(const char* korzen) {
        x += "<!DOCTYPE";
        Blanki(true);
        x += korzen;
        Blanki(false);
        x += '[';
        int ile = d.ConsumeIntegralInRange(0, 4);
        for (int i = 0; i < ile; ++i) {
            Blanki(false);
            switch (d.ConsumeIntegralInRange(0, 4)) {
            case 0: {
                // Entity values with the other quote, ">" and "]" inside.
                char q = Cudzyslow();
                std::string nazwa = "e" + std::to_string(encje.size());
                std::string w = Losowy(q == '"' ? "ab >]'" : "ab >]\"", 6);
                std::string v;
                for (char z : w)
                    if (z != ']' || v.empty() || v.back() != ']')
                        v += z;
                x += "<!ENTITY";
                Blanki(true);
                x += nazwa;
                Blanki(true);
                x += q + v + q;
                Blanki(false);
                x += '>';
                encje.push_back(nazwa);
                break;
            }
            case 1:
                Komentarz();
                break;
            case 2:
                Instrukcja();
                break;
            case 3:
                x += std::string("<!ELEMENT ") + korzen + " ANY>";
                break;
            default:
                x += std::string("<!ATTLIST ") + korzen + " Obce CDATA #IMPLIED>";
            }
        }
        Blanki(false);
        x += ']';
        Blanki(false);
        x += '>';
    }

    // One letter of a value, as bytes, a named or a character reference.
    void Litera(TMiejsce gdzie, char q, bool szeroki) {
        char32_t kod;
        const char* bajty = nullptr;
        int wybor = d.ConsumeIntegralInRange(0, 9);
        if (wybor < 6) {
            char c = Ascii[d.ConsumeIntegralInRange<size_t>(0, sizeof Ascii - 2)];
            kod = static_cast<unsigned char>(c);
            static char jeden[2];
            jeden[0] = c;
            bajty = jeden;
        } else if (wybor < 9) {
            const TLitera& l = Litery[d.ConsumeIntegralInRange<size_t>(0, std::size(Litery) - 1)];
            kod = l.kod;
            // A wide-text field reads its bytes as UTF-8 (or code page 1250) whatever the
            // document's encoding: there only UTF-8 documents carry such letters as bytes.
            if (!szeroki || kodowanie == UTF8)
                bajty = l.bajty[kodowanie];
        } else {
            static const char32_t Sterujace[] = {9, 10, 13};
            kod = Sterujace[d.ConsumeIntegralInRange(0, 2)];
        }
        // With literal line breaks about, a value holds no character that XML turns into what
        // a break becomes: no blank in an attribute, no line feed in a text.
        if (lamania && ((gdzie == wAtrybucie && (kod == ' ' || kod == 9)) ||
                        (gdzie == wTekscie && kod == 10)))
            return;
        bool musi = !bajty || kod == '<' || kod == '&' || (gdzie == wAtrybucie && kod == static_cast<unsigned char>(q)) ||
                    (kod == '>' && x.size() >= 2 && x.compare(x.size() - 2, 2, "]]") == 0);
        if (!musi && d.ConsumeIntegralInRange(0, 3) != 0) {
            x += bajty;
            return;
        }
        static const struct {
            char32_t kod;
            const char* encja;
        } Nazwane[] = {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&apos;"}};
        for (const auto& n : Nazwane)
            if (n.kod == kod && d.ConsumeBool()) {
                x += n.encja;
                return;
            }
        char bufor[24];
        if (d.ConsumeBool())
            std::snprintf(bufor, sizeof bufor, "&#%u;", static_cast<unsigned>(kod));
        else
            std::snprintf(bufor, sizeof bufor, d.ConsumeBool() ? "&#x%X;" : "&#x%x;",
                          static_cast<unsigned>(kod));
        x += bufor;
    }
    void LamanieLinii() {
        static const char* const L[] = {"\r\n", "\n", "\r"};
        if (lamania && d.ConsumeIntegralInRange(0, 3) == 0)
            x += L[d.ConsumeIntegralInRange(0, 2)];
    }
    void WartoscAtrybutu(char q, bool szeroki) {
        int n = d.ConsumeIntegralInRange(0, 6);
        for (int i = 0; i < n; ++i) {
            LamanieLinii();
            Litera(wAtrybucie, q, szeroki);
        }
    }
    // CDATA: letters as bytes, "]" and "]]" inside and before the end, no line breaks (our
    // reader keeps a CDATA section's bytes as they stand, where XML makes CR LF one LF).
    void CData(bool szeroki) {
        x += "<![CDATA[";
        int n = d.ConsumeIntegralInRange(0, 6);
        for (int i = 0; i < n; ++i) {
            int wybor = d.ConsumeIntegralInRange(0, 3);
            if (wybor == 0) {
                x += ']';
            } else if (wybor == 1) {
                // Never "]]>" inside.
                if (x.compare(x.size() - 2, 2, "]]") != 0)
                    x += '>';
            } else if (wybor == 2 && (!szeroki || kodowanie == UTF8)) {
                const TLitera& l = Litery[d.ConsumeIntegralInRange<size_t>(0, std::size(Litery) - 1)];
                if (l.bajty[kodowanie])
                    x += l.bajty[kodowanie];
            } else {
                x += "a<&;\t"[d.ConsumeIntegralInRange(0, 4)];
            }
        }
        x += "]]>";
    }
    // An element's text: letters, references, line breaks, and where p_Znaczniki CDATA,
    // comments and processing instructions.
    void Tekst(bool szeroki, bool p_Znaczniki) {
        int n = d.ConsumeIntegralInRange(0, 6);
        for (int i = 0; i < n; ++i) {
            LamanieLinii();
            int wybor = p_Znaczniki ? d.ConsumeIntegralInRange(0, 7) : 0;
            if (wybor == 5)
                CData(szeroki);
            else if (wybor == 6)
                Komentarz();
            else if (wybor == 7)
                Instrukcja();
            else
                Litera(wTekscie, 0, szeroki);
        }
    }
    void KoniecZnacznika(const std::string& nazwa) {
        x += "</" + nazwa;
        Blanki(false);
        x += '>';
    }

    // A plain field as an attribute (the blank before it included) or as an element.
    void PoleProste(const std::string& nazwa, int rodzaj, bool atrybut) {
        if (atrybut) {
            Blanki(true);
            x += nazwa;
            Blanki(false);
            x += '=';
            Blanki(false);
        } else {
            x += '<' + nazwa;
            Blanki(false);
            x += '>';
        }
        char q = Cudzyslow();
        if (atrybut)
            x += q;
        switch (rodzaj) {
        case 0: // a text
        case 1: // a wide text
            if (atrybut)
                WartoscAtrybutu(q, rodzaj == 1);
            else
                Tekst(rodzaj == 1, true);
            break;
        case 2: { // an integer, its digits as letters or references
            std::string liczba = std::to_string(d.ConsumeIntegral<int32_t>());
            for (char c : liczba)
                if (d.ConsumeIntegralInRange(0, 4) == 0)
                    x += "&#" + std::to_string(static_cast<int>(c)) + ";";
                else
                    x += c;
            break;
        }
        case 3: // a Boolean
            x += "TN10"[d.ConsumeIntegralInRange(0, 3)];
            break;
        default: // a reference, to an identifier that may be there or not
            x += "i" + std::to_string(d.ConsumeIntegralInRange(0, 4));
        }
        if (atrybut)
            x += q;
        else
            KoniecZnacznika(nazwa);
    }

    // An element no field answers to, with anything inside.
    void Obcy(int glebokosc) {
        x += "<Obcy";
        if (d.ConsumeBool()) {
            Blanki(true);
            x += "a=";
            char q = Cudzyslow();
            x += q;
            WartoscAtrybutu(q, false);
            if (!encje.empty() && d.ConsumeBool())
                x += "&" + encje[d.ConsumeIntegralInRange<size_t>(0, encje.size() - 1)] + ";";
            x += q;
        }
        Blanki(false);
        if (d.ConsumeBool()) {
            x += "/>";
            return;
        }
        x += '>';
        int ile = d.ConsumeIntegralInRange(0, 3);
        for (int i = 0; i < ile; ++i) {
            if (glebokosc < 3 && d.ConsumeBool())
                Obcy(glebokosc + 1);
            else if (!encje.empty() && d.ConsumeBool())
                x += "&" + encje[d.ConsumeIntegralInRange<size_t>(0, encje.size() - 1)] + ";";
            else
                Tekst(false, true);
        }
        KoniecZnacznika("Obcy");
    }

    void Pelny(const std::string& nazwa, int glebokosc) {
        static const struct {
            const char* nazwa;
            int rodzaj;
        } Proste[] = {{"Tekst", 0}, {"Tekst8", 0}, {"TekstWide", 1}, {"Calkowita", 2},
                      {"Duza", 2},  {"Flaga", 3},  {"Wsk", 4}};
        x += '<' + nazwa;
        // Each plain field once, as an attribute or an element, or not at all.
        int gdzie[std::size(Proste)];
        for (size_t i = 0; i < std::size(Proste); ++i) {
            gdzie[i] = d.ConsumeIntegralInRange(0, 2);
            if (gdzie[i] == 1)
                PoleProste(Proste[i].nazwa, Proste[i].rodzaj, true);
            if (i == 2 && d.ConsumeBool())
                Atrybut("ID", "i" + std::to_string(id++));
            if (i == 4 && d.ConsumeBool()) {
                Blanki(true);
                x += "Obce=";
                char q = Cudzyslow();
                x += q;
                WartoscAtrybutu(q, false);
                x += q;
            }
        }
        Blanki(false);
        if (d.ConsumeIntegralInRange(0, 5) == 0) {
            x += "/>";
            return;
        }
        x += '>';
        for (size_t i = 0; i < std::size(Proste); ++i) {
            Rozne();
            if (gdzie[i] == 2)
                PoleProste(Proste[i].nazwa, Proste[i].rodzaj, false);
            if (d.ConsumeIntegralInRange(0, 5) == 0)
                Obcy(0);
        }
        int ile = d.ConsumeIntegralInRange(0, 5);
        for (int i = 0; i < ile; ++i) {
            Rozne();
            switch (d.ConsumeIntegralInRange(0, 5)) {
            case 0:
                if (glebokosc < 3)
                    Pelny("Pod", glebokosc + 1);
                break;
            case 1:
                if (glebokosc < 3)
                    Pelny("Lista", glebokosc + 1);
                break;
            case 2:
                x += "<Wskazane";
                Atrybut("Ref", "i" + std::to_string(d.ConsumeIntegralInRange(0, 4)));
                Blanki(false);
                x += "/>";
                break;
            case 3:
                x += "<Linie>";
                Tekst(false, true);
                KoniecZnacznika("Linie");
                break;
            case 4:
                x += "<Liczby>";
                Blanki(false);
                if (d.ConsumeBool())
                    x += std::to_string(d.ConsumeIntegral<int32_t>());
                Blanki(false);
                KoniecZnacznika("Liczby");
                break;
            default:
                Obcy(0);
            }
        }
        Rozne();
        KoniecZnacznika(nazwa);
    }

    // The element text: either right after the start tag, then the whole content, or after
    // blanks, around the children.
    void Opis() {
        x += "<OpisXML";
        if (d.ConsumeBool())
            PoleProste("Nazwa", 0, true);
        Blanki(false);
        x += '>';
        if (d.ConsumeBool()) {
            // Markup here would be taken as text by our reader: none.
            x += 'a';
            Tekst(false, false);
        } else {
            // Blanks without line breaks (our reader keeps the rest of them), then a child
            // first; text after a child, where our reader leaves CDATA out.
            if (d.ConsumeBool())
                x += d.ConsumeBool() ? " " : "\t ";
            int ile = d.ConsumeIntegralInRange(1, 4);
            for (int i = 0; i < ile; ++i) {
                switch (i == 0 ? d.ConsumeIntegralInRange(0, 3) : d.ConsumeIntegralInRange(0, 4)) {
                case 0:
                    if (!uwagi) {
                        uwagi = true;
                        PoleProste("Uwagi", 0, false);
                        break;
                    }
                    [[fallthrough]];
                case 1:
                    Obcy(0);
                    break;
                case 2:
                    Komentarz();
                    break;
                case 3:
                    Instrukcja();
                    break;
                default:
                    Tekst(false, false);
                }
            }
        }
        KoniecZnacznika("OpisXML");
    }

    FuzzedDataProvider& d;
    std::string x;
    int kodowanie = UTF8;
    int id = 0;
    bool uwagi = false;
    std::vector<std::string> encje;
};

// What libxml2's tree gives, turned into the fields our reader fills.
class TOczekiwane {
public:
    explicit TOczekiwane(bool lamania) : lamania(lamania) {}

    void Pelny(xmlNode* e, TPelny* o) {
        for (xmlAttr* a = e->properties; a; a = a->next) {
            std::string nazwa = Nazwa(a->name);
            std::string w = Wartosc(xmlNodeListGetString(e->doc, a->children, 1), true);
            if (nazwa == "ID")
                id[w] = o;
            else
                Proste(o, nazwa, w);
        }
        for (xmlNode* c = e->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE)
                continue;
            std::string nazwa = Nazwa(c->name);
            if (nazwa == "Pod") {
                Pelny(c, o->GetPod());
                o->SetMaWartosc(TPelny::Pod, true);
            } else if (nazwa == "Lista") {
                Pelny(c, o->GetLista()->DodajElement());
                o->SetMaWartosc(TPelny::Lista, true);
            } else if (nazwa == "Wskazane") {
                wskazane.emplace_back(o, Wartosc(xmlGetProp(c, BAD_CAST "Ref"), true));
            } else if (nazwa == "Linie") {
                static_cast<TPoleStrList*>(o->GetPola(TPelny::Linie))
                    ->Lista()
                    .Add(UTF8NaTekst(Tekst(c)));
                o->SetMaWartosc(TPelny::Linie, true);
            } else if (nazwa == "Liczby") {
                String t = Trim(UTF8NaTekst(Tekst(c)));
                if (!t.empty())
                    o->GetLiczby()->DodajWartosc(std::stoi(TekstNaUTF8(t)));
                o->SetMaWartosc(TPelny::Liczby, o->GetLiczby()->GetRozmiar() > 0);
            } else if (nazwa != "Obcy") {
                Proste(o, nazwa, Tekst(c));
            }
        }
    }

    void Opis(xmlNode* e, TOpisXML* o) {
        for (xmlAttr* a = e->properties; a; a = a->next)
            Ustaw(o, TOpisXML::Nazwa, Wartosc(xmlNodeListGetString(e->doc, a->children, 1), true));
        std::string wartosc;
        for (xmlNode* c = e->children; c; c = c->next)
            if (c->type == XML_TEXT_NODE)
                wartosc += Wartosc(xmlStrdup(c->content), false);
            else if (c->type == XML_ELEMENT_NODE && Nazwa(c->name) == "Uwagi")
                Ustaw(o, TOpisXML::Uwagi, Tekst(c));
        Ustaw(o, TOpisXML::Wartosc, wartosc);
    }

    void Rozwiaz() {
        for (auto& [o, cel] : wsk) {
            auto it = id.find(cel);
            o->SetObiektPola(TPelny::Wsk, it == id.end() ? nullptr : it->second);
            // Read, it holds a value even when it points nowhere.
            o->SetMaWartosc(TPelny::Wsk, true);
        }
        for (auto& [o, cel] : wskazane) {
            auto it = id.find(cel);
            if (it != id.end())
                o->GetWskazane()->DodajObiekt(it->second);
            o->SetMaWartosc(TPelny::Wskazane, o->GetWskazane()->GetIleObiektow() > 0);
        }
    }

private:
    static std::string Nazwa(const xmlChar* n) { return reinterpret_cast<const char*>(n); }

    // The value as libxml2 gives it (freed here), with our one rule where XML differs: a line
    // break of the document is no part of a value, where XML makes it a blank (attributes) or
    // a line feed (texts). The documents that have breaks hold no other such blank or line
    // feed, so taking them all out leaves what our reader gives.
    std::string Wartosc(xmlChar* w, bool atrybut) {
        std::string s = w ? reinterpret_cast<const char*>(w) : "";
        xmlFree(w);
        if (lamania)
            std::erase(s, atrybut ? ' ' : '\n');
        return s;
    }
    // An element's text: its text and CDATA children.
    std::string Tekst(xmlNode* e) {
        std::string s;
        for (xmlNode* c = e->children; c; c = c->next)
            if (c->type == XML_TEXT_NODE)
                s += Wartosc(xmlStrdup(c->content), false);
            else if (c->type == XML_CDATA_SECTION_NODE)
                s += reinterpret_cast<const char*>(c->content);
        return s;
    }
    void Proste(TPelny* o, const std::string& nazwa, const std::string& w) {
        NrPola nr = TPelny::Klasa().NrPolaONazwie(UTF8NaTekst(nazwa));
        if (nr < 0)
            return;
        if (nr == TPelny::Wsk) {
            // An element read again (an object field named twice) overrides what it had.
            std::erase_if(wsk, [&](const auto& r) { return r.first == o; });
            if (!w.empty())
                wsk.emplace_back(o, w);
            else
                Ustaw(o, nr, w);
            return;
        }
        Ustaw(o, nr, w);
    }
    static void Ustaw(TObiekt* o, NrPola nr, const std::string& w) {
        TPole* pole = o->GetPola(nr);
        if (w.empty()) {
            // An empty value clears the field.
            pole->ZerujDane();
            o->SetMaWartosc(nr, false);
            return;
        }
        if (pole->JestKlasy(&TPoleBoolean::Klasa()))
            static_cast<TPoleBoolean*>(pole)->Wartosc = TPoleBoolean::TekstNaLogiczne(UTF8NaTekst(w));
        else
            pole->SetJakoString(UTF8NaTekst(w));
        o->SetMaWartosc(nr, true);
    }

    bool lamania;
    std::map<std::string, TObiektBazowy*> id;
    std::vector<std::pair<TPelny*, std::string>> wsk;
    std::vector<std::pair<TPelny*, std::string>> wskazane;
};

[[noreturn]] void Niezgodnosc(const std::string& xml, const std::string& oczekiwane,
                              const std::string& nasze) {
    std::fprintf(stderr, "=== document\n%s\n=== libxml2 gives\n%s\n=== our reader gives\n%s\n",
                 xml.c_str(), oczekiwane.c_str(), nasze.c_str());
    std::abort();
}

void CichyBlad(void*, const char*, ...) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    xmlSetGenericErrorFunc(nullptr, CichyBlad);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider d(data, size);
    TGenerator g(d);
    bool opis = false;
    const std::string xml = g.Dokument(opis);
    // Only the predefined entities are replaced; no network, no messages.
    xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "x.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc)
        return 0;
    TOczekiwane oczekiwane(g.lamania);
    Wlasny<TObiektBazowy> wzor(opis ? static_cast<TObiektBazowy*>(new TOpisXML())
                                    : static_cast<TObiektBazowy*>(new TPelny()));
    if (opis) {
        oczekiwane.Opis(xmlDocGetRootElement(doc), static_cast<TOpisXML*>(wzor.get()));
    } else {
        oczekiwane.Pelny(xmlDocGetRootElement(doc), static_cast<TPelny*>(wzor.get()));
        oczekiwane.Rozwiaz();
    }
    xmlFreeDoc(doc);
    const std::string spodziewany = wzor->GetJakoJXAnsiString();
    Wlasny<TObiektBazowy> nasz(opis ? static_cast<TObiektBazowy*>(new TOpisXML())
                                    : static_cast<TObiektBazowy*>(new TPelny()));
    try {
        nasz->WczytajZeStringuXML(xml);
    } catch (const Exception& e) {
        Niezgodnosc(xml, spodziewany, "error: " + TekstNaUTF8(e.Message()));
    }
    const std::string odczytany = nasz->GetJakoJXAnsiString();
    if (odczytany != spodziewany)
        Niezgodnosc(xml, spodziewany, odczytany);
    return 0;
}
