#pragma once
// One entry of the patch configuration file, and the list of entries.
#include "TypyPolBazowe/Listy/TListaObiektow.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"

class TLiniaKonfig : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    enum : NrPola {
        PlikZrodlowy = 0,
        PlikDocelowy = 1,
        NazwaProgramRejestru = 2,
        KluczDoFolderuDocel = 3,
        FolderDocelowy = 4,
        PodfolderDocelowy = 5,
        JakaOperacja = 6,
    };
    explicit TLiniaKonfig(TObiektBazowy* rodzic = nullptr) : TObiekt(rodzic) {}
};

class TListaWPisowKonfCFG : public TListaObiektow {
    JX_KLASA(TMetaListy)
    JX_LISTA_TYPOWANA(TLiniaKonfig)
public:
    explicit TListaWPisowKonfCFG(TObiektBazowy* rodzic = nullptr) : TListaObiektow(rodzic) {}
    int IleLiniaKonfiga() const { return GetIleObiektow(); }
    TLiniaKonfig* GetLiniaKonfiga(int nr) const { return Element(nr); }
    TLiniaKonfig* DodajLiniaKonfiga(TLiniaKonfig* nowy = nullptr, int gdzie = INT_MAX) {
        return DodajElement(nowy, gdzie);
    }
    // Appends the entries of p_NazwaFolderu + "konfig.cfg" (the name in any letter case, as the
    // file system matches it). False with the failure's text in p_Bledy when the file cannot be
    // opened or read or has no lines; false with p_Bledy as it was at a malformed line. Win32.
    bool WczytajPlikCg(const String& p_NazwaFolderu, String& p_Bledy);
};

// A source whose name, in capitals, holds ".PAK" anywhere is a package: it is unpacked whatever
// the entry's operation code.
bool CzyPakiet(StringView p_PlikZrodlowy);
