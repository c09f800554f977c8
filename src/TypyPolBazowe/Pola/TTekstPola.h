#pragma once
// The value of a text field: a text of up to 14 characters stays inside the field itself,
// a longer one takes one block of the memory pool, so that a record's texts mostly cost no
// allocation of the system. It reads as a StringView, and as a String where one is made.
#include <cstdint>
#include <cstring>
#include <string>

#include "JXFunkcje/Tekst.h"

class TTekstPola {
public:
    static constexpr size_t NaMiejscu = 14;

    TTekstPola() noexcept { UstawWlasny(0); }
    TTekstPola(StringView s) : TTekstPola() { assign(s.data(), s.size()); }
    TTekstPola(const String& s) : TTekstPola(StringView(s)) {}
    TTekstPola(const Char* s) : TTekstPola(StringView(s)) {}
    TTekstPola(const TTekstPola& t) : TTekstPola(t.Widok()) {}
    TTekstPola(TTekstPola&& t) noexcept;
    ~TTekstPola() { Zwolnij(); }
    TTekstPola& operator=(const TTekstPola& t) { return assign(t.data(), t.size()); }
    TTekstPola& operator=(TTekstPola&& t) noexcept;
    TTekstPola& operator=(StringView s) { return assign(s.data(), s.size()); }
    TTekstPola& operator=(const String& s) { return assign(s.data(), s.size()); }
    TTekstPola& operator=(const Char* s) { return *this = StringView(s); }
    TTekstPola& assign(const Char* p_Znaki, size_t p_Ile);
    // Room grows by doubling: a text added to piece by piece is not copied over and over.
    TTekstPola& append(const Char* p_Znaki, size_t p_Ile);
    TTekstPola& operator+=(StringView s) { return append(s.data(), s.size()); }

    size_t size() const noexcept { return NaStercie() ? Zewn().Dlugosc : FStan; }
    size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    const Char* data() const noexcept { return NaStercie() ? Zewn().Znaki : FZnaki; }
    const Char* c_str() const noexcept { return data(); }
    const Char* begin() const noexcept { return data(); }
    const Char* end() const noexcept { return data() + size(); }
    Char operator[](size_t i) const noexcept { return data()[i]; }
    void clear() noexcept { Zwolnij(), UstawWlasny(0); }

    StringView Widok() const noexcept { return StringView(data(), size()); }
    operator StringView() const noexcept { return Widok(); }
    explicit operator String() const { return String(data(), size()); }

private:
    static constexpr uint16_t Zewnetrzny = 0x8000;
    bool NaStercie() const noexcept { return FStan & Zewnetrzny; }
    void UstawWlasny(size_t p_Ile) noexcept {
        FStan = static_cast<uint16_t>(p_Ile);
        FZnaki[p_Ile] = 0;
    }
    void Zwolnij() noexcept;
    // A text in the pool: where, how long, and room for how many characters (besides the 0).
    struct TZewnetrzny {
        Char* Znaki;
        uint32_t Dlugosc;
        uint32_t Pojemnosc;
    };
    TZewnetrzny Zewn() const noexcept {
        TZewnetrzny z;
        std::memcpy(&z, FZnaki, sizeof z);
        return z;
    }
    void UstawZewn(const TZewnetrzny& z) noexcept {
        std::memcpy(FZnaki, &z, sizeof z);
        FStan = Zewnetrzny;
    }
    // The characters of a text inside, or the TZewnetrzny of one in the pool.
    alignas(8) Char FZnaki[NaMiejscu + 1];
    // The length of a text inside; Zewnetrzny for one in the pool.
    uint16_t FStan;
};

inline bool operator==(const TTekstPola& a, const TTekstPola& b) noexcept {
    return a.Widok() == b.Widok();
}
inline bool operator==(const TTekstPola& a, StringView b) noexcept {
    return a.Widok() == b;
}
inline bool operator==(const TTekstPola& a, const String& b) noexcept {
    return a.Widok() == StringView(b);
}
inline bool operator==(const TTekstPola& a, const Char* b) noexcept {
    return a.Widok() == StringView(b);
}
