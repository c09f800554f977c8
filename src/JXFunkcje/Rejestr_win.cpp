/*
 * Implements a small registry class around one open key held in FKlucz, under the root set by
 * SetRootKey, with the access rights given at construction. Every open first closes the current
 * key, so at most one key is held. SetRootKey closes the key too, so the root must be set before
 * opening. ReadString gives empty text when no key is open or the value is missing, while
 * ReadInteger and ReadBool raise ERegistryException. Writes go through Zapisz, which raises when
 * no key is open or the system refuses.
 */
#include "JXFunkcje/Rejestr_win.h"

#include <algorithm>
#include <vector>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/WinTekst_win.h"

TRegistry::TRegistry(REGSAM dostep) : FDostep(dostep) {}

TRegistry::~TRegistry() = default;

void TRegistry::SetRootKey(HKEY root) {
    CloseKey();
    FRootKey = root;
}

bool TRegistry::OpenKey(const String& klucz, bool utworz) {
    CloseKey();
    if (!utworz) {
        // Without creation the key is opened with the construction rights; a missing key gives
        // false and leaves no key open.
        FKlucz = TKluczRejestru::Otworz(FRootKey, klucz, FDostep);
        return FKlucz.CzyOtwarty();
    }
    HKEY h = nullptr;
    if (RegCreateKeyExW(FRootKey, W(klucz), 0, nullptr, REG_OPTION_NON_VOLATILE, FDostep, nullptr,
                        &h, nullptr) != ERROR_SUCCESS)
        return false;
    FKlucz = TKluczRejestru(h);
    return true;
}

bool TRegistry::OpenKeyReadOnly(const String& klucz) {
    CloseKey();
    FKlucz = TKluczRejestru::Otworz(FRootKey, klucz, KEY_READ);
    return FKlucz.CzyOtwarty();
}

void TRegistry::CloseKey() {
    // The key was only read or written: a refusal to close it loses nothing.
    FKlucz = TKluczRejestru();
}

bool TRegistry::KeyExists(const String& klucz) {
    return TKluczRejestru::Otworz(FRootKey, klucz, KEY_READ).CzyOtwarty();
}

bool TRegistry::DeleteKey(const String& klucz) {
    // With a subkey name the tree goes with the key itself.
    return RegDeleteTreeW(FRootKey, W(klucz)) == ERROR_SUCCESS && !KeyExists(klucz);
}

bool TRegistry::ValueExists(const String& nazwa) const {
    return FKlucz.Klucz() &&
           RegQueryValueExW(FKlucz.Klucz(), W(nazwa), nullptr, nullptr, nullptr, nullptr) ==
               ERROR_SUCCESS;
}

