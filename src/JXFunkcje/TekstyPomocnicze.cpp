/*
 * Small stateless helpers over UTF-16 text, most built on Trim, SameText or UpCaseChar. Positions
 * passed in count from 1 and are turned into indexes inside; a range outside the text answers a
 * fixed result instead of being read. PolaczLinie reads a TStringList's lines and
 * UstawListeSortowana resets one's settings.
 */
#include "JXFunkcje/TekstyPomocnicze.h"

#include <algorithm>
#include <cstdlib>

#include "JXFunkcje/TStringList.h"

const String ZbiorCyfr = u"0123456789";
const String ZbiorLiter = u"abcdefghijklmnopqrstuwvxyzABCDEFGHIJKLMNOPQRSTUWVXYZ";
const String ZbiorWielkichLiter = u"ABCDEFGHIJKLMNOPQRSTUWVXYZ";
const String ZbiorCyfrIWielkichLiter = u"0123456789ABCDEFGHIJKLMNOPQRSTUWVXYZ";

bool JestPusty(StringView tekst, int od, int ile) {
    // Position 0 or below reads as 1 and the range is clipped to the text: "ab  " from 3 for 5
    // checks only the two spaces and answers true.
    size_t start = od < 2 ? 0 : static_cast<size_t>(od - 1);
    if (ile <= 0 || start >= tekst.size())
        return true;
    size_t koniec = std::min(tekst.size(), start + static_cast<size_t>(ile));
    for (size_t i = start; i < koniec; ++i)
        if (tekst[i] > 32)
            return false;
    return true;
}

String PrzytnijDo(StringView tekst, int maxDlugosc) {
    String t = Trim(tekst);
    // A limit of 0 or less keeps the whole trimmed text.
    if (maxDlugosc > 0 && t.size() > static_cast<size_t>(maxDlugosc))
        t.resize(static_cast<size_t>(maxDlugosc));
    return t;
}

int DlugoscBezBialych(StringView tekst) { return static_cast<int>(Trim(tekst).size()); }

// Lines empty after trimming are skipped, the separator going only between kept ones: "a", "  ", "
// b " with ", " give "a, b".
String PolaczLinie(const TStringList& lista, StringView separator) {
    String wynik;
    bool pierwsza = true;
    for (int i = 0; i < lista.Count(); ++i) {
        String linia = PrzytnijDo(lista[i]);
        if (linia.empty())
            continue;
        if (!pierwsza)
            wynik += separator;
        wynik += linia;
        pierwsza = false;
    }
    return wynik;
}

// Without znak this answers empty, whereas TekstPo answers the whole text.
String TekstPrzed(StringView tekst, Char znak, bool trymuj) {
    size_t p = tekst.find(znak);
    if (p == StringView::npos)
        return String();
    return trymuj ? Trim(tekst.substr(0, p)) : String(tekst.substr(0, p));
}

String TekstPo(StringView tekst, Char znak, bool trymuj) {
    size_t p = tekst.find(znak);
    StringView reszta = p == StringView::npos ? tekst : tekst.substr(p + 1);
    return trymuj ? Trim(reszta) : String(reszta);
}

AnsiString TekstPo8(std::string_view tekst, char znak, bool trymuj) {
    size_t p = tekst.find(znak);
    std::string_view reszta = p == std::string_view::npos ? tekst : tekst.substr(p + 1);
    if (trymuj) {
        while (!reszta.empty() && static_cast<unsigned char>(reszta.front()) <= 32)
            reszta.remove_prefix(1);
        while (!reszta.empty() && static_cast<unsigned char>(reszta.back()) <= 32)
            reszta.remove_suffix(1);
    }
    return AnsiString(reszta);
}

String UsunZnakiSterujace(StringView tekst) {
    String w;
    for (Char c : tekst)
        if (c >= 32 || c == 9 || c == 10 || c == 13)
            w.push_back(c);
    return w;
}

String UsunWszystkieZnakiSterujace(StringView tekst) {
    String w;
    for (Char c : tekst)
        if (c >= 32)
            w.push_back(c);
    return w;
}

int PozycjaWTablicy(StringView tekst, const std::vector<String>& tablica, bool ignorujWielkosc) {
    // Searches from the end, so among duplicates the last index is answered.
    for (int i = static_cast<int>(tablica.size()) - 1; i >= 0; --i) {
        const String& e = tablica[static_cast<size_t>(i)];
        if (ignorujWielkosc ? SameText(e, tekst) : e == tekst)
            return i;
    }
    return -1;
}

bool JestWTablicy(StringView tekst, const std::vector<String>& tablica, bool ignorujWielkosc) {
    return PozycjaWTablicy(tekst, tablica, ignorujWielkosc) >= 0;
}

// An empty fragment is found in every text.
bool Zawiera(StringView fragment, StringView tekst) { return tekst.find(fragment) != StringView::npos; }

// Ends empty, sorted, ignoring duplicates, with the given case rule; sorting is switched off
// before the other settings and on again last.
void UstawListeSortowana(TStringList& lista, bool rozroznijWielkosc) {
    lista.Clear();
    lista.SetSorted(false);
    lista.SetCaseSensitive(rozroznijWielkosc);
    lista.SetDuplicates(TDuplicates::dupIgnore);
    lista.SetSorted(true);
}

String FormaLiczebnika(int64_t liczba, const String& jeden, const String& kilka, const String& wiele) {
    // Negated in unsigned arithmetic, so the most negative value does not overflow.
    uint64_t n = liczba < 0 ? 0ULL - static_cast<uint64_t>(liczba) : static_cast<uint64_t>(liczba);
    if (n == 1)
        return jeden;
    uint64_t setki = n % 100, jednosci = n % 10;
    // Last two digits 12 to 14, or a last digit outside 2 to 4, take wiele: 3 and 22 give kilka;
    // 13, 25, 0 and 101 give wiele.
    if ((setki >= 12 && setki <= 14) || jednosci < 2 || jednosci > 4)
        return wiele;
    return kilka;
}

