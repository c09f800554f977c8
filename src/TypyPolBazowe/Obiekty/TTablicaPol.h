#pragma once
// The field slots of an object: most objects have a few fields, so the first slots live in the
// object itself and only a larger table takes memory of its own.
#include <cstddef>
#include <cstdint>

class TPole;

class TTablicaPol {
public:
    TTablicaPol() = default;
    TTablicaPol(const TTablicaPol&) = delete;
    TTablicaPol& operator=(const TTablicaPol&) = delete;
    ~TTablicaPol();

    size_t size() const { return FIle; }
    size_t capacity() const { return FPojemnosc; }
    TPole*& operator[](size_t i) { return FSloty[i]; }
    TPole* operator[](size_t i) const { return FSloty[i]; }
    TPole* const* begin() const { return FSloty; }
    TPole* const* end() const { return FSloty + FIle; }
    void reserve(size_t p_Ile);
    // New slots are empty.
    void resize(size_t p_Ile);
    void clear() { FIle = 0; }

private:
    static const size_t NaMiejscu = 4;
    TPole* FWlasne[NaMiejscu] = {};
    TPole** FSloty = FWlasne;
    uint32_t FIle = 0;
    uint32_t FPojemnosc = NaMiejscu;
};