std::vector<String> TRegistry::GetKeyNames() const {
    std::vector<String> nazwy;
    if (!FKlucz.Klucz())
        return nazwy;
    DWORD ile = 0, najdluzsza = 0;
    // Asks only for the subkey count and the longest subkey name, whose length is in characters
    // without the ending zero, hence the +1 below.
    if (RegQueryInfoKeyW(FKlucz.Klucz(), nullptr, nullptr, nullptr, &ile, &najdluzsza, nullptr,
                         nullptr, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
        return nazwy;
    std::vector<wchar_t> bufor(najdluzsza + 1);
    for (DWORD i = 0; i < ile; ++i) {
        DWORD dl = static_cast<DWORD>(bufor.size());
        if (RegEnumKeyExW(FKlucz.Klucz(), i, bufor.data(), &dl, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS)
            break;
        nazwy.push_back(ZW(bufor.data(), dl));
    }
    return nazwy;
}

String TRegistry::ReadString(const String& nazwa) const {
    DWORD typ = 0, wielkosc = 0;
    if (!FKlucz.Klucz() ||
        RegQueryValueExW(FKlucz.Klucz(), W(nazwa), nullptr, &typ, nullptr, &wielkosc) != ERROR_SUCCESS)
        return String();
    if (typ != REG_SZ && typ != REG_EXPAND_SZ)
        throw ERegistryException(Format(u"Invalid data type for '%s'", {nazwa}));
    // Sized in bytes rounded up to whole characters, with room for the ending zero that a value
    // written by another program may lack (an odd byte count included). The value may also grow
    // between the two queries: a few tries, no more.
    std::vector<Char> bufor;
    LONG r = ERROR_MORE_DATA;
    for (int proba = 0; proba < 3 && r == ERROR_MORE_DATA; ++proba) {
        // For example a 7-byte value gets (7 + 1) / 2 + 1 = 5 characters, 10 bytes: four
        // characters cover the odd byte count and one is for a zero.
        bufor.assign((static_cast<size_t>(wielkosc) + 1) / sizeof(Char) + 1, 0);
        DWORD dl = static_cast<DWORD>(bufor.size() * sizeof(Char));
        r = RegQueryValueExW(FKlucz.Klucz(), W(nazwa), nullptr, &typ,
                             reinterpret_cast<BYTE*>(bufor.data()), &dl);
        wielkosc = dl;
    }
    if (r != ERROR_SUCCESS)
        throw ERegistryException(Format(u"Failed to get data for '%s'", {nazwa}));
    // Keeps only the characters the last answer covered, rounded up, then cuts at the first zero,
    // so both a trailing zero and one stored mid-value end the text.
    String tekst(bufor.data(), std::min(bufor.size(), (static_cast<size_t>(wielkosc) + 1) / sizeof(Char)));
    size_t zero = tekst.find(Char(0));
    if (zero != String::npos)
        tekst.resize(zero);
    return tekst;
}

int32_t TRegistry::ReadInteger(const String& nazwa) const {
    DWORD typ = 0, wartosc = 0, wielkosc = sizeof(wartosc);
    LONG r = FKlucz.Klucz() ? RegQueryValueExW(FKlucz.Klucz(), W(nazwa), nullptr, &typ,
                                            reinterpret_cast<BYTE*>(&wartosc), &wielkosc)
                         : ERROR_INVALID_HANDLE;
    if (r != ERROR_SUCCESS && r != ERROR_MORE_DATA)
        throw ERegistryException(Format(u"Failed to get data for '%s'", {nazwa}));
    // ERROR_MORE_DATA means the stored value is longer than 4 bytes, so it is reported as a wrong
    // type, like a value that is not REG_DWORD.
    if (r != ERROR_SUCCESS || typ != REG_DWORD || wielkosc != sizeof(wartosc))
        throw ERegistryException(Format(u"Invalid data type for '%s'", {nazwa}));
    return static_cast<int32_t>(wartosc);
}

bool TRegistry::ReadBool(const String& nazwa) const { return ReadInteger(nazwa) != 0; }

void TRegistry::Zapisz(const String& nazwa, DWORD typ, const void* dane, DWORD wielkosc) {
    if (!FKlucz.Klucz() || RegSetValueExW(FKlucz.Klucz(), W(nazwa), 0, typ,
                                       static_cast<const BYTE*>(dane), wielkosc) != ERROR_SUCCESS)
        throw ERegistryException(Format(u"Failed to set data for '%s'", {nazwa}));
}

void TRegistry::WriteString(const String& nazwa, const String& wartosc) {
    // The size counts the ending zero, which REG_SZ data should carry.
    Zapisz(nazwa, REG_SZ, wartosc.c_str(), static_cast<DWORD>((wartosc.size() + 1) * sizeof(Char)));
}

void TRegistry::WriteInteger(const String& nazwa, int32_t wartosc) {
    // Stored as the same 32 bits, so -1 becomes 0xFFFFFFFF and reads back through ReadInteger as
    // -1.
    DWORD v = static_cast<DWORD>(wartosc);
    Zapisz(nazwa, REG_DWORD, &v, sizeof(v));
}

void TRegistry::WriteBool(const String& nazwa, bool wartosc) { WriteInteger(nazwa, wartosc ? 1 : 0); }
