/*
 * Shared pieces of the archive benchmarks: a high-resolution clock, a xorshift generator that
 * drives repeatable synthetic members, making and deleting a temporary folder tree, whole-file
 * read and write, and the zlib inflate that unpacking is measured against. ZrobCzlonyPomiaru
 * builds the member set from this program's own image and generated text with one fixed seed, so
 * every run of one build sees the same bytes. After an archive is written from those members,
 * StrumienieCzlonow cuts its deflated streams out of the archive's bytes. NajlepszyRawInflate then
 * times zlib's uncompress over those streams, as the reference for the unpack rate.
 */
#pragma once
// What the archive benchmarks share: a clock, members that look like a patch's (binaries and
// texts), files and folders, and the raw inflate they are measured against.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "ArchiwumPak/CzytnikPak.h"
#include "ArchiwumPak/StrumienPliku_win.h"
#include "ArchiwumPak/ZrodloBajtow.h"
#include "JXFunkcje/PrzegladFolderu_win.h"
#include "JXFunkcje/WinTekst_win.h"

namespace pomiary {

// Decimal megabytes are used for throughput and sizes; MiB is used for working-set figures.
inline const double MB = 1e6;
inline const double MiB = 1024.0 * 1024.0;

inline double Teraz() {
    // The counter frequency is queried once, on the first call, through a function-local static,
    // and is reused after that.
    static LARGE_INTEGER czestotliwosc = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    // Gives seconds from an arbitrary origin, so only the difference between two calls means
    // anything.
    return static_cast<double>(t.QuadPart) / static_cast<double>(czestotliwosc.QuadPart);
}

// A xorshift32 generator with shifts 13, 17 and 5. A state of zero maps to zero and then stays
// there, so callers seed it with a non-zero value.
struct TLosowe {
    uint32_t x;
    uint32_t Nastepna() {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return x;
    }
};

// The temp path from GetTempPathW ends in a backslash, so the prefix and process id are appended
// directly. The trailing backslash lets callers append names, and the process id keeps two
// concurrent runs in separate folders.
inline String FolderTymczasowy(const String& przedrostek) {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return ZW(temp) + przedrostek + IntToStr(GetCurrentProcessId()) + u"\\";
}

// The folder must end in a backslash, as FolderTymczasowy's result does. Files are deleted and
// subfolders are emptied recursively first, because RemoveDirectoryW removes only an empty folder.
inline void UsunDrzewo(const String& folder) {
    for (const TWpisFolderu& w : TPrzegladFolderu(folder + u"*")) {
        if (w.CzyFolder())
            UsunDrzewo(folder + w.Nazwa + u"\\");
        else
            DeleteFileW(W(folder + w.Nazwa));
    }
    RemoveDirectoryW(W(folder));
}

// Binaries: this program's own image, copy after copy, each copy lightly changed so that no two
// members are alike.
inline std::string Binarny(const std::string& obraz, size_t rozmiar, TLosowe& los) {
    // Whole copies are appended until the target is reached, then the result is cut. For example,
    // a 3 MB image and a 5 MB target give one full copy plus 2 MB of a second.
    std::string out;
    out.reserve(rozmiar);
    while (out.size() < rozmiar) {
        std::string kopia = obraz;
        // Bytes are changed starting at an offset of 0 to 4095, then at strides of 4096 to 8191.
        // The same generator also sets the new byte, so each copy differs in its own places.
        for (size_t i = los.Nastepna() % 4096; i < kopia.size(); i += 4096 + los.Nastepna() % 4096)
            kopia[i] = static_cast<char>(los.Nastepna());
        out += kopia;
    }
    out.resize(rozmiar);
    return out;
}

// Text: the mix of prose, records and SQL that a business program's patch carries.
inline std::string Tekstowy(size_t rozmiar, TLosowe& los) {
    // These words are mixed into three kinds of line below.
    static const char* const slowa[] = {
        "faktura", "kontrahent", "magazyn",  "dokument",  "pozycja", "netto",
        "brutto",  "VAT",        "termin",   "zapłata",   "przelew", "Kowalski",
        "Nowak",   "invoice",    "customer", "warehouse", "order",   "amount",
        "zażółć",  "gęślą",      "jaźń",     "SELECT",    "FROM",    "WHERE",
        "Id",      "Nazwa",      "Data",     "Kwota",     "Opis",    "Status"};
    const size_t ileSlow = sizeof slowa / sizeof slowa[0];
    std::string out;
    // The last line is built whole before the final cut, so it can run past rozmiar; the 200 spare
    // bytes leave room for that overrun without a reallocation.
    out.reserve(rozmiar + 200);
    char liczba[64];
    while (out.size() < rozmiar) {
        // The line kind is picked at random: a run of 5 to 16 words, a semicolon-separated record,
        // or an INSERT statement. Each line ends in CRLF.
        switch (los.Nastepna() % 3) {
        case 0:
            for (int i = 0, n = 5 + static_cast<int>(los.Nastepna() % 12); i < n; ++i) {
                out += slowa[los.Nastepna() % ileSlow];
                out += ' ';
            }
            break;
        case 1:
            std::snprintf(liczba, sizeof liczba, "%u;%s;%u.%02u;2024-%02u-%02u;",
                          los.Nastepna() % 100000, slowa[los.Nastepna() % ileSlow],
                          los.Nastepna() % 10000, los.Nastepna() % 100, 1 + los.Nastepna() % 12,
                          1 + los.Nastepna() % 28);
            out += liczba;
            break;
        default:
            out += "INSERT INTO ";
            out += slowa[los.Nastepna() % ileSlow];
            std::snprintf(liczba, sizeof liczba, " VALUES (%u, '%s');", los.Nastepna() % 1000000,
                          slowa[los.Nastepna() % ileSlow]);
            out += liczba;
        }
        out += "\r\n";
    }
    // The result is cut to exactly rozmiar bytes.
    out.resize(rozmiar);
    return out;
}

inline std::string CzytajCaly(const String& plik) {
    TZrodloPliku zrodlo(plik);
    // The string is sized from the source's length and then filled with one Czytaj call.
    std::string out(static_cast<size_t>(zrodlo.Rozmiar()), '\0');
    zrodlo.Czytaj(out.data(), out.size());
    return out;
}

inline void ZapiszCaly(const String& plik, const std::string& dane) {
    TUjsciePliku ujscie(plik);
    ujscie.Zapisz(dane.data(), dane.size());
}

// About 60 MB of members: binaries (copies of this program's image) and texts of 1 to 5 MB,
// alternately, with their names.
struct TCzlonyPomiaru {
    // dane and nazwy are parallel: index k holds member k's bytes and its name. razem is the sum
    // of the members' sizes.
    std::vector<std::string> dane;
    std::vector<String> nazwy;
    size_t razem = 0;
};

inline TCzlonyPomiaru ZrobCzlonyPomiaru(size_t ileBajtow = 60000000) {
    wchar_t sciezka[MAX_PATH];
    GetModuleFileNameW(nullptr, sciezka, MAX_PATH);
    std::string obraz = CzytajCaly(ZW(sciezka));
    // The generator's state feeds both the sizes and the contents, so any change to what Binarny
    // or Tekstowy draws also shifts every later member.
    TLosowe los{20240315};
    TCzlonyPomiaru c;
    for (int k = 0; c.razem < ileBajtow; ++k) {
        // Sizes range from 1,000,000 to 4,999,999. The last size is clipped to what remains, so
        // razem ends exactly at ileBajtow: for example, at 58,500,000 of 60,000,000 a draw of
        // 3,200,000 becomes 1,500,000.
        size_t rozmiar = 1000000 + los.Nastepna() % 4000000;
        rozmiar = std::min(rozmiar, ileBajtow - c.razem);
        // Even k gives a binary named Modul<k>.dll and odd k gives a text named Dane<k>.txt.
        bool binarny = k % 2 == 0;
        c.dane.push_back(binarny ? Binarny(obraz, rozmiar, los) : Tekstowy(rozmiar, los));
        c.nazwy.push_back((binarny ? u"Modul" : u"Dane") + IntToStr(k) +
                          (binarny ? u".dll" : u".txt"));
        c.razem += rozmiar;
    }
    return c;
}

// The deflated streams of an archive's members, in order, as they lie in its bytes.
inline std::vector<std::string_view> StrumienieCzlonow(const std::string& pak) {
    TZrodloPamieci zrodlo(pak);
    TSpisPak spis = CzytajSpisPak(zrodlo);
    std::vector<std::string_view> strumienie;
    // The walk starts at PoczatekDanych and adds each RozmiarSpak in turn. It therefore takes the
    // members' streams to follow one another with no gaps, in directory order. The views point
    // into pak, so pak must outlive them.
    int64_t p = spis.PoczatekDanych;
    for (int k = 0; k < spis.IleCzlonow(); ++k) {
        strumienie.push_back(std::string_view(pak).substr(
            static_cast<size_t>(p), static_cast<size_t>(spis.Czlon(k).RozmiarSpak)));
        p += spis.Czlon(k).RozmiarSpak;
    }
    return strumienie;
}

// Seconds of the best of several in-memory inflates of all the streams; negative on a failure.
inline double NajlepszyRawInflate(const std::vector<std::string_view>& strumienie,
                                  const std::vector<size_t>& rozmiary, int powtorzenia) {
    // One output buffer, at least 1 byte and sized to the largest member, is reused for every
    // stream, which keeps allocation out of the timed loop.
    std::vector<unsigned char> wyjscie(
        std::max<size_t>(1, rozmiary.empty() ? 1 : *std::max_element(rozmiary.begin(), rozmiary.end())));
    // 1e9 seconds stands in for "no run yet", and it is returned as-is when powtorzenia is 0.
    double najlepszy = 1e9;
    for (int r = 0; r < powtorzenia; ++r) {
        double t0 = Teraz();
        for (size_t k = 0; k < strumienie.size(); ++k) {
            // dl goes in as the buffer's capacity and comes back as the number of bytes produced.
            uLongf dl = static_cast<uLongf>(wyjscie.size());
            // A member fails on any zlib error, and also when the inflated length differs from its
            // expected size.
            if (uncompress(wyjscie.data(), &dl,
                           reinterpret_cast<const Bytef*>(strumienie[k].data()),
                           static_cast<uLong>(strumienie[k].size())) != Z_OK ||
                dl != rozmiary[k]) {
                std::printf("raw inflate failed at member %zu\n", k);
                return -1;
            }
        }
        najlepszy = std::min(najlepszy, Teraz() - t0);
    }
    return najlepszy;
}

} // namespace pomiary
