/*
 * Writes an object tree as an XML document. ZapiszDokument sets the order: collect the objects,
 * number the referenced ones, write the declaration and an optional stylesheet line, gather and
 * settle namespaces, then write the root element. From the root, ZapiszElementObiektu and
 * ZapiszPoleElementami recurse through fields, string lists, integer lists and object lists. Text
 * values go through KodujTekst or the code-page branches of ZapiszWartosc8, then through
 * ZapiszZnakiUcieczki, which escapes markup and control bytes for the document's encoding.
 * Per-class field facts are cached in FPolaKlas, and PozIdObiektu carries a position attribute
 * from a list into the element being written.
 */
#include "TypyPolBazowe/Formy/XML/TZapisywaczXML.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Listy/TListaBazowa.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleDateTimeBazowe.h"
#include "TypyPolBazowe/Pola/TPoleIntList.h"
#include "TypyPolBazowe/Pola/TPoleListyTekstow.h"
#include "TypyPolBazowe/Pola/TPoleRawByteString.h"
#include "TypyPolBazowe/Pola/TPoleString.h"
#include "TypyPolBazowe/Pola/TPoleWskObiektu.h"
#include "TypyPolBazowe/Wartosci/TArrayOfConst.h"

namespace {

// The field name that marks a class's text-content field: its value goes between the tags rather
// than into an attribute or child element.
const char16_t NazwaPolaWartosci[] = u"_Value_";

// Decimal text of n; 24 bytes hold any int64_t with its sign, which needs at most 20 characters.
AnsiString Liczba(int64_t n) {
    char b[24];
    auto w = std::to_chars(b, b + sizeof b, n);
    return AnsiString(b, static_cast<size_t>(w.ptr - b));
}


bool JestPolemWartosci(TKlasaTObiekt klasa, NrPola nr) {
    return klasa->NazwaPolaNr(nr) == NazwaPolaWartosci;
}

// Bytes the code page leaves undefined: no reader could decode them, so they are written as
// "?", as a character the encoding lacks is.
bool Nieokreslony(unsigned strona, unsigned char c) {
    if (strona == CP_WIN1250)
        return c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98;
    return strona == CP_WIN1251 && c == 0x98;
}

// The ASCII bytes that may need escaping: control characters and the five of the markup.
constexpr auto DoSprawdzenia = [] {
    // Indexed by byte values below 128 only; bytes of 0x80 and up are handled apart in
    // ZapiszZnakiUcieczki.
    std::array<bool, 128> t{};
    for (int c = 0; c < 32; ++c)
        t[static_cast<size_t>(c)] = true;
    for (char c : {'&', '<', '>', '"', '\''})
        t[static_cast<size_t>(c)] = true;
    return t;
}();

} // namespace

// tzxDomyslny is replaced here by TypZapisuXMLDomyslny, so the rest of the writer never sees it;
// the encoding is kept as given.
TZapisywaczXML::TZapisywaczXML(TStream& p_Strumien, TTypZapisuXML p_Typ,
                               TTypKodowaniaXML p_Kodowanie)
    : TZapisywaczTekstu(p_Strumien),
      TypZapisuXML(p_Typ == tzxDomyslny ? TypZapisuXMLDomyslny : p_Typ), KodowanieXML(p_Kodowanie) {
}

// The ID text for an object. It is empty when no identifiers were assigned, when the object is not
// among those collected (NrObiektu negative), or when nothing references it.
AnsiString TZapisywaczXML::IdentyfikatorObiektu(const TObiektBazowy* p_Obiekt) const {
    if (IDObiektow.empty())
        return AnsiString();
    int nr = NrObiektu(p_Obiekt);
    return nr >= 0 && static_cast<size_t>(nr) < IDObiektow.size()
               ? IDObiektow[static_cast<size_t>(nr)]
               : AnsiString();
}

// Numbers from 1 up go to objects in the order references to them are first met, each object once.
// For example, if the root's pointer field targets C and a later reference list holds B then C, C
// gets "1" and B gets "2". Targets outside the collected objects get no ID.
void TZapisywaczXML::NadajIdentyfikatory() {
    IDObiektow.assign(ZapObiekty.size(), AnsiString());
    int nastepny = 1;
    auto nadaj = [&](const TObiektBazowy* cel) {
        int nr = NrObiektu(cel);
        if (nr >= 0 && IDObiektow[static_cast<size_t>(nr)].empty())
            IDObiektow[static_cast<size_t>(nr)] = Liczba(nastepny++);
    };
    // ZapObiekty is the tree in pre-order: the order in which the references are met.
    for (TObiektBazowy* o : ZapObiekty) {
        if (const TObiekt* obiekt = o->JakoTObiekt()) {
            for (int i = 0; i <= obiekt->OstUzywanePole(); ++i) {
                TPole* pole = obiekt->IstniejacePole(static_cast<NrPola>(i));
                // Only pointer fields that hold a value count; fields that are themselves objects
                // are skipped here.
                if (pole && !pole->JakoObiekt() && pole->JestKlasy(&TPoleWskObiektu::Klasa()) &&
                    obiekt->MaWartoscPola(static_cast<NrPola>(i)))
                    nadaj(static_cast<TPoleWskObiektu*>(pole)->Wartosc());
            }
        } else if (o->JestKlasy(&TListaBazowa::Klasa())) {
            const TListaBazowa* lista = static_cast<const TListaBazowa*>(o);
            // A list that does not own its elements holds references. An owning list's elements
            // are written in full and need no ID for being listed.
            if (!lista->PosiadaObiekty())
                for (TObiektBazowy* cel : *lista)
                    nadaj(cel);
        }
    }
    // Nothing referenced: no object needs looking up.
    if (nastepny == 1)
        IDObiektow.clear();
}

