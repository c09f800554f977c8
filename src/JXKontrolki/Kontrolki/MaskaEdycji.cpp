/*
 * Parses the mask into one entry per shown character: either a literal, or a place for typing with
 * its kind and letter case. Every query and edit is answered from that vector, which nothing
 * changes after construction. Tekst and TekstEdycji convert between the shown text and the
 * program's text, and DopasujTekstEdycji bends any text to the mask. Wyczysc, Cofnij, Wpisz and
 * Wklej edit that fitted text and return it with the caret.
 */
#include "JXKontrolki/Kontrolki/MaskaEdycji.h"

#include <algorithm>

namespace {

bool Cyfra(Char c) {
    return c >= u'0' && c <= u'9';
}

// A letter has two cases, or is one of the Latin letters the maker's users write.
bool Litera(Char c) {
    // Two differing cases make a letter; the range 0xC0..0x24F, less 0xD7 and 0xF7, also counts
    // even without two cases.
    return UpCaseChar(c) != LowCaseChar(c) || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// Only the upper-case kinds are required; Kompletny checks just these.
bool Obowiazkowe(Char rodzaj) {
    return rodzaj == u'0' || rodzaj == u'L' || rodzaj == u'A' || rodzaj == u'C';
}

} // namespace

TMaskaEdycji::TMaskaEdycji(const String& p_Maska) {
    // The mask proper ends at the first ";" not after "\".
    size_t i = 0;
    // The case set by the last >, < or <> goes to each later place for typing.
    int wielkosc = 0;
    for (; i < p_Maska.size(); ++i) {
        const Char c = p_Maska[i];
        if (c == u';')
            break;
        if (c == u'\\' && i + 1 < p_Maska.size()) {
            FMiejsca.push_back({p_Maska[++i], 0, 0});
        } else if (c == u'!') {
            FWiodacePuste = true;
        } else if (c == u'<' && i + 1 < p_Maska.size() && p_Maska[i + 1] == u'>') {
            wielkosc = 0;
            ++i;
        } else if (c == u'>') {
            wielkosc = 1;
        } else if (c == u'<') {
            wielkosc = 2;
        } else if (c == u'_') {
            FMiejsca.push_back({u' ', 0, 0});
        } else if (String(u"09#LlAaCc").find(c) != String::npos) {
            FMiejsca.push_back({0, c, wielkosc});
        } else {
            FMiejsca.push_back({c, 0, 0});
        }
    }
    // After the first ";", a field sets whether literals are saved (only "0" clears it), and a
    // character after the next ";" replaces '_'. For "!90:00:00;1;" literals stay saved and '_'
    // stays.
    if (i < p_Maska.size()) {
        ++i;
        if (i < p_Maska.size() && p_Maska[i] != u';')
            FZapisujLiteraly = p_Maska[i++] != u'0';
        if (i < p_Maska.size() && p_Maska[i] == u';' && i + 1 < p_Maska.size())
            FPusty = p_Maska[i + 1];
    }
}

bool TMaskaEdycji::CzyLiteral(int p_Miejsce) const {
    return p_Miejsce >= 0 && p_Miejsce < Dlugosc() &&
           FMiejsca[static_cast<size_t>(p_Miejsce)].Literal != 0;
}

String TMaskaEdycji::PustyTekstEdycji() const {
    String s;
    for (const TMiejsce& m : FMiejsca)
        s.push_back(m.Literal ? m.Literal : FPusty);
    return s;
}

Char TMaskaEdycji::Dopasuj(int p_Miejsce, Char p_Znak) const {
    // Control characters, places out of range and literals all refuse, and 0 is the refusal.
    if (p_Miejsce < 0 || p_Miejsce >= Dlugosc() || p_Znak < 32)
        return 0;
    const TMiejsce& m = FMiejsca[static_cast<size_t>(p_Miejsce)];
    if (m.Literal)
        return 0;
    bool pasuje = false;
    switch (m.Rodzaj) {
    case u'0':
    case u'9':
        pasuje = Cyfra(p_Znak);
        break;
    case u'#':
        pasuje = Cyfra(p_Znak) || p_Znak == u'+' || p_Znak == u'-';
        break;
    case u'L':
    case u'l':
        pasuje = Litera(p_Znak);
        break;
    case u'A':
    case u'a':
        pasuje = Litera(p_Znak) || Cyfra(p_Znak);
        break;
    default:
        pasuje = true;
        break;
    }
    if (!pasuje)
        return 0;
    return m.Wielkosc == 1 ? UpCaseChar(p_Znak) : m.Wielkosc == 2 ? LowCaseChar(p_Znak) : p_Znak;
}

int TMaskaEdycji::NastepneDoWpisania(int p_Miejsce) const {
    int p = p_Miejsce < 0 ? 0 : p_Miejsce;
    while (p < Dlugosc() && CzyLiteral(p))
        ++p;
    return p < Dlugosc() ? p : Dlugosc();
}

int TMaskaEdycji::PoprzednieDoWpisania(int p_Miejsce) const {
    // Starts from min(p_Miejsce, Dlugosc()) - 1, so a caret past the end still finds the last
    // place. Under "00:00" from 3, the ':' at 2 is skipped and 1 is returned.
    int p = (p_Miejsce > Dlugosc() ? Dlugosc() : p_Miejsce) - 1;
    while (p >= 0 && CzyLiteral(p))
        --p;
    return p;
}

// Under "00:00;0;", the shown "1_:3_" gives "1 3 "; a shorter shown text reads as blanks at the
// end.
String TMaskaEdycji::Tekst(const String& p_TekstEdycji) const {
    if (Pusta())
        return p_TekstEdycji;
    String s;
    for (int p = 0; p < Dlugosc(); ++p) {
        const Char c = p < static_cast<int>(p_TekstEdycji.size())
                           ? p_TekstEdycji[static_cast<size_t>(p)]
                           : FPusty;
        if (CzyLiteral(p)) {
            if (FZapisujLiteraly)
                s.push_back(FMiejsca[static_cast<size_t>(p)].Literal);
        } else {
            s.push_back(c == FPusty ? u' ' : c);
        }
    }
    return s;
}

String TMaskaEdycji::TekstEdycji(const String& p_Tekst) const {
    if (Pusta())
        return p_Tekst;
    String s = PustyTekstEdycji();
    // With the literals saved the text lies place by place over the mask; without, its
    // characters go into the places for typing in turn.
    size_t z = 0;
    // z skips a literal only when the program's text holds literals, so "1230" under "00:00;0;"
    // and "12:30" under "00:00" both show "12:30". A character that does not fit still uses up its
    // place.
    for (int p = 0; p < Dlugosc() && z < p_Tekst.size(); ++p) {
        if (CzyLiteral(p)) {
            if (FZapisujLiteraly)
                ++z;
            continue;
        }
        const Char c = Dopasuj(p, p_Tekst[z++]);
        if (c)
            s[static_cast<size_t>(p)] = c;
    }
    return s;
}

bool TMaskaEdycji::PasujeTekstEdycji(const String& p_TekstEdycji) const {
    if (Pusta())
        return true;
    if (static_cast<int>(p_TekstEdycji.size()) != Dlugosc())
        return false;
    for (int p = 0; p < Dlugosc(); ++p) {
        const TMiejsce& m = FMiejsca[static_cast<size_t>(p)];
        const Char c = p_TekstEdycji[static_cast<size_t>(p)];
        // A place for typing must hold the blank or a character that Dopasuj returns unchanged, so
        // 'a' under ">" fails.
        if (m.Literal ? c != m.Literal : c != FPusty && Dopasuj(p, c) != c)
            return false;
    }
    return true;
}

String TMaskaEdycji::DopasujTekstEdycji(const String& p_TekstEdycji) const {
    if (PasujeTekstEdycji(p_TekstEdycji))
        return p_TekstEdycji;
    const int n = std::min(Dlugosc(), static_cast<int>(p_TekstEdycji.size()));
    // A wrong character where the mask has a literal marks the text as the program's own, which
    // TekstEdycji then reads.
    for (int p = 0; p < n; ++p)
        if (CzyLiteral(p) &&
            p_TekstEdycji[static_cast<size_t>(p)] != FMiejsca[static_cast<size_t>(p)].Literal)
            return TekstEdycji(p_TekstEdycji);
    // Otherwise the text is laid over the blank text place by place; characters that do not fit,
    // or that lie past the end, are dropped.
    String s = PustyTekstEdycji();
    for (int p = 0; p < n; ++p) {
        const Char c = CzyLiteral(p) ? 0 : Dopasuj(p, p_TekstEdycji[static_cast<size_t>(p)]);
        if (c)
            s[static_cast<size_t>(p)] = c;
    }
    return s;
}

std::vector<bool> TMaskaEdycji::LiteralyTekstu() const {
    std::vector<bool> wynik;
    for (int p = 0; p < Dlugosc(); ++p)
        if (FZapisujLiteraly)
            wynik.push_back(CzyLiteral(p));
        else if (!CzyLiteral(p))
            wynik.push_back(false);
    return wynik;
}

namespace {

int WGranicach(int p, int dlugosc) {
    return p < 0 ? 0 : p > dlugosc ? dlugosc : p;
}

} // namespace

TMaskaEdycji::TZmiana TMaskaEdycji::Wyczysc(const String& p_TekstEdycji, int p_Od,
                                            int p_Do) const {
    String s = DopasujTekstEdycji(p_TekstEdycji);
    // Both ends are held to 0..Dlugosc(); a reversed selection clears nothing and puts the caret
    // at its start.
    const int od = WGranicach(p_Od, Dlugosc()), doo = WGranicach(p_Do, Dlugosc());
    for (int i = od; i < doo; ++i)
        if (!CzyLiteral(i))
            s[static_cast<size_t>(i)] = FPusty;
    return {s, od};
}

TMaskaEdycji::TZmiana TMaskaEdycji::Cofnij(const String& p_TekstEdycji, int p_Od,
                                           int p_Do) const {
    const int od = WGranicach(p_Od, Dlugosc()), doo = WGranicach(p_Do, Dlugosc());
    if (doo > od)
        return Wyczysc(p_TekstEdycji, od, doo);
    // Without a selection, the nearest place for typing before the caret is cleared and the caret
    // moves there, passing over literals.
    const int p = PoprzednieDoWpisania(od);
    if (p < 0)
        return {DopasujTekstEdycji(p_TekstEdycji), od};
    return Wyczysc(p_TekstEdycji, p, p + 1);
}

std::optional<TMaskaEdycji::TZmiana> TMaskaEdycji::Wpisz(const String& p_TekstEdycji, int p_Od,
                                                         int p_Do, Char p_Znak) const {
    // The character goes into the first place for typing at or after the selection's start. The
    // selection is cleared only once the character fits, so a refused key changes nothing.
    const int p = NastepneDoWpisania(WGranicach(p_Od, Dlugosc()));
    const Char c = Dopasuj(p, p_Znak);
    if (!c)
        return std::nullopt;
    TZmiana z = Wyczysc(p_TekstEdycji, p_Od, p_Do);
    z.Tekst[static_cast<size_t>(p)] = c;
    z.Kursor = NastepneDoWpisania(p + 1);
    return z;
}

std::optional<TMaskaEdycji::TZmiana> TMaskaEdycji::Wklej(const String& p_TekstEdycji, int p_Od,
                                                         int p_Do, const String& p_Tekst) const {
    TZmiana z = Wyczysc(p_TekstEdycji, p_Od, p_Do);
    int p = z.Kursor;
    for (Char znak : p_Tekst) {
        // A literal is compared at p before p moves on to a place for typing, so "12:30" pasted
        // over "__:__" from 0 keeps the colon.
        if (CzyLiteral(p) && z.Tekst[static_cast<size_t>(p)] == znak) {
            ++p;
            continue;
        }
        p = NastepneDoWpisania(p);
        const Char c = Dopasuj(p, znak);
        // One refused character, even one past the last place, rejects the whole paste.
        if (!c)
            return std::nullopt;
        z.Tekst[static_cast<size_t>(p++)] = c;
    }
    z.Kursor = NastepneDoWpisania(p);
    return z;
}

bool TMaskaEdycji::Kompletny(const String& p_TekstEdycji) const {
    for (int p = 0; p < Dlugosc(); ++p) {
        const TMiejsce& m = FMiejsca[static_cast<size_t>(p)];
        if (!m.Literal && Obowiazkowe(m.Rodzaj) &&
            (p >= static_cast<int>(p_TekstEdycji.size()) ||
             p_TekstEdycji[static_cast<size_t>(p)] == FPusty))
            return false;
    }
    return true;
}
