#pragma once
// Registry keys that the Windows tests make and remove in the prefix's real registry.
#include <gtest/gtest.h>

#include <vector>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Rejestr_win.h"
#include "JXFunkcje/WinTekst_win.h"

#include <sddl.h>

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

// For as long as it lives, nobody may set the key's values or make its subkeys (the key is made
// when missing): the registry refuses as it does to a user without the right. Then the key gets
// its own access back.
class TKluczBezZapisu {
public:
    TKluczBezZapisu(HKEY root, const String& klucz) {
        if (RegCreateKeyExW(root, W(klucz), 0, nullptr, 0,
                            READ_CONTROL | WRITE_DAC | KEY_WOW64_64KEY, nullptr, &FKlucz,
                            nullptr) != ERROR_SUCCESS)
            return;
        DWORD dl = 0;
        RegGetKeySecurity(FKlucz, DACL_SECURITY_INFORMATION, nullptr, &dl);
        FDawny.resize(dl);
        if (dl == 0 || RegGetKeySecurity(FKlucz, DACL_SECURITY_INFORMATION, FDawny.data(), &dl) !=
                           ERROR_SUCCESS)
            return;
        // Denied: KEY_SET_VALUE and KEY_CREATE_SUB_KEY; allowed: the rest of the key's rights.
        PSECURITY_DESCRIPTOR sd = nullptr;
        if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:(D;;0x6;;;WD)(A;;KA;;;WD)",
                                                                  SDDL_REVISION_1, &sd, nullptr))
            return;
        FZalozony = RegSetKeySecurity(FKlucz, DACL_SECURITY_INFORMATION, sd) == ERROR_SUCCESS;
        LocalFree(sd);
    }
    ~TKluczBezZapisu() {
        if (FZalozony)
            RegSetKeySecurity(FKlucz, DACL_SECURITY_INFORMATION, FDawny.data());
        if (FKlucz)
            RegCloseKey(FKlucz);
    }
    TKluczBezZapisu(const TKluczBezZapisu&) = delete;
    TKluczBezZapisu& operator=(const TKluczBezZapisu&) = delete;
    bool Zalozony() const { return FZalozony; }

private:
    HKEY FKlucz = nullptr;
    std::vector<BYTE> FDawny;
    bool FZalozony = false;
};
