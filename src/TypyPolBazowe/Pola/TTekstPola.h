#pragma once
// The value of a text field: the framework's text with its characters in the memory pool, so
// that a record's texts cost no allocation of the system each. Short texts stay inside the
// field itself. It reads as a String wherever one is asked for.
#include <string>

#include "JXFunkcje/PulaPamieci.h"
#include "JXFunkcje/Tekst.h"

template <class T> struct TAlokatorPuli {
    using value_type = T;
    TAlokatorPuli() = default;
    template <class U> TAlokatorPuli(const TAlokatorPuli<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(PulaPamieci::Przydziel(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { PulaPamieci::Zwolnij(p, n * sizeof(T)); }
    friend bool operator==(const TAlokatorPuli&, const TAlokatorPuli&) { return true; }
};

using TTekstZPuli = std::basic_string<Char, std::char_traits<Char>, TAlokatorPuli<Char>>;

class TTekstPola : public TTekstZPuli {
public:
    TTekstPola() = default;
    TTekstPola(StringView s) : TTekstZPuli(s.data(), s.size()) {}
    TTekstPola(const String& s) : TTekstZPuli(s.data(), s.size()) {}
    TTekstPola(const Char* s) : TTekstZPuli(s) {}
    TTekstPola& operator=(StringView s) {
        assign(s.data(), s.size());
        return *this;
    }
    TTekstPola& operator=(const String& s) { return *this = StringView(s); }
    TTekstPola& operator=(const Char* s) { return *this = StringView(s); }
    explicit operator String() const { return String(data(), size()); }
    StringView Widok() const noexcept { return StringView(data(), size()); }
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
