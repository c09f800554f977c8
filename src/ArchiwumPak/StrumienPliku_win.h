#pragma once
// Files as byte sources and sinks for the archive reader, writer and unpacker.
#include <vector>

#include "ArchiwumPak/UjscieBajtow.h"
#include "ArchiwumPak/ZrodloBajtow.h"
#include "JXFunkcje/UchwytPliku_win.h"
#include "JXFunkcje/WinTekst_win.h"

// Reads a file whose size is taken when it is opened; nothing past that size is read.
class TZrodloPliku : public IZrodloBajtow {
public:
    // Raises EOSError "Cannot open file "%s". %s".
    explicit TZrodloPliku(const String& p_Plik);
    int64_t Rozmiar() const override { return FRozmiar; }
    int64_t Pozycja() const override { return FPozycja; }
    void UstawPozycje(int64_t p_Pozycja) override;
    // Raises EReadError.
    size_t Czytaj(void* p_Bufor, size_t p_Ile) override;
    HANDLE Uchwyt() const { return FPlik.Uchwyt(); }

private:
    TUchwytPliku FPlik;
    int64_t FRozmiar = 0;
    int64_t FPozycja = 0;
};

// Creates a file, replacing one of that name.
class TUjsciePliku : public IUjscieBajtow {
public:
    // Raises EOSError "Cannot create file "%s". %s". p_DoPrzeniesienia also asks for the right
    // to rename it while it is open (PrzeniesOtwarty).
    explicit TUjsciePliku(const String& p_Plik, bool p_DoPrzeniesienia = false);
    // Raises EWriteError.
    void Zapisz(const void* p_Dane, size_t p_Ile) override;
    int64_t Pozycja() const override { return FPozycja; }
    void UstawPozycje(int64_t p_Pozycja) override;
    // What was written reaches the disk; raises EOSError when the system cannot say so.
    void Utrwal() { FPlik.Utrwal(); }
    // Raises EOSError when the system refuses to close the file (the data may not be whole).
    void Zamknij() { FPlik.Close(); }
    HANDLE Uchwyt() const { return FPlik.Uchwyt(); }
    // Gets what renaming the open file to p_Cel needs (raises std::bad_alloc), so that the rename
    // itself asks the system for nothing more; false for a name the system cannot take whole.
    bool PrzygotujPrzeniesienie(const String& p_Cel);
    // Gives the open file the name prepared, which must not exist; false (GetLastError says why)
    // when the system refuses, and the file keeps its name. Allocates nothing.
    bool PrzeniesOtwarty();

private:
    TUchwytPliku FPlik;
    int64_t FPozycja = 0;
    std::vector<unsigned char> FPrzeniesienie; // a FILE_RENAME_INFO with the new name
};
