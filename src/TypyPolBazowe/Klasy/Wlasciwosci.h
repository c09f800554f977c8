#pragma once
// Declared properties: the static table by which a data class names its fields without
// answering the class-level functions itself. Each entry says what the platform's property
// information said: name, index (the field number), value kind, the accessors it reads and
// writes through, the declared class of an object property; the declaring unit is the class's.
// Declaring a property is one line:
//     WlTekst(u"KatalogDanych", 3),
//     {u"Opis", 7, wkTekst, apWlasny, apBrak, nullptr, nullptr, &DajOpis},
#include <climits>
#include <cstdint>

#include "TypyPolBazowe/Wartosci/TWariant.h"

class TMetaPola;
class TObiekt;
class TObiektBazowy;

// The value kind of a property, as the property information gives it.
enum TRodzajWlasciwosci : uint8_t {
    wkByte,     // unsigned 8 bits
    wkShortInt, // signed 8 bits
    wkSmallint, // signed 16 bits
    wkWord,     // unsigned 16 bits
    wkInteger,  // signed 32 bits
    wkCardinal, // unsigned 32 bits
    wkInt64,
    wkBoolean,
    wkZmiennoprzecinkowa, // NazwaTypu tells "TDateTime", "TDate", "TTime" from other floating types
    wkObiekt,             // Klasa is the declared class
    wkTekst8,
    wkTekstWide,
    wkTekst,
    // Kinds no field class stands for.
    wkWyliczenie,
    wkZbior,
    wkWariant,
    wkZnak,
};

// The accessor a property reads or writes through: one of the framework's typed accessors of
// TObiekt (by field number = index), or a function of the class's own.
enum TAkcesorPola : uint8_t {
    apBrak, // no setter
    apWlasny,
    apTekstPola,
    apTekstWidePola,
    apTekst8Pola,
    apLogicznePola,
    apBajtPola,
    apKrotkiePola,
    apSlowoPola,
    apCalkowitePola,
    apBezZnakuPola,
    apInt64Pola,
    apLiczbowePola,
    apObiektPola,
    apRefPola,
    apListaTekstowPola,
    apListaTekstowWidePola,
    apPoleObiektowe, // the typed getter of a sub-object or list field: made on first read
};

struct TDeklWlasciwosci {
    const Char* Nazwa;
    int Indeks = INT_MIN; // INT_MIN: a property without an index
    TRodzajWlasciwosci Rodzaj = wkTekst;
    TAkcesorPola Getter = apWlasny;
    TAkcesorPola Setter = apBrak;
    const TMetaPola& (*Klasa)() = nullptr; // declared class of an object property
    const Char* NazwaTypu = nullptr;       // type name of a floating property
    // An own getter and setter (apWlasny); an object property's own getter answers its object.
    TWariant (*Pobierz)(const TObiekt&) = nullptr;
    void (*Ustaw)(TObiekt&, const TWariant&) = nullptr;
    TObiektBazowy* (*PobierzObiekt)(TObiekt&) = nullptr;
};

// The usual lines: a property bound to the framework's accessor pair of its kind.
constexpr TDeklWlasciwosci WlTekst(const Char* n, int nr) {
    return {n, nr, wkTekst, apTekstPola, apTekstPola};
}
constexpr TDeklWlasciwosci WlTekst8(const Char* n, int nr) {
    return {n, nr, wkTekst8, apTekst8Pola, apTekst8Pola};
}
constexpr TDeklWlasciwosci WlTekstWide(const Char* n, int nr) {
    return {n, nr, wkTekstWide, apTekstWidePola, apTekstWidePola};
}
constexpr TDeklWlasciwosci WlLogiczna(const Char* n, int nr) {
    return {n, nr, wkBoolean, apLogicznePola, apLogicznePola};
}
constexpr TDeklWlasciwosci WlBajt(const Char* n, int nr) {
    return {n, nr, wkByte, apBajtPola};
}
constexpr TDeklWlasciwosci WlKrotka(const Char* n, int nr) {
    return {n, nr, wkSmallint, apKrotkiePola, apKrotkiePola};
}
constexpr TDeklWlasciwosci WlSlowo(const Char* n, int nr) {
    return {n, nr, wkWord, apSlowoPola, apKrotkiePola};
}
constexpr TDeklWlasciwosci WlCalkowita(const Char* n, int nr) {
    return {n, nr, wkInteger, apCalkowitePola, apCalkowitePola};
}
constexpr TDeklWlasciwosci WlBezZnaku(const Char* n, int nr) {
    return {n, nr, wkCardinal, apBezZnakuPola, apBezZnakuPola};
}
constexpr TDeklWlasciwosci WlInt64(const Char* n, int nr) {
    return {n, nr, wkInt64, apInt64Pola};
}
// A floating property; the type name "TDateTime", "TDate" or "TTime" makes it a date field.
constexpr TDeklWlasciwosci WlLiczba(const Char* n, int nr, const Char* typ = u"Double") {
    return {n, nr, wkZmiennoprzecinkowa, apLiczbowePola, apBrak, nullptr, typ};
}
constexpr TDeklWlasciwosci WlObiekt(const Char* n, int nr, const TMetaPola& (*klasa)()) {
    return {n, nr, wkObiekt, apObiektPola, apObiektPola, klasa};
}
constexpr TDeklWlasciwosci WlRef(const Char* n, int nr, const TMetaPola& (*klasa)()) {
    return {n, nr, wkObiekt, apRefPola, apRefPola, klasa};
}
// A string list (the declared class is the platform's string list, not a field class).
constexpr TDeklWlasciwosci WlListaTekstow(const Char* n, int nr) {
    return {n, nr, wkObiekt, apListaTekstowPola};
}
constexpr TDeklWlasciwosci WlListaTekstowWide(const Char* n, int nr) {
    return {n, nr, wkObiekt, apListaTekstowWidePola};
}
// A sub-object or list field of the given class.
constexpr TDeklWlasciwosci WlPodobiekt(const Char* n, int nr, const TMetaPola& (*klasa)()) {
    return {n, nr, wkObiekt, apPoleObiektowe, apBrak, klasa};
}

// Whether the property holds a plain value (not an object).
inline bool JestProstaWlasciwosc(const TDeklWlasciwosci& w) {
    return w.Rodzaj != wkObiekt;
}
// The value of a plain property of an object, through its getter (date kinds as date values);
// an empty value for a property that cannot be read.
TWariant WartoscWlasciwosci(const TObiekt& obiekt, const TDeklWlasciwosci& w);
// Stores a value through the setter; a property without one refuses (JXException).
void UstawWartoscWlasciwosci(TObiekt& obiekt, const TDeklWlasciwosci& w, const TWariant& wartosc);
// The object an object property holds (nil when none).
TObiektBazowy* ObiektWlasciwosci(TObiekt& obiekt, const TDeklWlasciwosci& w);
