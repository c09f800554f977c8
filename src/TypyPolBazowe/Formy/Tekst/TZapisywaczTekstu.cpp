/*
 * Writes objects in the text form through a 65536-byte buffer over the stream. ZapiszObiekt writes
 * the header, lets the object write its fields, which call ZapiszBlok for nested objects and the
 * text and number writers for values, and closes with "end". NowaLinia supplies each line break
 * and its indent, or only a blank when line ends are left out. Texts go in single quotes as 8-bit
 * bytes or in double quotes as UTF-8, with control bytes and the quote written as #codes.
 */
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"

#include <charconv>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

namespace {

// A text longer than this goes on lines of its own, in parts joined by "+".
const int DlugoscCzesci = 4096;

} // namespace

TZapisywaczTekstu::TZapisywaczTekstu(TStream& p_Strumien) : FBufor(p_Strumien, 65536) {}

void TZapisywaczTekstu::ZapiszObiekt(TObiektBazowy* p_Obiekt, const AnsiString& p_NazwaPola) {
    TBlokadaObiektu blokada(p_Obiekt);
    ZapisZBrakiemPamieci([&] {
        ZbierzObiekty(p_Obiekt);
        // An empty p_NazwaPola gives the header "object <class>"; otherwise the given text stands
        // in for the whole header.
        if (p_NazwaPola.empty()) {
            ZapiszTxt("object ");
            ZapiszTxt(PolskiAnsi(p_Obiekt->NazwaKlasy()));
        } else {
            ZapiszTxt(p_NazwaPola);
        }
        ZapisObiekt = p_Obiekt;
        p_Obiekt->ZapiszTekstowo(*this);
        NowaLinia();
        ZapiszTxt("end");
        // The buffer is flushed so that the whole text has reached the stream when the call
        // returns.
        FBufor.Flush();
    });
}

void TZapisywaczTekstu::ZapiszBlok(const TPole& p_Pole, std::string_view p_Nazwa) {
    // A nested block begins on its own line and is named by p_Nazwa rather than by a class.
    NowaLinia();
    ZapiszTxt("object ");
    ZapiszTxt(p_Nazwa);
    p_Pole.ZapiszTekstowo(*this);
    NowaLinia();
    ZapiszTxt("end");
}

void TZapisywaczTekstu::NowaLinia() {
    // Without line breaks a blank still keeps the tokens apart.
    if (PominKonceLinii) {
        FBufor.WriteChar(' ');
        return;
    }
    // Lines end in CR LF and are then indented by Akapit copies of ZnakAkapitu.
    FBufor.WriteChar('\r');
    FBufor.WriteChar('\n');
    if (PominAkapity || Akapit <= 0)
        return;
    // The indent string is rebuilt, at twice the needed length, only when it is too short. At
    // Akapit 3 an empty string becomes 6 characters, so depths 4 to 6 reuse it, and depth 7
    // rebuilds it at 14.
    if (FAkapitStr.size() < static_cast<size_t>(Akapit))
        FAkapitStr.assign(static_cast<size_t>(Akapit) * 2, ZnakAkapitu);
    ZapiszTxt(std::string_view(FAkapitStr).substr(0, static_cast<size_t>(Akapit)));
}

