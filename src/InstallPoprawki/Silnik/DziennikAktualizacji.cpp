/*
 * Class descriptions for a journal, its file list and its entries, plus the two-way link between a
 * run number and the journal file's name. A journal's Pliki field holds a list, and each element
 * of that list is an entry. DajPliki gives that list and creates it when it is missing.
 */
#include "InstallPoprawki/Silnik/DziennikAktualizacji.h"

#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleDateTime.h"
#include "TypyPolBazowe/Pola/TPoleInt64.h"
#include "TypyPolBazowe/Pola/TPoleInteger.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

JX_OPIS_KLASY(TPlikDziennika, TMetaTObiektu, u"TPlikDziennika", &TObiekt::Klasa(),
              FabrykaKlasy<TPlikDziennika>,
              {
                  {Nazwa, u"Nazwa", TPoleString::Klasa},
                  {Zastapiony, u"Zastapiony", TPoleBoolean::Klasa},
                  {RozmiarKopii, u"RozmiarKopii", TPoleInt64::Klasa},
                  {DataKopii, u"DataKopii", TPoleDateTime::Klasa},
                  {CzasKopii, u"CzasKopii", TPoleInt64::Klasa},
                  {RozmiarPo, u"RozmiarPo", TPoleInt64::Klasa},
                  {DataPo, u"DataPo", TPoleDateTime::Klasa},
                  {CzasPo, u"CzasPo", TPoleInt64::Klasa},
                  {Rejestracja, u"Rejestracja", TPoleString::Klasa},
                  {Stan, u"Stan", TPoleString::Klasa},
              });

JX_OPIS_KLASY(TListaPlikowDziennika, TMetaListy, u"TListaPlikowDziennika",
              &TListaObiektow::Klasa(), FabrykaKlasy<TListaPlikowDziennika>,
              []() -> const TMetaObiektu& { return TPlikDziennika::Klasa(); });

// Pliki is described by the list class, reached through a lambda, where the other fields name a
// plain field class.
JX_OPIS_KLASY(TDziennikAktualizacji, TMetaTObiektu, u"TDziennikAktualizacji", &TObiekt::Klasa(),
              FabrykaKlasy<TDziennikAktualizacji>,
              {
                  {Program, u"Program", TPoleString::Klasa},
                  {Wersja, u"Wersja", TPoleString::Klasa},
                  {Data, u"Data", TPoleDateTime::Klasa},
                  {Uzytkownik, u"Uzytkownik", TPoleString::Klasa},
                  {Instalator, u"Instalator", TPoleString::Klasa},
                  {Folder, u"Folder", TPoleString::Klasa},
                  {Nr, u"Nr", TPoleInteger::Klasa},
                  {Pliki, u"Pliki",
                   []() -> const TMetaPola& { return TListaPlikowDziennika::Klasa(); }},
                  {Stan, u"Stan", TPoleString::Klasa},
                  {DataPrzywrocenia, u"DataPrzywrocenia", TPoleDateTime::Klasa},
              });

// ZapewnijPole with true creates the Pliki field as a list of the right class when it is not there
// yet. Only when it cannot do that is nullptr returned.
TListaPlikowDziennika* TDziennikAktualizacji::DajPliki() {
    if (!ZapewnijPole(Pliki, &TListaPlikowDziennika::Klasa(), true))
        return nullptr;
    return static_cast<TListaPlikowDziennika*>(GetPola(Pliki));
}

// Both the prefix and the suffix are compared with SameText, and the part between them must be
// digits only. For example, "Dziennik_0012.txt" gives 12 and "DZIENNIK_7.TXT" gives 7.
// "Dziennik_.txt" is too short and gives 0, "Dziennik_1a.txt" gives 0, and "Dziennik_0000.txt"
// also gives 0, so it counts as no journal.
int NumerDziennika(StringView p_NazwaPliku) {
    const StringView przed = u"Dziennik_", po = u".txt";
    if (p_NazwaPliku.size() <= przed.size() + po.size() ||
        !SameText(String(p_NazwaPliku.substr(0, przed.size())), String(przed)) ||
        !SameText(String(p_NazwaPliku.substr(p_NazwaPliku.size() - po.size())), String(po)))
        return 0;
    int n = 0;
    for (Char c : p_NazwaPliku.substr(przed.size(), p_NazwaPliku.size() - przed.size() - po.size())) {
        // The check on n runs before each new digit is added. The largest value that passes is
        // 100000000, which becomes at most 1000000009 after one more digit, so the value stays
        // within int range; a longer number gives 0.
        if (c < u'0' || c > u'9' || n > 100000000)
            return 0;
        n = n * 10 + (c - u'0');
    }
    return n;
}

// The number is padded with zeros to at least four digits, so 7 gives "Dziennik_0007.txt" and
// 12345 gives "Dziennik_12345.txt". NumerDziennika turns either name back into the same number.
String NazwaDziennika(int p_Numer) {
    String n = IntToStr(p_Numer);
    while (n.size() < 4)
        n = u"0" + n;
    return u"Dziennik_" + n + u".txt";
}
