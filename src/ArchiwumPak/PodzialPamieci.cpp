#include "ArchiwumPak/PodzialPamieci.h"

#include <algorithm>

#include "ArchiwumPak/InflacjaCala.h"

namespace {

// Below this, whole members save too little to be worth a worker.
const size_t NajmniejszyLimitCalego = 65536;

size_t Rozmiar(int32_t p_Rozmiar) {
    return static_cast<size_t>(std::max(p_Rozmiar, 0));
}

bool WLimicie(const TCzlonNaprzod& c, size_t p_Limit) {
    return Rozmiar(c.RozmiarPliku) <= p_Limit && Rozmiar(c.RozmiarSpak) <= p_Limit;
}

// One and a half of the largest member with one worker, half more per further worker: while the
// caller writes a large member, the others get room for the next ones; a ring twice the largest
// was no faster, as each fresh page costs. Never more than all the members need, and where the
// budget is short, what is left of it, as long as the largest member fits.
size_t RozmiarPierscienia(size_t p_Najwiekszy, size_t p_Wszystkie, int p_IleWatkow,
                          size_t p_Zostaje) {
    const size_t chciany =
        std::min(p_Wszystkie, p_Najwiekszy * (static_cast<size_t>(p_IleWatkow) + 2) / 2);
    return std::max(p_Najwiekszy, std::min(chciany, p_Zostaje));
}

} // namespace

TPodzialPamieci PodzielPamiec(std::vector<TCzlonNaprzod>& p_Czlony, int p_IleWatkow) {
    // The largest limit first (fewer members stream), then the most workers, the caller inflating
    // too where there is room for its input.
    for (size_t limit = MaksCalegoCzlonu; limit >= NajmniejszyLimitCalego; limit = limit / 4 * 3) {
        size_t najwiekszy = 0, wszystkie = 0, wejscie = 0;
        int ile = 0;
        for (const TCzlonNaprzod& c : p_Czlony) {
            if (!WLimicie(c, limit))
                continue;
            const size_t r = std::max<size_t>(Rozmiar(c.RozmiarPliku), 1);
            najwiekszy = std::max(najwiekszy, r);
            wszystkie += r;
            wejscie = std::max<size_t>(wejscie, std::max<size_t>(Rozmiar(c.RozmiarSpak), 1));
            ++ile;
        }
        if (ile == 0)
            break;
        for (int w = std::min(std::max(p_IleWatkow, 1), ile); w >= 1; --w) {
            for (bool wywolujacy : {true, false}) {
                TPodzialPamieci p{limit, w, 0, wejscie, wywolujacy};
                const size_t bezPierscienia = p.Razem();
                if (bezPierscienia >= BudzetCalychCzlonow)
                    continue;
                p.Pierscien = RozmiarPierscienia(najwiekszy, wszystkie, w,
                                                 BudzetCalychCzlonow - bezPierscienia);
                if (p.Razem() <= BudzetCalychCzlonow) {
                    std::erase_if(p_Czlony,
                                  [limit](const TCzlonNaprzod& c) { return !WLimicie(c, limit); });
                    return p;
                }
            }
        }
    }
    p_Czlony.clear();
    return TPodzialPamieci{};
}
