#pragma once
// Which plain fields of an object hold a value, a bit per field number: the first 64 in the
// object itself, the rest (rare) in a table of their own.
#include <cstdint>
#include <memory>
#include <vector>

class TBityWartosci {
public:
    bool Czy(size_t p_Nr) const {
        if (p_Nr < 64)
            return (FPierwsze >> p_Nr) & 1;
        size_t slowo = p_Nr / 64 - 1;
        return FDalsze && slowo < FDalsze->size() && ((*FDalsze)[slowo] >> (p_Nr % 64)) & 1;
    }
    void Ustaw(size_t p_Nr);
    void Zdejmij(size_t p_Nr);
    bool Jakikolwiek() const;
    void Wyczysc() {
        FPierwsze = 0;
        FDalsze.reset();
    }

private:
    uint64_t FPierwsze = 0;
    std::unique_ptr<std::vector<uint64_t>> FDalsze;
};
