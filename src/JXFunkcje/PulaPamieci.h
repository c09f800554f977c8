#pragma once
// Memory for the many small blocks of data objects (the objects, their field blocks, their
// texts): sizes in steps of 16 bytes cut from slabs of their own size, kept on free lists for
// reuse and never given back to the system while the program runs. One taking costs a few
// instructions and no header, where the system's allocator costs a search and 8 to 16 bytes.
// Under the address sanitizer every block comes from the system, so that misuse and leaks
// stay visible there.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

class TPulaPamieci {
public:
    // Larger blocks come from the system.
    static constexpr size_t Najwiekszy = 1024;

    TPulaPamieci() = default;
    TPulaPamieci(const TPulaPamieci&) = delete;
    TPulaPamieci& operator=(const TPulaPamieci&) = delete;
    // Gives every slab back: nothing taken from the pool may outlive it.
    ~TPulaPamieci();

    // Aligned to 16 bytes (a larger block as the system aligns it); p_Rozmiar 0 takes the
    // smallest block.
    void* Przydziel(size_t p_Rozmiar);
    // p_Rozmiar as given when the block was taken.
    void Zwolnij(void* p_Blok, size_t p_Rozmiar) noexcept;
    // Bytes of slabs taken from the system, and bytes of blocks handed out and not given back.
    size_t Plyty() const { return FPlyty_Bajty.load(std::memory_order_relaxed); }
    size_t Uzywane() const;

private:
    static constexpr size_t Krok = 16;
    static constexpr size_t IleKlas = Najwiekszy / Krok;
    struct TWolny {
        TWolny* Nastepny;
    };
    // One size class; padded to a cache line so that threads on two sizes do not meet.
    struct alignas(64) TKlasa {
        std::atomic_flag Zajeta;
        TWolny* Wolne = nullptr;
        char* Biezacy = nullptr;
        char* Koniec = nullptr;
        size_t NastepnaPlyta = 4096;
        // Written under the lock, read by Uzywane without it.
        std::atomic<size_t> Uzywane{0};
    };
    void* NowaPlyta(size_t p_Rozmiar);
    TKlasa FKlasy[IleKlas];
    std::mutex FZamekPlyt;
    std::vector<void*> FPlyty;
    std::atomic<size_t> FPlyty_Bajty{0};
};

namespace PulaPamieci {
// The program's pool (a pass-through to the system under the address sanitizer).
void* Przydziel(size_t p_Rozmiar);
void Zwolnij(void* p_Blok, size_t p_Rozmiar) noexcept;
// The program pool's figures, as TPulaPamieci gives them (0 under the address sanitizer).
size_t Plyty();
size_t Uzywane();
} // namespace PulaPamieci
