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
        // The names of a run of records come in the same order: the name that followed the last
        // one before is tried first, without hashing.
        const TWezel* wezel = FOstatni ? FOstatni->second.Nastepny : nullptr;
        if (!wezel || wezel->first != p_Nazwa) {
            auto it = FNazwy.find(p_Nazwa);
            wezel = it == FNazwy.end() ? nullptr : &*it;
            if (FOstatni && wezel)
                FOstatni->second.Nastepny = wezel;
        }
        FOstatni = wezel;
        if (!wezel)
            return nullptr;
        for (const auto& [klasa, wpis] : wezel->second.Klasy)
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
            it = FNazwy.emplace(std::string(p_Nazwa), TNazwa()).first;
        it->second.Klasy.emplace_back(p_Klasa, p_Wpis);
        FOstatni = &*it;
    }

    static constexpr size_t MaksWpisow = 65536;

private:
    struct THash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    struct TNazwa;
    using TWezel = std::pair<const std::string, TNazwa>;
    // A name usually belongs to one class; the classes of a document are few.
    struct TNazwa {
        std::vector<std::pair<TKlasaTObiekt, TWpis>> Klasy;
        // The name met after this one the last time (elements of the map keep their place).
        mutable const TWezel* Nastepny = nullptr;
    };
    std::unordered_map<std::string, TNazwa, THash, std::equal_to<>> FNazwy;
    mutable const TWezel* FOstatni = nullptr;
    size_t FIle = 0;
};
