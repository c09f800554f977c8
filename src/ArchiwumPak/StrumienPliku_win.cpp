/*
 * Wraps Windows file handles as the archive's byte source and sink. TZrodloPliku fixes the file's
 * size when it opens and keeps its own position, reading in pieces that a DWORD count can carry.
 * TUjsciePliku creates its file so that no other process can open it while it is written, and can
 * rename it through its own handle. The rename takes two calls: PrzygotujPrzeniesienie builds the
 * rename record, and PrzeniesOtwarty later only hands that record to the system.
 */
#include "ArchiwumPak/StrumienPliku_win.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// 2^30 bytes per ReadFile call, which takes its byte count as a DWORD.
const DWORD MaksPorcja = 0x40000000;

[[noreturn]] void BladOtwarcia(const Char* wzorzec, const String& plik) {
    // Read first, before building the message can change the thread's last error.
    DWORD kod = GetLastError();
    throw EOSError(kod, Format(wzorzec, {plik, OpisBleduSystemu(kod)}));
}

// A path as the system's native layer names it ("\\??\\C:\\..."), the form a rename of an open
// file takes; empty when the path cannot be made full.
String SciezkaNt(const String& p_Sciezka) {
    // With no buffer the call gives the length needed, terminator included. The second call gives
    // the length without it, so a result as large as the buffer means the path changed between the
    // two calls.
    DWORD dl = GetFullPathNameW(W(p_Sciezka), 0, nullptr, nullptr);
    if (dl == 0)
        return String();
    String pelna(dl, u'\0');
    dl = GetFullPathNameW(W(p_Sciezka), dl, W(pelna), nullptr);
    if (dl == 0 || dl >= pelna.size())
        return String();
    pelna.resize(dl);
    if (pelna.compare(0, 4, u"\\\\?\\") == 0 || pelna.compare(0, 4, u"\\\\.\\") == 0)
        return u"\\??\\" + pelna.substr(4);
    if (pelna.compare(0, 2, u"\\\\") == 0)
        return u"\\??\\UNC\\" + pelna.substr(2);
    return u"\\??\\" + pelna;
}

} // namespace

TZrodloPliku::TZrodloPliku(const String& p_Plik)
    : FPlik(p_Plik, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN) {
    if (!FPlik.CzyOtwarty())
        BladOtwarcia(u"Cannot open file \"%s\". %s", p_Plik);
    LARGE_INTEGER rozmiar;
    if (!GetFileSizeEx(FPlik.Uchwyt(), &rozmiar))
        BladOtwarcia(u"Cannot open file \"%s\". %s", p_Plik);
    FRozmiar = rozmiar.QuadPart;
}

void TZrodloPliku::UstawPozycje(int64_t p_Pozycja) {
    JX_ASSERT(p_Pozycja >= 0, u"TZrodloPliku: ujemna pozycja");
    FPozycja = p_Pozycja;
    // Seeks only inside the file; at or past the end Czytaj returns 0 before it touches the
    // handle.
    if (FPozycja < FRozmiar)
        FPlik.UstawPozycje(FPozycja);
}

size_t TZrodloPliku::Czytaj(void* p_Bufor, size_t p_Ile) {
    if (FPozycja >= FRozmiar)
        return 0;
    size_t ile =
        static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(p_Ile), FRozmiar - FPozycja));
    size_t razem = 0;
    while (razem < ile) {
        DWORD chce = static_cast<DWORD>(std::min<size_t>(ile - razem, MaksPorcja));
        DWORD przeczytano = 0;
        if (!ReadFile(FPlik.Uchwyt(), static_cast<char*>(p_Bufor) + razem, chce, &przeczytano,
                      nullptr))
            throw EReadError();
        if (przeczytano == 0)
            break; // the file shrank since it was opened
        razem += przeczytano;
    }
    FPozycja += static_cast<int64_t>(razem);
    return razem;
}

// Share mode 0 keeps other processes out while the file is written. DELETE is the access that a
// rename through the handle needs.
TUjsciePliku::TUjsciePliku(const String& p_Plik, bool p_DoPrzeniesienia)
    : FPlik(p_Plik, GENERIC_READ | GENERIC_WRITE | (p_DoPrzeniesienia ? DELETE : 0), 0,
            CREATE_ALWAYS) {
    if (!FPlik.CzyOtwarty())
        BladOtwarcia(u"Cannot create file \"%s\". %s", p_Plik);
}

void TUjsciePliku::Zapisz(const void* p_Dane, size_t p_Ile) {
    if (!FPlik.ZapiszWszystko(p_Dane, p_Ile))
        throw EWriteError();
    FPozycja += static_cast<int64_t>(p_Ile);
}

void TUjsciePliku::UstawPozycje(int64_t p_Pozycja) {
    JX_ASSERT(p_Pozycja >= 0, u"TUjsciePliku: ujemna pozycja");
    FPozycja = p_Pozycja;
    FPlik.UstawPozycje(FPozycja);
}

bool TUjsciePliku::PrzygotujPrzeniesienie(const String& p_Cel) {
    // Cleared first, so that a failed preparation leaves PrzeniesOtwarty returning false.
    FPrzeniesienie.clear();
    const String nt = SciezkaNt(p_Cel);
    if (nt.empty())
        return false;
    const size_t nazwa = nt.size() * sizeof(WCHAR);
    // The struct's one-character FileName array leaves room after the copied name, and the zero
    // fill ends the name.
    FPrzeniesienie.assign(sizeof(FILE_RENAME_INFO) + nazwa, 0);
    auto* info = reinterpret_cast<FILE_RENAME_INFO*>(FPrzeniesienie.data());
    // FALSE makes the rename fail when the target already exists.
    info->ReplaceIfExists = FALSE;
    info->RootDirectory = nullptr;
    info->FileNameLength = static_cast<DWORD>(nazwa);
    std::memcpy(info->FileName, nt.data(), nazwa);
    return true;
}

bool TUjsciePliku::PrzeniesOtwarty() {
    if (FPrzeniesienie.empty())
        return false;
    return SetFileInformationByHandle(Uchwyt(), FileRenameInfo, FPrzeniesienie.data(),
                                      static_cast<DWORD>(FPrzeniesienie.size())) != 0;
}
