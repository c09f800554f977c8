// The extended edit's painting: the hint, the suggestion and the zero drawn over the edit.
#include "JXKontrolki/EdycjaRozszerzona/TJXExtEdit_win.h"

#include <algorithm>

#include "JXKontrolki/EdycjaRozszerzona/TJXExtEdit_Pomoc_win.h"
#include "Okna/DeviceContext_win.h"

namespace {

// Gray used for the suggestion's remainder, the hint of a field that is not required, and slashed
// zeros past the typed text.
constexpr COLORREF clSilver = 0xC0C0C0;

} // namespace

using PomocExtEdit::CzyPustyTekst;

// Painting and messages ---------------------------------------------------------------------

void TJXExtEdit::SetTextHint(const String& p_Tekst) {
    // Repaints only when the hint really changes; SetKreslZera below repaints every time.
    if (p_Tekst != FTextHint) {
        FTextHint = p_Tekst;
        Invalidate();
    }
}

void TJXExtEdit::SetSugestia(const String& p_Tekst) {
    if (p_Tekst != FSugestia) {
        FSugestia = p_Tekst;
        Invalidate();
    }
}

void TJXExtEdit::SetKreslZera(bool p_Kresl) {
    FKreslZera = p_Kresl;
    Invalidate();
}

void TJXExtEdit::Rysuj() {
    // Paints over the edit through its window DC, with the edit's font and a transparent
    // background, so the typed text stays as the edit drew it.
    const String tekst = EditText();
    WindowDC dc(FHandle);
    SelectedObject f(dc.Get(), FontHandle());
    SetBkMode(dc.Get(), TRANSPARENT);
    auto szer = [&](const String& s) {
        SIZE r = {0, 0};
        GetTextExtentPoint32W(dc.Get(), reinterpret_cast<const wchar_t*>(s.c_str()),
                              static_cast<int>(s.size()), &r);
        return static_cast<int>(r.cx);
    };
    const int lewyMargines = LOWORD(SendMessageW(FHandle, EM_GETMARGINS, 0, 0));
    String reszta;
    if (!CzyPustyTekst(tekst) || !CzyPustyTekst(FSugestia)) {
        // The suggestion shows only when it starts with the typed text, ignoring case: typed "war"
        // and suggestion "Warszawa" draw "szawa" just right of the text.
        if (!FSugestia.empty() && FSugestia.size() >= tekst.size() &&
            UpperCase(FSugestia.substr(0, tekst.size())) == UpperCase(tekst)) {
            reszta = FSugestia.substr(tekst.size());
            SetTextColor(dc.Get(), clSilver);
            const int x = lewyMargines + szer(tekst) + 1;
            TextOutW(dc.Get(), x, 1, reinterpret_cast<const wchar_t*>(reszta.c_str()),
                     static_cast<int>(reszta.size()));
        }
    } else if (!CzyPustyTekst(FTextHint) && Wymagalnosc() != wZabronione) {
        FontDesc d;
        d.Name = u"Arial";
        d.SizePx = 11;
        d.Italic = true;
        OwnedFont h = CreateFontFrom(d);
        SelectedObject fh(dc.Get(), h.Get());
        SetTextColor(dc.Get(), Wymagalnosc() == wWymagane ? 0xD2D2FF : clSilver);
        TextOutW(dc.Get(), lewyMargines + 2, 1, reinterpret_cast<const wchar_t*>(FTextHint.c_str()),
                 static_cast<int>(FTextHint.size()));
    }
    if (!FKreslZera)
        return;
    // The first visible character: where the edit scrolled to.
    const int pierwszy =
        LOWORD(SendMessageW(FHandle, EM_CHARFROMPOS, 0, MAKELPARAM(lewyMargines + 1, 1)));
    // Zeros are searched in the typed text followed by the drawn suggestion remainder, from the
    // first visible character on.
    const String wszystko = tekst + reszta;
    DWORD od = 0, doo = 0;
    SendMessageW(FHandle, EM_GETSEL, reinterpret_cast<WPARAM>(&od), reinterpret_cast<LPARAM>(&doo));
    const bool fokus = GetFocus() == FHandle;
    const int x0 = lewyMargines + (pierwszy < static_cast<int>(tekst.size()) ? 0 : 0);
    const int wZera = szer(u"0"), wKreski = szer(u"/");
    for (size_t i = static_cast<size_t>(std::max(0, pierwszy)); i < wszystko.size(); ++i) {
        if (wszystko[i] != u'0')
            continue;
        // Each slash stands at the width of the visible text before its zero, centred in the
        // zero's cell: a 7-pixel "0" and a 4-pixel "/" shift it by 1.
        const int x = x0 +
                      szer(wszystko.substr(static_cast<size_t>(pierwszy),
                                           i - static_cast<size_t>(pierwszy))) +
                      (wZera - wKreski) / 2;
        COLORREF kolor = FontColor();
        // Zeros of the suggestion are gray, selected zeros of a focused field take the highlight
        // text color, the rest the font color.
        if (i >= tekst.size())
            kolor = clSilver;
        else if (fokus && i >= od && i < doo)
            kolor = GetSysColor(COLOR_HIGHLIGHTTEXT);
        SetTextColor(dc.Get(), kolor);
        TextOutW(dc.Get(), x, 1, L"/", 1);
    }
}
