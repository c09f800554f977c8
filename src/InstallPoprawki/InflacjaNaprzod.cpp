#include "InstallPoprawki/InflacjaNaprzod.h"

#include <algorithm>

#include "InstallPoprawki/InflacjaCala.h"
#include "InstallPoprawki/PamiecRobocza.h"

TInflacjaNaprzod::TInflacjaNaprzod(TZrodloWspolne& p_Archiwum, std::vector<TCzlonNaprzod> p_Czlony,
                                   int p_IleWatkow)
    : FArchiwum(p_Archiwum), FCzlony(std::move(p_Czlony)), FWyniki(FCzlony.size()) {
    const size_t ile = std::min(FCzlony.size(), static_cast<size_t>(std::max(p_IleWatkow, 1)));
    // One buffer per worker and one the caller writes from.
    FBufory.resize(ile == 0 ? 0 : ile + 1);
    FGotoweBajty.resize(FBufory.size());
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

// The first touch of a fresh page costs a fault, once by this process and once more by the system
// when the caller writes the member out; on some virtual machines ten microseconds and more
// each. A buffer's fresh room is made present at once and written once by the system (with the
// archive's first bytes, which the inflate overwrites), so that neither touch costs a fault
// later, and none falls on the caller's thread. Buffer b belongs to this worker meanwhile.
void TInflacjaNaprzod::PrzygotujBufor(size_t b, size_t p_Ile) {
    if (p_Ile <= FGotoweBajty[b])
        return;
    unsigned char* nowe = FBufory[b].get() + FGotoweBajty[b];
    const size_t ile = p_Ile - FGotoweBajty[b];
    ZaladujStrony(nowe, ile);
    for (size_t zapisane = 0; zapisane < ile;) {
        const size_t n = FArchiwum.CzytajOd(0, nowe + zapisane, ile - zapisane);
        if (n == 0)
            break;
        zapisane += n;
    }
    FGotoweBajty[b] = p_Ile;
}

void TInflacjaNaprzod::Watek() {
    TInflacjaCala inflacja;
    std::unique_ptr<unsigned char[]> wejscie;
    size_t gotoweWejscie = 0; // the system writes it first, so loading its pages is enough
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
            PrzygotujBufor(b, static_cast<size_t>(c.RozmiarPliku));
            if (static_cast<size_t>(c.RozmiarSpak) > gotoweWejscie) {
                ZaladujStrony(wejscie.get() + gotoweWejscie, c.RozmiarSpak - gotoweWejscie);
                gotoweWejscie = static_cast<size_t>(c.RozmiarSpak);
            }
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
