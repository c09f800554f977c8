#pragma once
// The distribution's progress handed from the thread that runs it to a window: what it tells is
// kept under a lock, and the window takes it when it looks (on its timer), so a fast run never
// floods the window's queue.
#include <mutex>
#include <vector>

#include "ArchiwumPak/PostepRozprowadzenia.h"

class TPostepOkna : public IPostepRozprowadzenia {
public:
    void Start(int64_t p_Calosc) override;
    void Plik(const String& p_Plik) override;
    void Postep(int64_t p_Bajty) override;
    void Linia(const String& p_Linia, bool p_Blad) override;

    struct TStan {
        int64_t Calosc = 0;
        int64_t Zrobione = 0;
        String Plik;
        // The lines told since the previous Odbierz.
        std::vector<String> NoweLinie;
    };
    // On the window's thread.
    TStan Odbierz();

private:
    std::mutex FZamek;
    TStan FStan;
};
