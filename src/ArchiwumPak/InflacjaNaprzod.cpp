#include "ArchiwumPak/InflacjaNaprzod.h"

#include <algorithm>
#include <new>

#include "ArchiwumPak/PamiecRobocza.h"

namespace {

// One and a half of the largest member with one worker, half more per further worker: while
// the caller writes a large member, the others get room for the next ones; a ring twice the
// largest was no faster, as each fresh page costs. Never more than all the members need.
size_t RozmiarPierscienia(const std::vector<TCzlonNaprzod>& p_Czlony, size_t p_IleWatkow) {
    size_t najwiekszy = 0, razem = 0;
    for (const TCzlonNaprzod& c : p_Czlony) {
        const size_t ile = std::max<size_t>(static_cast<size_t>(std::max(c.RozmiarPliku, 0)), 1);
        najwiekszy = std::max(najwiekszy, ile);
        razem += ile;
    }
    return std::min(razem, najwiekszy * (p_IleWatkow + 2) / 2);
}

} // namespace

TInflacjaNaprzod::TInflacjaNaprzod(TZrodloWspolne& p_Archiwum, std::vector<TCzlonNaprzod> p_Czlony,
                                   int p_IleWatkow)
    : FArchiwum(p_Archiwum), FCzlony(std::move(p_Czlony)), FWyniki(FCzlony.size()),
      FPierscien(RozmiarPierscienia(FCzlony, static_cast<size_t>(std::max(p_IleWatkow, 1)))) {
    const size_t ile = std::min(FCzlony.size(), static_cast<size_t>(std::max(p_IleWatkow, 1)));
    try {
        for (size_t i = 0; i < ile; ++i)
            FWatki.emplace_back([this] { Watek(); });
    } catch (...) {
        // A thread that cannot be started: the ones that run are stopped and joined.
        Zatrzymaj();
        throw;
    }
}

TInflacjaNaprzod::~TInflacjaNaprzod() {
    Zatrzymaj();
}

void TInflacjaNaprzod::Zatrzymaj() {
    {
        std::lock_guard<TZamekLekki> z(FZamek);
        FStop = true;
    }
    FZmiana.ObudzWszystkich();
    for (std::thread& w : FWatki)
        if (w.joinable())
            w.join();
}

int TInflacjaNaprzod::IleWatkow() {
    const unsigned procesory = std::thread::hardware_concurrency();
    return static_cast<int>(procesory > 2 ? procesory - 1 : 1);
}

size_t TInflacjaNaprzod::NastepnyCzekajacy() {
    while (FNastepny < FCzlony.size() && FWyniki[FNastepny].Stan != TStan::sCzeka)
        ++FNastepny;
    return FNastepny;
}

const unsigned char* TInflacjaNaprzod::Daj(int p_Nr) {
    std::unique_lock<TZamekLekki> z(FZamek);
    if (FPrzydzialWywolujacego != TPierscienPrzydzialow::Brak) {
        FPierscien.Zwolnij(FPrzydzialWywolujacego);
        FPrzydzialWywolujacego = TPierscienPrzydzialow::Brak;
    }
    // Members the caller passes by are not waited for, and their room is given back.
    while (FOdbierany < FCzlony.size() && FCzlony[FOdbierany].Nr < p_Nr) {
        TWynik& w = FWyniki[FOdbierany];
        w.Pominiety = true;
        if (w.Stan == TStan::sGotowy)
            FPierscien.Zwolnij(w.Poczatek);
        if (w.Stan != TStan::sWToku)
            w.Stan = TStan::sOdrzucony;
        ++FOdbierany;
    }
    const unsigned char* dane = nullptr;
    if (FOdbierany < FCzlony.size() && FCzlony[FOdbierany].Nr == p_Nr) {
        const size_t i = FOdbierany++;
        TWynik& w = FWyniki[i];
        while (w.Stan != TStan::sGotowy && w.Stan != TStan::sOdrzucony) {
            try {
                if (!FWarsztatWywolujacego)
                    FWarsztatWywolujacego.reset(new TWarsztat);
            } catch (...) {
                // Without its own decompressor the caller only waits.
            }
            if (!FWarsztatWywolujacego || !InflatujNastepny(z, *FWarsztatWywolujacego))
                FZmiana.Czekaj(z);
        }
        if (w.Stan == TStan::sGotowy) {
            FPrzydzialWywolujacego = w.Poczatek;
            dane = FPamiec.get() + w.Poczatek;
        }
        w.Stan = TStan::sOdrzucony;
    }
    z.unlock();
    FZmiana.ObudzWszystkich();
    return dane;
}

