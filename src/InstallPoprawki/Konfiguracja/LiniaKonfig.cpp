/*
 * Registers TLiniaKonfig with seven string fields, one per number of its enum, and
 * TListaWPisowKonfCFG as a list of TLiniaKonfig. CzyPakiet tells a package from its source name.
 */
#include "InstallPoprawki/Konfiguracja/LiniaKonfig.h"

#include "TypyPolBazowe/Pola/TPoleString.h"

JX_OPIS_KLASY(TLiniaKonfig, TMetaTObiektu, u"TLiniaKonfig", &TObiekt::Klasa(),
              FabrykaKlasy<TLiniaKonfig>,
              {
                  {PlikZrodlowy, u"PlikZrodlowy", TPoleString::Klasa},
                  {PlikDocelowy, u"PlikDocelowy", TPoleString::Klasa},
                  {NazwaProgramRejestru, u"NazwaProgramRejestru", TPoleString::Klasa},
                  {KluczDoFolderuDocel, u"KluczDoFolderuDocel", TPoleString::Klasa},
                  {FolderDocelowy, u"FolderDocelowy", TPoleString::Klasa},
                  {PodfolderDocelowy, u"PodfolderDocelowy", TPoleString::Klasa},
                  {JakaOperacja, u"JakaOperacja", TPoleString::Klasa},
              });

JX_OPIS_KLASY(TListaWPisowKonfCFG, TMetaListy, u"TListaWPisowKonfCFG", &TListaObiektow::Klasa(),
              FabrykaKlasy<TListaWPisowKonfCFG>,
              []() -> const TMetaObiektu& { return TLiniaKonfig::Klasa(); });

bool CzyPakiet(StringView p_PlikZrodlowy) {
    // The test runs on the upper-cased name, so "x.pak" counts, and so does a ".PAK" in the
    // middle, as in "a.pak.bak".
    return UpperCase(p_PlikZrodlowy).find(u".PAK") != String::npos;
}
