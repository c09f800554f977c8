#pragma once
// One archive read by several threads: each reader keeps its own position, and each read is one
// seek and read under the archive's lock.
#include "ArchiwumPak/ZamekLekki.h"
#include "ArchiwumPak/ZrodloBajtow.h"

class TZrodloWspolne {
public:
    explicit TZrodloWspolne(IZrodloBajtow& p_Zrodlo) : FZrodlo(p_Zrodlo) {}
    int64_t Rozmiar() const { return FZrodlo.Rozmiar(); }
    // Up to p_Ile bytes from p_Pozycja; fewer only at the end of the archive.
    size_t CzytajOd(int64_t p_Pozycja, void* p_Bufor, size_t p_Ile);

private:
    IZrodloBajtow& FZrodlo;
    TZamekLekki FZamek;
};

// A reader of the shared archive with a position of its own.
class TCzytelnikWspolny : public IZrodloBajtow {
public:
    explicit TCzytelnikWspolny(TZrodloWspolne& p_Zrodlo) : FZrodlo(p_Zrodlo) {}
    int64_t Rozmiar() const override { return FZrodlo.Rozmiar(); }
    int64_t Pozycja() const override { return FPozycja; }
    void UstawPozycje(int64_t p_Pozycja) override { FPozycja = p_Pozycja; }
    size_t Czytaj(void* p_Bufor, size_t p_Ile) override;

private:
    TZrodloWspolne& FZrodlo;
    int64_t FPozycja = 0;
};
