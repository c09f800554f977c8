/*
 * Runs each written byte through a 256-entry table built once at start-up, and keeps the running
 * value in the stream until Reset. Reads throw, and seeks do nothing.
 */
#include "JXFunkcje/TJXCRCStream.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

struct TablicaCRC {
    uint32_t t[256];
    TablicaCRC() {
        for (uint32_t b = 0; b < 256; ++b) {
            uint32_t r = b;
            for (int k = 0; k < 8; ++k)
                r = (r & 1) ? (r >> 1) ^ 0xEDB88320u : r >> 1;
            t[b] = r;
        }
    }
};

// Built at start-up.
const TablicaCRC Tablica;

} // namespace

int32_t TJXCRCStream::Write(const void* bufor, int32_t ile) {
    const uint8_t* p = static_cast<const uint8_t*>(bufor);
    uint32_t r = FDataCRC;
    for (int32_t i = 0; i < ile; ++i)
        r = Tablica.t[(r ^ p[i]) & 0xFF] ^ (r >> 8);
    FDataCRC = r;
    return ile;
}

int32_t TJXCRCStream::Read(void*, int32_t) {
    throw JXException(Format(u"%s.Read", {NazwaKlasy()}));
}

const String& TJXCRCStream::NazwaKlasy() const {
    static const String n = u"TJXCRCStream";
    return n;
}
