#pragma once
// The cleaning of a field's text before the check of its type: only the characters the type
// allows are kept, upper-cased where the type says so.
#include <vector>

#include "JXKontrolki/Sprawdzenia/TWalidacja.h"

inline constexpr StringView ZnakiPolskie = u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ";
inline constexpr StringView CyfryILitery =
    u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Of an e-mail address, and the separators of a list of them.
inline constexpr StringView ZnakiEmail =
    u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ@`._-,;!#$%&'*+/=?^{|}~";

// Keeps the characters of the text that occur in the set (in their order); then with p_Duze
// turns a-z into A-Z, other letters unchanged.
String FiltrujZnaki(StringView p_Tekst, StringView p_Zbior, bool p_Duze);

// The text as the validator of the type cleans it; types without a filter leave it as it is.
String TekstPoFiltrzeTypu(TTypDanych p_Typ, StringView p_Tekst, const TWalidacja& p_Opcje);

// The same cleaning of a text whose characters stand in places (an edit mask's, a space for an
// empty one): a character the type does not allow leaves its place empty instead of going, and
// the literals (p_Literaly, by position) stay; the text keeps its length.
String TekstPoFiltrzeTypuWMiejscach(TTypDanych p_Typ, StringView p_Tekst,
                                    const TWalidacja& p_Opcje,
                                    const std::vector<bool>& p_Literaly);
