/*
 * Keeps a growable array of 32-bit integers with a separate size and capacity. It converts the
 * list to and from text, a compact range description, a byte stream and other lists. Whole-list
 * writes go through UstawWartosci, which sizes the buffer by UstawRozmiar and copies the values
 * in; single values go in through DodajWartosc or SetWartosci. The buffer is a unique_ptr replaced
 * whole on each capacity change, so pointers into it do not survive growth.
 */
#include "TypyPolBazowe/Pola/TPoleIntList.h"

#include <algorithm>
#include <cstring>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Formy/Bajty/FormaBajtowa.h"

const TMetaObiektu& TPoleIntList::Klasa() {
    // The list is registered as an object class, without the field metadata the scalar fields get.
    static const TMetaObiektu k(u"TPoleIntList", &TObiektBazowy::Klasa(),
                                FabrykaKlasy<TPoleIntList>);
    return k;
}

TPoleIntList* TPoleIntList::CreateAs(const std::vector<int32_t>& p_Wartosci) {
    // The caller owns the returned list.
    auto* l = new TPoleIntList();
    l->UstawWartosci(p_Wartosci);
    return l;
}

void TPoleIntList::UstawPojemnosc(int pojemnosc) {
    // New slots are value-initialized to zero, and a capacity of 0 or less leaves no buffer.
    std::unique_ptr<int32_t[]> nowe(pojemnosc > 0 ? new int32_t[static_cast<size_t>(pojemnosc)]()
                                                  : nullptr);
    // Only the first FRozmiar values are carried over into the new buffer.
    if (FRozmiar > 0)
        std::memcpy(nowe.get(), FWartosci.get(), sizeof(int32_t) * static_cast<size_t>(FRozmiar));
    FWartosci = std::move(nowe);
    FPojemnosc = pojemnosc;
}

void TPoleIntList::SetPojemnosc(int p_Pojemnosc) {
    JX_ASSERT(p_Pojemnosc >= FRozmiar,
              Format(u"PIL: Błąd zmiany pojemn. %d (rozmiar = %d)", {p_Pojemnosc, FRozmiar}));
    UstawPojemnosc(p_Pojemnosc);
}

void TPoleIntList::SetWartosci(int Nr, int32_t NowaWartosc) {
    JX_ASSERT(Nr >= 0 && Nr < FRozmiar,
              Format(u"PIL: Błąd zapisu poz. %d (rozmiar = %d)", {Nr, FRozmiar}));
    FWartosci[Nr] = NowaWartosc;
}

void TPoleIntList::UstawRozmiar(int p_Rozmiar, bool p_ZerujNowyObszar) {
    // A negative size counts as 0.
    p_Rozmiar = std::max(p_Rozmiar, 0);
    if (p_Rozmiar > FPojemnosc)
        UstawPojemnosc(p_Rozmiar);
    // Without the zeroing flag, slots past the old size keep whatever the buffer last held there.
    if (p_ZerujNowyObszar && p_Rozmiar > FRozmiar)
        std::fill(FWartosci.get() + FRozmiar, FWartosci.get() + p_Rozmiar, 0);
    FRozmiar = p_Rozmiar;
}

void TPoleIntList::DodajWartosc(int32_t NowaWartosc, int Gdzie) {
    // Growth steps: capacity 0 becomes 4, then 8, 8 becomes 24, 128 becomes 144, and 144 becomes
    // 162 (one eighth more).
    if (FRozmiar == FPojemnosc)
        UstawPojemnosc(FPojemnosc +
                       (FPojemnosc < 8 ? 4 : (FPojemnosc <= 128 ? 16 : FPojemnosc / 8)));
    // A position outside 0..size appends at the nearest end, so -1 inserts first and a large
    // number appends.
    Gdzie = std::clamp(Gdzie, 0, FRozmiar);
    // The regions overlap, which is why memmove is used.
    std::memmove(FWartosci.get() + Gdzie + 1, FWartosci.get() + Gdzie,
                 sizeof(int32_t) * static_cast<size_t>(FRozmiar - Gdzie));
    FWartosci[Gdzie] = NowaWartosc;
    ++FRozmiar;
}

void TPoleIntList::UstawWartosci(const std::vector<int32_t>& wartosci) {
    // Setting the size to 0 first means a capacity change copies nothing old before the new values
    // are copied in.
    FRozmiar = 0;
    UstawRozmiar(static_cast<int>(wartosci.size()), false);
    if (!wartosci.empty())
        std::memcpy(FWartosci.get(), wartosci.data(), sizeof(int32_t) * wartosci.size());
}

String TPoleIntList::OpisWartosci(const String& p_Separator) const {
    String wynik;
    auto Dopisz = [&](const String& czesc) {
        if (!wynik.empty())
            wynik += p_Separator;
        wynik += czesc;
    };
    int i = 0;
    // Runs of at least three consecutive values are shortened. For example, 1 2 3 5 6 with ", "
    // gives "1÷3, 5, 6".
    while (i < FRozmiar) {
        int k = i;
        while (k + 1 < FRozmiar &&
               static_cast<int64_t>(FWartosci[k + 1]) == static_cast<int64_t>(FWartosci[k]) + 1)
            ++k;
        if (k - i >= 2) {
            Dopisz(IntToStr(FWartosci[i]) + u"÷" + IntToStr(FWartosci[k]));
        } else {
            for (int j = i; j <= k; ++j)
                Dopisz(IntToStr(FWartosci[j]));
        }
        i = k + 1;
    }
    return wynik;
}

