/*
 * Adds typed name=value access and list utilities on top of TStringList, using the base list's
 * index operations, so its sorted flag and duplicate rule still apply. Values are stored as text:
 * integers and doubles go through the number helpers, and booleans become "true" or "false".
 * Operations that rewrite lines in place switch sorting off first, because the base list refuses
 * PutString while sorted, and restore it afterwards. SortStrings and FindString compare by the
 * locale, unlike the list's own comparison used elsewhere.
 */
#include "JXFunkcje/TParameters.h"

#include "JXFunkcje/FormatLiczb.h"
#include "JXFunkcje/Liczby.h"
#include "JXFunkcje/PorownanieLokalne.h"
#include "JXFunkcje/UstawieniaFormatu.h"

namespace {
// With trimmed set, a line made only of characters that Trim removes counts as empty.
bool PustaLinia(const String& s, bool trimmed) { return trimmed ? Trim(s).empty() : s.empty(); }

int Porownaj(const String& a, const String& b, bool caseSensitive) {
    return PorownajWgLocale(a, b, !caseSensitive);
}
} // namespace

void TParameters::SetInteger(const String& nazwa, int32_t wartosc) { SetValue(nazwa, IntToStr(wartosc)); }
void TParameters::SetDouble(const String& nazwa, double wartosc) {
    SetValue(nazwa, FloatToStr(wartosc, UstawieniaSystemowe()));
}
void TParameters::SetBoolean(const String& nazwa, bool wartosc) {
    SetValue(nazwa, wartosc ? u"true" : u"false");
}

int32_t TParameters::GetInteger(const String& nazwa, int32_t defWartosc) const {
    int32_t w;
    // Odczytano checks for the name first, so a missing name and a malformed number both give the
    // default.
    return Odczytano(nazwa, w) ? w : defWartosc;
}

double TParameters::GetDouble(const String& nazwa, double defWartosc) const {
    double w;
    return TryStrToFloat(Values(nazwa), w, UstawieniaSystemowe()) ? w : defWartosc;
}

bool TParameters::GetBoolean(const String& nazwa, bool defWartosc) const {
    String v = Values(nazwa);
    if (SameText(v, u"true"))
        return true;
    if (SameText(v, u"false"))
        return false;
    return defWartosc;
}

bool TParameters::Odczytano(const String& nazwa, int32_t& wartosc) const {
    return IndexOfName(nazwa) >= 0 && TryStrToInt(Values(nazwa), wartosc);
}

void TParameters::ClearWithObjects() {
    for (int i = 0; i < Count(); ++i) {
        // The slot is emptied before the delete, so if a destructor throws (TObject's may) the
        // list holds no pointer to a freed object.
        TObject* o = Objects(i);
        PutObject(i, nullptr);
        delete o;
    }
    Clear();
}

void TParameters::AssignStrings(const TStringList& zrodlo) {
    // The old objects are not freed, and the source's object pointers are shared by both lists; if
    // this list is sorted, AddObject's duplicate rule applies to each line.
    RemoveAllStrings();
    for (int i = 0; i < zrodlo.Count(); ++i)
        AddObject(zrodlo[i], zrodlo.Objects(i));
}

bool TParameters::RemoveLastEmptyStrings(bool trimmed) {
    bool usunieto = false;
    // Deletes from the end until a line with content is found; an empty list simply stops the
    // loop.
    while (Count() > 0 && PustaLinia(Strings(Count() - 1), trimmed)) {
        Delete(Count() - 1);
        usunieto = true;
    }
    return usunieto;
}

bool TParameters::RemoveEmptyStrings(bool trimmed) {
    bool usunieto = false;
    // Walks backwards so that a deletion never shifts a line not yet visited.
    for (int i = Count() - 1; i >= 0; --i)
        if (PustaLinia(Strings(i), trimmed)) {
            Delete(i);
            usunieto = true;
        }
    return usunieto;
}

bool TParameters::DeleteString(const String& s) {
    bool usunieto = false;
    for (int i = Count() - 1; i >= 0; --i)
        if (Strings(i) == s) {
            Delete(i);
            usunieto = true;
        }
    return usunieto;
}

String TParameters::LastLine() const { return Count() > 0 ? Strings(Count() - 1) : String(); }

