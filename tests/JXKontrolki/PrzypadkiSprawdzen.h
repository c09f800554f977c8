#pragma once
// Tables of texts with the answer a check must give.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

#include "JXFunkcje/Tekst.h"
#include "Pomoc.h"

struct TPrzypadek {
    const char16_t* tekst;
    bool poprawny;
};

inline void SprawdzTabele(const std::function<bool(StringView)>& sprawdz,
                          std::initializer_list<TPrzypadek> tabela) {
    for (const TPrzypadek& p : tabela)
        EXPECT_EQ(sprawdz(p.tekst), p.poprawny) << TekstNaUTF8(p.tekst);
}
