/*
 * Describes the configuration entry and its list to the object framework: TLiniaKonfig as seven
 * string fields keyed by its enum, and TListaWPisowKonfCFG as a list whose elements are
 * TLiniaKonfig.
 */
#include "LiniaKonfig.h"

#include "TPoleString.h"

const TMetaTObiektu& TLiniaKonfig::Klasa() {
    // A function-local static, built on the first call and shared after it. The list's description
    // reaches the element's through a lambda that calls TLiniaKonfig::Klasa.
    static const TMetaTObiektu k(u"TLiniaKonfig", &TObiekt::Klasa(), FabrykaKlasy<TLiniaKonfig>,
                                 {
                                     {PlikZrodlowy, u"PlikZrodlowy", TPoleString::Klasa},
                                     {PlikDocelowy, u"PlikDocelowy", TPoleString::Klasa},
                                     {NazwaProgramRejestru, u"NazwaProgramRejestru", TPoleString::Klasa},
                                     {KluczDoFolderuDocel, u"KluczDoFolderuDocel", TPoleString::Klasa},
                                     {FolderDocelowy, u"FolderDocelowy", TPoleString::Klasa},
                                     {PodfolderDocelowy, u"PodfolderDocelowy", TPoleString::Klasa},
                                     {JakaOperacja, u"JakaOperacja", TPoleString::Klasa},
                                 });
    return k;
}

const TMetaListy& TListaWPisowKonfCFG::Klasa() {
    static const TMetaListy k(u"TListaWPisowKonfCFG", &TListaObiektow::Klasa(),
                              FabrykaKlasy<TListaWPisowKonfCFG>,
                              []() -> const TMetaObiektu& { return TLiniaKonfig::Klasa(); });
    return k;
}
