#pragma once
// A write-only stream that keeps the reflected CRC-32 (polynomial EDB88320) of what passes
// through it, without the final inversion.
#include "JXFunkcje/Strumienie.h"

class TJXCRCStream : public TStream {
public:
    TJXCRCStream() { Reset(); }
    void Reset() { FDataCRC = 0xFFFFFFFFu; }
    uint32_t DataCRC() const { return FDataCRC; }
    int32_t Write(const void* bufor, int32_t ile) override;
    int32_t Read(void* bufor, int32_t ile) override;
    int64_t Seek(int64_t, TSeekOrigin) override { return 0; }
    const String& NazwaKlasy() const override;

private:
    uint32_t FDataCRC;
};
