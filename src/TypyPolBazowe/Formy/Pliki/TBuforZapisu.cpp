/*
 * Collects writes in FBufor and passes them to the wrapped stream in blocks. FWypchniete counts
 * the bytes already passed on, and FIle counts those still waiting.
 */
#include "TypyPolBazowe/Formy/Pliki/TBuforZapisu.h"

#include <cstring>
#include <exception>

#include "JXFunkcje/Wyjatki.h"

TBuforZapisu::TBuforZapisu(TStream& AStream, int ABufSize)
    : FStrumien(AStream), FBufor(static_cast<size_t>(ABufSize > 0 ? ABufSize : 1)) {}

TBuforZapisu::~TBuforZapisu() noexcept(false) {
    // While an error unwinds, what is collected belongs to a write that failed already.
    if (std::uncaught_exceptions() == 0)
        Flush();
}

int32_t TBuforZapisu::Write(const void* Buffer, int32_t Count) {
    if (Count <= 0)
        return 0;
    size_t ile = static_cast<size_t>(Count);
    // With an 8-byte buffer holding 5 bytes, a 3-byte write fills it. A 4-byte write flushes the 5
    // and starts the buffer with its own 4, and a write of 8 or more goes straight to the stream.
    if (FIle + ile <= FBufor.size()) {
        std::memcpy(FBufor.data() + FIle, Buffer, ile);
        FIle += ile;
        return Count;
    }
    Flush();
    if (ile >= FBufor.size()) {
        FStrumien.WriteBuffer(Buffer, Count);
        FWypchniete += Count;
        return Count;
    }
    std::memcpy(FBufor.data(), Buffer, ile);
    FIle = ile;
    return Count;
}

void TBuforZapisu::Flush() {
    if (FIle == 0)
        return;
    size_t ile = FIle;
    // Emptied before writing, so after a failed write the destructor does not send these bytes
    // again.
    FIle = 0;
    FStrumien.WriteBuffer(FBufor.data(), static_cast<int32_t>(ile));
    FWypchniete += static_cast<int64_t>(ile);
}

int32_t TBuforZapisu::Read(void*, int32_t) {
    throw JXException(u"Unexpected call to Read method");
}

int64_t TBuforZapisu::Seek(int64_t, TSeekOrigin) {
    throw JXException(u"Unexpected call to Seek method");
}
