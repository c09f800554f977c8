#pragma once
// The string list the library builds on: plain or sorted, duplicates accepted, ignored or
// refused, compared with or without letter case, with an optional object per line.
#include <vector>

#include "JXFunkcje/TObject.h"

#include "JXFunkcje/Tekst.h"

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
public:
    TStringList() = default;
    virtual ~TStringList() = default;

    int Count() const { return static_cast<int>(FLinie.size()); }
    const String& operator[](int i) const { return Strings(i); }
    const String& Strings(int i) const;
    void PutString(int i, const String& s);
    TObject* Objects(int i) const;
    void PutObject(int i, TObject* obj);

    // Answers the line's index; in a sorted list ignoring duplicates, the existing line's.
    int Add(const String& s);
    int AddObject(const String& s, TObject* obj);
    void Insert(int i, const String& s);
    void InsertObject(int i, const String& s, TObject* obj);
    void Delete(int i);
    void Clear();
    // Appends every line of another list.
    void AddStrings(const TStringList& inna);

    int IndexOf(const String& s) const;
    // Halving search of a sorted list: true with the first equal line's index, or false with
    // the insertion point.
    bool Find(const String& s, int& indeks) const;

    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool caseSensitive);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates d) { FDuplicates = d; }
    void Sort();

    // Whole text: every line followed by CR LF.
    String Text() const;
    // Splits at every CR, LF or CR LF; a final line end gives no empty last line.
    void SetText(StringView tekst);
    // The list's whole text followed by tekst becomes the new text.
    void DopiszTekst(StringView tekst);

    int CompareStrings(StringView a, StringView b) const;

    // name=value lines
    String Names(int i) const;
    String ValueFromIndex(int i) const;
    int IndexOfName(const String& nazwa) const;
    String Values(const String& nazwa) const;
    void SetValue(const String& nazwa, const String& wartosc);

private:
    struct Linia {
        String tekst;
        TObject* obiekt = nullptr;
    };
    void SprawdzIndeks(int i) const;
    std::vector<Linia> FLinie;
    bool FSorted = false;
    bool FCaseSensitive = false;
    TDuplicates FDuplicates = TDuplicates::dupIgnore;
};

// Splits a text at every CR, LF or CR LF, the way the string list does.
std::vector<String> PodzielNaLinie(StringView tekst);
