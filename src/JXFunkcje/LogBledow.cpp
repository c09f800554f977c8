#include "JXFunkcje/LogBledow.h"

#include <algorithm>
#include <cstring>

#include "JXFunkcje/KonwersjaTekstu.h"

namespace {

const std::string_view ZnacznikUTF8 = "\xEF\xBB\xBF";
// Reads in large pieces: a log that is trimmed at all is big, and each read has its cost.
size_t PorcjaCzytania(int64_t wielkosc) {
    return static_cast<size_t>(std::clamp<int64_t>(wielkosc, 65536, 16777216));
}

String DekodujLinie(std::string_view bajty, TDekoderAnsi dekoder) {
    return JestPoprawnymUTF8(bajty) ? UTF8NaTekst(bajty) : dekoder(bajty);
}

// A huge log passes whole through the next two: eight bytes at a time, where the C runtime's
// memchr goes byte by byte.
const uint64_t Jedynki = 0x0101010101010101, Wysokie = 0x8080808080808080;

uint64_t Slowo(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The first carriage return, or npos.
size_t ZnajdzCR(std::string_view b) {
    size_t i = 0;
    for (; i + 8 <= b.size(); i += 8) {
        const uint64_t v = Slowo(b.data() + i) ^ (Jedynki * '\r'); // a CR byte becomes zero
        if (((v - Jedynki) & ~v & Wysokie) != 0)
            break;
    }
    for (; i < b.size(); ++i)
        if (b[i] == '\r')
            return i;
    return std::string_view::npos;
}

// How many bytes from the start are ASCII.
size_t DlugoscAscii(std::string_view b) {
    size_t i = 0;
    while (i + 8 <= b.size() && (Slowo(b.data() + i) & Wysokie) == 0)
        i += 8;
    while (i < b.size() && static_cast<unsigned char>(b[i]) < 0x80)
        ++i;
    return i;
}

// The length in UTF-16 characters that DekodujLinie would give, without making the text.
int64_t DlugoscWZnakach(std::string_view bajty, TDekoderAnsi dekoder) {
    const size_t ascii = DlugoscAscii(bajty);
    if (ascii == bajty.size())
        return static_cast<int64_t>(ascii);
    const std::string_view reszta = bajty.substr(ascii);
    if (!JestPoprawnymUTF8(reszta))
        return static_cast<int64_t>(dekoder(bajty).size());
    int64_t dl = static_cast<int64_t>(ascii);
    for (char b : reszta) {
        const auto c = static_cast<unsigned char>(b);
        if ((c & 0xC0) != 0x80)
            ++dl;
        if (c >= 0xF0)
            ++dl; // a surrogate pair
    }
    return dl;
}

// The bytes of a character that a part cut short: they start the next part.
std::string OdetnijNiedokonczony(std::string& czesc) {
    size_t poczatek = czesc.size();
    while (poczatek > 0 && czesc.size() - poczatek < 3 &&
           (static_cast<unsigned char>(czesc[poczatek - 1]) & 0xC0) == 0x80)
        --poczatek;
    if (poczatek == 0)
        return std::string();
    const auto wiodacy = static_cast<unsigned char>(czesc[poczatek - 1]);
    const size_t potrzeba = wiodacy >= 0xF0 ? 4 : wiodacy >= 0xE0 ? 3 : wiodacy >= 0xC0 ? 2 : 1;
    if (czesc.size() - (poczatek - 1) >= potrzeba)
        return std::string();
    std::string reszta = czesc.substr(poczatek - 1);
    czesc.resize(poczatek - 1);
    return reszta;
}

// Cuts the file into lines, and a long line into parts, as the bytes come.
class TCiecieLinii {
public:
    TCiecieLinii(const TCzytajLog& czytaj, size_t porcja) : FCzytaj(czytaj), FBufor(porcja, '\0') {}

    // The next part: its bytes and whether it ends its line. False at the end of the file, and
    // on a read error (then Blad()).
    bool Nastepna(std::string& czesc, bool& koniecLinii) {
        // Assigned, not swapped: the part keeps its capacity from one part to the next.
        czesc.assign(FReszta);
        FReszta.clear();
        for (;;) {
            if (FPoz == FIle && !Doczytaj())
                break;
            // Searched no further than the part may reach.
            const std::string_view dostepne(
                FBufor.data() + FPoz, std::min(FIle - FPoz, MaksCzescLiniiLogu - czesc.size()));
            const size_t cr = ZnajdzCR(dostepne);
            const size_t ile = cr == std::string_view::npos ? dostepne.size() : cr;
            czesc.append(dostepne.substr(0, ile));
            FPoz += ile;
            if (ile == cr) {
                ++FPoz;
                PominLF();
                FWLinii = false;
                koniecLinii = true;
                return true;
            }
            if (czesc.size() >= MaksCzescLiniiLogu) {
                FReszta = OdetnijNiedokonczony(czesc);
                FWLinii = true;
                koniecLinii = false;
                return true;
            }
        }
        if (FBlad)
            return false;
        // The text after the last carriage return is the last line.
        if (czesc.empty() && !FWLinii)
            return false;
        FWLinii = false;
        koniecLinii = true;
        return true;
    }
    bool Blad() const { return FBlad; }

private:
    bool Doczytaj() {
        FPoz = 0;
        FIle = 0;
        // The byte order mark may come in more than one read.
        do {
            size_t n = 0;
            if (!FCzytaj(FBufor.data() + FIle, FBufor.size() - FIle, n)) {
                FBlad = true;
                return false;
            }
            if (n == 0)
                break;
            FIle += n;
        } while (FPierwsze && FIle < ZnacznikUTF8.size());
        if (FPierwsze) {
            FPierwsze = false;
            if (std::string_view(FBufor.data(), FIle).starts_with(ZnacznikUTF8))
                FPoz = ZnacznikUTF8.size();
        }
        if (FCzekaNaLF) {
            FCzekaNaLF = false;
            PominLF();
        }
        return FIle > 0;
    }
    // A line feed right after a carriage return belongs to that line end.
    void PominLF() {
        if (FPoz == FIle)
            FCzekaNaLF = true;
        else if (FBufor[FPoz] == '\n')
            ++FPoz;
    }

    const TCzytajLog& FCzytaj;
    std::string FBufor;
    std::string FReszta;
    size_t FPoz = 0, FIle = 0;
    bool FPierwsze = true, FCzekaNaLF = false, FWLinii = false, FBlad = false;
};

} // namespace

std::vector<String> LinieLogu(std::string_view bajty, TDekoderAnsi dekoder) {
    if (bajty.starts_with(ZnacznikUTF8))
        bajty.remove_prefix(ZnacznikUTF8.size());
    std::vector<String> linie;
    size_t poczatek = 0;
    for (;;) {
        size_t cr = bajty.find('\r', poczatek);
        if (cr == std::string_view::npos)
            break;
        linie.push_back(DekodujLinie(bajty.substr(poczatek, cr - poczatek), dekoder));
        poczatek = cr + 1;
        if (poczatek < bajty.size() && bajty[poczatek] == '\n')
            ++poczatek;
    }
    if (poczatek < bajty.size())
        linie.push_back(DekodujLinie(bajty.substr(poczatek), dekoder));
    return linie;
}

bool PrzytnijLogStrumieniem(int64_t wielkosc, int64_t cel, const TCzytajLog& czytaj,
                            const TPiszLog& pisz, TDekoderAnsi dekoder) {
    if (!pisz(ZnacznikUTF8))
        return false;
    TCiecieLinii ciecie(czytaj, PorcjaCzytania(wielkosc));
    std::string czesc;
    bool koniecLinii = true;
    bool zachowuj = false;
    bool nowaLinia = true;
    while (ciecie.Nastepna(czesc, koniecLinii)) {
        // A line that starts while the size is above the target goes whole.
        if (nowaLinia && wielkosc <= cel)
            zachowuj = true;
        nowaLinia = koniecLinii;
        if (!zachowuj) {
            wielkosc -= DlugoscWZnakach(czesc, dekoder) + (koniecLinii ? 2 : 0);
            continue;
        }
        // Valid UTF-8 stays as it is: decoding and encoding it again gives the same bytes.
        if (!(JestPoprawnymUTF8(czesc) ? pisz(czesc) : pisz(TekstNaUTF8(dekoder(czesc)))))
            return false;
        if (koniecLinii && !pisz("\r\n"))
            return false;
    }
    return !ciecie.Blad();
}

AnsiString PrzytnijLog(std::string_view bajty, int64_t cel, TDekoderAnsi dekoder) {
    size_t poz = 0;
    const TCzytajLog czytaj = [&](char* bufor, size_t ile, size_t& przeczytano) {
        przeczytano = std::min(ile, bajty.size() - poz);
        std::copy_n(bajty.data() + poz, przeczytano, bufor);
        poz += przeczytano;
        return true;
    };
    AnsiString wynik;
    PrzytnijLogStrumieniem(
        static_cast<int64_t>(bajty.size()), cel, czytaj,
        [&](std::string_view b) {
            wynik.append(b);
            return true;
        },
        dekoder);
    return wynik;
}

AnsiString LiniaLogu(TDateTime czas, const String& wersjaSystemu, const String& tekst) {
    return TekstNaUTF8(u"-> " + DataCzasNaTekst(czas) + u"\tV " + wersjaSystemu + u"\t" + tekst) +
           "\r\n";
}