// For each collected object, notes whether any written field goes out as an attribute or as a
// child element, and registers the object's class namespace with those two flags. Text-content
// fields count as neither. This relies on ZapObiekty having been filled by ZbierzObiekty.
void TZapisywaczXML::ZbierzPrzestrzenie() {
    for (TObiektBazowy* o : ZapObiekty) {
        const TObiekt* obiekt = o->JakoTObiekt();
        if (!obiekt)
            continue;
        bool atrybuty = false, elementy = false;
        for (int i = 0; i <= obiekt->OstUzywanePole(); ++i) {
            NrPola nr = static_cast<NrPola>(i);
            if (!PoleDoZapisu(*obiekt, nr) || PoleKlasy(*obiekt, nr).wartosci)
                continue;
            if (JestAtrybutemWTymTypie(*obiekt, nr))
                atrybuty = true;
            else
                elementy = true;
        }
        if (atrybuty || elementy)
            FPrzestrzNazw.DodajPrzestrzen(obiekt->KlasaObiektu(), atrybuty, elementy);
    }
}

// Settles the namespace list before anything is written. The root class's namespace is added if
// missing, every unqualified record other than the root's is dropped, and prefixes are fixed. The
// root's namespace becomes the default (empty prefix) when the kept records are not a mix of
// qualified and unqualified ones and the root class does not declare element form unqualified.
// Otherwise it keeps its prefix, or gets the "-" marker that the loop below replaces with a
// generated one.
void TZapisywaczXML::PrzygotujPrzestrzenie(TKlasaTObiekt p_KlasaKorzenia) {
    String glowna = p_KlasaKorzenia ? p_KlasaKorzenia->PrzestrzenNazwXML() : String();
    if (!glowna.empty() && !FPrzestrzNazw.DajPrzestrzen(glowna))
        FPrzestrzNazw.DodajPrzestrzen(p_KlasaKorzenia, true, true);
    TPrzestrzNazwXML* korzenia = FPrzestrzNazw.DajPrzestrzen(glowna);
    bool kwalifikowane = false, niekwalifikowane = false;
    // Walks backwards so that removing element i does not shift the elements still to visit.
    for (int i = FPrzestrzNazw.GetIleObiektow(); i-- > 0;) {
        TPrzestrzNazwXML* p = FPrzestrzNazw.Element(i);
        bool kw = p->GetLogicznePola(TPrzestrzNazwXML::Qualified);
        if (!kw && p != korzenia) {
            FPrzestrzNazw.UsunObiekt(i, true);
            continue;
        }
        (kw ? kwalifikowane : niekwalifikowane) = true;
    }
    if (korzenia && !(kwalifikowane && niekwalifikowane) &&
        p_KlasaKorzenia->ElemFormDefaultXML() != fdxUnqualified)
        korzenia->SetTekstowo(TPrzestrzNazwXML::Prefiks, String());
    else if (korzenia && korzenia->GetTekst8Pola(TPrzestrzNazwXML::Prefiks).empty())
        korzenia->SetTekstowo(TPrzestrzNazwXML::Prefiks, u"-");
    // Records with no prefix, or with the "-" marker, get the first free name of the form jx1, jx2
    // and so on; the root's record with an empty prefix is skipped and stays the default
    // namespace. n is never reset, so each search goes on from the last number used. For example,
    // two qualified namespaces without preferred prefixes become jx1 and jx2.
    int n = 1;
    auto zajety = [&](const AnsiString& pref) {
        for (TObiektBazowy* o : FPrzestrzNazw)
            if (static_cast<TPrzestrzNazwXML*>(o)->GetTekst8Pola(TPrzestrzNazwXML::Prefiks) == pref)
                return true;
        return false;
    };
    for (TObiektBazowy* o : FPrzestrzNazw) {
        TPrzestrzNazwXML* p = static_cast<TPrzestrzNazwXML*>(o);
        AnsiString pref = p->GetTekst8Pola(TPrzestrzNazwXML::Prefiks);
        if (!pref.empty() && pref != "-")
            continue;
        if (pref.empty() && p == korzenia)
            continue;
        while (zajety("jx" + Liczba(n)))
            ++n;
        p->SetTekstowo(TPrzestrzNazwXML::Prefiks, UTF8NaTekst("jx" + Liczba(n)));
    }
    // Empty when the root's namespace is the default one or when the root has no namespace, so the
    // root name then gets no prefix.
    FPrefiksKorzenia = korzenia ? korzenia->GetTekst8Pola(TPrzestrzNazwXML::Prefiks) : AnsiString();
}

