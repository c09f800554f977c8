#pragma once
// The XML writer: one element per object, plain fields as attributes or text elements as the
// kind asks, sub-objects and lists as child elements, references through "ID" and "Ref".
#include <vector>

#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"
#include "TypyPolBazowe/Formy/XML/TPrzestrzNazwXML.h"
#include "TypyPolBazowe/Formy/XML/TypyXML.h"

class TListaBazowa;
class TPoleIntList;
class TStringList;

// The element name of a class without an XML name: without its first letter and without
// leading "_".
String NazwaElementuZKlasy(const String& p_NazwaKlasy);

class TZapisywaczXML : public TZapisywaczTekstu {
public:
    TZapisywaczXML(TStream& p_Strumien, TTypZapisuXML p_Typ = tzxDomyslny,
                   TTypKodowaniaXML p_Kodowanie = tkxDomyslny);

    TListaPrzestrzNazwXML FPrzestrzNazw;
    // Namespace declarations are written once, on the root element.
    bool FPrzestrzZapisana = false;
    String SzablonXSL;
    TTypZapisuXML TypZapisuXML;
    TTypKodowaniaXML KodowanieXML;
    // Written right after the next element name, then cleared.
    AnsiString PozIdObiektu;
    // The identifiers of referenced objects, parallel to ZapObiekty (empty: not referenced).
    std::vector<AnsiString> IDObiektow;
    // "'" and ">" unescaped, character references in hexadecimal.
    bool Znormalizowany = false;
    // Leave out the fields for which the class answers PominPoleWXML.
    bool BezPomijanych = false;
    // Write a zero time of day in date-time values.
    bool ZapisujPustyCzas = false;

    // The declaration, the stylesheet line and the root element.
    void ZapiszDokument(TObiektBazowy* p_Obiekt);

    // The element of an object, named p_Nazwa (with its prefix).
    void ZapiszElementObiektu(const TObiekt& p_Obiekt, const AnsiString& p_Nazwa);
    // A text in the chosen encoding, escaped; 8-bit text is code page 1250.
    void ZapiszWartosc(StringView p_Tekst);
    void ZapiszWartosc8(std::string_view p_Tekst);
    // The identifier of a written reference target; empty for any other object.
    AnsiString IdentyfikatorObiektu(const TObiektBazowy* p_Obiekt) const;

private:
    void NadajIdentyfikatory();
    void ZbierzPrzestrzenie();
    void PrzygotujPrzestrzenie(TKlasaTObiekt p_KlasaKorzenia);
    void ZapiszDeklaracjePrzestrzeni(const TObiekt* p_Korzen);
    void ZapiszListeKorzen(const TListaBazowa& p_Lista, const AnsiString& p_Nazwa);
    // Appended to p_Wynik in the chosen encoding.
    void KodujTekst(StringView p_Tekst, AnsiString& p_Wynik) const;
    void ZapiszZnakiUcieczki(std::string_view p_Bajty);
    void ZapiszWartoscPola(const TPole& p_Pole);
    // False for a reference to an object outside the written tree.
    bool MaWartoscDoZapisu(const TPole& p_Pole) const;
    // Lists have a form in the five kinds only.
    void SprawdzTypZapisu() const;
    void ZapiszLinie(const TStringList& p_Linie, const AnsiString& p_Nazwa);
    void ZapiszLiczby(const TPoleIntList& p_Liczby, const AnsiString& p_Nazwa);
    void ZapiszPoleElementami(const TObiekt& p_Obiekt, NrPola p_Nr, const AnsiString& p_Nazwa);
    void ZapiszListe(const TListaBazowa& p_Lista, const AnsiString& p_Nazwa);
    void ZapiszAtrybut(std::string_view p_Nazwa, std::string_view p_Wartosc);
    bool PoleDoZapisu(const TObiekt& p_Obiekt, NrPola p_Nr) const;
    bool JestAtrybutemWTymTypie(const TObiekt& p_Obiekt, NrPola p_Nr) const;
    AnsiString NazwaElementuPola(const TObiekt& p_Obiekt, NrPola p_Nr) const;
    AnsiString PrefiksAtrybutow(const TObiekt& p_Obiekt) const;
    const char* NazwaPozycji() const { return TypZapisuXML == tzxOSOZ ? "ItemId" : "PozId"; }
    bool ZPozycja() const { return TypZapisuXML == tzxCelina || TypZapisuXML == tzxOSOZ; }
    // What the writer needs of a field of a class, found once per class: the reader, too,
    // takes the XML names as the class's, not the object's.
    struct TPoleKlasy {
        bool znane = false;
        bool wartosci = false; // the "_Value_" field
        AnsiString alias;      // UTF-8
    };
    const TPoleKlasy& PoleKlasy(const TObiekt& p_Obiekt, NrPola p_Nr);
    std::vector<std::pair<TKlasaTObiekt, std::vector<TPoleKlasy>>> FPolaKlas;
    size_t FOstatniaKlasa = 0;
    AnsiString FPrefiksKorzenia;
    std::string FBuforCyfr;
    // The bytes of the value being written, kept for the next one.
    AnsiString FBajty;
};
