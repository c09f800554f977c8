#include "ArchiwumPak/InflacjaNaprzod.h"

#include <algorithm>
#include <new>

#include "ArchiwumPak/PamiecRobocza.h"
#include "ArchiwumPak/UsterkiTestowe.h"

TInflacjaNaprzod::TInflacjaNaprzod(TZrodloWspolne& p_Archiwum, std::vector<TCzlonNaprzod> p_Czlony,
                                   int p_IleWatkow, size_t p_Pierscien, size_t p_Wejscie,
                                   bool p_WywolujacyInflatuje)
    : FArchiwum(p_Archiwum), FCzlony(std::move(p_Czlony)), FWyniki(FCzlony.size()),
      FPierscien(p_Pierscien), FRozmiarWejscia(std::max<size_t>(p_Wejscie, 1)),
      FWywolujacyInflatuje(p_WywolujacyInflatuje) {
    const size_t ile = std::min(FCzlony.size(), static_cast<size_t>(std::max(p_IleWatkow, 0)));
    try {
        FWatki.reserve(ile);
        for (size_t i = 0; i < ile; ++i) {
            SprawdzUsterke(TPunktUsterki::puWatek, -1);
            {
                std::lock_guard<TZamekLekki> z(FZamek);
                ++FZywe;
            }
            try {
                FWatki.emplace_back([this] { Watek(); });
            } catch (...) {
                std::lock_guard<TZamekLekki> z(FZamek);
                --FZywe;
                throw;
            }
        }
    } catch (...) {
        // A thread the system will not start: the ones that run, and the caller, do the work.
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
    bool zwolniony = false;
    if (FPrzydzialWywolujacego != TPierscienPrzydzialow::Brak) {
        FPierscien.Zwolnij(FPrzydzialWywolujacego);
        FPrzydzialWywolujacego = TPierscienPrzydzialow::Brak;
        zwolniony = true;
    }
    // Members the caller passes by are not waited for, and their room is given back.
    while (FOdbierany < FCzlony.size() && FCzlony[FOdbierany].Nr < p_Nr) {
        TWynik& w = FWyniki[FOdbierany];
        w.Pominiety = true;
        if (w.Stan == TStan::sGotowy) {
            FPierscien.Zwolnij(w.Poczatek);
            zwolniony = true;
        }
        if (w.Stan != TStan::sWToku)
            w.Stan = TStan::sOdrzucony;
        ++FOdbierany;
    }
    // Workers waiting for room hear of it now: a caller that does not inflate only waits below.
    if (zwolniony)
        FZmiana.ObudzWszystkich();
    const unsigned char* dane = nullptr;
    if (FOdbierany < FCzlony.size() && FCzlony[FOdbierany].Nr == p_Nr) {
        const size_t i = FOdbierany++;
        TWynik& w = FWyniki[i];
        while (w.Stan != TStan::sGotowy && w.Stan != TStan::sOdrzucony) {
            try {
                if (!FWarsztatWywolujacego && (FWywolujacyInflatuje || FZywe == 0)) {
                    SprawdzUsterke(TPunktUsterki::puWarsztat, -1);
                    FWarsztatWywolujacego.reset(new TWarsztat);
                }
            } catch (...) {
                // Without its own decompressor the caller only waits.
            }
            if (FWarsztatWywolujacego && InflatujNastepny(z, *FWarsztatWywolujacego))
                continue;
            // Nobody left to inflate it whole: it streams.
            if (FZywe == 0 && w.Stan == TStan::sCzeka) {
                w.Stan = TStan::sOdrzucony;
                break;
            }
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
    // Nothing may leave a thread: a worker that cannot work ends, and its members go to others.
    try {
        SprawdzUsterke(TPunktUsterki::puWarsztat, -1);
        TWarsztat warsztat;
        std::unique_lock<TZamekLekki> z(FZamek);
        while (!FStop) {
            if (!InflatujNastepny(z, warsztat)) {
                if (NastepnyCzekajacy() >= FCzlony.size())
                    break;
                FZmiana.Czekaj(z);
            }
        }
    } catch (...) {
    }
    {
        std::lock_guard<TZamekLekki> z(FZamek);
        --FZywe;
    }
    FZmiana.ObudzWszystkich();
}

bool TInflacjaNaprzod::InflatujNastepny(std::unique_lock<TZamekLekki>& z, TWarsztat& p_Warsztat) {
    // Members are given room in archive order, so the one the caller waits for never waits
    // behind a later one.
    if (FStop || NastepnyCzekajacy() >= FCzlony.size())
        return false;
    size_t poczatek;
    try {
        SprawdzUsterke(TPunktUsterki::puPrzydzial, FCzlony[FNastepny].Nr);
        poczatek =
            FPierscien.Przydziel(static_cast<size_t>(std::max(FCzlony[FNastepny].RozmiarPliku, 0)));
    } catch (...) {
        // No room to be had for it: it streams.
        FWyniki[FNastepny++].Stan = TStan::sOdrzucony;
        FZmiana.ObudzWszystkich();
        return true;
    }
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
        SprawdzUsterke(TPunktUsterki::puInflacjaCala, c.Nr);
        if (!p_Warsztat.Wejscie)
            p_Warsztat.Wejscie.reset(new unsigned char[FRozmiarWejscia]);
        // Fresh room made present in one call rather than a fault per page, which on some
        // virtual machines costs ten microseconds and more each.
        if (koniec > gotoweOd)
            ZaladujStrony(pamiec + gotoweOd, koniec - gotoweOd);
        const size_t spak = std::min(static_cast<size_t>(c.RozmiarSpak), FRozmiarWejscia);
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
