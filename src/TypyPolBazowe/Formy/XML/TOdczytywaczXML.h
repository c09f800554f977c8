#pragma once
// The XML reader: one element per object, attributes and child elements found by their XML
// names, references settled through "ID" and "Ref" once the root element is read.
#include <map>
#include <vector>

#include "TypyPolBazowe/Formy/Tekst/TOdczytywaczTekstu.h"
#include "TypyPolBazowe/Formy/XML/TypyXML.h"

class TObiekt;
class TOdczytywaczXML;

class TOdczytywaczXML : public TOdczytywaczTekstu {
public:
    TOdczytywaczXML(TStream& p_Strumien, TTypZapisuXML p_Typ = tzxDomyslny,
                    TTypKodowaniaXML p_Kodowanie = tkxDomyslny);

    // Identifier to object, letter case kept.
    std::map<AnsiString, TObiektBazowy*> OdczIDRef;
    TPole* OstPole = nullptr;
    // The list position read from "PozId"/"ItemId" (0: none).
    int FPozListy = 0;
    TTypZapisuXML TypZapisuXML;
    // From the declaration; without one, the given encoding, else UTF-8.
    TTypKodowaniaXML KodowanieXML;
    TBlednyUTF8Event OnBlednyUTF8;

    // The whole document into p_Obiekt (locked and zeroed first).
    void WczytajDokument(TObiektBazowy* p_Obiekt);
    // Where in the stream reading failed: the refused value's start, else the current token.
    int64_t PozycjaBledu() const { return FPozycjaBledu >= 0 ? FPozycjaBledu : Parser.SourcePos(); }

private:
    int64_t FPozycjaBledu = -1;
    struct TRefListy {
        TListaBazowa* lista;
        int pozycja;
        AnsiString id;
    };
    void CzytajProlog();
    // After "<!": a comment, a CDATA section (its text added to p_CDATA when given) or a
    // declaration with its internal subset; true for CDATA.
    bool CzytajDeklaracje(String* p_CDATA, const TPole* p_Pole);
    [[noreturn]] void BladTokenu() const;
    // The attributes of the current start tag, each given to p_Atrybut(name, raw value); true
    // for "/>", false for ">".
    template <class F> bool CzytajAtrybuty(F p_Atrybut);
    bool KoniecZnacznika();
    void CzytajZnacznikKoncowy(const AnsiString& p_Nazwa);
    void CzytajKorzen(TObiektBazowy* p_Obiekt);
    // Each element named p_Nazwa, the current token, is read from its attributes on.
    void CzytajElementObiektu(TObiekt* p_Obiekt, const AnsiString& p_Nazwa);
    void CzytajElementListy(TListaBazowa* p_Lista, const AnsiString& p_Nazwa);
    void CzytajElementZListy(TListaBazowa* p_Lista, const AnsiString& p_Nazwa);
    // The rest of an element's content as it stands, nested markup included, up to its end
    // tag (read too), added to p_Bajty.
    void CzytajTrescSurowa(const AnsiString& p_Nazwa, std::string& p_Bajty);
    void CzytajAtrybut(TObiekt* p_Obiekt, std::string_view p_Nazwa, std::string_view p_Wartosc);
    void CzytajPolePotomne(TObiekt* p_Obiekt, NrPola p_Nr, const AnsiString& p_Nazwa);
    // The element's text (CDATA included) after its start tag; true when it had child
    // elements instead.
    bool CzytajTrescElementu(const AnsiString& p_Nazwa, TPole* p_Pole, String& p_Tekst);
    // Lines and numbers of list fields: "PozId"/"ItemId", "Txt", or the element's text.
    void CzytajPozycjeListy(TObiektBazowy* p_Pole, const AnsiString& p_Nazwa);
    void CzytajRefListy(TListaBazowa* p_Lista);
    int CzytajPozycje(std::string_view p_Wartosc);
    // Empty entries that a position opens in a list: all of a document's together may not
    // outgrow what it has read, "Zbyt wiele pustych pozycji list (%d)".
    void PoliczLuke(int64_t p_Luka);
    void PominElement();
    // The content after a start tag up to its end tag.
    void PominTresc();
    void UstawWartosc(TObiekt* p_Obiekt, NrPola p_Nr, TPole* p_Pole, const String& p_Tekst);
    [[noreturn]] void BladTresci(const String& p_Tekst, const TPole* p_Pole) const;
    // Bytes of the document as text: by its encoding (wide-text fields by their own rule),
    // then entities replaced.
    String Dekoduj(std::string_view p_Bajty, const TPole* p_Pole, bool p_Encje = true);
    // The same into p_Wynik (emptied first), so that one buffer serves every value.
    void DekodujDo(std::string_view p_Bajty, const TPole* p_Pole, bool p_Encje, String& p_Wynik);
    // False when the text is the invalid UTF-8 handler's.
    bool DekodujUTF8(std::string_view p_Bajty, const TPole* p_Pole, String& p_Wynik);
    bool PozycjaWTymTypie(std::string_view p_Nazwa) const;
    NrPola NrPolaWgAliasu(TObiekt* p_Obiekt, std::string_view p_Nazwa);
    void RozwiazIdentyfikatory();
    void ZerujIdentyfikatory();
    std::vector<std::pair<TPoleWskObiektu*, AnsiString>> FRefPol;
    std::vector<TRefListy> FRefList;
    TPamiecNazwPol FZnaneAliasy;
    int64_t FLukiList = 0;
    std::string FNazwaAtrybutu;
    std::string FBezKoncowLinii;
    // The decoded attribute value, kept for the next one.
    String FWartosc;
};

// Character references and the five named entities replaced; any other entity stays;
// "Nieprawidłowa stała tekstowa" for a malformed reference.
String ZamienEncjeXML(StringView p_Tekst);
