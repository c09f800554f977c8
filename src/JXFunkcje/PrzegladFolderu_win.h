#pragma once
// A directory search as one walk over the entries a pattern (a folder and a mask) matches, the
// entries "." and ".." left out; the search handle is closed at the end of the scope:
//   for (const TWpisFolderu& w : TPrzegladFolderu(folder + u"*.*")) ...
#include <windows.h>

#include <cstdint>
#include <iterator>

#include "JXFunkcje/Tekst.h"

struct TWpisFolderu {
    String Nazwa;
    DWORD Atrybuty = 0;
    uint64_t Rozmiar = 0;
    FILETIME OstatniZapis = {};
    bool CzyFolder() const { return (Atrybuty & FILE_ATTRIBUTE_DIRECTORY) != 0; }
};

class TPrzegladFolderu {
public:
    // Starts the search; a pattern that matches nothing, or a folder that cannot be searched,
    // gives an empty walk (KodBledu says which).
    explicit TPrzegladFolderu(const String& p_Wzorzec);
    // Closes the search; a refusal is reported (RaportZwolnienia_win.h), never raised.
    ~TPrzegladFolderu();
    TPrzegladFolderu(const TPrzegladFolderu&) = delete;
    TPrzegladFolderu& operator=(const TPrzegladFolderu&) = delete;

    // A single pass: each entry is seen once, in the system's order.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TWpisFolderu;
        using difference_type = std::ptrdiff_t;
        using pointer = const TWpisFolderu*;
        using reference = const TWpisFolderu&;

        explicit Iterator(TPrzegladFolderu* p_Przeglad = nullptr) : FPrzeglad(p_Przeglad) {}
        reference operator*() const { return FPrzeglad->FWpis; }
        pointer operator->() const { return &FPrzeglad->FWpis; }
        Iterator& operator++();
        bool operator==(const Iterator& p_Inny) const { return FPrzeglad == p_Inny.FPrzeglad; }
        bool operator!=(const Iterator& p_Inny) const { return FPrzeglad != p_Inny.FPrzeglad; }

    private:
        TPrzegladFolderu* FPrzeglad;
    };
    Iterator begin() { return Iterator(FMaWpis ? this : nullptr); }
    Iterator end() { return Iterator(); }

    // 0 when the walk went over every match, or nothing matched the mask in a folder that
    // exists; otherwise the system's code of what stopped it (a missing folder, no access).
    DWORD KodBledu() const { return FKodBledu; }
    // Closes the search now; raises EOSError when the system refuses.
    void Close();
    HANDLE Detach() noexcept;

private:
    // The next entry other than "." and ".."; false at the end of the walk.
    bool Nastepny();
    void Przyjmij(const WIN32_FIND_DATAW& p_Dane);
    HANDLE FUchwyt = INVALID_HANDLE_VALUE;
    TWpisFolderu FWpis;
    bool FMaWpis = false;
    DWORD FKodBledu = 0;
};
