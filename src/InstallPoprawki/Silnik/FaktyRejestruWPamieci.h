#pragma once
// A registry held in memory, filled by tests: keys with text or other values, in both branches,
// and a chosen Terminal Services answer. Key and value names ignore letter case, as the
// registry's do; subkeys are listed in the order they were made.
#include <map>

#include "InstallPoprawki/Silnik/FaktyRejestru.h"

class TFaktyRejestruWPamieci : public IFaktyRejestru {
public:
    bool UslugiTerminalowe = false;

    // Makes the key (and its parents) with a text value; an empty name makes the key alone.
    void UstawTekst(TGalazRejestru galaz, const String& klucz, const String& nazwa,
                    const String& wartosc);
    // A value of another data type (a number).
    void UstawLiczbe(TGalazRejestru galaz, const String& klucz, const String& nazwa);
    void UtworzKlucz(TGalazRejestru galaz, const String& klucz);
    // Keys that exist but refuse full access: they cannot be opened nor listed, only seen to exist.
    void ZablokujKlucz(TGalazRejestru galaz, const String& klucz);

    bool CzyUslugiTerminalowe() override { return UslugiTerminalowe; }
    std::vector<String> Podklucze(TGalazRejestru galaz, const String& klucz) override;
    bool KluczIstnieje(TGalazRejestru galaz, const String& klucz) override;
    bool OtworzKlucz(TGalazRejestru galaz, const String& klucz) override;
    void ZamknijKlucz() override { FOtwarty = nullptr; }
    bool CzytajTekst(const String& nazwa, String& wartosc) override;

private:
    struct TWartosc {
        bool tekstowa = true;
        String tekst;
    };
    struct TKlucz {
        String nazwa;
        bool zablokowany = false;
        std::map<String, TWartosc> wartosci;           // by upper-case name
        std::vector<std::unique_ptr<TKlucz>> podklucze; // in the order made
        TKlucz* Podklucz(const String& nazwa, bool utworz);
    };
    TKlucz* Znajdz(TGalazRejestru galaz, const String& klucz, bool utworz);
    TKlucz FBiezacy, FUzytkownicy;
    TKlucz* FOtwarty = nullptr;
};
