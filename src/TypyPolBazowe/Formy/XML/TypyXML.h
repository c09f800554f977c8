#pragma once
// The kinds of XML and the encodings the XML writer and reader know.
#include <cstdint>
#include <functional>
#include <string_view>

#include "JXFunkcje/Tekst.h"

// tzxDomyslny takes the framework's default, tzxStandard.
enum TTypZapisuXML : uint8_t { tzxDomyslny, tzxWierszowy, tzxStandard, tzxCelina, tzxOSOZ, tzxECS };
// tkxDomyslny is code page 1250 under the name "windows-1250".
enum TTypKodowaniaXML : uint8_t {
    tkxDomyslny,
    tkxWin1250,
    tkxUTF8,
    tkxISO88592,
    tkxWin1251,
    tkxISO88591
};

const TTypZapisuXML TypZapisuXMLDomyslny = tzxStandard;
const TTypKodowaniaXML KodowanieXMLDomyslne = tkxUTF8;

// The name written in the declaration and the code page of an encoding.
const char* NazwaKodowaniaXML(TTypKodowaniaXML p_Kodowanie);
unsigned StronaKodowaXML(TTypKodowaniaXML p_Kodowanie);
// The encoding of a declared name (letter case ignored); any other name is UTF-8.
TTypKodowaniaXML KodowanieXMLWgNazwy(std::string_view p_Nazwa);
// The three kinds with list positions, "Txt" lines, digits for Boolean values and no control
// characters.
inline bool SpecjalnyTypXML(TTypZapisuXML p_Typ) {
    return p_Typ == tzxCelina || p_Typ == tzxOSOZ || p_Typ == tzxECS;
}

class TOdczytywaczXML;
// Invalid UTF-8 in a document: the handler may give the text instead (p_Obsluzony true), else
// the reader fails.
using TBlednyUTF8Event = std::function<void(
    TOdczytywaczXML& p_Odczytywacz, std::string_view p_Bajty, bool& p_Obsluzony, String& p_Tekst)>;
