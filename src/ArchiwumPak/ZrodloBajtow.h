#pragma once
// Bytes read from a source that knows its size: an archive file or a buffer in memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class IZrodloBajtow {
public:
    virtual ~IZrodloBajtow() = default;
    virtual int64_t Rozmiar() const = 0;
    virtual int64_t Pozycja() const = 0;
    // A position past the end is allowed; reading there gives nothing.
    virtual void UstawPozycje(int64_t p_Pozycja) = 0;
    // Up to p_Ile bytes; fewer only at the end of the source.
    virtual size_t Czytaj(void* p_Bufor, size_t p_Ile) = 0;
};

// A source over bytes that stay owned by the caller.
class TZrodloPamieci : public IZrodloBajtow {
public:
    explicit TZrodloPamieci(std::string_view p_Dane) : FDane(p_Dane) {}
    int64_t Rozmiar() const override { return static_cast<int64_t>(FDane.size()); }
    int64_t Pozycja() const override { return FPozycja; }
    void UstawPozycje(int64_t p_Pozycja) override;
    size_t Czytaj(void* p_Bufor, size_t p_Ile) override;

private:
    std::string_view FDane;
    int64_t FPozycja = 0;
};
