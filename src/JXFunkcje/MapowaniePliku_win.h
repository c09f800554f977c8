#pragma once
// A whole file seen in memory, read-only: the mapping object (a kernel handle) and its view,
// each with an owner that lets it go at the end of the scope.
#include <cstddef>
#include <cstdint>

#include "JXFunkcje/UchwytPliku_win.h"

// The view of a mapping: unmapped in its destructor (a refusal is reported, never raised).
class TWidokPliku {
public:
    TWidokPliku() = default;
    explicit TWidokPliku(const void* p_Adres, size_t p_Rozmiar) noexcept
        : FAdres(p_Adres), FRozmiar(p_Rozmiar) {}
    ~TWidokPliku();
    TWidokPliku(TWidokPliku&& p_Inny) noexcept;
    TWidokPliku& operator=(TWidokPliku&& p_Inny) noexcept;
    TWidokPliku(const TWidokPliku&) = delete;
    TWidokPliku& operator=(const TWidokPliku&) = delete;

    const uint8_t* Dane() const { return static_cast<const uint8_t*>(FAdres); }
    size_t Rozmiar() const { return FRozmiar; }
    // Raises EOSError when the system refuses.
    void Close();
    const void* Detach() noexcept;

private:
    void UsunCicho() noexcept;
    const void* FAdres = nullptr;
    size_t FRozmiar = 0;
};

// The mapping of a whole open file for reading, with its view.
class TMapowaniePliku {
public:
    // Raises EOSError with the system's description when the file cannot be mapped. An empty
    // file has nothing to map: its view is empty.
    explicit TMapowaniePliku(const TUchwytPliku& p_Plik);

    const uint8_t* Dane() const { return FWidok.Dane(); }
    size_t Rozmiar() const { return FWidok.Rozmiar(); }
    // The view, then the mapping; raises EOSError when the system refuses either.
    void Close();

private:
    TUchwytJadra FMapowanie;
    TWidokPliku FWidok; // declared last: unmapped before the mapping is closed
};
