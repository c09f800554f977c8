/*
 * Gives the portable form of the light lock and condition, built on std::mutex and
 * std::condition_variable.
 */
#include "ArchiwumPak/ZamekLekki.h"

#ifndef _WIN32
// ZamekLekki_win.cpp holds the Windows form.

void TZamekLekki::lock() {
    FStan.lock();
}

void TZamekLekki::unlock() {
    FStan.unlock();
}

void TWarunekLekki::Czekaj(std::unique_lock<TZamekLekki>& p_Zamek) {
    // Adopts the mutex that p_Zamek already holds, so the condition can wait on it. release() then
    // leaves the mutex owned by p_Zamek rather than unlocked.
    std::unique_lock<std::mutex> z(p_Zamek.mutex()->FStan, std::adopt_lock);
    FStan.wait(z);
    z.release();
}

void TWarunekLekki::ObudzWszystkich() {
    FStan.notify_all();
}

#endif
