/*
 * Implements the stream family. TStream derives the size from Seek, and builds whole-buffer reads
 * and writes on the subclasses' Read and Write. TMemoryStream keeps the bytes in a malloc'd block
 * with a size, a capacity and a position that may lie past the end. Memory it was only pointed at
 * (FWlasna false) is copied into an owned block the first time a write or resize touches it. The
 * read-only raw-byte stream points that block at an 8-bit text and refuses to change it. The
 * string maker appends into an AnsiString that it hands over by move.
 */
#include "JXFunkcje/Strumienie.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"

// Works for any stream whose Seek returns the new position; the old position is restored
// afterwards, so the call leaves the stream where it was.
int64_t TStream::GetSize() {
    int64_t pozycja = Seek(0, TSeekOrigin::soCurrent);
    int64_t rozmiar = Seek(0, TSeekOrigin::soEnd);
    Seek(pozycja, TSeekOrigin::soBeginning);
    return rozmiar;
}

void TStream::SetSize(int64_t) { throw EStreamError(u"Stream size cannot be changed"); }

void TStream::ReadBuffer(void* bufor, int32_t ile) {
    // A zero count never calls Read and so never fails; a short read throws even though some bytes
    // were already consumed.
    if (ile != 0 && Read(bufor, ile) != ile)
        throw EReadError();
}

void TStream::WriteBuffer(const void* bufor, int32_t ile) {
    if (ile != 0 && Write(bufor, ile) != ile)
        throw EWriteError();
}

const String& TStream::NazwaKlasy() const {
    static const String n = u"TStream";
    return n;
}

TMemoryStream::~TMemoryStream() noexcept(false) {
    if (FWlasna)
        std::free(FPamiec);
}

const String& TMemoryStream::NazwaKlasy() const {
    static const String n = u"TMemoryStream";
    return n;
}

void TMemoryStream::UstawPojemnosc(int64_t pojemnosc) {
    if (!FWlasna) {
        // Memory that is only pointed at is copied before the stream changes it.
        uint8_t* kopia = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(std::max<int64_t>(pojemnosc, 1))));
        if (!kopia)
            throw EWriteError();
        // Only bytes that exist and fit are copied: with 10 bytes pointed at and a capacity of 4
        // asked for, 4 are copied.
        std::memcpy(kopia, FPamiec, static_cast<size_t>(std::min(FRozmiar, pojemnosc)));
        FPamiec = kopia;
        FWlasna = true;
    } else {
        uint8_t* nowa = static_cast<uint8_t*>(std::realloc(FPamiec, static_cast<size_t>(std::max<int64_t>(pojemnosc, 1))));
        if (!nowa)
            throw EWriteError();
        FPamiec = nowa;
    }
    FPojemnosc = pojemnosc;
}

void TMemoryStream::SetPointer(const void* wskaznik, int64_t rozmiar) {
    // An owned block is freed first; afterwards the stream reads the caller's memory, which must
    // outlive it or be replaced.
    if (FWlasna)
        std::free(FPamiec);
    FPamiec = static_cast<uint8_t*>(const_cast<void*>(wskaznik));
    FRozmiar = FPojemnosc = rozmiar;
    FPozycja = 0;
    FWlasna = false;
}

int32_t TMemoryStream::Read(void* bufor, int32_t ile) {
    if (ile <= 0 || FPozycja >= FRozmiar)
        return 0;
    int64_t n = std::min<int64_t>(ile, FRozmiar - FPozycja);
    std::memcpy(bufor, FPamiec + FPozycja, static_cast<size_t>(n));
    FPozycja += n;
    return static_cast<int32_t>(n);
}

int32_t TMemoryStream::Write(const void* bufor, int32_t ile) {
    if (ile <= 0)
        return 0;
    int64_t koniec = FPozycja + ile;
    // Growth is by a quarter plus 64 bytes, or to the needed end if that is larger: capacity 100,
    // position 100 and 1 byte give max(101, 189) = 189. Memory only pointed at is copied even when
    // it is big enough.
    if (koniec > FPojemnosc || !FWlasna)
        UstawPojemnosc(std::max(koniec, FPojemnosc + FPojemnosc / 4 + 64));
    // A position that Seek moved past the end leaves a gap; it is zeroed so the skipped bytes read
    // back as 0.
    if (FPozycja > FRozmiar)
        std::memset(FPamiec + FRozmiar, 0, static_cast<size_t>(FPozycja - FRozmiar));
    std::memcpy(FPamiec + FPozycja, bufor, static_cast<size_t>(ile));
    FPozycja = koniec;
    FRozmiar = std::max(FRozmiar, koniec);
    return ile;
}

int64_t TMemoryStream::Seek(int64_t przesuniecie, TSeekOrigin skad) {
    int64_t baza = skad == TSeekOrigin::soBeginning ? 0 : skad == TSeekOrigin::soCurrent ? FPozycja : FRozmiar;
    // Only the low end is clamped: the position may go past the size, after which Read returns 0
    // and Write fills the gap.
    FPozycja = std::max<int64_t>(0, baza + przesuniecie);
    return FPozycja;
}

