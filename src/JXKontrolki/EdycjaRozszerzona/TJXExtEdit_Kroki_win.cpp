// The extended edit's actions: stepping numbers and times, the spin buttons and the action button.
#include "JXKontrolki/EdycjaRozszerzona/TJXExtEdit_win.h"

#include <optional>

#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/StrefaCzasowa_win.h"
#include "JXKontrolki/EdycjaRozszerzona/Kalendarz_win.h"
#include "JXKontrolki/EdycjaRozszerzona/OknoEdycjiGodzMin_win.h"
#include "JXKontrolki/EdycjaRozszerzona/TJXExtEdit_Pomoc_win.h"
#include "JXKontrolki/Kontrolki/PrzejdzDoSasiada_win.h"

namespace {

// Strips leading and trailing characters with codes up to 32, which covers spaces and control
// characters; an all-blank text gives an empty string.
String Przytnij(const String& t) {
    size_t a = 0, b = t.size();
    while (a < b && t[a] <= 32)
        ++a;
    while (b > a && t[b - 1] <= 32)
        --b;
    return t.substr(a, b - a);
}

// A whole number of the text, blanks around it allowed.
std::optional<int64_t> Liczba(const String& p_Tekst, bool p_32Bity) {
    const String t = Przytnij(p_Tekst);
    size_t i = 0;
    // True only for a leading '-'; a leading '+' is skipped by the next step but leaves the value
    // positive.
    const bool minus = !t.empty() && (t[0] == u'-' || t[0] == u'+') && t[0] == u'-';
    if (!t.empty() && (t[0] == u'-' || t[0] == u'+'))
        ++i;
    // A bare sign or an empty text is no number.
    if (i == t.size())
        return std::nullopt;
    uint64_t w = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9')
            return std::nullopt;
        // The check comes before multiplying: 1844674407370955160 * 10 + 9 still fits in 64 bits,
        // so w never wraps.
        if (w > (UINT64_MAX - 9) / 10)
            return std::nullopt;
        w = w * 10 + static_cast<uint64_t>(t[i] - u'0');
    }
    // The negative bound is one larger, so "-2147483648" with p_32Bity gives w = 2147483648, equal
    // to granica, and is accepted.
    const uint64_t granica = p_32Bity ? (minus ? 2147483648ull : 2147483647ull)
                                      : (minus ? 9223372036854775808ull : 9223372036854775807ull);
    if (w > granica)
        return std::nullopt;
    return minus ? static_cast<int64_t>(0 - w) : static_cast<int64_t>(w);
}

// Two digits for n from 0 to 99, e.g. 7 gives "07".
String Dwucyfrowo(int n) {
    return String(1, static_cast<Char>(u'0' + n / 10)) + static_cast<Char>(u'0' + n % 10);
}

} // namespace

using PomocExtEdit::CzyPustyTekst;

// Actions -----------------------------------------------------------------------------------

void TJXExtEdit::WpiszCzas(TDateTime p_Czas) {
    // Only ':' and ';' of the mask are kept, in order, and seconds are written when the first two
    // are colons: mask "!90:00:00;1;_" gives "::;;" and HH:NN:SS, while "!90:00;1;_" gives ":;;"
    // and HH:NN.
    String znaki;
    for (Char c : EditMask())
        if (c == u':' || c == u';')
            znaki += c;
    const bool sekundy = znaki.rfind(u"::", 0) == 0;
    SetText(FormatDateTime(sekundy ? u"HH:NN:SS" : u"HH:NN", p_Czas, UstawieniaSystemowe()));
}

void TJXExtEdit::IntUp(int p_OIle) {
    // An empty field starts from the lower limit here and from the upper limit in IntDown; text
    // that is no 32-bit number is left unchanged.
    if (CzyPustyTekst(Text())) {
        SetText(IntToStr(OpcjeWalidacji.MinWartosc));
        return;
    }
    const auto w = Liczba(Text(), true);
    if (!w)
        return;
    // The text is rewritten only when the result of PoprawWgMinMax differs from the value read.
    const int32_t n = OpcjeWalidacji.PoprawWgMinMax(static_cast<int32_t>(*w + p_OIle));
    if (n != *w)
        SetText(IntToStr(n));
}

void TJXExtEdit::IntDown(int p_OIle) {
    if (CzyPustyTekst(Text())) {
        SetText(IntToStr(OpcjeWalidacji.MaxWartosc));
        return;
    }
    const auto w = Liczba(Text(), true);
    if (!w)
        return;
    const int32_t n = OpcjeWalidacji.PoprawWgMinMax(static_cast<int32_t>(*w - p_OIle));
    if (n != *w)
        SetText(IntToStr(n));
}