void TZapisywaczXML::ZapiszDeklaracjePrzestrzeni(const TObiekt* p_Korzen) {
    // The xmlns attributes go only into the first start tag this is called for; later calls return
    // at once.
    if (FPrzestrzZapisana)
        return;
    FPrzestrzZapisana = true;
    std::vector<TPrzestrzNazwXML*> wg;
    for (TObiektBazowy* o : FPrzestrzNazw)
        wg.push_back(static_cast<TPrzestrzNazwXML*>(o));
    // Sorting by prefix puts the default namespace (empty prefix) first. stable_sort keeps the
    // list's namespace order among equal prefixes.
    std::stable_sort(wg.begin(), wg.end(), [](TPrzestrzNazwXML* a, TPrzestrzNazwXML* b) {
        return a->GetTekst8Pola(TPrzestrzNazwXML::Prefiks) <
               b->GetTekst8Pola(TPrzestrzNazwXML::Prefiks);
    });
    for (TPrzestrzNazwXML* p : wg) {
        AnsiString pref = p->GetTekst8Pola(TPrzestrzNazwXML::Prefiks);
        AnsiString nazwa = pref.empty() ? AnsiString("xmlns") : "xmlns:" + pref;
        // The root's own field of that name says it instead.
        if (p_Korzen && p_Korzen->KlasaObiektu()->NrPolaONazwie(UTF8NaTekst(nazwa)) >= 0)
            continue;
        ZapiszTxt(" ");
        ZapiszTxt(nazwa);
        ZapiszTxt("=\"");
        ZapiszWartosc(p->GetTekstPola(TPrzestrzNazwXML::Przestrzen));
        ZapiszTxt("\"");
    }
}

void TZapisywaczXML::ZapiszDokument(TObiektBazowy* p_Obiekt) {
    // The root stays locked for the whole write. ZbierzObiekty must precede NadajIdentyfikatory
    // and ZbierzPrzestrzenie, and PrzygotujPrzestrzenie must finish before the first element, so
    // that names get their final prefixes.
    TBlokadaObiektu blokada(p_Obiekt);
    ZapisZBrakiemPamieci([&] {
        ZbierzObiekty(p_Obiekt);
        NadajIdentyfikatory();
        ZapiszTxt("<?xml version=\"1.0\" encoding=\"");
        ZapiszTxt(NazwaKodowaniaXML(KodowanieXML));
        ZapiszTxt("\" ?>\r\n");
        if (!SzablonXSL.empty()) {
            // A template starting with "<" is written as markup of its own; anything else is taken
            // as the stylesheet's location.
            if (SzablonXSL[0] == u'<') {
                FBajty.clear();
                KodujTekst(SzablonXSL, FBajty);
                ZapiszTxt(FBajty);
            } else {
                String miejsce = SzablonXSL;
                String male = LowerCase(miejsce);
                if (male.rfind(u"http:", 0) != 0 && male.rfind(u"https:", 0) != 0 &&
                    male.rfind(u"file:", 0) != 0)
                    miejsce = u"file://" + miejsce;
                std::replace(miejsce.begin(), miejsce.end(), u'\\', u'/');
                ZapiszTxt("<?xml-stylesheet type=\"text/xsl\" href=\"");
                ZapiszWartosc(miejsce);
                ZapiszTxt("\"?>");
            }
            ZapiszTxt("\r\n");
        }
        ZbierzPrzestrzenie();
        const TObiekt* obiekt = p_Obiekt->JakoTObiekt();
        PrzygotujPrzestrzenie(obiekt ? obiekt->KlasaObiektu() : nullptr);
        AnsiString nazwa;
        // The root element's name is the class's alias for field -1, or else the class name
        // through NazwaElementuZKlasy. A name that already holds a colon keeps its own prefix.
        if (obiekt)
            nazwa = TekstNaUTF8(obiekt->KlasaObiektu()->AliasXMLPolaNr(-1, obiekt));
        if (nazwa.empty())
            nazwa = TekstNaUTF8(NazwaElementuZKlasy(p_Obiekt->NazwaKlasy()));
        if (!FPrefiksKorzenia.empty() && nazwa.find(':') == AnsiString::npos)
            nazwa = FPrefiksKorzenia + ":" + nazwa;
        if (obiekt)
            ZapiszElementObiektu(*obiekt, nazwa);
        else if (p_Obiekt->JestKlasy(&TListaBazowa::Klasa()))
            ZapiszListeKorzen(*static_cast<const TListaBazowa*>(p_Obiekt), nazwa);
        else
            throw JXException(Format(u"%s.WykonajZapisXML", {p_Obiekt->NazwaKlasy()}));
        Flush();
    });
}

