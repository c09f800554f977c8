/*
 * Registers the namespace record classes and keeps the sorted list of XML namespaces that the
 * writer fills while scanning the objects it will write. DodajPrzestrzen finds or inserts a
 * class's namespace through the case-insensitive search, sets its Qualified flag, and lets a later
 * class's preferred prefix replace an earlier one. DajPrzestrzen and DajPrefiksPrzestrzNazw look
 * records up by namespace text.
 */
#include "TypyPolBazowe/Formy/XML/TPrzestrzNazwXML.h"

#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleRawByteString.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

namespace {

// fdxDefault is unqualified.
bool Kwalifikowana(TFormDefaultXML f) {
    return f == fdxQualified;
}

} // namespace

JX_OPIS_KLASY(TPrzestrzNazwXML, TMetaTObiektu, u"TPrzestrzNazwXML", &TObiekt::Klasa(),
              FabrykaKlasy<TPrzestrzNazwXML>,
              {{Przestrzen, u"Przestrzen", TPoleString::Klasa},
               {Prefiks, u"Prefiks", TPoleRawByteString::Klasa},
               {Qualified, u"Qualified", TPoleBoolean::Klasa}});

JX_OPIS_KLASY(TListaPrzestrzNazwXML, TMetaListy, u"TListaPrzestrzNazwXML", &TListaObiektow::Klasa(),
              FabrykaKlasy<TListaPrzestrzNazwXML>,
              []() -> const TMetaObiektu& { return TPrzestrzNazwXML::Klasa(); });

bool TListaPrzestrzNazwXML::Szukaj(StringView p_Przestrzen, int& gdzie) const {
    // The search uses the Przestrzen field alone. When nothing matches, DodajPrzestrzen passes the
    // returned gdzie to DodajElement to insert the new record there.
    return WyszukajWgPol({TPrzestrzNazwXML::Przestrzen}, {String(p_Przestrzen)}, gdzie,
                         rlRozmLiterNiewazny);
}

void TListaPrzestrzNazwXML::DodajPrzestrzen(TKlasaTObiekt p_Klasa, bool p_ZapisAttr,
                                            bool p_ZapisElem) {
    String przestrzen = p_Klasa->PrzestrzenNazwXML();
    if (przestrzen.empty())
        return;
    int gdzie;
    TPrzestrzNazwXML* p;
    if (Szukaj(przestrzen, gdzie)) {
        p = Element(gdzie);
    } else {
        p = DodajElement(nullptr, gdzie);
        p->SetTekstPola(TPrzestrzNazwXML::Przestrzen, przestrzen);
    }
    // Qualified only ever goes from false to true: once one class qualifies names in the
    // namespace, later classes that do not cannot clear it.
    if (!p->GetLogicznePola(TPrzestrzNazwXML::Qualified)) {
        bool tak = (p_ZapisElem && Kwalifikowana(p_Klasa->ElemFormDefaultXML())) ||
                   (p_ZapisAttr && Kwalifikowana(p_Klasa->AttrFormDefaultXML()));
        p->SetLogicznePola(TPrzestrzNazwXML::Qualified, tak);
    }
    String prefiks = p_Klasa->PrefPrzestrzNazwXML();
    // An empty preferred prefix leaves any prefix that an earlier class set.
    if (!prefiks.empty())
        p->SetTekstowo(TPrzestrzNazwXML::Prefiks, prefiks);
}

TPrzestrzNazwXML* TListaPrzestrzNazwXML::DajPrzestrzen(StringView p_Przestrzen) const {
    int gdzie;
    if (p_Przestrzen.empty() || !Szukaj(p_Przestrzen, gdzie))
        return nullptr;
    return Element(gdzie);
}

AnsiString TListaPrzestrzNazwXML::DajPrefiksPrzestrzNazw(StringView p_Przestrzen) const {
    TPrzestrzNazwXML* p = DajPrzestrzen(p_Przestrzen);
    return p ? p->GetTekst8Pola(TPrzestrzNazwXML::Prefiks) : AnsiString();
}
