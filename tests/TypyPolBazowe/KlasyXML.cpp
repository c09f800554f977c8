/*
 * Describes the XML test classes. Each entry pairs an enum number with a name and the text field
 * class. Designated initializers switch on per-field XML options, such as attribute or omission,
 * and a trailing argument gives a class's namespace settings.
 */
#include "KlasyXML.h"

#include "TypyPolBazowe/Pola/TPoleString.h"

JX_OPIS_KLASY(TRekordXML, TMetaTObiektu, u"TRekordXML", &TObiekt::Klasa(), FabrykaKlasy<TRekordXML>,
              {
                  {Uzytkownik, u"Uzytkownik", TPoleString::Klasa},
                  {ProgramJX, u"ProgramJX", TPoleString::Klasa, u"Program"},
                  {Katalog, u"Katalog", TPoleString::Klasa},
                  {Dane, u"Dane", TPoleString::Klasa},
              });

// Wartosc carries the special name _Value_, Nazwa is marked as an attribute, and Uwagi is left out
// of XML.
JX_OPIS_KLASY(TOpisXML, TMetaTObiektu, u"TOpisXML", &TObiekt::Klasa(), FabrykaKlasy<TOpisXML>,
              {
                  {.Nr = Nazwa, .Nazwa = u"Nazwa", .Klasa = TPoleString::Klasa, .Atrybut = true},
                  {Wartosc, u"_Value_", TPoleString::Klasa},
                  {.Nr = Uwagi, .Nazwa = u"Uwagi", .Klasa = TPoleString::Klasa, .PominWXML = true},
              });

// The namespace urn:jx:wezel with prefix w is set for this class only; the TOpisXML held in Opis
// declares no namespace settings of its own.
JX_OPIS_KLASY(TWezelXML, TMetaTObiektu, u"TWezelXML", &TObiekt::Klasa(), FabrykaKlasy<TWezelXML>,
              {
                  {Tekst, u"Tekst", TPoleString::Klasa},
                  {Opis, u"Opis", []() -> const TMetaPola& { return TOpisXML::Klasa(); }},
              },
              {.PrzestrzenNazwXML = u"urn:jx:wezel",
               .PrefPrzestrzNazwXML = u"w",
               .ElemFormDefaultXML = fdxQualified});

JX_OPIS_KLASY(TListaRekordowXML, TMetaListy, u"TListaRekordowXML", &TListaObiektow::Klasa(),
              FabrykaKlasy<TListaRekordowXML>,
              []() -> const TMetaObiektu& { return TRekordXML::Klasa(); });
