/*
 * Maps the numbers 1 to 12 to fixed fonts and back. Each table row holds a face name, colour,
 * pixel height, bold and underline, and Czcionka turns a row into a TCzcionkaJX with the charset
 * kEuropaSrodkowa added. UstawCzcionke indexes the table by id minus one, while RozpoznajCzcionke
 * rebuilds each row in turn and compares it with the given font. Both go through Czcionka, so a
 * font set by number compares equal to the row it came from.
 */
#include "JXKontrolki/EdycjaRozszerzona/TabelaCzcionek_win.h"

namespace {

constexpr BYTE kEuropaSrodkowa = 238;

struct TWpis {
    const Char* Nazwa;
    COLORREF Kolor;
    int Wysokosc; // character height
    bool Pogrubiona;
    bool Podkreslona;
};

// COLORREF keeps red in the low byte and blue in the third, so clRed is 0x0000FF and clBlue is
// 0xFF0000.
constexpr COLORREF clNavy = 0x800000, clBlue = 0xFF0000, clGreen = 0x008000, clAqua = 0xFFFF00,
                   clRed = 0x0000FF, clBlack = 0;

// Row i holds font number i + 1. The rows for ids 4 and 6 are equal, so RozpoznajCzcionke answers
// 4 for a font set from 6.
const TWpis kTabelaCzcionek[12] = {
    {u"Tahoma", clNavy, 11, true, false},      {u"Courier New", clBlue, 12, false, false},
    {u"Small font", clGreen, 9, false, false}, {u"Tahoma", clBlue, 11, false, false},
    {u"Tahoma", clNavy, 11, false, false},     {u"Tahoma", clBlue, 11, false, false},
    {u"Small font", clBlue, 9, false, false},  {u"Tahoma", clAqua, 11, false, false},
    {u"Small font", clAqua, 9, false, false},  {u"Tahoma", clBlue, 11, false, true},
    {u"Courier New", clRed, 12, false, false}, {u"Tahoma", clBlack, 11, false, false},
};

// Starts from a default TCzcionkaJX, so FontDesc fields not set here keep their defaults in every
// table font.
TCzcionkaJX Czcionka(const TWpis& w) {
    TCzcionkaJX c;
    c.Opis.Name = w.Nazwa;
    c.Opis.SizePx = w.Wysokosc;
    c.Opis.Bold = w.Pogrubiona;
    c.Opis.Underline = w.Podkreslona;
    c.Opis.Charset = kEuropaSrodkowa;
    c.Kolor = w.Kolor;
    return c;
}

} // namespace

bool UstawCzcionke(TCzcionkaJX& p_Czcionka, TJXFontID p_Id) {
    // The range check runs before indexing: 0, -1 (kFontIDStosowana) and 13 return false and leave
    // p_Czcionka as it was, while 1 gives row 0, Tahoma 11 px bold in clNavy.
    if (p_Id < 1 || p_Id > 12)
        return false;
    p_Czcionka = Czcionka(kTabelaCzcionek[p_Id - 1]);
    return true;
}

TJXFontID RozpoznajCzcionke(const TCzcionkaJX& p_Czcionka) {
    for (int id = 1; id <= 12; ++id) {
        // Colour and description must both match, so a Tahoma 11 px bold font in any colour but
        // clNavy is not id 1.
        const TCzcionkaJX w = Czcionka(kTabelaCzcionek[id - 1]);
        if (w.Kolor == p_Czcionka.Kolor && w.Opis == p_Czcionka.Opis)
            return id;
    }
    // 0 is also the id of a control's own font, so an unmatched font reads as the control's own.
    return 0;
}
