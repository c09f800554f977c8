#pragma once
// The XML and CSV forms of JXDane: their choices as the command line spells them, and the
// file of either form read into or written from an object.
#include <optional>

#include "JXFunkcje/Tekst.h"
#include "TypyPolBazowe/Formy/CSV/TypyCSV.h"
#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"
#include "TypyPolBazowe/Wartosci/TWartoscOznaczona.h"

struct TOpcjeXML {
    TTypZapisuXML Typ = tzxDomyslny;
    TTypKodowaniaXML Kodowanie = tkxDomyslny;
    String SzablonXSL;
};

struct TOpcjeCSV {
    char Separator = ';';
    bool Naglowek = false;
    TTypKodowaniaCSV Kodowanie = tkcDomyslny;
    TListaWartosci Kolumny; // empty: every field by number
};

// "wierszowy", "standard", "celina", "osoz", "ecs".
std::optional<TTypZapisuXML> TypXMLWgNazwy(StringView p_Nazwa);
// The declaration's names ("utf-8", "windows-1250", ...) and "win1250", "utf8", "iso88592",
// letter case ignored; the two sets share no name, so one switch serves both forms.
std::optional<TTypKodowaniaXML> KodowanieXMLWgOpcji(StringView p_Nazwa);
std::optional<TTypKodowaniaCSV> KodowanieCSVWgOpcji(StringView p_Nazwa);
// One character of code page 1250 other than a quote or a line break.
std::optional<char> SeparatorCSVWgOpcji(StringView p_Tekst);
// Comma-separated field numbers and paths; nothing for an empty entry.
std::optional<TListaWartosci> KolumnyCSVWgOpcji(StringView p_Lista);

// CSV is the form of lists: written from any list, read into a list of one element class.
bool MoznaZapisacCSV(const TObiektBazowy& p_Obiekt);
bool MoznaWczytacCSV(const TObiektBazowy& p_Obiekt);

void WczytajPlikXML(TObiektBazowy& p_Obiekt, const String& p_Plik, const TOpcjeXML& p_Opcje);
void ZapiszPlikXML(const TObiektBazowy& p_Obiekt, const String& p_Plik, const TOpcjeXML& p_Opcje);
void WczytajPlikCSV(TObiektBazowy& p_Obiekt, const String& p_Plik, const TOpcjeCSV& p_Opcje);
void ZapiszPlikCSV(const TObiektBazowy& p_Obiekt, const String& p_Plik, const TOpcjeCSV& p_Opcje);