void TZapisywaczTekstu::ZapiszKawalki(std::string_view bajty, char cudzyslow) {
    // An empty text is written as a bare pair of quotes.
    if (bajty.empty()) {
        FBufor.WriteChar(cudzyslow);
        FBufor.WriteChar(cudzyslow);
        return;
    }
    // Only a text over 4096 bytes, with line ends allowed, is split. It starts on a new line
    // indented one deeper, and each part of about 4096 bytes ends in " +" and a line break.
    const bool wCzesciach = !PominKonceLinii && bajty.size() > DlugoscCzesci;
    if (wCzesciach) {
        ZwiekszAkapit();
        NowaLinia();
    }
    bool otwarty = false;
    int wCzesci = 0;
    size_t i = 0;
    while (i < bajty.size()) {
        // The counter is reset at the top of the loop, so below this point wCzesci is under 4096
        // and the part's bound stays positive.
        if (wCzesciach && wCzesci >= DlugoscCzesci) {
            if (otwarty)
                FBufor.WriteChar(cudzyslow);
            otwarty = false;
            ZapiszTxt(" +");
            NowaLinia();
            wCzesci = 0;
        }
        unsigned char c = static_cast<unsigned char>(bajty[i]);
        // A control byte or the quote itself is written outside the quotes as a #code: the bytes
        // a'b in single quotes give 'a'#39'b'. Each code counts as 4 toward the part, whatever its
        // length.
        if (c < 32 || c == static_cast<unsigned char>(cudzyslow)) {
            if (otwarty)
                FBufor.WriteChar(cudzyslow);
            otwarty = false;
            char kod[8] = {'#'};
            auto wynik = std::to_chars(kod + 1, kod + sizeof kod, static_cast<int>(c));
            ZapiszTxt(std::string_view(kod, static_cast<size_t>(wynik.ptr - kod)));
            wCzesci += 4;
            ++i;
            continue;
        }
        if (!otwarty)
            FBufor.WriteChar(cudzyslow);
        otwarty = true;
        // A run of plain bytes at once, up to the end of the part.
        size_t od = i;
        // When splitting, the run stops at the part's end; otherwise it may reach the end of the
        // text.
        size_t granica =
            wCzesciach ? std::min(bajty.size(), i + static_cast<size_t>(DlugoscCzesci - wCzesci))
                       : bajty.size();
        while (i < granica) {
            unsigned char z = static_cast<unsigned char>(bajty[i]);
            if (z < 32 || z == static_cast<unsigned char>(cudzyslow))
                break;
            ++i;
        }
        ZapiszTxt(bajty.substr(od, i - od));
        wCzesci += static_cast<int>(i - od);
    }
    if (otwarty)
        FBufor.WriteChar(cudzyslow);
    if (wCzesciach)
        ZmniejszAkapit();
}

void TZapisywaczTekstu::ZapiszTekst(StringView p_Tekst) {
    // DaneOsmiobitowe picks single-quoted 8-bit bytes; otherwise the text goes as UTF-8 in double
    // quotes.
    if (DaneOsmiobitowe)
        ZapiszKawalki(PolskiAnsi(p_Tekst), '\'');
    else
        ZapiszTekstUTF8(p_Tekst);
}

void TZapisywaczTekstu::ZapiszTekstUTF8(StringView p_Tekst) {
    // FBajtyTekstu is reused between calls, so it is cleared first.
    FBajtyTekstu.clear();
    DopiszTekstUTF8(FBajtyTekstu, p_Tekst);
    ZapiszKawalki(FBajtyTekstu, '"');
}

void TZapisywaczTekstu::ZapiszTekst8(std::string_view p_Tekst) {
    ZapiszKawalki(p_Tekst, '\'');
}

const AnsiString& TZapisywaczTekstu::NazwaPola(TKlasaTObiekt p_Klasa, NrPola p_Nr) {
    // The cache holds the names of one class: a different class clears it, so writing objects of
    // two classes in turn looks their names up again each time.
    if (p_Klasa != FKlasaNazw) {
        FKlasaNazw = p_Klasa;
        FNazwy.clear();
        FZnaneNazwy.clear();
    }
    const size_t nr = static_cast<size_t>(p_Nr);
    if (nr >= FNazwy.size()) {
        FNazwy.resize(nr + 1);
        FZnaneNazwy.resize(nr + 1);
    }
    // FZnaneNazwy marks the filled slots, since resizing leaves empty names in the slots between
    // them.
    if (!FZnaneNazwy[nr]) {
        FNazwy[nr] = PolskiAnsi(p_Klasa->NazwaPolaNr(p_Nr));
        FZnaneNazwy[nr] = true;
    }
    return FNazwy[nr];
}

void TZapisywaczTekstu::ZapiszLiczbe(int64_t p_Liczba) {
    // 24 bytes hold any int64_t: the longest, -9223372036854775808, is 20 characters.
    char b[24];
    auto wynik = std::to_chars(b, b + sizeof b, p_Liczba);
    ZapiszTxt(std::string_view(b, static_cast<size_t>(wynik.ptr - b)));
}

void TZapisywaczTekstu::ZapiszTxt(StringView p_Maska,
                                  std::initializer_list<FormatArg> p_Parametry) {
    // The formatted text is turned into 8-bit bytes before it is written.
    ZapiszTxt(PolskiAnsi(Format(p_Maska, p_Parametry)));
}

void TZapisywaczTekstu::ZapiszLinie(StringView p_Maska,
                                    std::initializer_list<FormatArg> p_Parametry) {
    // The line break comes first, so the text starts after the indent of a new line.
    NowaLinia();
    ZapiszTxt(p_Maska, p_Parametry);
}
