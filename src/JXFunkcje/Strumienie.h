#pragma once
// Byte streams: the abstract stream, a memory stream, and the library's helpers that read an
// 8-bit text in place or build one without a further copy.
#include <cstdint>

#include "JXFunkcje/TObject.h"
#include "JXFunkcje/Tekst.h"

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
public:
    virtual int32_t Read(void* bufor, int32_t ile) = 0;
    virtual int32_t Write(const void* bufor, int32_t ile) = 0;
    virtual int64_t Seek(int64_t przesuniecie, TSeekOrigin skad) = 0;
    virtual int64_t GetSize();
    virtual void SetSize(int64_t rozmiar);
    // About that many more bytes are coming: a stream that gathers them in memory makes room
    // for them at once instead of growing (and copying) step by step. Only a hint: room is
    // made for at most MaksPrzewidzianyZapis bytes, and a failure to make it is no error.
    virtual void PrzewidzZapis(int64_t) {}
    static constexpr int64_t MaksPrzewidzianyZapis = int64_t(256) << 20;
    int64_t GetPosition() { return Seek(0, TSeekOrigin::soCurrent); }
    void SetPosition(int64_t pozycja) { Seek(pozycja, TSeekOrigin::soBeginning); }
    // Whole reads and writes: "Stream read error" / "Stream write error" when short.
    void ReadBuffer(void* bufor, int32_t ile);
    void WriteBuffer(const void* bufor, int32_t ile);
    virtual const String& NazwaKlasy() const;
};

// A stream over a block of memory that it owns, or that it was only pointed at.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    ~TMemoryStream() noexcept(false) override;
    int32_t Read(void* bufor, int32_t ile) override;
    int32_t Write(const void* bufor, int32_t ile) override;
    int64_t Seek(int64_t przesuniecie, TSeekOrigin skad) override;
    int64_t GetSize() override { return FRozmiar; }
    void SetSize(int64_t rozmiar) override;
    const uint8_t* Memory() const { return FPamiec; }
    const String& NazwaKlasy() const override;

protected:
    // Points the stream at memory it does not own.
    void SetPointer(const void* wskaznik, int64_t rozmiar);
    void UstawPojemnosc(int64_t pojemnosc);
    uint8_t* FPamiec = nullptr;
    int64_t FRozmiar = 0;
    int64_t FPozycja = 0;
    int64_t FPojemnosc = 0;
    bool FWlasna = true;
};

class TJXMemoryStream : public TMemoryStream {
public:
    using TMemoryStream::SetPointer;
    void WriteInt(int32_t wartosc);  // 4 bytes, little-endian
    void WriteWord(uint16_t wartosc); // 2 bytes, little-endian
    const String& NazwaKlasy() const override;
};

// Reads the bytes of an 8-bit text in place; the text must outlive the stream.
class TJXReadOnlyRawByteStream : public TJXMemoryStream {
public:
    explicit TJXReadOnlyRawByteStream(const AnsiString& tresc);
    ~TJXReadOnlyRawByteStream() noexcept(false) override;
    int32_t Write(const void* bufor, int32_t ile) override;
    void SetSize(int64_t rozmiar) override;
    const String& NazwaKlasy() const override;
};

// Builds an 8-bit text (code page 1250) from what is written, handed over without a copy.
class TJXRawByteStringMaker : public TStream {
public:
    int32_t Read(void* bufor, int32_t ile) override;
    int32_t Write(const void* bufor, int32_t ile) override;
    int64_t Seek(int64_t przesuniecie, TSeekOrigin skad) override;
    int64_t GetSize() override { return static_cast<int64_t>(FTresc.size()); }
    void SetSize(int64_t rozmiar) override;
    void PrzewidzZapis(int64_t ile) override;
    void DajWynik(AnsiString& wynik);
    const String& NazwaKlasy() const override;

private:
    AnsiString FTresc;
    int64_t FPozycja = 0;
};
