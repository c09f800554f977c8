/*
 * Implements the text value used by text fields, a 32-byte object. Short texts sit in place, and
 * longer ones sit in a block from the memory pool with a 32-bit length and capacity. Moves copy
 * the raw bytes and leave the source an empty in-place text, so a block always has a single owner.
 * assign reuses a pool block the text fits in, and append grows a block to at least twice its
 * capacity.
 */
#include "TypyPolBazowe/Pola/TTekstPola.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "JXFunkcje/PulaPamieci.h"

static_assert(sizeof(TTekstPola) == 32, "a text field's value takes what the standard text does");

TTekstPola::TTekstPola(TTekstPola&& t) noexcept {
    // The raw copy takes over the source's block or characters, and resetting the source means its
    // later Zwolnij frees nothing.
    std::memcpy(static_cast<void*>(this), &t, sizeof *this);
    t.UstawWlasny(0);
}

TTekstPola& TTekstPola::operator=(TTekstPola&& t) noexcept {
    if (this != &t) {
        // The old block is freed before the source's bytes overwrite the pointer to it.
        Zwolnij();
        std::memcpy(static_cast<void*>(this), &t, sizeof *this);
        t.UstawWlasny(0);
    }
    return *this;
}

void TTekstPola::Zwolnij() noexcept {
    if (NaStercie()) {
        const TZewnetrzny z = Zewn();
        // The size freed matches the allocation, with one extra Char for the closing zero;
        // capacity 40 frees 41 Chars.
        PulaPamieci::Zwolnij(z.Znaki, (size_t{z.Pojemnosc} + 1) * sizeof(Char));
    }
}

TTekstPola& TTekstPola::assign(const Char* p_Znaki, size_t p_Ile) {
    // A text already in the pool keeps its block while the new one fits: rewriting a field
    // costs nothing. The source may lie in this very text.
    if (NaStercie()) {
        TZewnetrzny z = Zewn();
        if (p_Ile <= z.Pojemnosc) {
            // memmove is used because the source may overlap this same block.
            std::memmove(z.Znaki, p_Znaki, p_Ile * sizeof(Char));
            z.Znaki[p_Ile] = 0;
            z.Dlugosc = static_cast<uint32_t>(p_Ile);
            UstawZewn(z);
            return *this;
        }
    }
    if (p_Ile <= NaMiejscu) {
        // The characters are copied aside first, since the source may lie in the block Zwolnij is
        // about to free.
        Char kopia[NaMiejscu];
        std::memcpy(kopia, p_Znaki, p_Ile * sizeof(Char));
        Zwolnij();
        std::memcpy(FZnaki, kopia, p_Ile * sizeof(Char));
        UstawWlasny(p_Ile);
        return *this;
    }
    // Length and capacity are 32-bit counts, and one slot stays free for the closing zero.
    if (p_Ile > UINT32_MAX - 1)
        throw std::length_error("TTekstPola");
    Char* nowe = static_cast<Char*>(PulaPamieci::Przydziel((p_Ile + 1) * sizeof(Char)));
    std::memcpy(nowe, p_Znaki, p_Ile * sizeof(Char));
    nowe[p_Ile] = 0;
    Zwolnij();
    // A new block is sized exactly, so its capacity equals the length.
    UstawZewn({nowe, static_cast<uint32_t>(p_Ile), static_cast<uint32_t>(p_Ile)});
    return *this;
}

TTekstPola& TTekstPola::append(const Char* p_Znaki, size_t p_Ile) {
    const size_t dlugosc = size();
    const size_t pojemnosc = NaStercie() ? Zewn().Pojemnosc : NaMiejscu;
    if (dlugosc + p_Ile <= pojemnosc) {
        Char* cel = const_cast<Char*>(data());
        std::memmove(cel + dlugosc, p_Znaki, p_Ile * sizeof(Char));
        cel[dlugosc + p_Ile] = 0;
        if (NaStercie()) {
            TZewnetrzny z = Zewn();
            z.Dlugosc = static_cast<uint32_t>(dlugosc + p_Ile);
            UstawZewn(z);
        } else {
            // For an in-place text the length is kept in FStan.
            FStan = static_cast<uint16_t>(dlugosc + p_Ile);
        }
        return *this;
    }
    if (dlugosc + p_Ile > UINT32_MAX - 1)
        throw std::length_error("TTekstPola");
    // A block holding 18 of 20 that gets 5 more needs 23; twice the capacity is 40, so 40 is
    // allocated.
    const size_t nowa = std::min<size_t>(std::max(dlugosc + p_Ile, 2 * pojemnosc), UINT32_MAX - 1);
    Char* nowe = static_cast<Char*>(PulaPamieci::Przydziel((nowa + 1) * sizeof(Char)));
    std::memcpy(nowe, data(), dlugosc * sizeof(Char));
    // The added part may lie in this very text: copied before the old block goes.
    std::memcpy(nowe + dlugosc, p_Znaki, p_Ile * sizeof(Char));
    nowe[dlugosc + p_Ile] = 0;
    Zwolnij();
    UstawZewn({nowe, static_cast<uint32_t>(dlugosc + p_Ile), static_cast<uint32_t>(nowa)});
    return *this;
}