// UTF-8 appends the text as it is; any other code page converts it, writing '?' for characters the
// page lacks.
void TZapisywaczXML::KodujTekst(StringView p_Tekst, AnsiString& p_Wynik) const {
    unsigned strona = StronaKodowaXML(KodowanieXML);
    if (strona == CP_UTF8_KOD)
        DopiszTekstUTF8(p_Wynik, p_Tekst);
    else
        p_Wynik += TekstNaAnsi(p_Tekst, strona, '?', nullptr);
}

void TZapisywaczXML::ZapiszWartosc(StringView p_Tekst) {
    FBajty.clear();
    KodujTekst(p_Tekst, FBajty);
    ZapiszZnakiUcieczki(FBajty);
}

void TZapisywaczXML::ZapiszWartosc8(std::string_view p_Tekst) {
    // Raw byte fields hold bytes taken as Windows-1250. They pass unchanged when the document uses
    // that page, are converted for UTF-8 or ISO-8859-2, and are otherwise read as Polish text and
    // encoded again.
    switch (StronaKodowaXML(KodowanieXML)) {
    case CP_UTF8_KOD:
        ZapiszZnakiUcieczki(AnsiNaUTF8(p_Tekst, CP_WIN1250));
        break;
    case CP_ISO88592:
        ZapiszZnakiUcieczki(Win1250NaISO88592(p_Tekst));
        break;
    case CP_WIN1250:
        ZapiszZnakiUcieczki(p_Tekst);
        break;
    default:
        // Any other code page would read the bytes as other letters.
        ZapiszWartosc(PolskiAnsiNaTekst(p_Tekst));
    }
}

// Copies the bytes in runs, writing only when a byte needs replacing; od marks the start of the
// pending run. Markup characters become entity references. In the normalized form, ' and > stay
// literal and numeric references are uppercase hex, so byte 9 gives "&#x9;" instead of "&#9;".
// Other control bytes become numeric references, except NUL and, in the special write types,
// everything but tab and line feed; those are dropped. Bytes of 0x80 and up pass unchanged in
// UTF-8; in other pages only those marked by Nieokreslony change, to "?".
void TZapisywaczXML::ZapiszZnakiUcieczki(std::string_view p_Bajty) {
    const bool specjalny = SpecjalnyTypXML(TypZapisuXML);
    const unsigned strona = StronaKodowaXML(KodowanieXML);
    const bool utf8 = strona == CP_UTF8_KOD;
    size_t od = 0;
    for (size_t i = 0; i < p_Bajty.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(p_Bajty[i]);
        // Most bytes are written as they are.
        if (c >= 0x80 ? utf8 : !DoSprawdzenia[c])
            continue;
        const char* zamiana = nullptr;
        if (c >= 0x80 && Nieokreslony(strona, c))
            zamiana = "?";
        switch (c) {
        case '&':
            zamiana = "&amp;";
            break;
        case '<':
            zamiana = "&lt;";
            break;
        case '"':
            zamiana = "&quot;";
            break;
        case '\'':
            zamiana = Znormalizowany ? nullptr : "&apos;";
            break;
        case '>':
            zamiana = Znormalizowany ? nullptr : "&gt;";
            break;
        default:
            break;
        }
        if (!zamiana && c >= 32)
            continue;
        ZapiszTxt(p_Bajty.substr(od, i - od));
        od = i + 1;
        if (zamiana) {
            ZapiszTxt(zamiana);
            continue;
        }
        // NUL has no form in XML, not even a reference that a reader would take.
        if (c == 0 || (specjalny && c != '\t' && c != '\n'))
            continue;
        char b[8];
        // Only bytes below 32 reach this point, so at most two digits are written in either base.
        auto w = std::to_chars(b, b + sizeof b, static_cast<int>(c), Znormalizowany ? 16 : 10);
        std::string_view cyfry(b, static_cast<size_t>(w.ptr - b));
        ZapiszTxt(Znormalizowany ? "&#x" : "&#");
        for (char z : cyfry)
            FBuforCyfr.push_back(z >= 'a' ? static_cast<char>(z - 'a' + 'A') : z);
        ZapiszTxt(FBuforCyfr);
        FBuforCyfr.clear();
        ZapiszTxt(";");
    }
    ZapiszTxt(p_Bajty.substr(od));
}