void TMemoryStream::SetSize(int64_t rozmiar) {
    // Shrinking keeps the capacity, and growing zeroes the new bytes; the position is pulled back
    // inside the new size.
    if (rozmiar > FPojemnosc || !FWlasna)
        UstawPojemnosc(rozmiar);
    if (rozmiar > FRozmiar)
        std::memset(FPamiec + FRozmiar, 0, static_cast<size_t>(rozmiar - FRozmiar));
    FRozmiar = rozmiar;
    FPozycja = std::min(FPozycja, rozmiar);
}

const String& TJXMemoryStream::NazwaKlasy() const {
    static const String n = u"TJXMemoryStream";
    return n;
}

void TJXMemoryStream::WriteInt(int32_t wartosc) {
    uint8_t b[4];
    uint32_t u = static_cast<uint32_t>(wartosc);
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<uint8_t>(u >> (8 * i));
    WriteBuffer(b, 4);
}

void TJXMemoryStream::WriteWord(uint16_t wartosc) {
    uint8_t b[2] = {static_cast<uint8_t>(wartosc), static_cast<uint8_t>(wartosc >> 8)};
    WriteBuffer(b, 2);
}

TJXReadOnlyRawByteStream::TJXReadOnlyRawByteStream(const AnsiString& tresc) {
    SetPointer(tresc.data(), static_cast<int64_t>(tresc.size()));
}

TJXReadOnlyRawByteStream::~TJXReadOnlyRawByteStream() noexcept(false) {
    // Detach: the memory belongs to the text.
    FPamiec = nullptr;
    // With a null pointer, the base destructor's free does nothing, whatever the ownership flag
    // says.
    FWlasna = true;
}

const String& TJXReadOnlyRawByteStream::NazwaKlasy() const {
    static const String n = u"TJXReadOnlyRawByteStream";
    return n;
}

int32_t TJXReadOnlyRawByteStream::Write(const void*, int32_t) {
    throw JXException(Format(u"niedozwolone użycie %s w %s", {u"Write", NazwaKlasy()}));
}

void TJXReadOnlyRawByteStream::SetSize(int64_t) {
    throw JXException(Format(u"niedozwolone użycie %s w %s", {u"SetSize", NazwaKlasy()}));
}

const String& TJXRawByteStringMaker::NazwaKlasy() const {
    static const String n = u"TJXRawByteStringMaker";
    return n;
}

int32_t TJXRawByteStringMaker::Read(void* bufor, int32_t ile) {
    // Mirrors the memory stream's Read, with the text's length as the size.
    int64_t rozmiar = GetSize();
    if (ile <= 0 || FPozycja >= rozmiar)
        return 0;
    int64_t n = std::min<int64_t>(ile, rozmiar - FPozycja);
    std::memcpy(bufor, FTresc.data() + FPozycja, static_cast<size_t>(n));
    FPozycja += n;
    return static_cast<int32_t>(n);
}

int32_t TJXRawByteStringMaker::Write(const void* bufor, int32_t ile) {
    if (ile <= 0)
        return 0;
    size_t koniec = static_cast<size_t>(FPozycja) + static_cast<size_t>(ile);
    if (static_cast<size_t>(FPozycja) == FTresc.size()) {
        // The usual write at the end: no zeroing of what is about to be overwritten.
        FTresc.append(static_cast<const char*>(bufor), static_cast<size_t>(ile));
        FPozycja = static_cast<int64_t>(koniec);
        return ile;
    }
    // A write that starts past the end first grows the text to cover the gap, then copies over it.
    if (koniec > FTresc.size())
        FTresc.resize(koniec);
    std::memcpy(FTresc.data() + FPozycja, bufor, static_cast<size_t>(ile));
    FPozycja = static_cast<int64_t>(koniec);
    return ile;
}

int64_t TJXRawByteStringMaker::Seek(int64_t przesuniecie, TSeekOrigin skad) {
    // soEnd counts from the text's length, and the position may be left past it.
    int64_t baza = skad == TSeekOrigin::soBeginning ? 0 : skad == TSeekOrigin::soCurrent ? FPozycja : GetSize();
    FPozycja = std::max<int64_t>(0, baza + przesuniecie);
    return FPozycja;
}

void TJXRawByteStringMaker::SetSize(int64_t rozmiar) {
    FTresc.resize(static_cast<size_t>(rozmiar));
    FPozycja = std::min(FPozycja, rozmiar);
}

void TJXRawByteStringMaker::PrzewidzZapis(int64_t ile) {
    // Room not yet written is not touched, so a generous guess costs no memory; a guess
    // beyond all measure is cut, and one that cannot be met leaves the growing to the writes.
    ile = std::clamp<int64_t>(ile, 0, MaksPrzewidzianyZapis);
    // Room is counted from the position, not from the end: position 100 and a hint of 1000 reserve
    // 1100.
    size_t potrzeba = static_cast<size_t>(FPozycja) + static_cast<size_t>(ile);
    if (potrzeba <= FTresc.capacity())
        return;
    // Allocation and length failures are swallowed so that the hint never throws; later writes
    // grow the text as they need.
    try {
        FTresc.reserve(potrzeba);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
}

void TJXRawByteStringMaker::DajWynik(AnsiString& wynik) {
    // The moved-from text is cleared explicitly, because its state after a move is not otherwise
    // fixed; this leaves an empty stream ready for reuse.
    wynik = std::move(FTresc);
    FTresc.clear();
    FPozycja = 0;
}
