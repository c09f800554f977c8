#pragma once
// One element of the argument lists that Create and WpiszDane take: a value with its kind.
// The kind numbers are those of the platform's open-array records.
#include <cstdint>
#include <vector>

#include "TypyPolBazowe/Wartosci/TWariant.h"

class TObiektBazowy;

enum TRodzajWartosci : uint8_t {
    vtInteger = 0,
    vtBoolean = 1,
    vtChar = 2,
    vtExtended = 3,
    vtString = 4, // short 8-bit text
    vtPointer = 5,
    vtPChar = 6,
    vtObject = 7,
    vtClass = 8,
    vtWideChar = 9,
    vtPWideChar = 10,
    vtAnsiString = 11,
    vtCurrency = 12,
    vtVariant = 13,
    vtInterface = 14,
    vtWideString = 15,
    vtInt64 = 16,
    vtUnicodeString = 17,
};

struct TWartoscOznaczona {
    TRodzajWartosci Rodzaj = vtPointer;
    int64_t Calkowita = 0;
    double Zmienna = 0;
    String Tekst;          // vtPWideChar, vtWideString, vtUnicodeString, vtWideChar
    AnsiString Tekst8;     // vtChar, vtString, vtPChar, vtAnsiString
    TWariant Wariant;      // vtVariant
    void* Wskaznik = nullptr;        // vtPointer, vtClass, vtInterface
    TObiektBazowy* Obiekt = nullptr; // vtObject

    TWartoscOznaczona() = default;
    TWartoscOznaczona(int v) : Rodzaj(vtInteger), Calkowita(v) {}
    TWartoscOznaczona(bool v) : Rodzaj(vtBoolean), Calkowita(v) {}
    TWartoscOznaczona(double v) : Rodzaj(vtExtended), Zmienna(v) {}
    TWartoscOznaczona(int64_t v) : Rodzaj(vtInt64), Calkowita(v) {}
    TWartoscOznaczona(const Char* v) : Rodzaj(vtUnicodeString), Tekst(v) {}
    TWartoscOznaczona(const String& v) : Rodzaj(vtUnicodeString), Tekst(v) {}
    TWartoscOznaczona(const TWariant& v) : Rodzaj(vtVariant), Wariant(v) {}
    TWartoscOznaczona(TObiektBazowy* v) : Rodzaj(vtObject), Obiekt(v) {}
    TWartoscOznaczona(std::nullptr_t) : Rodzaj(vtPointer) {}

    static TWartoscOznaczona Tekst8Bit(const AnsiString& v);
    static TWartoscOznaczona Wskazanie(void* p);
    static TWartoscOznaczona ZnakSzeroki(Char c);

    bool JestTekstem() const;
    // A text that names a field or a path (the text kinds, without single characters).
    bool JestKluczemTekstowym() const;
    String JakoTekst() const; // for the text kinds
};

using TListaWartosci = std::vector<TWartoscOznaczona>;
