#pragma once
// Bytes written to a file or to memory; the archive writer goes back to fill in its table.
#include <cstddef>
#include <cstdint>
#include <string>

class IUjscieBajtow {
public:
    virtual ~IUjscieBajtow() = default;
    virtual void Zapisz(const void* p_Dane, size_t p_Ile) = 0;
    virtual int64_t Pozycja() const = 0;
    virtual void UstawPozycje(int64_t p_Pozycja) = 0;
};

class TUjsciePamieci : public IUjscieBajtow {
public:
    void Zapisz(const void* p_Dane, size_t p_Ile) override;
    int64_t Pozycja() const override { return FPozycja; }
    void UstawPozycje(int64_t p_Pozycja) override;
    const std::string& Dane() const { return FDane; }

private:
    std::string FDane;
    int64_t FPozycja = 0;
};
