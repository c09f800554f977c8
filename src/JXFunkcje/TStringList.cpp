/*
 * Keeps an ordered vector of lines, each a text with an optional object pointer that the list
 * never frees, plus flags for sorting, letter case and duplicates. While the list is sorted,
 * AddObject places each line by Find and applies the duplicate rule, and PutString and
 * InsertObject throw; switching sorting on, or changing case while sorted, re-sorts stably.
 * Name=value access splits each line at its first '=' and scans linearly. Text joins lines with CR
 * LF, and SetText splits on CR, LF or CR LF.
 */
#include "JXFunkcje/TStringList.h"

#include <algorithm>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"

// Each CR, LF or CR LF ends a line, a final break adds no empty line, and an empty text gives no
// lines. "a\n\rb" yields "a", "", "b", because LF followed by CR counts as two breaks.
std::vector<String> PodzielNaLinie(StringView tekst) {
    std::vector<String> linie;
    size_t p = 0;
    while (p < tekst.size()) {
        size_t k = p;
        while (k < tekst.size() && tekst[k] != u'\r' && tekst[k] != u'\n')
            ++k;
        linie.emplace_back(tekst.substr(p, k - p));
        if (k < tekst.size() && tekst[k] == u'\r')
            ++k;
        if (k < tekst.size() && tekst[k] == u'\n')
            ++k;
        p = k;
    }
    return linie;
}

void TStringList::SprawdzIndeks(int i) const {
    if (i < 0 || i >= Count())
        throw EStreamError(Format(u"List index out of bounds (%d)", {i}));
}

const String& TStringList::Strings(int i) const {
    SprawdzIndeks(i);
    return FLinie[static_cast<size_t>(i)].tekst;
}

void TStringList::PutString(int i, const String& s) {
    if (FSorted)
        throw EStreamError(u"Operation not allowed on sorted list");
    SprawdzIndeks(i);
    FLinie[static_cast<size_t>(i)].tekst = s;
}

TObject* TStringList::Objects(int i) const {
    SprawdzIndeks(i);
    return FLinie[static_cast<size_t>(i)].obiekt;
}

void TStringList::PutObject(int i, TObject* obj) {
    SprawdzIndeks(i);
    FLinie[static_cast<size_t>(i)].obiekt = obj;
}

int TStringList::Add(const String& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const String& s, TObject* obj) {
    int i = Count();
    if (FSorted) {
        // Find leaves the insertion point in i; a duplicate found under dupAccept is inserted
        // there.
        if (Find(s, i)) {
            if (FDuplicates == TDuplicates::dupIgnore)
                return i;
            if (FDuplicates == TDuplicates::dupError)
                throw EStreamError(u"String list does not allow duplicates");
        }
    }
    FLinie.insert(FLinie.begin() + i, Linia{s, obj});
    return i;
}

void TStringList::Insert(int i, const String& s) { InsertObject(i, s, nullptr); }

void TStringList::InsertObject(int i, const String& s, TObject* obj) {
    if (FSorted)
        throw EStreamError(u"Operation not allowed on sorted list");
    if (i < 0 || i > Count())
        throw EStreamError(Format(u"List index out of bounds (%d)", {i}));
    FLinie.insert(FLinie.begin() + i, Linia{s, obj});
}

void TStringList::Delete(int i) {
    SprawdzIndeks(i);
    FLinie.erase(FLinie.begin() + i);
}

void TStringList::Clear() { FLinie.clear(); }

void TStringList::AddStrings(const TStringList& inna) {
    for (const Linia& l : inna.FLinie)
        AddObject(l.tekst, l.obiekt);
}

int TStringList::CompareStrings(StringView a, StringView b) const {
    if (FCaseSensitive)
        return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
    return CompareTextNoCase(a, b);
}

int TStringList::IndexOf(const String& s) const {
    if (FSorted) {
        int i;
        return Find(s, i) ? i : -1;
    }
    // In an unsorted list, a linear scan with the list's comparison, where the first match wins.
    for (int i = 0; i < Count(); ++i)
        if (CompareStrings(FLinie[static_cast<size_t>(i)].tekst, s) == 0)
            return i;
    return -1;
}

bool TStringList::Find(const String& s, int& indeks) const {
    int l = 0, h = Count() - 1;
    bool jest = false;
    while (l <= h) {
        int m = (l + h) / 2;
        int c = CompareStrings(FLinie[static_cast<size_t>(m)].tekst, s);
        if (c < 0) {
            l = m + 1;
        } else {
            h = m - 1;
            if (c == 0) {
                jest = true;
                // Without dupAccept, setting l=m ends the loop at the first match it meets and
                // returns that index. With dupAccept the search goes on left to the first equal
                // line, so a new duplicate goes in front of the existing ones.
                if (FDuplicates != TDuplicates::dupAccept)
                    l = m;
            }
        }
    }
    indeks = l;
    return jest;
}

void TStringList::Sort() {
    // stable_sort keeps equal lines in their earlier order.
    std::stable_sort(FLinie.begin(), FLinie.end(), [this](const Linia& a, const Linia& b) {
        return CompareStrings(a.tekst, b.tekst) < 0;
    });
}

void TStringList::SetSorted(bool sorted) {
    if (sorted && !FSorted)
        Sort();
    // Switching sorting off keeps the current order as it is.
    FSorted = sorted;
}

void TStringList::SetCaseSensitive(bool caseSensitive) {
    if (caseSensitive != FCaseSensitive) {
        FCaseSensitive = caseSensitive;
        if (FSorted)
            Sort();
    }
}

String TStringList::Text() const {
    String t;
    for (const Linia& l : FLinie) {
        t += l.tekst;
        t += u"\r\n";
    }
    return t;
}

void TStringList::SetText(StringView tekst) {
    Clear();
    // The lines go through Add, so a sorted list places them and applies its duplicate rule.
    for (String& l : PodzielNaLinie(tekst))
        Add(l);
}

void TStringList::DopiszTekst(StringView tekst) {
    // Rebuilds the whole list from text. Text() ends in CR LF, so the added text starts a new
    // line, and every object pointer is dropped.
    String calosc = Text();
    calosc += tekst;
    SetText(calosc);
}

String TStringList::Names(int i) const {
    const String& s = Strings(i);
    size_t p = s.find(u'=');
    // The name ends at the first '=': "a=b=c" has the name "a" and the value "b=c"; a line without
    // '=' gives an empty name and an empty value.
    return p == String::npos ? String() : s.substr(0, p);
}

String TStringList::ValueFromIndex(int i) const {
    const String& s = Strings(i);
    size_t p = s.find(u'=');
    return p == String::npos ? String() : s.substr(p + 1);
}

int TStringList::IndexOfName(const String& nazwa) const {
    for (int i = 0; i < Count(); ++i) {
        const String& s = FLinie[static_cast<size_t>(i)].tekst;
        size_t p = s.find(u'=');
        // Lines without '=' never match, even when the whole line equals the name.
        if (p != String::npos && CompareStrings(StringView(s).substr(0, p), nazwa) == 0)
            return i;
    }
    return -1;
}

String TStringList::Values(const String& nazwa) const {
    int i = IndexOfName(nazwa);
    return i < 0 ? String() : ValueFromIndex(i);
}

void TStringList::SetValue(const String& nazwa, const String& wartosc) {
    int i = IndexOfName(nazwa);
    if (i < 0) {
        Add(nazwa + u"=" + wartosc);
    } else if (FSorted) {
        TObject* obj = Objects(i);
        Delete(i);
        AddObject(nazwa + u"=" + wartosc, obj);
    } else {
        PutString(i, nazwa + u"=" + wartosc);
    }
}
