#pragma once
// The field numbers of names a reader has met, by class, so that a name is looked up in its
// class once. Found by hashing, so that a document of many different names costs no more per
// name than one of few; and bounded: past the bound new names are looked up each time, so
// that no document makes the memory grow faster than it does.
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "TypyPolBazowe/Klasy/Klasy.h"

class TPamiecNazwPol {
public:
    struct TWpis {
        NrPola nr;
        bool tunel; // found by the field's previous name
    };

    // The entry of that class and name; nil when the name has not been met in that class.
    const TWpis* Znajdz(TKlasaTObiekt p_Klasa, std::string_view p_Nazwa) const {
        auto it = FNazwy.find(p_Nazwa);
        if (it == FNazwy.end())
            return nullptr;
        for (const auto& [klasa, wpis] : it->second)
            if (klasa == p_Klasa)
                return &wpis;
        return nullptr;
    }

    void Zapamietaj(TKlasaTObiekt p_Klasa, std::string_view p_Nazwa, TWpis p_Wpis) {
        if (FIle >= MaksWpisow)
            return;
        ++FIle;
        auto it = FNazwy.find(p_Nazwa);
        if (it == FNazwy.end())
            it = FNazwy.emplace(std::string(p_Nazwa), TKlasy()).first;
        it->second.emplace_back(p_Klasa, p_Wpis);
    }

    static constexpr size_t MaksWpisow = 65536;

private:
    struct THash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    // A name usually belongs to one class; the classes of a document are few.
    using TKlasy = std::vector<std::pair<TKlasaTObiekt, TWpis>>;
    std::unordered_map<std::string, TKlasy, THash, std::equal_to<>> FNazwy;
    size_t FIle = 0;
};