// A field goes out when the base writer allows it and, with BezPomijanych set, the class does not
// mark it to be skipped in XML.
bool TZapisywaczXML::PoleDoZapisu(const TObiekt& p_Obiekt, NrPola p_Nr) const {
    if (!ZapisacPole(p_Obiekt, p_Nr))
        return false;
    return !BezPomijanych || !p_Obiekt.KlasaObiektu()->PominPoleWXML(p_Nr, this);
}

// Only fields that are not objects can be attributes. In the row type the class decides for each
// field; in every other type all such fields are attributes.
bool TZapisywaczXML::JestAtrybutemWTymTypie(const TObiekt& p_Obiekt, NrPola p_Nr) const {
    const TPole* pole = p_Obiekt.IstniejacePole(p_Nr);
    if (!pole || pole->JakoObiekt())
        return false;
    if (TypZapisuXML == tzxWierszowy)
        return p_Obiekt.KlasaObiektu()->JestAtrybutem(p_Nr);
    return true;
}

// A field's element name is its XML alias, used as it is when it already has a prefix. Otherwise
// the code finds the declaring class by climbing the bases while they give the same field type for
// that number. The name gets a namespace prefix only when that class qualifies elements and its
// prefix is not empty.
AnsiString TZapisywaczXML::NazwaElementuPola(const TObiekt& p_Obiekt, NrPola p_Nr) const {
    TKlasaTObiekt klasa = p_Obiekt.KlasaObiektu();
    AnsiString nazwa = TekstNaUTF8(klasa->AliasXMLPolaNr(p_Nr, &p_Obiekt));
    if (nazwa.find(':') != AnsiString::npos)
        return nazwa;
    // The namespace is that of the class that declares the field.
    TKlasaPola typ = klasa->TypPolaNr(p_Nr);
    const TMetaTObiektu* deklarujaca = klasa;
    while (deklarujaca->BazaTObiektu() && deklarujaca->BazaTObiektu()->TypPolaNr(p_Nr) == typ)
        deklarujaca = deklarujaca->BazaTObiektu();
    if (deklarujaca->ElemFormDefaultXML() != fdxQualified)
        return nazwa;
    AnsiString pref = FPrzestrzNazw.DajPrefiksPrzestrzNazw(deklarujaca->PrzestrzenNazwXML());
    return pref.empty() ? nazwa : pref + ":" + nazwa;
}

// The attribute prefix with its colon, such as "jx1:". It is empty when attributes are unqualified
// or the namespace is the default one.
AnsiString TZapisywaczXML::PrefiksAtrybutow(const TObiekt& p_Obiekt) const {
    TKlasaTObiekt klasa = p_Obiekt.KlasaObiektu();
    if (klasa->AttrFormDefaultXML() != fdxQualified)
        return AnsiString();
    AnsiString pref = FPrzestrzNazw.DajPrefiksPrzestrzNazw(klasa->PrzestrzenNazwXML());
    return pref.empty() ? pref : pref + ":";
}

void TZapisywaczXML::ZapiszAtrybut(std::string_view p_Nazwa, std::string_view p_Wartosc) {
    ZapiszTxt(" ");
    ZapiszTxt(p_Nazwa);
    ZapiszTxt("=\"");
    ZapiszTxt(p_Wartosc);
    ZapiszTxt("\"");
}

void TZapisywaczXML::ZapiszWartoscPola(const TPole& p_Pole) {
    // The common text field, read in place (a descendant may answer its own text).
    if (p_Pole.DajKlase() == &TPoleString::Klasa()) {
        ZapiszWartosc(static_cast<const TPoleString&>(p_Pole).Wartosc);
        return;
    }
    if (p_Pole.JestKlasy(&TPoleWskObiektu::Klasa())) {
        // A reference is written as the target's ID, the same text ZapiszElementObiektu puts in
        // the target's ID attribute.
        ZapiszTxt(IdentyfikatorObiektu(static_cast<const TPoleWskObiektu&>(p_Pole).Wartosc()));
    } else if (p_Pole.JestKlasy(&TPoleBoolean::Klasa())) {
        bool cyfry = SpecjalnyTypXML(TypZapisuXML);
        ZapiszTxt(TekstNaAscii(static_cast<const TPoleBoolean&>(p_Pole).TekstZapisu(cyfry)));
    } else if (p_Pole.JestKlasy(&TPoleDateTimeBazowe::Klasa())) {
        ZapiszWartosc(static_cast<const TPoleDateTimeBazowe&>(p_Pole).TekstXML(ZapisujPustyCzas));
    } else if (p_Pole.JestKlasy(&TPoleRawByteString::Klasa())) {
        ZapiszWartosc8(static_cast<const TPoleRawByteString&>(p_Pole).Wartosc);
    } else {
        ZapiszWartosc(p_Pole.GetJakoString());
    }
}

