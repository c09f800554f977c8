#pragma once
// What a reader took without an error is written, read back into a fresh object and written
// again, until two writings are equal: reading back must always succeed. The first writing may
// differ from the next in any way (it leaves out what the form does not carry); after that a
// writing may only leave out more, what the one before made empty (an empty list, a reference
// to an object no longer written, then an object left with nothing), one level per round, so it
// must be shorter. Any error, any other difference or no end aborts the fuzz run.
#include <cstdlib>
#include <functional>
#include <string>

#include "JXFunkcje/Wyjatki.h"

inline void SprawdzZapisStaly(const std::function<std::string()>& p_Zapisz,
                              const std::function<void(const std::string&)>& p_CzytajDoNowego) {
    std::string zapis;
    for (int krok = 0; krok < 32; ++krok) {
        std::string nowy;
        try {
            nowy = p_Zapisz();
            p_CzytajDoNowego(nowy);
        } catch (const Exception&) {
            std::abort();
        }
        if (krok >= 1 && nowy == zapis)
            return;
        if (krok >= 2 && nowy.size() >= zapis.size())
            std::abort();
        zapis = nowy;
    }
    std::abort();
}
