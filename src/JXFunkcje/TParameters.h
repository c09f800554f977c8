#pragma once
// A string list of name=value lines with typed access, and the list utilities the library
// uses on string lists.
#include <functional>

#include "JXFunkcje/TStringList.h"

class TParameters : public TStringList {
public:
    void SetInteger(const String& nazwa, int32_t wartosc);
    void SetDouble(const String& nazwa, double wartosc);
    void SetBoolean(const String& nazwa, bool wartosc);
    // Floating values in the system's format (decimal comma). Getters never fail: a missing or
    // malformed value gives the default.
    int32_t GetInteger(const String& nazwa, int32_t defWartosc) const;
    double GetDouble(const String& nazwa, double defWartosc) const;
    bool GetBoolean(const String& nazwa, bool defWartosc) const;
    bool Odczytano(const String& nazwa, int32_t& wartosc) const;

    void ClearWithObjects();
    void AssignStrings(const TStringList& zrodlo);
    bool RemoveLastEmptyStrings(bool trimmed);
    bool RemoveEmptyStrings(bool trimmed);
    // Removes every line equal to it, letter case counting.
    bool DeleteString(const String& s);
    String LastLine() const;
    String ExtractLastLine();
    void DeleteLastLine();
    void TrimAllStrings();
    void RemoveAllStrings();
    void AddWideStrings(const TStringList& linie);
    void ForEach(const std::function<void(const String&)>& akcja) const;
    void ForEach(const std::function<void(const String&, int)>& akcja) const;
    bool DoWhile(const std::function<bool(const String&)>& warunek) const;
    // Quicksort with the middle element as pivot, by the user's locale comparison.
    void SortStrings(bool caseSensitive);
    // Halving search in a list sorted so: the first equal line's index, or the insertion point.
    bool FindString(const String& s, int& indeks, bool caseSensitive) const;
    // Sum of the line lengths plus a two-character line break per line.
    int TextLength() const;
    void DoInsert(int indeks, const String& s);
    void DoInsertObject(int indeks, const String& s, TObject* obiekt);
};