bool TZapisywaczXML::MaWartoscDoZapisu(const TPole& p_Pole) const {
    // A reference to an object outside the written tree is left out.
    return !p_Pole.JestKlasy(&TPoleWskObiektu::Klasa()) ||
           !IdentyfikatorObiektu(static_cast<const TPoleWskObiektu&>(p_Pole).Wartosc()).empty();
}

// Caches, per class and field number, whether the field is the text-content field and its UTF-8
// alias. FOstatniaKlasa remembers the last class's slot, so consecutive fields of one class skip
// the linear search; a new class is inserted at the end. The field vector grows to the highest
// number asked for, so the returned reference holds only until FPolaKlas or that class's vector
// grows again.
const TZapisywaczXML::TPoleKlasy& TZapisywaczXML::PoleKlasy(const TObiekt& p_Obiekt, NrPola p_Nr) {
    TKlasaTObiekt klasa = p_Obiekt.KlasaObiektu();
    if (FOstatniaKlasa >= FPolaKlas.size() || FPolaKlas[FOstatniaKlasa].first != klasa) {
        auto it = std::find_if(FPolaKlas.begin(), FPolaKlas.end(),
                               [&](const auto& k) { return k.first == klasa; });
        if (it == FPolaKlas.end())
            it = FPolaKlas.insert(it, {klasa, {}});
        FOstatniaKlasa = static_cast<size_t>(it - FPolaKlas.begin());
    }
    std::vector<TPoleKlasy>& pola = FPolaKlas[FOstatniaKlasa].second;
    const size_t nr = static_cast<size_t>(p_Nr);
    if (nr >= pola.size())
        pola.resize(nr + 1);
    TPoleKlasy& pole = pola[nr];
    if (!pole.znane) {
        pole.znane = true;
        pole.wartosci = JestPolemWartosci(klasa, p_Nr);
        pole.alias = TekstNaUTF8(klasa->AliasXMLPolaNr(p_Nr, &p_Obiekt));
    }
    return pole;
}

// Writes one object as an element in two passes over the same field order. The first pass writes
// attributes and notes whether child elements or a text-content field exist; with neither, the tag
// closes as "/>". The second pass writes the child elements indented, then the text-content value,
// then the end tag.
void TZapisywaczXML::ZapiszElementObiektu(const TObiekt& p_Obiekt, const AnsiString& p_Nazwa) {
    TBlokadaObiektu blokada(&p_Obiekt);
    TKlasaTObiekt klasa = p_Obiekt.KlasaObiektu();
    ZapiszTxt("<");
    ZapiszTxt(p_Nazwa);
    ZapiszDeklaracjePrzestrzeni(&p_Obiekt);
    // ZapiszListe sets PozIdObiektu for this element only; clearing it here keeps it from reaching
    // nested elements.
    if (!PozIdObiektu.empty()) {
        ZapiszTxt(PozIdObiektu);
        PozIdObiektu.clear();
    }
    AnsiString id = IdentyfikatorObiektu(&p_Obiekt);
    if (!id.empty())
        ZapiszAtrybut(PrefiksAtrybutow(p_Obiekt) + "ID", id);
    // The class's explicit order, else field number order.
    int ost = -1;
    const std::vector<NrPola>& kolejnosc = klasa->DajKolejnoscPolXML(ost);
    // With an explicit order, ost is the last index into kolejnosc; for example, ost 2 means the
    // three fields kolejnosc[0..2].
    const int ile = ost >= 0 ? ost + 1 : p_Obiekt.OstUzywanePole() + 1;
    auto numer = [&](int k) {
        return ost >= 0 ? kolejnosc[static_cast<size_t>(k)] : static_cast<NrPola>(k);
    };
    NrPola poleWartosci = -1;
    bool potomne = false;
    ZapisObiekt = &p_Obiekt;
    for (int k = 0; k < ile; ++k) {
        const NrPola nr = numer(k);
        if (!PoleDoZapisu(p_Obiekt, nr))
            continue;
        const TPoleKlasy& opis = PoleKlasy(p_Obiekt, nr);
        // With several text-content fields, only the last one in order is written.
        if (opis.wartosci) {
            poleWartosci = nr;
            continue;
        }
        if (!JestAtrybutemWTymTypie(p_Obiekt, nr)) {
            potomne = true;
            continue;
        }
        const TPole& pole = *p_Obiekt.IstniejacePole(nr);
        // A pointer field whose target has no ID writes no attribute at all.
        if (!MaWartoscDoZapisu(pole))
            continue;
        ZapisPole = nr;
        ZapiszTxt(" ");
        ZapiszTxt(opis.alias);
        ZapiszTxt("=\"");
        ZapiszWartoscPola(pole);
        ZapiszTxt("\"");
    }
    if (!potomne && poleWartosci < 0) {
        ZapiszTxt("/>");
        return;
    }
    ZapiszTxt(">");
    if (potomne) {
        ZwiekszAkapit();
        for (int k = 0; k < ile; ++k) {
            const NrPola nr = numer(k);
            if (PoleDoZapisu(p_Obiekt, nr) && !PoleKlasy(p_Obiekt, nr).wartosci &&
                !JestAtrybutemWTymTypie(p_Obiekt, nr))
                ZapiszPoleElementami(p_Obiekt, nr, NazwaElementuPola(p_Obiekt, nr));
        }
        ZmniejszAkapit();
    }
    // With children, the text follows them and the end tag goes on a new line; without children,
    // the text sits directly between the tags.
    if (poleWartosci >= 0)
        ZapiszWartoscPola(*p_Obiekt.IstniejacePole(poleWartosci));
    if (potomne)
        NowaLinia();
    ZapiszTxt("</");
    ZapiszTxt(p_Nazwa);
    ZapiszTxt(">");
}

