#pragma once
// What the distribution tells whoever watches it while it runs: the whole work before the first
// step, the file being written, the work done, and every line as it is added to the log or the
// error list. Called on the thread that runs the distribution; it must not raise.
#include <cstdint>

#include "JXFunkcje/Tekst.h"

class IPostepRozprowadzenia {
public:
    virtual ~IPostepRozprowadzenia() = default;
    // The whole work in bytes: the unpacked sizes of the archives' members and the sizes of the
    // files to copy.
    virtual void Start(int64_t p_Calosc) = 0;
    // The file that is being written (or registered) now.
    virtual void Plik(const String& p_Plik) = 0;
    // Bytes done since the previous report.
    virtual void Postep(int64_t p_Bajty) = 0;
    // A line just added to kronika, or to bledy when p_Blad.
    virtual void Linia(const String& p_Linia, bool p_Blad) = 0;
};
