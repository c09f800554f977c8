/*
 * Every call takes FZamek, so the distribution's thread and the window's thread never use FStan at
 * the same time. Odbierz copies the whole state but clears only the lines, so each line is handed
 * over once.
 */
#include "InstallPoprawki/Okno/PostepOkna_win.h"

void TPostepOkna::Start(int64_t p_Calosc) {
    std::lock_guard<std::mutex> z(FZamek);
    FStan.Calosc = p_Calosc;
    FStan.Zrobione = 0;
}

void TPostepOkna::Plik(const String& p_Plik) {
    std::lock_guard<std::mutex> z(FZamek);
    FStan.Plik = p_Plik;
}

void TPostepOkna::Postep(int64_t p_Bajty) {
    std::lock_guard<std::mutex> z(FZamek);
    FStan.Zrobione += p_Bajty;
}

void TPostepOkna::Linia(const String& p_Linia, bool) {
    std::lock_guard<std::mutex> z(FZamek);
    FStan.NoweLinie.push_back(p_Linia);
}

TPostepOkna::TStan TPostepOkna::Odbierz() {
    std::lock_guard<std::mutex> z(FZamek);
    TStan stan = FStan;
    FStan.NoweLinie.clear();
    return stan;
}
