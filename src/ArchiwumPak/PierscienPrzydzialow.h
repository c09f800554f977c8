#pragma once
// Room in one buffer handed out in order and given back mostly in the same order, as to members
// inflated ahead and written one after another: each range is contiguous, new ranges follow the
// newest one and wrap to the start, and room comes free as the oldest ranges are given back.
// Many small members fit ahead of the one being written. Not synchronised: the caller holds its
// own lock.
#include <cstddef>
#include <cstdint>
#include <deque>

class TPierscienPrzydzialow {
public:
    explicit TPierscienPrzydzialow(size_t p_Rozmiar) : FRozmiar(p_Rozmiar) {}
    size_t Rozmiar() const { return FRozmiar; }
    // The start of p_Ile contiguous bytes that no held range overlaps, or Brak while there is no
    // such room after the newest range (it comes as older ranges are given back; an empty ring
    // has room for anything up to its size).
    size_t Przydziel(size_t p_Ile);
    // Gives back the range that starts at p_Poczatek, in any order.
    void Zwolnij(size_t p_Poczatek);
    bool Pusty() const { return FZajete.empty(); }

    static constexpr size_t Brak = SIZE_MAX;

private:
    struct TZakres {
        size_t Poczatek, Koniec;
        bool Oddany;
    };
    size_t FRozmiar;
    std::deque<TZakres> FZajete; // oldest first
};