void TJXExtEdit::Int64Up(int64_t p_OIle) {
    // The sum is formed in uint64_t, modulo 2^64, and turned back into int64_t; unreadable text is
    // left as it is.
    if (const auto w = Liczba(Text(), false))
        SetText(IntToStr(
            static_cast<int64_t>(static_cast<uint64_t>(*w) + static_cast<uint64_t>(p_OIle))));
}

void TJXExtEdit::Int64Down(int64_t p_OIle) {
    const auto w = Liczba(Text(), false);
    // At zero, stepping down stops unless OpcjeWalidacji.UjemneTez is set.
    if (!w || (*w == 0 && !OpcjeWalidacji.UjemneTez))
        return;
    SetText(
        IntToStr(static_cast<int64_t>(static_cast<uint64_t>(*w) - static_cast<uint64_t>(p_OIle))));
}

void TJXExtEdit::KrokCzasu(bool p_WGore) {
    DWORD od = 0, doo = 0;
    SendMessageW(FHandle, EM_GETSEL, reinterpret_cast<WPARAM>(&od), reinterpret_cast<LPARAM>(&doo));
    String t = EditText();
    // The selection start picks the part: positions 0 to 2 the hours (characters 0-1, up to 23), 3
    // to 5 the minutes (3-4), from 6 the seconds (6-7), the last two up to 59.
    const size_t p = od;
    const size_t poczatek = p < 3 ? 0 : p <= 5 ? 3 : 6;
    const int granica = poczatek == 0 ? 23 : 59;
    if (t.size() < poczatek + 2)
        return;
    const auto w = Liczba(t.substr(poczatek, 2), true);
    if (!w || *w < 0)
        return;
    int n = static_cast<int>(*w);
    // Steps stop at the limits and do not wrap: "12:59" with the caret at 4 is left as it is on a
    // step up.
    if (p_WGore && n < granica)
        ++n;
    else if (!p_WGore && n > 0)
        --n;
    else
        return;
    t.replace(poczatek, 2, Dwucyfrowo(n));
    // After the text is set, the saved selection is put back, so the caret stays in the same part
    // and the next click steps that part again.
    Window::SetText(t);
    SendMessageW(FHandle, EM_SETSEL, od, doo);
}

void TJXExtEdit::PrzyciskWyboruUpClick(Control& p_Sender) {
    // Only clicks from a TExtSpinButton act; types other than the three listed ignore the spin
    // button.
    if (!dynamic_cast<TExtSpinButton*>(&p_Sender))
        return;
    switch (OpcjeWalidacji.TypDanych()) {
    case tdInt:
        IntUp(1);
        break;
    case tdInt64:
        Int64Up(1);
        break;
    case tdGodzina:
        KrokCzasu(true);
        break;
    default:
        break;
    }
}

void TJXExtEdit::PrzyciskWyboruDownClick(Control& p_Sender) {
    if (!dynamic_cast<TExtSpinButton*>(&p_Sender))
        return;
    switch (OpcjeWalidacji.TypDanych()) {
    case tdInt:
        IntDown(1);
        break;
    case tdInt64:
        Int64Down(1);
        break;
    case tdGodzina:
        KrokCzasu(false);
        break;
    default:
        break;
    }
}

void TJXExtEdit::PrzyciskAKClick(Control&) {
    switch (OpcjeWalidacji.TypDanych()) {
    case tdData: {
        String tekst = Text();
        // WybierzDate gets the current text and gives back the picked date in it; on success focus
        // moves to the next control when that can take it.
        if (WybierzDate(tekst)) {
            SetText(tekst);
            if (Control* n = Nastepny(); n && MozePrzyjacFokus(*n))
                n->Focus();
        }
        break;
    }
    case tdGodzina: {
        // A field empty apart from colons gets the current local time at once.
        if (CzyPusto()) {
            WpiszCzas(TerazLokalnie());
            break;
        }
        TDateTime czas = 0;
        // maWartosc tells EdytujGodzine whether the text held a time; a false return leaves the
        // field as is, otherwise the time is written, or the field cleared when maWartosc is false
        // after the call.
        bool maWartosc = TryStrToTime(Text(), czas, UstawieniaSystemowe());
        if (!EdytujGodzine(czas, maWartosc))
            break;
        if (maWartosc)
            WpiszCzas(czas);
        else
            SetText(String());
        break;
    }
    case tdKatalog:
        // The folder type hands the choice to OpcjeWalidacji.PobierzKatalog.
        OpcjeWalidacji.PobierzKatalog();
        break;
    default:
        break;
    }
}
