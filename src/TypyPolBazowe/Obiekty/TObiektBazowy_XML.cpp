// The XML form of any stored object, as text and from files.
#include <memory>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Strumienie.h"
#include "TypyPolBazowe/Formy/Pliki/StrumienPlikuDanych.h"
#include "TypyPolBazowe/Formy/XML/TOdczytywaczXML.h"
#include "TypyPolBazowe/Formy/XML/TZapisywaczXML.h"
#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"

// The document is built fully in memory. p_ZChwilowymi sets ZapisWszystkichPol, so fields that are
// not stored are written too.
AnsiString TObiektBazowy::ZapiszWStringuXML(TTypZapisuXML p_TypZapisu,
                                            TTypKodowaniaXML p_TypKodowania,
                                            bool p_BezPolPomijanych, bool p_ZChwilowymi,
                                            const String& p_SzablonXSL) const {
    TJXRawByteStringMaker tresc;
    TZapisywaczXML zapisywacz(tresc, p_TypZapisu, p_TypKodowania);
    zapisywacz.BezPomijanych = p_BezPolPomijanych;
    zapisywacz.ZapisWszystkichPol = p_ZChwilowymi;
    zapisywacz.SzablonXSL = p_SzablonXSL;
    zapisywacz.ZapiszDokument(const_cast<TObiektBazowy*>(this));
    AnsiString wynik;
    tresc.DajWynik(wynik);
    return wynik;
}

void TObiektBazowy::WczytajZeStringuXML(const AnsiString& p_Zawartosc, TTypZapisuXML p_TypZapisu,
                                        TTypKodowaniaXML p_TypKodowania) {
    // Reads from the start of the string; errors get no file name or position added here.
    TJXReadOnlyRawByteStream strumien(p_Zawartosc);
    TOdczytywaczXML odczytywacz(strumien, p_TypZapisu, p_TypKodowania);
    odczytywacz.WczytajDokument(this);
}

void TObiektBazowy::WczytajZPlikuXML(const String& p_NazwaPliku, TTypZapisuXML p_TypZapisu,
                                     TStream* p_Strumien, TTypKodowaniaXML p_TypKodowania,
                                     const TBlednyUTF8Event& p_OnBlednyUTF8) {
    std::unique_ptr<TStrumienPlikuDanych> otwarty =
        OtworzGdyBrakStrumienia(p_NazwaPliku, p_Strumien);
    TStream& strumien = p_Strumien ? *p_Strumien : *otwarty;
    // Size and error position are measured from where the stream stood on entry, so a stream that
    // was already partly read reports offsets into its remaining part.
    const int64_t poczatek = strumien.GetPosition();
    int64_t rozmiar = 0;
    int64_t pozycja = 0;
    try {
        rozmiar = strumien.GetSize() - poczatek;
        TOdczytywaczXML odczytywacz(strumien, p_TypZapisu, p_TypKodowania);
        odczytywacz.OnBlednyUTF8 = p_OnBlednyUTF8;
        try {
            odczytywacz.WczytajDokument(this);
        } catch (...) {
            pozycja = odczytywacz.PozycjaBledu() - poczatek;
            throw;
        }
    } catch (const Exception& e) {
        String procent;
        // Example: entry at 100, size 1100, error at 350 gives rozmiar 1000, pozycja 250 and "25.0
        // %". When rozmiar is 0, for instance if GetSize threw, the percentage is left empty
        // rather than divided by zero.
        if (rozmiar > 0)
            procent = Format(u"%.1f %%",
                             {100.0 * static_cast<double>(pozycja) / static_cast<double>(rozmiar)});
        throw JXException(Format(u"Błąd odczytu pliku %s:\r%s at %d / %d (%s)",
                                 {p_NazwaPliku, e.Message(), static_cast<long long>(pozycja),
                                  static_cast<long long>(rozmiar), procent}));
    }
}
