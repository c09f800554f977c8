#pragma once
// What the engine learns from the registry about the maker's programs and the Windows users:
// the Terminal Services answer, keys and their subkeys, and text values. The Win32 registry
// answers for real; tests answer from memory.
#include <memory>
#include <vector>

#include "JXFunkcje/Tekst.h"
#include "JXFunkcje/WyjatekRejestru.h"

// HKEY_CURRENT_USER, or HKEY_USERS with the hives of all logged-on users.
enum class TGalazRejestru { grBiezacyUzytkownik, grUzytkownicy };

class IFaktyRejestru {
public:
    virtual ~IFaktyRejestru() = default;
    // Whether only the current user's hive is to be read.
    virtual bool CzyUslugiTerminalowe() = 0;
    // Subkey names of a key (paths are relative to the branch's root, "" is the root). The key
    // is opened for the listing with full access, as every key the engine opens; a key that
    // cannot be opened with it has none.
    virtual std::vector<String> Podklucze(TGalazRejestru galaz, const String& klucz) = 0;
    // Existence needs read access only.
    virtual bool KluczIstnieje(TGalazRejestru galaz, const String& klucz) = 0;
    // Opens the key with full access (closing the one open before); false when that fails.
    virtual bool OtworzKlucz(TGalazRejestru galaz, const String& klucz) = 0;
    virtual void ZamknijKlucz() = 0;
    // A text value of the open key: false when there is no such value. A value of another data
    // type raises ERegistryException ("Invalid data type for '%s'"); an expandable text is
    // taken as it stands.
    virtual bool CzytajTekst(const String& nazwa, String& wartosc) = 0;
};

// The real registry of the running system.
std::unique_ptr<IFaktyRejestru> UtworzFaktyRejestruSystemu();
