/*
 * Declares a configuration entry as a framework object whose seven fields are addressed by the
 * numbers of its enum. It also declares a typed list of such entries, with count, access and
 * append helpers over the base list.
 */
#pragma once
// One entry of the patch configuration file, and the list of entries.
#include "TListaObiektow.h"
#include "TObiekt.h"

class TLiniaKonfig : public TObiekt {
    JX_KLASA(TMetaTObiektu)
public:
    // These numbers are the keys the class description binds to the field names, and callers pass
    // them to SetTekstPola and GetTekstPola.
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
};