// Writes one field of an object as child content. A plain field becomes <name>value</name> on a
// new line, and an object field recurses through ZapiszElementObiektu. String lists, integer lists
// and object lists repeat the element name once per item, and any other object kind throws.
void TZapisywaczXML::ZapiszPoleElementami(const TObiekt& p_Obiekt, NrPola p_Nr,
                                          const AnsiString& p_Nazwa) {
    const TPole* pole = p_Obiekt.IstniejacePole(p_Nr);
    ZapisObiekt = &p_Obiekt;
    ZapisPole = p_Nr;
    const TObiektBazowy* obiekt = pole->JakoObiekt();
    if (!obiekt) {
        // A plain field of the row kind: an element holding the value.
        if (!MaWartoscDoZapisu(*pole))
            return;
        NowaLinia();
        ZapiszTxt("<" + p_Nazwa + ">");
        ZapiszWartoscPola(*pole);
        ZapiszTxt("</" + p_Nazwa + ">");
        return;
    }
    if (const TObiekt* pod = obiekt->JakoTObiekt()) {
        NowaLinia();
        ZapiszElementObiektu(*pod, p_Nazwa);
    } else if (auto linie = dynamic_cast<const TPoleListyTekstow*>(obiekt)) {
        ZapiszLinie(linie->Lista(), p_Nazwa);
    } else if (obiekt->JestKlasy(&TPoleIntList::Klasa())) {
        ZapiszLiczby(static_cast<const TPoleIntList&>(*obiekt), p_Nazwa);
    } else if (obiekt->JestKlasy(&TListaBazowa::Klasa())) {
        ZapiszListe(static_cast<const TListaBazowa&>(*obiekt), p_Nazwa);
    } else {
        throw JXException(Format(u"%s.WykonajZapisXML", {obiekt->NazwaKlasy()}));
    }
}

void TZapisywaczXML::SprawdzTypZapisu() const {
    // Lines and numbers can be written only in the row, standard or special types.
    if (TypZapisuXML != tzxWierszowy && TypZapisuXML != tzxStandard &&
        !SpecjalnyTypXML(TypZapisuXML))
        throw EAssertionFailed(u"Nieznany typ zapisu XML", __FILE__, __LINE__);
}

// In the row and standard types each line becomes <name>text</name>, and an empty line <name/>. In
// the special types each line becomes <name Txt="text"/>, with a 1-based position attribute first
// when ZPozycja asks for it.
void TZapisywaczXML::ZapiszLinie(const TStringList& p_Linie, const AnsiString& p_Nazwa) {
    SprawdzTypZapisu();
    for (int i = 0; i < p_Linie.Count(); ++i) {
        NowaLinia();
        ZapiszTxt("<" + p_Nazwa);
        if (!SpecjalnyTypXML(TypZapisuXML)) {
            if (p_Linie[i].empty()) {
                ZapiszTxt("/>");
                continue;
            }
            ZapiszTxt(">");
            ZapiszWartosc(p_Linie[i]);
            ZapiszTxt("</" + p_Nazwa + ">");
            continue;
        }
        if (ZPozycja())
            ZapiszAtrybut(NazwaPozycji(), Liczba(i + 1));
        ZapiszTxt(" Txt=\"");
        ZapiszWartosc(p_Linie[i]);
        ZapiszTxt("\"/>");
    }
}

