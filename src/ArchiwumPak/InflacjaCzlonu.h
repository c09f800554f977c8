#pragma once
// Streaming inflate of one archive member: a zlib stream read from the archive's current
// position, in pieces, so memory does not grow with the member.
#include <memory>
#include <vector>

#include <zlib.h>

#include "ArchiwumPak/ZrodloBajtow.h"
#include "ArchiwumPak/pak_list.h"
#include "JXFunkcje/Wyjatki.h"

// A zlib stream that cannot be inflated; the message is zlib's own for the error code.
class EDekompresja : public Exception {
public:
    using Exception::Exception;
};

class TInflacjaCzlonu {
public:
    // Reads on from the source's position as far as the archive goes; the caller puts the
    // source at the next member afterwards, however much was consumed.
    explicit TInflacjaCzlonu(IZrodloBajtow& p_Zrodlo);
    ~TInflacjaCzlonu();
    TInflacjaCzlonu(const TInflacjaCzlonu&) = delete;
    TInflacjaCzlonu& operator=(const TInflacjaCzlonu&) = delete;

    // Up to p_Ile bytes; fewer once the stream has ended or the archive ends inside it.
    size_t Czytaj(void* p_Bufor, size_t p_Ile);
    // The stream reached its end and its Adler-32 trailer matched.
    bool CzyKoniecStrumienia() const { return FKoniec; }
    // Once the member's size has been read: the rest of the stream is read to its end, where its
    // Adler-32 checksum is checked. Raises EDekompresja (zlib's "data error") when the checksum
    // is wrong, when the stream holds more than the size, or when it ends without its end.
    void SprawdzKoniec();

private:
    IZrodloBajtow& FZrodlo;
    z_stream FStrumien{};
    std::vector<unsigned char> FWejscie;
    bool FKoniec = false;
};

enum class TStanCzlonu {
    scZdrowy,
    scKrotszy, // inflates to fewer bytes than its size
    scDluzszy, // inflates to more bytes than its size
    scUrwany,  // the size is reached but the stream never ends
    scBlad     // zlib refuses the stream
};

struct TWynikSprawdzenia {
    TStanCzlonu Stan = TStanCzlonu::scZdrowy;
    int64_t Rozpakowano = 0;
    String Komunikat; // zlib's message for scBlad
};

// Inflates a whole member from p_Poczatek (at most one byte past its size) and checks it.
TWynikSprawdzenia SprawdzCzlon(IZrodloBajtow& p_Zrodlo, int64_t p_Poczatek,
                               const TOpisPliku& p_Opis);
