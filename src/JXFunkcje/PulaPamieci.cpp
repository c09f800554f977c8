/*
 * Implements the small-block pool and the program-wide pool functions. Each request up to 1024
 * bytes is rounded up to a multiple of 16 and served by its size class. A block comes first from
 * the class's free list, otherwise it is cut off the class's current slab. Freed blocks go onto
 * the free list, and slabs are released only by the pool's destructor. Each class has its own spin
 * lock, while new slabs are recorded under one mutex. Under the address sanitizer the namespace
 * functions pass straight to operator new and delete.
 */
#include "JXFunkcje/PulaPamieci.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define JX_PULA_Z_SYSTEMU 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JX_PULA_Z_SYSTEMU 1
#endif
#endif

namespace {

const size_t NajwiekszaPlyta = 64 * 1024;

class TBlokada {
public:
    explicit TBlokada(std::atomic_flag& f) : F(f) {
        // Waiting threads read the flag relaxed and yield, and retry test_and_set only once it
        // looks clear, so they do not keep writing to the shared line.
        while (F.test_and_set(std::memory_order_acquire))
            while (F.test(std::memory_order_relaxed))
                std::this_thread::yield();
    }
    ~TBlokada() { F.clear(std::memory_order_release); }
    TBlokada(const TBlokada&) = delete;
    TBlokada& operator=(const TBlokada&) = delete;

private:
    std::atomic_flag& F;
};

} // namespace

TPulaPamieci::~TPulaPamieci() {
    for (void* p : FPlyty)
        ::operator delete(p);
}

void* TPulaPamieci::NowaPlyta(size_t p_Rozmiar) {
    std::lock_guard<std::mutex> z(FZamekPlyt);
    FPlyty.reserve(FPlyty.size() + 1);
    // The system aligns to 8 bytes on 32-bit Windows: the start is moved up to 16.
    void* p = ::operator new(p_Rozmiar + Krok);
    FPlyty.push_back(p);
    FPlyty_Bajty.fetch_add(p_Rozmiar + Krok, std::memory_order_relaxed);
    const uintptr_t adres = reinterpret_cast<uintptr_t>(p);
    // Moves the start up to the next multiple of 16; the extra 16 bytes taken above leave room for
    // that shift.
    return static_cast<char*>(p) + (Krok - adres % Krok) % Krok;
}

void* TPulaPamieci::Przydziel(size_t p_Rozmiar) {
    if (p_Rozmiar > Najwiekszy)
        return ::operator new(p_Rozmiar);
    // For example 17 bytes gives class 1 and a 32-byte block, while 16 bytes and 0 bytes both give
    // class 0 and a 16-byte block.
    const size_t nr = p_Rozmiar == 0 ? 0 : (p_Rozmiar - 1) / Krok;
    const size_t rozmiar = (nr + 1) * Krok;
    TKlasa& k = FKlasy[nr];
    TBlokada b(k.Zajeta);
    k.Uzywane.store(k.Uzywane.load(std::memory_order_relaxed) + rozmiar, std::memory_order_relaxed);
    if (TWolny* w = k.Wolne) {
        k.Wolne = w->Nastepny;
        return w;
    }
    if (k.Koniec - k.Biezacy < static_cast<std::ptrdiff_t>(rozmiar)) {
        // Slabs grow from 4 KB, so that a program of few objects keeps little.
        size_t plyta = std::max(k.NastepnaPlyta, rozmiar);
        k.Biezacy = static_cast<char*>(NowaPlyta(plyta));
        // The usable end is cut to whole blocks: a 4096-byte slab of 48-byte blocks ends after 85
        // blocks, at 4080 bytes.
        k.Koniec = k.Biezacy + plyta / rozmiar * rozmiar;
        k.NastepnaPlyta = std::min(plyta * 2, NajwiekszaPlyta);
    }
    void* p = k.Biezacy;
    k.Biezacy += rozmiar;
    return p;
}

void TPulaPamieci::Zwolnij(void* p_Blok, size_t p_Rozmiar) noexcept {
    if (!p_Blok)
        return;
    if (p_Rozmiar > Najwiekszy) {
        ::operator delete(p_Blok);
        return;
    }
    const size_t nr = p_Rozmiar == 0 ? 0 : (p_Rozmiar - 1) / Krok;
    TKlasa& k = FKlasy[nr];
    TBlokada b(k.Zajeta);
    k.Uzywane.store(k.Uzywane.load(std::memory_order_relaxed) - (nr + 1) * Krok,
                    std::memory_order_relaxed);
    TWolny* w = static_cast<TWolny*>(p_Blok);
    w->Nastepny = k.Wolne;
    k.Wolne = w;
}

size_t TPulaPamieci::Uzywane() const {
    size_t suma = 0;
    for (const TKlasa& k : FKlasy)
        suma += k.Uzywane.load(std::memory_order_relaxed);
    return suma;
}

namespace PulaPamieci {

#ifdef JX_PULA_Z_SYSTEMU
void* Przydziel(size_t p_Rozmiar) {
    return ::operator new(p_Rozmiar);
}
void Zwolnij(void* p_Blok, size_t) noexcept {
    ::operator delete(p_Blok);
}
size_t Plyty() {
    return 0;
}
size_t Uzywane() {
    return 0;
}
#else
namespace {
// Made once and never destroyed: objects freed while the program ends still find it.
TPulaPamieci& Pula() {
    static TPulaPamieci* pula = new TPulaPamieci();
    return *pula;
}
} // namespace
void* Przydziel(size_t p_Rozmiar) {
    return Pula().Przydziel(p_Rozmiar);
}
void Zwolnij(void* p_Blok, size_t p_Rozmiar) noexcept {
    Pula().Zwolnij(p_Blok, p_Rozmiar);
}
size_t Plyty() {
    return Pula().Plyty();
}
size_t Uzywane() {
    return Pula().Uzywane();
}
#endif

} // namespace PulaPamieci
