/*
 * Declares the text helpers defined in TekstyPomocnicze.cpp together with the character sets some
 * of them are called with. Defaults make the common call short: a range from 1 with INT_MAX
 * reaching the end of the text, no length limit, no trimming, and in ZaczynaSieOd plain comparison
 * with no skipping of white space.
 */
#pragma once
// Small text routines that the library calls by name. Positions count from 1.
#include <bitset>
#include <climits>
#include <initializer_list>
#include <vector>

#include "JXFunkcje/Tekst.h"

// Declared only, since the list is taken by reference; TStringList.h is needed only where its
// members are called.
class TStringList;

extern const String ZbiorCyfr;             // "0123456789"
extern const String ZbiorLiter;            // Latin letters, as the library spells the set
extern const String ZbiorWielkichLiter;
extern const String ZbiorCyfrIWielkichLiter;

// INT_MAX as ile covers the rest of the text.
bool JestPusty(StringView tekst, int od = 1, int ile = INT_MAX);
// 0 means no length limit.
String PrzytnijDo(StringView tekst, int maxDlugosc = 0);
int DlugoscBezBialych(StringView tekst);
String PolaczLinie(const TStringList& lista, StringView separator);
// Answers empty when znak is missing.
String TekstPrzed(StringView tekst, Char znak, bool trymuj = false);
// Answers the whole text when znak is missing.
String TekstPo(StringView tekst, Char znak, bool trymuj = false);
AnsiString TekstPo8(std::string_view tekst, char znak, bool trymuj = false);
// Keeps tab, line feed and carriage return.
String UsunZnakiSterujace(StringView tekst);
// Removes every character below 32.
String UsunWszystkieZnakiSterujace(StringView tekst);
bool JestWTablicy(StringView tekst, const std::vector<String>& tablica, bool ignorujWielkosc);
int PozycjaWTablicy(StringView tekst, const std::vector<String>& tablica, bool ignorujWielkosc);
bool Zawiera(StringView fragment, StringView tekst);
void UstawListeSortowana(TStringList& lista, bool rozroznijWielkosc);
String FormaLiczebnika(int64_t liczba, const String& jeden, const String& kilka, const String& wiele);
bool JestCyfra(Char znak);
bool JestWielkaLitera(Char znak);
bool JestCyfraLubWielka(Char znak);
// Both ends are included; INT_MAX as doPoz means the last character.
bool ZnakiZeZbioru(StringView tekst, StringView dozwolone, int od = 1, int doPoz = INT_MAX);
bool ZnakiZeZbioruZnakow(StringView tekst, int od, int ile, const std::bitset<256>& zbior);
String ZamienWszystko(StringView tekst, StringView stary, StringView nowy);
String ZostawZnaki(StringView tekst, StringView dozwolone);
String ZostawCyfry(StringView tekst);
String UsunZnak(StringView tekst, Char znak);
void UsunOstatniZnak(Char znak, String& tekst);
bool PasujeDoMaski(StringView tekst, StringView maska);
// The sign orders a and b; the value is a code difference.
int PorownajBezWielkosci(StringView a, StringView b, int ile);
bool ZaczynaSieOd(StringView tekst, StringView poczatek, bool ignorujWielkosc,
                  bool wlasnePorownanie = false, bool pominBiale = false);
bool FragmentRowny(StringView tekst, int poz, StringView wzorzec, bool wlasnePorownanie,
                   bool ignorujWielkosc);
