#pragma once
// Registry keys that the Windows tests make and remove in the prefix's real registry.
#include <gtest/gtest.h>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Rejestr_win.h"

// Makes the key, and with a name, a text value in it. Through the registry's 64-bit view, as
// the maker's 64-bit programs write it: a 32-bit installer must find it all the same.
inline void WpiszRejestr(HKEY root, const String& klucz, const String& nazwa, const String& wartosc) {
    TRegistry r(KEY_ALL_ACCESS | KEY_WOW64_64KEY);
    r.SetRootKey(root);
    ASSERT_TRUE(r.OpenKey(klucz, true)) << TekstNaUTF8(klucz);
    if (!nazwa.empty())
        r.WriteString(nazwa, wartosc);
}

inline String CzytajRejestr(HKEY root, const String& klucz, const String& nazwa) {
    TRegistry r(KEY_READ);
    r.SetRootKey(root);
    return r.OpenKeyReadOnly(klucz) ? r.ReadString(nazwa) : u"<no key>";
}

// The key with everything below it.
inline void UsunKlucz(HKEY root, const String& klucz) {
    TRegistry r;
    r.SetRootKey(root);
    r.DeleteKey(klucz);
}
