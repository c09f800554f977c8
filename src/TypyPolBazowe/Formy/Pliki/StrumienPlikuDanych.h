#pragma once
// A file of stored data as a stream: opened for reading, or created (replacing a file of that
// name) for writing. Failures carry the system's description.
#include <cstdio>
#include <memory>

#include "JXFunkcje/Strumienie.h"

class TStrumienPlikuDanych : public TStream {
public:
    enum TTryb { tpOdczyt, tpUtworzenie };
    // Raises EOSError with the system's description when the file cannot be opened or made.
    TStrumienPlikuDanych(const String& p_NazwaPliku, TTryb p_Tryb);
    ~TStrumienPlikuDanych() noexcept(false) override;
    TStrumienPlikuDanych(const TStrumienPlikuDanych&) = delete;
    TStrumienPlikuDanych& operator=(const TStrumienPlikuDanych&) = delete;

    int32_t Read(void* bufor, int32_t ile) override;
    int32_t Write(const void* bufor, int32_t ile) override;
    int64_t Seek(int64_t przesuniecie, TSeekOrigin skad) override;
    // Writes out what the library holds and closes the file; an error is raised, so that a
    // file that did not reach the disk whole is never taken for written.
    void Zamknij();

private:
    std::FILE* FPlik = nullptr;
};

// The named file opened for reading when no stream is given (nil then); a failure raises
// "Błąd otwarcia pliku %s:\r%s".
// The named file created (emptied) when no stream is given (nil then); a failure raises
// "Błąd utworzenia pliku %s:\r%s".
std::unique_ptr<TStrumienPlikuDanych> UtworzGdyBrakStrumienia(const String& p_NazwaPliku,
                                                              const TStream* p_Strumien);
std::unique_ptr<TStrumienPlikuDanych> OtworzGdyBrakStrumienia(const String& p_NazwaPliku,
                                                              const TStream* p_Strumien);
