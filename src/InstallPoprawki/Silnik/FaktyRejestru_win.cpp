/*
 * Answers the registry interface from the running system through TRegistry, rooted at HKEY_USERS
 * or HKEY_CURRENT_USER depending on the branch. Every key path first loses its outer separators.
 * Podklucze and KluczIstnieje each use a fresh TRegistry with the access they need. OtworzKlucz
 * and CzytajTekst share the one kept in FKlucz, so a read always applies to the key the last
 * successful open left.
 */
#include "InstallPoprawki/Silnik/FaktyRejestru.h"

#include "JXFunkcje/Rejestr_win.h"
#include "JXFunkcje/WersjaSystemu_win.h"

namespace {

// Keys are named without a leading or trailing separator at the Win32 boundary.
String BezSkrajnychSeparatorow(const String& klucz) {
    // Example: "\\Software\\X\\" becomes "Software\\X", and "\\\\" becomes "", the root.
    size_t pocz = 0, kon = klucz.size();
    while (pocz < kon && klucz[pocz] == u'\\')
        ++pocz;
    while (kon > pocz && klucz[kon - 1] == u'\\')
        --kon;
    return klucz.substr(pocz, kon - pocz);
}

HKEY Korzen(TGalazRejestru galaz) {
    return galaz == TGalazRejestru::grUzytkownicy ? HKEY_USERS : HKEY_CURRENT_USER;
}

class TFaktyRejestruSystemu : public IFaktyRejestru {
public:
    bool CzyUslugiTerminalowe() override { return ::CzyUslugiTerminalowe(); }

    std::vector<String> Podklucze(TGalazRejestru galaz, const String& klucz) override {
        // This uses full access, as the interface promises, so a key that refuses it fails OpenKey
        // and lists nothing.
        TRegistry r(KEY_ALL_ACCESS);
        r.SetRootKey(Korzen(galaz));
        // The second argument is false, so a missing key is never created here.
        if (!r.OpenKey(BezSkrajnychSeparatorow(klucz), false))
            return {};
        return r.GetKeyNames();
    }

    bool KluczIstnieje(TGalazRejestru galaz, const String& klucz) override {
        // Only read access is needed, so a key refusing full access still counts as existing.
        TRegistry r(KEY_READ);
        r.SetRootKey(Korzen(galaz));
        return r.KeyExists(BezSkrajnychSeparatorow(klucz));
    }

    bool OtworzKlucz(TGalazRejestru galaz, const String& klucz) override {
        FKlucz.SetRootKey(Korzen(galaz));
        return FKlucz.OpenKey(BezSkrajnychSeparatorow(klucz), false);
    }

    void ZamknijKlucz() override { FKlucz.CloseKey(); }

    bool CzytajTekst(const String& nazwa, String& wartosc) override {
        // A missing value gives false before ReadString is ever called. A value of another type is
        // left to ReadString, as the interface describes.
        if (!FKlucz.ValueExists(nazwa))
            return false;
        wartosc = FKlucz.ReadString(nazwa);
        return true;
    }

private:
    TRegistry FKlucz{KEY_ALL_ACCESS};
};

} // namespace

std::unique_ptr<IFaktyRejestru> UtworzFaktyRejestruSystemu() {
    return std::make_unique<TFaktyRejestruSystemu>();
}
