#pragma once
// The reader of the object text form. Objects are numbered in the order they are met (the
// root first, a skipped block as one nil); references are settled after the final "end".
#include <string>
#include <vector>

#include "TypyPolBazowe/Formy/Bajty/TOdczytywaczDanych.h"
#include "TypyPolBazowe/Formy/Tekst/TJXParser.h"
#include "TypyPolBazowe/Formy/Tekst/TPamiecNazwPol.h"
#include "TypyPolBazowe/Klasy/Klasy.h"

class TObiektBazowy;

// "Obcy typ %s, spodziewany %s": the object in the data is of a class the reader cannot take.
class EJXObcyTypError : public JXException {
public:
    EJXObcyTypError(const String& p_OdczytanyTyp, const String& p_OczekiwanyTyp);
    // The name read, optionally without its namespace prefix (up to ":").
    String OdczytanyTyp(bool p_BezPrzestrzeniNazw = false) const;
    const String& OczekiwanyTyp() const { return FOczekiwany; }

private:
    String FOdczytany;
    String FOczekiwany;
};

class TOdczytywaczTekstu : public TOdczytywaczDanych {
public:
    explicit TOdczytywaczTekstu(TStream& p_Strumien, bool p_XML = false)
        : Parser(p_Strumien, p_XML), Strumien(p_Strumien) {}

    TJXParser Parser;
    TStream& Strumien;
    TObiektBazowy* OdczObiekt = nullptr;
    TPole* OdczPole = nullptr;
    // The field was found by its previous name.
    bool OdczTunel = false;
    bool PrzerwijOdczyt = false;

    void OdczytywanoPole(TPole* p_Pole) override { OdczPole = p_Pole; }
    // The whole text of one object into p_Obiekt (locked and zeroed first).
    void WczytajObiekt(TObiektBazowy* p_Obiekt);
    // The body of a block of a known field that is an object (numbered here), then "end".
    void CzytajBlok(TPole* p_Pole);
    // A block the reader does not take: up to its matching "end", numbered as one nil.
    void PominBlok();
    // A value the reader does not take: a text with its "+" parts, or one token.
    void PominWartosc();

    // Values; each leaves the parser on the token after the value.
    // A text with its "+" parts: 8-bit parts decoded from code page 1250, UTF-8 ones from UTF-8;
    // any other single token as it stands.
    String CzytajTekst() { return String(CzytajTekstWidok()); }
    // The same in a buffer of the reader: the view lasts until the next text is read.
    StringView CzytajTekstWidok();
    // The bytes of a text with its "+" parts; utf8 when a part was in double quotes. The view
    // lasts until the next text is read.
    AnsiString CzytajBajty(bool& utf8) { return AnsiString(CzytajBajtyWidok(utf8)); }
    std::string_view CzytajBajtyWidok(bool& utf8);
    int64_t CzytajCalkowita();
    int64_t CzytajDowolnaCalkowita();
    double CzytajZmienna();
    bool CzytajLogiczne();
    [[noreturn]] void Blad(const String& p_Komunikat) const { Parser.Error(p_Komunikat); }
    // A value the field refuses once it is read: the error stands where the value began.
    TJXParser::TMiejsce MiejsceWartosci;
    [[noreturn]] void BladWartosci(const String& p_Komunikat) const {
        Parser.ErrorAt(p_Komunikat, MiejsceWartosci);
    }

    // The field of that name in the class, else of that former name (tunel then true); -1 for
    // none. Names met before are not looked up in the class again.
    NrPola NrPolaWgNazwy(TKlasaTObiekt p_Klasa, std::string_view p_Nazwa, bool& tunel);

private:
    TPamiecNazwPol FZnaneNazwy;
    AnsiString FBajty;
    String FTekst;
};