String TParameters::ExtractLastLine() {
    String s = LastLine();
    DeleteLastLine();
    return s;
}

void TParameters::DeleteLastLine() {
    if (Count() > 0)
        Delete(Count() - 1);
}

void TParameters::TrimAllStrings() {
    bool sorted = Sorted();
    // PutString refuses a sorted list, so sorting is switched off for the loop; switching it back
    // on re-sorts, since trimming may change the order.
    SetSorted(false);
    for (int i = 0; i < Count(); ++i) {
        const String& s = Strings(i);
        // Only lines whose first or last character is at or below space are rewritten.
        if (!s.empty() && (s.front() <= 32 || s.back() <= 32))
            PutString(i, Trim(s));
    }
    SetSorted(sorted);
}

void TParameters::RemoveAllStrings() {
    for (int i = Count() - 1; i >= 0; --i)
        Delete(i);
}

void TParameters::AddWideStrings(const TStringList& linie) { AssignStrings(linie); }

void TParameters::ForEach(const std::function<void(const String&)>& akcja) const {
    for (int i = 0; i < Count(); ++i)
        akcja(Strings(i));
}

void TParameters::ForEach(const std::function<void(const String&, int)>& akcja) const {
    for (int i = 0; i < Count(); ++i)
        akcja(Strings(i), i);
}

bool TParameters::DoWhile(const std::function<bool(const String&)>& warunek) const {
    for (int i = 0; i < Count(); ++i)
        if (!warunek(Strings(i)))
            return false;
    return true;
}

void TParameters::SortStrings(bool caseSensitive) {
    bool sorted = Sorted();
    SetSorted(false);
    // Text and object are kept as a pair, so each object moves with its line.
    std::vector<std::pair<String, TObject*>> linie;
    for (int i = 0; i < Count(); ++i)
        linie.emplace_back(Strings(i), Objects(i));
    std::function<void(int, int)> sortuj = [&](int l, int r) {
        while (l < r) {
            int i = l, j = r;
            String pivot = linie[static_cast<size_t>((l + r) / 2)].first;
            while (i <= j) {
                while (Porownaj(linie[static_cast<size_t>(i)].first, pivot, caseSensitive) < 0)
                    ++i;
                while (Porownaj(linie[static_cast<size_t>(j)].first, pivot, caseSensitive) > 0)
                    --j;
                // Elements equal to the pivot are swapped too, which stops each scan at the
                // pivot's value and keeps both indexes inside the range.
                if (i <= j)
                    std::swap(linie[static_cast<size_t>(i++)], linie[static_cast<size_t>(j--)]);
            }
            // Recurse into the smaller part to keep the stack shallow.
            if (j - l < r - i) {
                sortuj(l, j);
                l = i;
            } else {
                sortuj(i, r);
                r = j;
            }
        }
    };
    if (!linie.empty())
        sortuj(0, static_cast<int>(linie.size()) - 1);
    // The lines are added back while the list is unsorted, so the locale order stays as is. If the
    // list was sorted, SetSorted(true) then re-sorts it by the list's own comparison.
    Clear();
    for (auto& [s, o] : linie)
        AddObject(s, o);
    if (sorted)
        SetSorted(true);
}

bool TParameters::FindString(const String& s, int& indeks, bool caseSensitive) const {
    int l = 0, h = Count() - 1;
    bool jest = false;
    while (l <= h) {
        int m = (l + h) / 2;
        int c = Porownaj(Strings(m), s, caseSensitive);
        if (c < 0) {
            l = m + 1;
        } else {
            // On a match the search keeps going left, so the result is the first equal line: in
            // a,b,b,c looking for b, m=1 matches and sets h=0, m=0 compares smaller and sets l=1.
            h = m - 1;
            if (c == 0)
                jest = true;
        }
    }
    indeks = l;
    return jest;
}

int TParameters::TextLength() const {
    int dl = 0;
    for (int i = 0; i < Count(); ++i)
        dl += static_cast<int>(Strings(i).size()) + 2;
    return dl;
}

void TParameters::DoInsert(int indeks, const String& s) { Insert(indeks, s); }

void TParameters::DoInsertObject(int indeks, const String& s, TObject* obiekt) {
    InsertObject(indeks, s, obiekt);
}
