#pragma once
// Owner of an open file, and the few operations on it that several units share.
#include <cstdint>

#include "JXFunkcje/UchwytJadra_win.h"

class TUchwytPliku : public TUchwytJadra {
public:
    TUchwytPliku() = default;
    explicit TUchwytPliku(HANDLE p_Uchwyt) noexcept : TUchwytJadra(p_Uchwyt, u"pliku") {}
    // CreateFileW with these arguments; see CzyOtwarty, and GetLastError right after when not.
    TUchwytPliku(const String& p_Plik, DWORD p_Dostep, DWORD p_Wspoldzielenie, DWORD p_Tworzenie,
                 DWORD p_Flagi = FILE_ATTRIBUTE_NORMAL);

    // Raises EOSError when the size cannot be read.
    int64_t Rozmiar() const;
    // Writes every byte; false (GetLastError tells why) when the system wrote fewer.
    bool ZapiszWszystko(const void* p_Dane, size_t p_Ile);
    // Moves the file pointer; false when the system refuses.
    bool UstawPozycje(int64_t p_Pozycja, DWORD p_Od = FILE_BEGIN);
    // What was written reaches the disk before this returns; raises EOSError when the system
    // cannot say so.
    void Utrwal();
};
