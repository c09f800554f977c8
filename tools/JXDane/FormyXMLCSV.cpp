/*
 * Translates the XML and CSV choices of the command line into the library's enumerations, checks
 * the separator and column options, and hands each file read or write to the object's own XML or
 * CSV method. Each name table goes through one case-insensitive lookup, WgNazwy. For CSV, writing
 * needs a TListaBazowa and reading a TListaObiektow, so callers test MoznaZapisacCSV or
 * MoznaWczytacCSV before the reference casts in WczytajPlikCSV and ZapiszPlikCSV.
 */
#include "JXDane/FormyXMLCSV.h"

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Liczby.h"
#include "TypyPolBazowe/Listy/TListaObiektow.h"

namespace {

template <class T> struct TNazwa {
    const Char* nazwa;
    T wartosc;
};

template <class T, size_t N>
std::optional<T> WgNazwy(const TNazwa<T> (&nazwy)[N], StringView nazwa) {
    for (const TNazwa<T>& n : nazwy)
        if (SameText(nazwa, n.nazwa))
            return n.wartosc;
    return std::nullopt;
}

const TNazwa<TTypZapisuXML> TypyXML[] = {
    {u"wierszowy", tzxWierszowy}, {u"standard", tzxStandard}, {u"celina", tzxCelina},
    {u"osoz", tzxOSOZ},           {u"ecs", tzxECS},
};

const TNazwa<TTypKodowaniaXML> KodowaniaXML[] = {
    {u"utf-8", tkxUTF8},           {u"windows-1250", tkxWin1250}, {u"iso-8859-2", tkxISO88592},
    {u"windows-1251", tkxWin1251}, {u"iso-8859-1", tkxISO88591},
};

const TNazwa<TTypKodowaniaCSV> KodowaniaCSV[] = {
    {u"win1250", tkcWin1250},
    {u"utf8", tkcUTF8},
    {u"iso88592", tkcISO88592},
};

} // namespace

std::optional<TTypZapisuXML> TypXMLWgNazwy(StringView p_Nazwa) {
    return WgNazwy(TypyXML, p_Nazwa);
}

std::optional<TTypKodowaniaXML> KodowanieXMLWgOpcji(StringView p_Nazwa) {
    return WgNazwy(KodowaniaXML, p_Nazwa);
}

std::optional<TTypKodowaniaCSV> KodowanieCSVWgOpcji(StringView p_Nazwa) {
    return WgNazwy(KodowaniaCSV, p_Nazwa);
}

std::optional<char> SeparatorCSVWgOpcji(StringView p_Tekst) {
    if (p_Tekst.size() != 1)
        return std::nullopt;
    // The character is converted to a single ANSI byte. For example, "\t" gives a tab separator,
    // and "ab" was already refused above.
    const AnsiString bajt = PolskiAnsi(p_Tekst);
    // A letter the code page lacks comes out as "?", which the user did not ask for.
    if (bajt.size() != 1 || (bajt[0] == '?' && p_Tekst[0] != u'?'))
        return std::nullopt;
    // The reader takes these as quoting and line ends wherever they stand.
    if (bajt[0] == '"' || bajt[0] == '\r' || bajt[0] == '\n')
        return std::nullopt;
    return bajt[0];
}

std::optional<TListaWartosci> KolumnyCSVWgOpcji(StringView p_Lista) {
    // Splits on commas and trims each entry. For example, "1, nazwa ,3" gives 1, "nazwa" and 3.
    // Any empty entry refuses the whole list, as in "", "1,,2" or "1,".
    TListaWartosci kolumny;
    for (size_t poczatek = 0;;) {
        // When no comma is left, koniec is npos, and substr(poczatek, npos - poczatek) takes the
        // rest of the text.
        size_t koniec = p_Lista.find(u',', poczatek);
        const String wpis = Trim(p_Lista.substr(poczatek, koniec - poczatek));
        if (wpis.empty())
            return std::nullopt;
        int32_t numer;
        // An entry that parses as an integer is a field number. Anything else stays text as a
        // path.
        if (TryStrToInt(wpis, numer))
            kolumny.emplace_back(numer);
        else
            kolumny.emplace_back(wpis);
        if (koniec == StringView::npos)
            return kolumny;
        poczatek = koniec + 1;
    }
}

bool MoznaZapisacCSV(const TObiektBazowy& p_Obiekt) {
    return dynamic_cast<const TListaBazowa*>(&p_Obiekt) != nullptr;
}

bool MoznaWczytacCSV(const TObiektBazowy& p_Obiekt) {
    return dynamic_cast<const TListaObiektow*>(&p_Obiekt) != nullptr;
}

void WczytajPlikXML(TObiektBazowy& p_Obiekt, const String& p_Plik, const TOpcjeXML& p_Opcje) {
    p_Obiekt.WczytajZPlikuXML(p_Plik, p_Opcje.Typ, nullptr, p_Opcje.Kodowanie);
}

void ZapiszPlikXML(const TObiektBazowy& p_Obiekt, const String& p_Plik, const TOpcjeXML& p_Opcje) {
    p_Obiekt.ZapiszWPlikuXML(p_Plik, p_Opcje.SzablonXSL, p_Opcje.Typ, p_Opcje.Kodowanie);
}

void WczytajPlikCSV(TObiektBazowy& p_Obiekt, const String& p_Plik, const TOpcjeCSV& p_Opcje) {
    // The reference dynamic_cast throws std::bad_cast for any other class, which is why callers
    // check MoznaWczytacCSV first.
    dynamic_cast<TListaObiektow&>(p_Obiekt).WczytajZPlikuCSV(
        p_Plik, p_Opcje.Kolumny, {}, p_Opcje.Separator, p_Opcje.Naglowek, p_Opcje.Kodowanie);
}

void ZapiszPlikCSV(const TObiektBazowy& p_Obiekt, const String& p_Plik, const TOpcjeCSV& p_Opcje) {
    dynamic_cast<const TListaBazowa&>(p_Obiekt).ZapiszWPlikuCSV(
        p_Plik, p_Opcje.Kolumny, {}, p_Opcje.Separator, p_Opcje.Naglowek, p_Opcje.Kodowanie);
}