String TPoleIntList::ListaWartosci(const String& Separator, int OdPoz, int DoPoz,
                                   int32_t p_ZwiekszO) const {
    OdPoz = std::max(OdPoz, 0);
    // The range is clipped to the list, and an empty or reversed range gives empty text.
    DoPoz = std::min(DoPoz, FRozmiar - 1);
    String wynik;
    for (int i = OdPoz; i <= DoPoz; ++i) {
        if (i > OdPoz)
            wynik += Separator;
        // The shift is added in 64 bits, so INT32_MAX plus 1 prints as 2147483648.
        wynik += IntToStr(static_cast<int64_t>(FWartosci[i]) + p_ZwiekszO);
    }
    return wynik;
}

String TPoleIntList::GetJakoString() const {
    // An empty list gives an empty text, because the range ends at -1.
    return ListaWartosci(u" ", 0, FRozmiar - 1, 0);
}

// Numbers are separated by blanks, commas or line breaks, and repeated separators add nothing. A
// "-" is allowed only before the digits of a number.
std::vector<int32_t> TPoleIntList::LiczbyZTekstu(StringView tekst) {
    std::vector<int32_t> wynik;
    bool minus = false, cyfry = false;
    int64_t liczba = 0;
    auto Zakoncz = [&]() {
        if (cyfry)
            wynik.push_back(static_cast<int32_t>(minus ? -liczba : liczba));
        minus = cyfry = false;
        liczba = 0;
    };
    for (size_t i = 0; i < tekst.size(); ++i) {
        Char c = tekst[i];
        if (c == u'\r' || c == u'\n' || c == u' ' || c == u',') {
            Zakoncz();
        } else if (c == u'-') {
            if (minus)
                throw JXException(u"PIL: powtórzony minus");
            if (cyfry)
                throw JXException(u"minus w środku liczby");
            minus = true;
        } else if (c >= u'0' && c <= u'9') {
            liczba = liczba * 10 + (c - u'0');
            cyfry = true;
            // A number that does not fit 32 bits is refused, not wrapped.
            if (liczba > (minus ? 2147483648LL : 2147483647LL)) {
                // The error quotes the whole token around the failing digit, found from the
                // nearest separators on both sides.
                size_t koniec = tekst.find_first_of(u"\r\n ,", i);
                size_t poczatek = tekst.find_last_of(u"\r\n ,", i);
                poczatek = poczatek == StringView::npos ? 0 : poczatek + 1;
                throw EConvertError(Format(
                    u"'%s' is not a valid integer value",
                    {tekst.substr(poczatek, koniec == StringView::npos ? StringView::npos
                                                                       : koniec - poczatek)}));
            }
        } else {
            throw JXException(u"obcy znak");
        }
    }
    Zakoncz();
    return wynik;
}

void TPoleIntList::SetJakoString(const String& wartosc) {
    UstawWartosci(LiczbyZTekstu(wartosc));
}

// Clearing the value empties the list but keeps its capacity, while setting it has no effect.
void TPoleIntList::UstawMaWartosc(NrPola, bool ma) {
    if (!ma)
        FRozmiar = 0;
}

int TPoleIntList::PorownajZ(const TPole& p_Pole, TPorownywaczDanych*) const {
    const auto& inna = static_cast<const TPoleIntList&>(p_Pole);
    // Lists compare element by element, and when one is a prefix of the other the shorter is
    // smaller.
    int n = std::min(FRozmiar, inna.FRozmiar);
    for (int i = 0; i < n; ++i)
        if (FWartosci[i] != inna.FWartosci[i])
            return FWartosci[i] < inna.FWartosci[i] ? -1 : 1;
    return FRozmiar < inna.FRozmiar ? -1 : (FRozmiar > inna.FRozmiar ? 1 : 0);
}

void TPoleIntList::PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) {
    if (auto* inna = dynamic_cast<const TPoleIntList*>(&p_Pole))
        UstawWartosci(
            std::vector<int32_t>(inna->FWartosci.get(), inna->FWartosci.get() + inna->FRozmiar));
    else
        TObiektBazowy::PrzepiszDane(p_Pole, p_Kopier);
}

void TPoleIntList::ZapiszWStrumieniu(TStream& p_Strumien, TZapisywaczDanych*) const {
    // The count is written first, then each value as 4 bytes of its unsigned bit pattern. Reading
    // converts the values back to signed.
    ZapiszLicznik(p_Strumien, FRozmiar);
    for (int i = 0; i < FRozmiar; ++i)
        ZapiszLiczbe(p_Strumien, static_cast<uint32_t>(FWartosci[i]), 4);
}

void TPoleIntList::WczytajZeStrumienia(TStream& p_Strumien, TOdczytywaczDanych* p_Odczytywacz) {
    ZglosOdczyt(p_Odczytywacz);
    int32_t ile = WczytajLicznik(p_Strumien);
    std::vector<int32_t> wartosci;
    for (int32_t i = 0; i < ile; ++i)
        wartosci.push_back(static_cast<int32_t>(WczytajLiczbe(p_Strumien, 4)));
    UstawWartosci(wartosci);
}