// Same layout as ZapiszLinie: the number between the tags, or in a Txt attribute in the special
// types.
void TZapisywaczXML::ZapiszLiczby(const TPoleIntList& p_Liczby, const AnsiString& p_Nazwa) {
    SprawdzTypZapisu();
    for (int i = 0; i < p_Liczby.GetRozmiar(); ++i) {
        NowaLinia();
        AnsiString liczba = Liczba(p_Liczby.GetWartosci(i));
        if (!SpecjalnyTypXML(TypZapisuXML)) {
            ZapiszTxt("<" + p_Nazwa + ">" + liczba + "</" + p_Nazwa + ">");
            continue;
        }
        ZapiszTxt("<" + p_Nazwa);
        if (ZPozycja())
            ZapiszAtrybut(NazwaPozycji(), Liczba(i + 1));
        ZapiszAtrybut("Txt", liczba);
        ZapiszTxt("/>");
    }
}

// A list that does not own its elements writes one empty element per target, with a Ref holding
// its ID. Targets without an ID are skipped, and positions count only written entries: with
// targets A (no ID), B and C, the positions are 1 and 2. An owning list writes each element in
// full. When positions are wanted and the element class has no field of that name, the position
// goes in as an attribute through PozIdObiektu.
void TZapisywaczXML::ZapiszListe(const TListaBazowa& p_Lista, const AnsiString& p_Nazwa) {
    TBlokadaObiektu blokada(&p_Lista);
    if (!p_Lista.PosiadaObiekty()) {
        int zapisane = 0;
        for (TObiektBazowy* cel : p_Lista) {
            AnsiString id = IdentyfikatorObiektu(cel);
            if (id.empty())
                continue;
            NowaLinia();
            ZapiszTxt("<" + p_Nazwa);
            if (ZPozycja())
                ZapiszAtrybut(NazwaPozycji(), Liczba(++zapisane));
            ZapiszAtrybut("Ref", id);
            ZapiszTxt("/>");
        }
        return;
    }
    bool dodajPozycje = false;
    if (ZPozycja()) {
        TKlasaObiektu klasa = p_Lista.TypObiektowListy();
        // Positions need an element class derived from TObiekt; otherwise the call is refused.
        if (!klasa || !klasa->DziedziczyPo(&TObiekt::Klasa()))
            throw EAssertionFailed(
                Format(u"Błędne wywołanie %s.%s", {p_Lista.NazwaKlasy(), u"WykonajZapisXML"}),
                __FILE__, __LINE__);
        dodajPozycje =
            static_cast<TKlasaTObiekt>(klasa)->NrPolaONazwie(UTF8NaTekst(NazwaPozycji())) < 0;
    }
    // A long list's size is foreseen from its first elements, so that an output gathered in
    // memory is made room for once.
    const int probka = 256;
    const int ile = p_Lista.GetIleObiektow();
    const int64_t poczatek = Zapisane();
    int pozycja = 0;
    for (TObiektBazowy* o : p_Lista) {
        // After 256 elements of a list longer than 512, the bytes written so far give an average
        // per element. That average, times the elements left, plus a quarter, goes to
        // PrzewidzZapis. For example, 51200 bytes for 256 elements with 1256 in all gives 200 ×
        // 1000 × 5 / 4 = 250000.
        if (pozycja == probka && ile > 2 * probka)
            PrzewidzZapis((Zapisane() - poczatek) / probka * (ile - probka) * 5 / 4);
        ++pozycja;
        // Null entries are skipped but still counted by pozycja, so positions follow the list
        // index plus one. An entry that is not a TObiekt throws.
        const TObiekt* element = o ? o->JakoTObiekt() : nullptr;
        if (!element) {
            if (o)
                throw JXException(Format(u"%s.WykonajZapisXML", {o->NazwaKlasy()}));
            continue;
        }
        if (dodajPozycje)
            PozIdObiektu = " " + AnsiString(NazwaPozycji()) + "=\"" + Liczba(pozycja) + "\"";
        NowaLinia();
        ZapiszElementObiektu(*element, p_Nazwa);
    }
}

// A list at the root is wrapped in an element with the root name, which carries the namespace
// declarations; its items are written as "Item" elements.
void TZapisywaczXML::ZapiszListeKorzen(const TListaBazowa& p_Lista, const AnsiString& p_Nazwa) {
    ZapiszTxt("<" + p_Nazwa);
    ZapiszDeklaracjePrzestrzeni(nullptr);
    ZapiszTxt(">");
    ZwiekszAkapit();
    ZapiszListe(p_Lista, "Item");
    ZmniejszAkapit();
    NowaLinia();
    ZapiszTxt("</" + p_Nazwa + ">");
}

// Drops the class name's first character, then any leading underscores while at least one
// character remains: "T__Osoba" gives "Osoba", "T_" gives "_", and a one-character name stays as
// it is.
String NazwaElementuZKlasy(const String& p_NazwaKlasy) {
    String n = p_NazwaKlasy.size() > 1 ? p_NazwaKlasy.substr(1) : p_NazwaKlasy;
    size_t od = 0;
    while (od + 1 < n.size() && n[od] == u'_')
        ++od;
    return n.substr(od);
}
