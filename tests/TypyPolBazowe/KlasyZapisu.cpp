/*
 * Describes TPelny to the kernel with one entry for each of its 24 enum values, from 0 (Tekst) to
 * 23 (Nowa). Each entry is tied to a field class from the included headers, so a TPelny carries
 * every kind of field the stored forms handle. Object-valued fields, the string and number lists
 * and the tagged-value list Parametry give their class through a lambda. Pod names TPelny itself
 * and Lista names the TListaPelnych described below. The list class, a descendant with no entries
 * of its own and the unrelated TObcy complete the set.
 */
#include "KlasyZapisu.h"

#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleByte.h"
#include "TypyPolBazowe/Pola/TPoleCardinal.h"
#include "TypyPolBazowe/Pola/TPoleDate.h"
#include "TypyPolBazowe/Pola/TPoleDateTime.h"
#include "TypyPolBazowe/Pola/TPoleDouble.h"
#include "TypyPolBazowe/Pola/TPoleInt64.h"
#include "TypyPolBazowe/Pola/TPoleInteger.h"
#include "TypyPolBazowe/Pola/TPoleRawByteString.h"
#include "TypyPolBazowe/Pola/TPoleRefObiektu.h"
#include "TypyPolBazowe/Pola/TPoleSmallint.h"
#include "TypyPolBazowe/Pola/TPoleStrList.h"
#include "TypyPolBazowe/Pola/TPoleString.h"
#include "TypyPolBazowe/Pola/TPoleTime.h"
#include "TypyPolBazowe/Pola/TPoleWideStrList.h"
#include "TypyPolBazowe/Pola/TPoleWideString.h"
#include "TypyPolBazowe/Pola/TPoleWord.h"

// The enum order is the field numbering, so inserting an enum value in the middle would shift the
// numbers of all later fields.
JX_OPIS_KLASY(
    TPelny, TMetaTObiektu, u"TPelny", &TObiekt::Klasa(), FabrykaKlasy<TPelny>,
    {
        {Tekst, u"Tekst", TPoleString::Klasa},
        {Tekst8, u"Tekst8", TPoleRawByteString::Klasa},
        {TekstWide, u"TekstWide", TPoleWideString::Klasa},
        {Flaga, u"Flaga", TPoleBoolean::Klasa},
        {Bajt, u"Bajt", TPoleByte::Klasa},
        {Krotka, u"Krotka", TPoleSmallint::Klasa},
        {Slowo, u"Slowo", TPoleWord::Klasa},
        {Calkowita, u"Calkowita", TPoleInteger::Klasa},
        {BezZnaku, u"BezZnaku", TPoleCardinal::Klasa},
        {Duza, u"Duza", TPoleInt64::Klasa},
        {Kwota, u"Kwota", TPoleDouble::Klasa},
        {Dzien, u"Dzien", TPoleDate::Klasa},
        {Godzina, u"Godzina", TPoleTime::Klasa},
        {Chwila, u"Chwila", TPoleDateTime::Klasa},
        {Wsk, u"Wsk", TPoleWskObiektu::Klasa},
        {Ref, u"Ref", TPoleRefObiektu::Klasa},
        {Linie, u"Linie", []() -> const TMetaPola& { return TPoleStrList::Klasa(); }},
        {LinieWide, u"LinieWide", []() -> const TMetaPola& { return TPoleWideStrList::Klasa(); }},
        {Liczby, u"Liczby", []() -> const TMetaPola& { return TPoleIntList::Klasa(); }},
        {Parametry, u"Parametry", []() -> const TMetaPola& { return TArrayOfConst::Klasa(); }},
        {Pod, u"Pod", []() -> const TMetaPola& { return TPelny::Klasa(); }},
        {Lista, u"Lista", []() -> const TMetaPola& { return TListaPelnych::Klasa(); }},
        {Wskazane, u"Wskazane", []() -> const TMetaPola& { return TListaWskObiektow::Klasa(); }},
        {.Nr = Nowa, .Nazwa = u"Nowa", .Klasa = TPoleString::Klasa, .PoprzNazwa = u"Stara"},
    });

// Out of line because TListaPelnych is only forward-declared where TPelny is defined in the
// header.
TListaPelnych* TPelny::GetLista() {
    return static_cast<TListaPelnych*>(PoleObiektowe(Lista, &TListaPelnych::Klasa()));
}

JX_OPIS_KLASY(TListaPelnych, TMetaListy, u"TListaPelnych", &TListaObiektow::Klasa(),
              FabrykaKlasy<TListaPelnych>, []() -> const TMetaObiektu& { return TPelny::Klasa(); });

// No entry list: the descendant adds no fields of its own.
JX_OPIS_KLASY(TPelnyPochodny, TMetaTObiektu, u"TPelnyPochodny", &TPelny::Klasa(),
              FabrykaKlasy<TPelnyPochodny>);

// Field 0 has the same number and name, Tekst, as TPelny's first field, though the classes are
// unrelated.
JX_OPIS_KLASY(TObcy, TMetaTObiektu, u"TObcy", &TObiekt::Klasa(), FabrykaKlasy<TObcy>,
              {{0, u"Tekst", TPoleString::Klasa}});
