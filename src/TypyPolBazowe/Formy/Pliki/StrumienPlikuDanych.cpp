/*
 * Implements TStream over a C stdio file opened in binary mode, using a UTF-16 name on Windows and
 * UTF-8 bytes elsewhere. Every system failure becomes EOSError with errno and its strerror text.
 * Zamknij is the checked close, and the destructor only closes a file that Zamknij has not closed.
 * The two helpers open or create the file only when the caller has no stream, re-raising a failure
 * with the file name.
 */
#include "TypyPolBazowe/Formy/Pliki/StrumienPlikuDanych.h"

#include <cerrno>
#include <cstring>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

[[noreturn]] void BladSystemu(int kod) {
    throw EOSError(static_cast<uint32_t>(kod), UTF8NaTekst(std::strerror(kod)));
}

} // namespace

TStrumienPlikuDanych::TStrumienPlikuDanych(const String& p_NazwaPliku, TTryb p_Tryb) {
#ifdef _WIN32
    FPlik = _wfopen(reinterpret_cast<const wchar_t*>(p_NazwaPliku.c_str()),
                    p_Tryb == tpOdczyt ? L"rb" : L"wb");
#else
    FPlik = std::fopen(TekstNaUTF8(p_NazwaPliku).c_str(), p_Tryb == tpOdczyt ? "rb" : "wb");
#endif
    if (!FPlik)
        BladSystemu(errno);
}

// After Zamknij, FPlik is null, so the file is not closed twice. This close reports nothing.
TStrumienPlikuDanych::~TStrumienPlikuDanych() noexcept(false) {
    if (FPlik)
        std::fclose(FPlik);
}

int32_t TStrumienPlikuDanych::Read(void* bufor, int32_t ile) {
    if (ile <= 0)
        return 0;
    // A short count without ferror means the end of the file; once at the end, Read returns 0.
    size_t n = std::fread(bufor, 1, static_cast<size_t>(ile), FPlik);
    if (n < static_cast<size_t>(ile) && std::ferror(FPlik))
        BladSystemu(errno);
    return static_cast<int32_t>(n);
}

int32_t TStrumienPlikuDanych::Write(const void* bufor, int32_t ile) {
    if (ile <= 0)
        return 0;
    return static_cast<int32_t>(std::fwrite(bufor, 1, static_cast<size_t>(ile), FPlik));
}

int64_t TStrumienPlikuDanych::Seek(int64_t przesuniecie, TSeekOrigin skad) {
    // Any origin other than the beginning or the current position counts from the end, and the new
    // position is returned.
    int start = skad == TSeekOrigin::soBeginning ? SEEK_SET
                : skad == TSeekOrigin::soCurrent ? SEEK_CUR
                                                 : SEEK_END;
#ifdef _WIN32
    if (_fseeki64(FPlik, przesuniecie, start) != 0)
        BladSystemu(errno);
    return _ftelli64(FPlik);
#else
    if (fseeko(FPlik, static_cast<off_t>(przesuniecie), start) != 0)
        BladSystemu(errno);
    return static_cast<int64_t>(ftello(FPlik));
#endif
}

void TStrumienPlikuDanych::Zamknij() {
    std::FILE* plik = FPlik;
    // Nulled first so that the destructor does not close the file again, even when this raises.
    // fclose runs even if fflush failed, and the fflush error takes precedence.
    FPlik = nullptr;
    int blad = std::fflush(plik) != 0 ? errno : 0;
    if (std::fclose(plik) != 0 && !blad)
        blad = errno;
    if (blad)
        BladSystemu(blad);
}

std::unique_ptr<TStrumienPlikuDanych> OtworzGdyBrakStrumienia(const String& p_NazwaPliku,
                                                              const TStream* p_Strumien) {
    // Null tells the caller to use its own stream.
    if (p_Strumien)
        return nullptr;
    try {
        return std::make_unique<TStrumienPlikuDanych>(p_NazwaPliku, TStrumienPlikuDanych::tpOdczyt);
    } catch (const Exception& e) {
        throw JXException(Format(u"Błąd otwarcia pliku %s:\r%s", {p_NazwaPliku, e.Message()}));
    }
}

std::unique_ptr<TStrumienPlikuDanych> UtworzGdyBrakStrumienia(const String& p_NazwaPliku,
                                                              const TStream* p_Strumien) {
    if (p_Strumien)
        return nullptr;
    try {
        return std::make_unique<TStrumienPlikuDanych>(p_NazwaPliku,
                                                      TStrumienPlikuDanych::tpUtworzenie);
    } catch (const Exception& e) {
        throw JXException(Format(u"Błąd utworzenia pliku %s:\r%s", {p_NazwaPliku, e.Message()}));
    }
}
