#pragma once
// Comparison of tagged values: two variants, or a variant with a feature (a value of the
// open argument lists). A feature decides by its kind: an integer, 64-bit or floating feature
// compares the value as a number (a text is converted), a Boolean feature as a Boolean (false
// first), a character or text feature as text; an empty value equals 0, false and empty text.
#include "TypyPolBazowe/Klasy/Wyliczenia.h"
#include "TypyPolBazowe/Wartosci/TWariant.h"
#include "TypyPolBazowe/Wartosci/TWartoscOznaczona.h"

int PorownajWarianty(const TWariant& a, const TWariant& b, TRozmiarLiter rozmLiter, int localeID);
// Raises JXException "błędny typ parametru: %d" for a feature of any other kind.
int PorownajWariantZCecha(const TWariant& wartosc, const TWartoscOznaczona& cecha,
                          TRozmiarLiter rozmLiter, int localeID);
// Equality of a value with a feature (the field tests): the kinds above, a variant feature by
// variant equality (an empty one equals only an empty value) and an object feature as the
// pointer's number. 8-bit texts ignore only the case of a to z. Other kinds raise as above.
bool WartoscRownaCesze(const TWariant& wartosc, const TWartoscOznaczona& cecha,
                       TRozmiarLiter rozmLiter);
// Whether a field without value equals the feature: the feature's kind's empty value (0, false,
// character 0, empty texts, nil character pointers and objects, an empty variant). A feature
// of any other kind (a plain pointer among them) is not equal.
bool CechaPusta(const TWartoscOznaczona& cecha);
