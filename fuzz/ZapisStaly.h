#pragma once
// What a reader took without an error is written, read back into a fresh object and written
// again: reading back must succeed, and the third writing must equal the second (the first may
// leave out what the form does not carry). Any error or difference aborts the fuzz run.
#include <cstdlib>
#include <functional>
#include <string>

#include "JXFunkcje/Wyjatki.h"

inline void SprawdzZapisStaly(const std::function<std::string()>& p_Zapisz,
                              const std::function<void(const std::string&)>& p_CzytajDoNowego) {
    std::string zapis;
    for (int krok = 0; krok < 3; ++krok) {
        std::string nowy;
        try {
            nowy = p_Zapisz();
            p_CzytajDoNowego(nowy);
        } catch (const Exception&) {
            std::abort();
        }
        if (krok == 2 && nowy != zapis)
            std::abort();
        zapis = nowy;
    }
}