void TInflacjaNaprzod::Watek() {
    TWarsztat warsztat;
    std::unique_lock<TZamekLekki> z(FZamek);
    while (!FStop) {
        if (!InflatujNastepny(z, warsztat)) {
            if (NastepnyCzekajacy() >= FCzlony.size())
                return;
            FZmiana.Czekaj(z);
        }
    }
}

bool TInflacjaNaprzod::InflatujNastepny(std::unique_lock<TZamekLekki>& z, TWarsztat& p_Warsztat) {
    // Members are given room in archive order, so the one the caller waits for never waits
    // behind a later one.
    if (FStop || NastepnyCzekajacy() >= FCzlony.size())
        return false;
    const size_t poczatek =
        FPierscien.Przydziel(static_cast<size_t>(std::max(FCzlony[FNastepny].RozmiarPliku, 0)));
    if (poczatek == TPierscienPrzydzialow::Brak)
        return false;
    const size_t i = FNastepny++;
    const TCzlonNaprzod c = FCzlony[i];
    FWyniki[i].Stan = TStan::sWToku;
    const size_t koniec = poczatek + static_cast<size_t>(c.RozmiarPliku);
    const size_t gotoweOd = std::max(poczatek, FGotowe);
    FGotowe = std::max(FGotowe, koniec);
    try {
        if (!FPamiec)
            FPamiec.reset(new unsigned char[FPierscien.Rozmiar()]);
    } catch (...) {
        FGotowe = 0; // none of it was made ready; a later member tries again
    }
    unsigned char* const pamiec = FPamiec.get();
    z.unlock();

    bool caly = false;
    try {
        if (!pamiec)
            throw std::bad_alloc();
        if (!p_Warsztat.Wejscie)
            p_Warsztat.Wejscie.reset(new unsigned char[MaksCalegoCzlonu + 1]);
        // Fresh room made present in one call rather than a fault per page, which on some
        // virtual machines costs ten microseconds and more each.
        if (koniec > gotoweOd)
            ZaladujStrony(pamiec + gotoweOd, koniec - gotoweOd);
        const size_t spak = static_cast<size_t>(c.RozmiarSpak);
        if (spak > p_Warsztat.GotoweWejscie) {
            ZaladujStrony(p_Warsztat.Wejscie.get() + p_Warsztat.GotoweWejscie,
                          spak - p_Warsztat.GotoweWejscie);
            p_Warsztat.GotoweWejscie = spak;
        }
        const size_t n = FArchiwum.CzytajOd(c.Pozycja, p_Warsztat.Wejscie.get(), spak);
        caly = p_Warsztat.Inflacja.Inflatuj(p_Warsztat.Wejscie.get(), n, pamiec + poczatek,
                                            static_cast<size_t>(c.RozmiarPliku));
    } catch (...) {
        // A read or an allocation that fails: the streaming inflate meets it and says so.
    }

    z.lock();
    TWynik& w = FWyniki[i];
    // A member the caller has passed by keeps nothing.
    if (caly && !w.Pominiety) {
        w.Poczatek = poczatek;
        w.Stan = TStan::sGotowy;
    } else {
        FPierscien.Zwolnij(poczatek);
        w.Stan = TStan::sOdrzucony;
    }
    FZmiana.ObudzWszystkich();
    return true;
}
