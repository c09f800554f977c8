#include "InstallPoprawki/InflacjaNaprzod.h"

#include <algorithm>

#include "InstallPoprawki/InflacjaCala.h"

TInflacjaNaprzod::TInflacjaNaprzod(TZrodloWspolne& p_Archiwum, std::vector<TCzlonNaprzod> p_Czlony,
                                   int p_IleWatkow)
    : FArchiwum(p_Archiwum), FCzlony(std::move(p_Czlony)), FWyniki(FCzlony.size()) {
    const size_t ile = std::min(FCzlony.size(), static_cast<size_t>(std::max(p_IleWatkow, 1)));
    // One buffer per worker and one the caller writes from.
    FBufory.resize(ile == 0 ? 0 : ile + 1);
    for (size_t b = FBufory.size(); b > 0; --b)
        FWolne.push_back(b - 1);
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

void TInflacjaNaprzod::ZwolnijBufor(size_t b) {
    FWolne.push_back(b);
}

const unsigned char* TInflacjaNaprzod::Daj(int p_Nr) {
    std::unique_lock<TZamekLekki> z(FZamek);
    if (FBuforWywolujacego != SIZE_MAX) {
        ZwolnijBufor(FBuforWywolujacego);
        FBuforWywolujacego = SIZE_MAX;
    }
    // Members the caller passes by are not waited for, and their buffers are given back.
    while (FOdbierany < FCzlony.size() && FCzlony[FOdbierany].Nr < p_Nr) {
        TWynik& w = FWyniki[FOdbierany];
        w.Pominiety = true;
        if (w.Stan == TStan::sGotowy)
            ZwolnijBufor(w.Bufor);
        if (w.Stan != TStan::sWToku)
            w.Stan = TStan::sOdrzucony;
        ++FOdbierany;
    }
    const unsigned char* dane = nullptr;
    if (FOdbierany < FCzlony.size() && FCzlony[FOdbierany].Nr == p_Nr) {
        const size_t i = FOdbierany++;
        TWynik& w = FWyniki[i];
        FZmiana.Czekaj(z, [&] { return w.Stan == TStan::sGotowy || w.Stan == TStan::sOdrzucony; });
        if (w.Stan == TStan::sGotowy) {
            FBuforWywolujacego = w.Bufor;
            dane = FBufory[w.Bufor].get();
        }
        w.Stan = TStan::sOdrzucony;
    }
    z.unlock();
    FZmiana.ObudzWszystkich();
    return dane;
}

void TInflacjaNaprzod::Watek() {
    TInflacjaCala inflacja;
    std::unique_ptr<unsigned char[]> wejscie;
    std::unique_lock<TZamekLekki> z(FZamek);
    for (;;) {
        // The next member once a buffer is free for it.
        FZmiana.Czekaj(
            z, [&] { return FStop || NastepnyCzekajacy() >= FCzlony.size() || !FWolne.empty(); });
        if (FStop || FNastepny >= FCzlony.size())
            return;
        const size_t i = FNastepny++;
        const TCzlonNaprzod c = FCzlony[i];
        const size_t b = FWolne.back();
        FWolne.pop_back();
        FWyniki[i].Stan = TStan::sWToku;
        z.unlock();

        bool caly = false;
        try {
            if (!wejscie)
                wejscie.reset(new unsigned char[MaksCalegoCzlonu + 1]);
            if (!FBufory[b])
                FBufory[b].reset(new unsigned char[MaksCalegoCzlonu + 1]);
            const size_t n =
                FArchiwum.CzytajOd(c.Pozycja, wejscie.get(), static_cast<size_t>(c.RozmiarSpak));
            caly = inflacja.Inflatuj(wejscie.get(), n, FBufory[b].get(),
                                     static_cast<size_t>(c.RozmiarPliku));
        } catch (...) {
            // A read or an allocation that fails: the streaming inflate meets it and says so.
        }

        z.lock();
        TWynik& w = FWyniki[i];
        // A member the caller has passed by keeps nothing.
        if (caly && !w.Pominiety) {
            w.Bufor = b;
            w.Stan = TStan::sGotowy;
        } else {
            ZwolnijBufor(b);
            w.Stan = TStan::sOdrzucony;
        }
        FZmiana.ObudzWszystkich();
    }
}
