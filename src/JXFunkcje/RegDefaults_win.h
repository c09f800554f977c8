#pragma once
// Registry reads that fall back to a default, and the two registry helpers of the library.
#include "JXFunkcje/Rejestr_win.h"

class TRegDefaults : public TRegistry {
public:
    using TRegistry::TRegistry;
    using TRegistry::ReadBool;
    using TRegistry::ReadInteger;
    using TRegistry::ReadString;

    // DefValue when the value cannot be read (missing, wrong type).
    bool ReadBool(const String& Name, bool DefValue) const;
    // DefValue also when the value exists but is empty.
    String ReadString(const String& Name, const String& DefValue) const;
    int32_t ReadInteger(const String& Name, int32_t DefValue) const;
    // Writes Minimum as text when the value, as a number, is below it (a missing value or
    // one that is no number counts as the lowest 32-bit integer).
    void WriteStrMin(const String& Name, int32_t Minimum);
    // Writes Value as text only when no value of that name exists.
    void WriteIfNone(const String& Name, const String& Value);
};

// The value's text, empty when the key cannot be opened (it is never created) or the value is
// missing.
String CzytajWartoscRejestru(const String& nazwa, const String& klucz, HKEY root, bool tylkoOdczyt);

// Writes every "name=value" line as a text value of the key (created when missing); false when
// the key cannot be opened or created, or when some value could not be written (the others are
// written all the same).
bool ZapiszWartosciRejestru(const String& linie, const String& klucz, HKEY root);
