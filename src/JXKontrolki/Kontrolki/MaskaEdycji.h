#pragma once
// An edit mask in the classic notation of masked edits: "0" a required digit, "9" an optional
// digit, "#" an optional digit or sign, "L"/"l" a required/optional letter, "A"/"a" a
// required/optional letter or digit, "C"/"c" a required/optional character, ">" upper case from
// here, "<" lower case, "<>" neither, "\" the next character as it is, "_" a space, a leading "!"
// (optional characters shown as leading blanks), any other character a literal. Then ";" and "0"
// when the text leaves out the literals, then ";" and the character shown in empty places ("_").
// "!90:00:00;1;" is an hour with seconds: "__:__:__" empty.
#include <optional>
#include <vector>

#include "JXFunkcje/Tekst.h"

class TMaskaEdycji {
public:
    explicit TMaskaEdycji(const String& p_Maska = String());

    // No mask: the edit takes any text.
    bool Pusta() const { return FMiejsca.empty(); }
    int Dlugosc() const { return static_cast<int>(FMiejsca.size()); }
    Char ZnakPustego() const { return FPusty; }
    bool ZapisujLiteraly() const { return FZapisujLiteraly; }
    bool WiodacePuste() const { return FWiodacePuste; }

    bool CzyLiteral(int p_Miejsce) const;
    // The text the user sees with nothing typed.
    String PustyTekstEdycji() const;
    // The character for the place, in the place's letter case, or 0 when it does not fit.
    Char Dopasuj(int p_Miejsce, Char p_Znak) const;
    // The place or the first place for typing after it; Dlugosc() when there is none.
    int NastepneDoWpisania(int p_Miejsce) const;
    // The last place for typing before this one, or -1.
    int PoprzednieDoWpisania(int p_Miejsce) const;

    // What the program reads from the shown text: empty places as spaces, the literals only when
    // they are saved.
    String Tekst(const String& p_TekstEdycji) const;
    // A text given by the program as the edit shows it: each character checked against its place
    // (one that does not fit leaves the place empty).
    String TekstEdycji(const String& p_Tekst) const;
    // Whether the shown text lies over the mask: a character a place, the literals in theirs,
    // each place for typing empty or holding a character that fits it.
    bool PasujeTekstEdycji(const String& p_TekstEdycji) const;
    // Any text made one that lies over the mask, so that every place can be read and written:
    // a shown text (its literals where the mask has them, though shorter, longer or with
    // characters that do not fit) is laid over it place by place; any other is taken as a text
    // given by the program (TekstEdycji). A text that lies over the mask comes back as it is.
    String DopasujTekstEdycji(const String& p_TekstEdycji) const;
    // Which characters of the text the program reads are literals (none when they are not
    // saved).
    std::vector<bool> LiteralyTekstu() const;
    // Editing a shown text, whatever it is (it is fitted to the mask first) and wherever the
    // selection [p_Od, p_Do) lies (held to the mask's length): the new shown text and the caret.
    struct TZmiana {
        String Tekst;
        int Kursor = 0;
        bool operator==(const TZmiana&) const = default;
    };
    // A typed character into the first place for typing from p_Od, the selection emptied;
    // nothing when it does not fit there.
    std::optional<TZmiana> Wpisz(const String& p_TekstEdycji, int p_Od, int p_Do,
                                 Char p_Znak) const;
    // The places of the selection emptied, the caret at its start.
    TZmiana Wyczysc(const String& p_TekstEdycji, int p_Od, int p_Do) const;
    // Backspace: the selection emptied, or without one the place for typing before the caret.
    TZmiana Cofnij(const String& p_TekstEdycji, int p_Od, int p_Do) const;
    // A text pasted over the selection, all or nothing: a literal of the text over the same
    // literal passes, every other character must fit the next place for typing.
    std::optional<TZmiana> Wklej(const String& p_TekstEdycji, int p_Od, int p_Do,
                                 const String& p_Tekst) const;

    // Every required place filled.
    bool Kompletny(const String& p_TekstEdycji) const;

private:
    struct TMiejsce {
        Char Literal = 0; // 0: a place for typing
        Char Rodzaj = 0;  // the mask character of a place for typing
        int Wielkosc = 0; // 1 upper case, 2 lower case
    };
    std::vector<TMiejsce> FMiejsca;
    Char FPusty = u'_';
    bool FZapisujLiteraly = true;
    bool FWiodacePuste = false;
};
