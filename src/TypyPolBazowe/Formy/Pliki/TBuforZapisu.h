#pragma once
// A write buffer in front of a stream: small writes collect in the buffer, a block at least as
// large as the buffer goes straight through. Write-only.
#include <algorithm>
#include <cstring>
#include <vector>

#include "JXFunkcje/Strumienie.h"

class TBuforZapisu : public TStream {
public:
    TBuforZapisu(TStream& AStream, int ABufSize);
    // Flushes what is collected.
    ~TBuforZapisu() noexcept(false) override;

    int32_t Write(const void* Buffer, int32_t Count) override;
    // "Unexpected call to Read method" / "... Seek method".
    int32_t Read(void* Buffer, int32_t Count) override;
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
    void Flush();
    // Drops what is collected.
    void Clear() { FIle = 0; }
    // Bytes written through the buffer so far, collected ones included.
    int64_t Zapisane() const { return FWypchniete + static_cast<int64_t>(FIle); }
    // The stream's room for about that many more bytes, collected ones included.
    void PrzewidzZapis(int64_t p_Ile) override {
        FStrumien.PrzewidzZapis(static_cast<int64_t>(FIle) +
                                std::min(p_Ile, MaksPrzewidzianyZapis));
    }

    // The common case of a short piece that fits, without a call.
    void Dopisz(const char* p_Dane, size_t p_Ile) {
        if (p_Ile <= FBufor.size() - FIle) {
            std::memcpy(FBufor.data() + FIle, p_Dane, p_Ile);
            FIle += p_Ile;
        } else {
            Write(p_Dane, static_cast<int32_t>(p_Ile));
        }
    }
    // One byte, the common case of the text writer.
    void WriteChar(char c) {
        if (FIle == FBufor.size())
            Flush();
        FBufor[FIle++] = c;
    }

private:
    TStream& FStrumien;
    std::vector<char> FBufor;
    size_t FIle = 0;
    int64_t FWypchniete = 0;
};
