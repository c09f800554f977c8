#pragma once
// The registry access class the library builds on: one open key under a root, named values.
#include <windows.h>

#include <cstdint>

#include <vector>

#include "JXFunkcje/KluczRejestru_win.h"
#include "JXFunkcje/WyjatekRejestru.h"

class TRegistry {
public:
    explicit TRegistry(REGSAM dostep = KEY_ALL_ACCESS);
    virtual ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    HKEY RootKey() const { return FRootKey; }
    void SetRootKey(HKEY root);
    HKEY CurrentKey() const { return FKlucz.Klucz(); }

    // Opens the key under the root with the access given at construction, creating it when
    // asked; closes any key opened before.
    bool OpenKey(const String& klucz, bool utworz);
    bool OpenKeyReadOnly(const String& klucz);
    void CloseKey();
    bool KeyExists(const String& klucz);
    bool DeleteKey(const String& klucz);

    bool ValueExists(const String& nazwa) const;
    // The names of the open key's subkeys, in the system's order.
    std::vector<String> GetKeyNames() const;
    // Missing value: empty; a value that is not text raises ERegistryException.
    String ReadString(const String& nazwa) const;
    // A missing value or one that is not a 32-bit number raises ERegistryException.
    int32_t ReadInteger(const String& nazwa) const;
    bool ReadBool(const String& nazwa) const;
    void WriteString(const String& nazwa, const String& wartosc);
    void WriteInteger(const String& nazwa, int32_t wartosc);
    void WriteBool(const String& nazwa, bool wartosc);

private:
    void Zapisz(const String& nazwa, DWORD typ, const void* dane, DWORD wielkosc);
    HKEY FRootKey = HKEY_CURRENT_USER;
    TKluczRejestru FKlucz;
    REGSAM FDostep;
};
