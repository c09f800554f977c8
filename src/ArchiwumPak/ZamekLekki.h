#pragma once
// A lock and a condition that wait without the system's kernel objects where it can: on
// Windows slim locks and condition variables (under Wine each wait and wake of winpthreads'
// semaphores is a round trip to the server, several per archive member).
#include <mutex>
#ifndef _WIN32
#include <condition_variable>
#endif

class TZamekLekki {
public:
    TZamekLekki() = default;
    TZamekLekki(const TZamekLekki&) = delete;
    TZamekLekki& operator=(const TZamekLekki&) = delete;
    void lock();
    void unlock();

private:
    friend class TWarunekLekki;
#ifdef _WIN32
    void* FStan = nullptr; // an SRWLOCK
#else
    std::mutex FStan;
#endif
};

class TWarunekLekki {
public:
    TWarunekLekki() = default;
    TWarunekLekki(const TWarunekLekki&) = delete;
    TWarunekLekki& operator=(const TWarunekLekki&) = delete;
    // Releases the held lock while waiting; may return without a wake.
    void Czekaj(std::unique_lock<TZamekLekki>& p_Zamek);
    template <class TWarunek>
    void Czekaj(std::unique_lock<TZamekLekki>& p_Zamek, TWarunek p_Gotowe) {
        while (!p_Gotowe())
            Czekaj(p_Zamek);
    }
    void ObudzWszystkich();

private:
#ifdef _WIN32
    void* FStan = nullptr; // a CONDITION_VARIABLE
#else
    std::condition_variable FStan;
#endif
};