bool JestCyfra(Char znak) { return znak >= u'0' && znak <= u'9'; }
bool JestWielkaLitera(Char znak) { return znak >= u'A' && znak <= u'Z'; }
bool JestCyfraLubWielka(Char znak) { return JestCyfra(znak) || JestWielkaLitera(znak); }

bool ZnakiZeZbioru(StringView tekst, StringView dozwolone, int od, int doPoz) {
    int dl = static_cast<int>(tekst.size());
    // Both ends are inclusive: "AB12" from 3 to INT_MAX checks "12". An end before the start or
    // past the text answers false.
    if (doPoz == INT_MAX)
        doPoz = dl;
    if (dl == 0 || od < 1 || doPoz > dl || doPoz < od)
        return false;
    for (int i = od; i <= doPoz; ++i)
        if (dozwolone.find(tekst[static_cast<size_t>(i - 1)]) == StringView::npos)
            return false;
    return true;
}

bool ZnakiZeZbioruZnakow(StringView tekst, int od, int ile, const std::bitset<256>& zbior) {
    int dl = static_cast<int>(tekst.size());
    if (dl == 0 || od < 1 || od > dl || ile < 1)
        return false;
    // A range running past the text answers false rather than being clipped.
    int doPoz = ile == INT_MAX ? dl : od + ile - 1;
    if (doPoz > dl)
        return false;
    for (int i = od; i <= doPoz; ++i) {
        Char c = tekst[static_cast<size_t>(i - 1)];
        if (c > 255 || !zbior.test(c))
            return false;
    }
    return true;
}

String ZamienWszystko(StringView tekst, StringView stary, StringView nowy) {
    if (stary.empty())
        return String(tekst);
    String w;
    size_t p = 0;
    while (true) {
        size_t k = tekst.find(stary, p);
        if (k == StringView::npos)
            break;
        w += tekst.substr(p, k - p);
        w += nowy;
        // Searching resumes after each replacement, so matches never overlap: "aaa" with "aa" to
        // "b" gives "ba".
        p = k + stary.size();
    }
    w += tekst.substr(p);
    return w;
}

String ZostawZnaki(StringView tekst, StringView dozwolone) {
    String w;
    for (Char c : tekst)
        if (dozwolone.find(c) != StringView::npos)
            w.push_back(c);
    return w;
}

String ZostawCyfry(StringView tekst) { return ZostawZnaki(tekst, ZbiorCyfr); }

String UsunZnak(StringView tekst, Char znak) {
    String w;
    for (Char c : tekst)
        if (c != znak)
            w.push_back(c);
    return w;
}

// Removes at most one: "a//" becomes "a/".
void UsunOstatniZnak(Char znak, String& tekst) {
    if (!tekst.empty() && tekst.back() == znak)
        tekst.pop_back();
}

// Lengths must match; "AB-12" fits "XX-00", while "ab-12" does not, as 'X' takes only A to Z.
bool PasujeDoMaski(StringView tekst, StringView maska) {
    if (tekst.size() != maska.size())
        return false;
    for (size_t i = 0; i < tekst.size(); ++i) {
        Char t = tekst[i], m = maska[i];
        bool ok = m == u'*' ? JestCyfraLubWielka(t)
                  : m == u'0' ? JestCyfra(t)
                  : m == u'X' ? JestWielkaLitera(t)
                              : t == m;
        if (!ok)
            return false;
    }
    return true;
}

// A character past either end reads as 0, so a shorter text compares lower, and two zeros end it
// as equal. The answer is the difference of upper-cased codes, not only a sign.
int PorownajBezWielkosci(StringView a, StringView b, int ile) {
    auto podnies = [](Char c) -> int {
        if (c >= u'a' && c <= u'z')
            return c ^ 0x20;
        return c > 127 ? UpCaseChar(c) : c;
    };
    for (int i = 0; i < ile; ++i) {
        Char ca = static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)] : 0;
        Char cb = static_cast<size_t>(i) < b.size() ? b[static_cast<size_t>(i)] : 0;
        int ra = podnies(ca), rb = podnies(cb);
        if (ra != rb)
            return ra - rb;
        if (ca == 0 && cb == 0)
            return 0;
    }
    return 0;
}

bool ZaczynaSieOd(StringView tekst, StringView poczatek, bool ignorujWielkosc, bool wlasnePorownanie,
                  bool pominBiale) {
    // Only the text's leading characters below 33 are skipped, not the prefix's.
    if (pominBiale)
        while (!tekst.empty() && tekst.front() < 33)
            tekst.remove_prefix(1);
    if (poczatek.empty())
        return true;
    if (tekst.size() < poczatek.size())
        return false;
    StringView czesc = tekst.substr(0, poczatek.size());
    if (!ignorujWielkosc)
        return czesc == poczatek;
    if (wlasnePorownanie)
        return PorownajBezWielkosci(czesc, poczatek, static_cast<int>(poczatek.size())) == 0;
    return SameText(czesc, poczatek);
}

bool FragmentRowny(StringView tekst, int poz, StringView wzorzec, bool wlasnePorownanie,
                   bool ignorujWielkosc) {
    // A position outside the text answers false even for an empty pattern: "abcdef" at 3 matches
    // "cd", at 7 matches nothing.
    if (poz < 1 || static_cast<size_t>(poz) > tekst.size())
        return false;
    return ZaczynaSieOd(tekst.substr(static_cast<size_t>(poz - 1)), wzorzec, ignorujWielkosc,
                        wlasnePorownanie, false);
}
