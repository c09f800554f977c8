#include "LicznikAlokacji.h"

#include <cstdlib>
#include <new>

#include "JXFunkcje/PulaPamieci.h"

using LicznikAlokacji::Naglowek;

// The replaced operators pair with each other; inlined into the library's code they only look
// mismatched.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// The benchmarks run on one thread: plain counters cost nothing beside the allocation.
size_t Alokacje = 0, ZyweBloki = 0, Bajty = 0, NajwiecejBajtow = 0;
} // namespace

size_t LicznikAlokacji::Ile() {
    return Alokacje;
}
size_t LicznikAlokacji::Zywe() {
    return ZyweBloki;
}
// The pool's slabs are taken from the system here; what counts is what the pool hands out.
size_t LicznikAlokacji::Zajete() {
    return Bajty - PulaPamieci::Plyty() + PulaPamieci::Uzywane();
}
size_t LicznikAlokacji::Szczyt() {
    return NajwiecejBajtow - PulaPamieci::Plyty() + PulaPamieci::Uzywane();
}
void LicznikAlokacji::ZerujSzczyt() {
    NajwiecejBajtow = Bajty;
}

void* operator new(size_t n) {
    void* p = std::malloc(n + Naglowek);
    if (!p)
        throw std::bad_alloc();
    *static_cast<size_t*>(p) = n;
    ++Alokacje;
    ++ZyweBloki;
    Bajty += n;
    if (Bajty > NajwiecejBajtow)
        NajwiecejBajtow = Bajty;
    return static_cast<char*>(p) + Naglowek;
}
void* operator new[](size_t n) {
    return operator new(n);
}
void* operator new(size_t n, const std::nothrow_t&) noexcept {
    try {
        return operator new(n);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    if (!p)
        return;
    char* blok = static_cast<char*>(p) - Naglowek;
    Bajty -= *reinterpret_cast<size_t*>(blok);
    --ZyweBloki;
    std::free(blok);
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
void operator delete(void* p, size_t) noexcept {
    operator delete(p);
}
void operator delete[](void* p, size_t) noexcept {
    operator delete(p);
}
