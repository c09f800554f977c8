// The XML form of any stored object, as text.
#include "JXFunkcje/Strumienie.h"
#include "TypyPolBazowe/TObiektBazowy.h"
#include "TypyPolBazowe/TZapisywaczXML.h"

AnsiString TObiektBazowy::ZapiszWStringuXML(TTypZapisuXML p_TypZapisu,
                                            TTypKodowaniaXML p_TypKodowania,
                                            bool p_BezPolPomijanych, bool p_ZChwilowymi,
                                            const String& p_SzablonXSL) const {
    // The writer fills this byte buffer; its options must be set before ZapiszDokument runs.
    TJXRawByteStringMaker tresc;
    TZapisywaczXML zapisywacz(tresc, p_TypZapisu, p_TypKodowania);
    zapisywacz.BezPomijanych = p_BezPolPomijanych;
    zapisywacz.ZapisWszystkichPol = p_ZChwilowymi;
    zapisywacz.SzablonXSL = p_SzablonXSL;
    // The writer takes a non-const object, but writing only reads it.
    zapisywacz.ZapiszDokument(const_cast<TObiektBazowy*>(this));
    AnsiString wynik;
    // The text is taken only after the whole document, including any XSL template reference, has
    // been written.
    tresc.DajWynik(wynik);
    return wynik;
}
