/*
 * Adds reads that take a default and writes that depend on what is stored, on top of TRegistry,
 * plus two one-call helpers. The default-taking reads call the raising reads and turn any
 * Exception into the default. WriteStrMin parses the stored text with its own decimal reader, so a
 * value is rewritten only when it is below the minimum or is no number. The helpers open a key on
 * the given root, then read one value or write a block of name=value lines.
 */
#include "JXFunkcje/RegDefaults_win.h"

#include <climits>

#include "JXFunkcje/TStringList.h"

namespace {

// Decimal text with an optional sign and leading blanks, as the platform converts it.
bool TekstNaInt32(const String& tekst, int32_t& wynik) {
    size_t i = 0;
    while (i < tekst.size() && tekst[i] == u' ')
        ++i;
    bool ujemna = false;
    if (i < tekst.size() && (tekst[i] == u'-' || tekst[i] == u'+'))
        ujemna = tekst[i++] == u'-';
    // An empty text, or a bare sign, is no number.
    if (i == tekst.size())
        return false;
    int64_t v = 0;
    for (; i < tekst.size(); ++i) {
        if (tekst[i] < u'0' || tekst[i] > u'9')
            return false;
        v = v * 10 + (tekst[i] - u'0');
        // Stops before v can overflow. INT32_MAX + 1 is still let through because -2147483648
        // needs it, and the check below refuses it when it is positive.
        if (v > static_cast<int64_t>(INT32_MAX) + 1)
            return false;
    }
    v = ujemna ? -v : v;
    if (v > INT32_MAX)
        return false;
    wynik = static_cast<int32_t>(v);
    return true;
}

} // namespace

bool TRegDefaults::ReadBool(const String& Name, bool DefValue) const {
    try {
        return ReadBool(Name);
    } catch (const Exception&) {
        return DefValue;
    }
}

String TRegDefaults::ReadString(const String& Name, const String& DefValue) const {
    String wynik;
    try {
        wynik = ReadString(Name);
    } catch (const Exception&) {
        // A read that raised and a value that is empty both end as DefValue.
        wynik.clear();
    }
    return wynik.empty() ? DefValue : wynik;
}

int32_t TRegDefaults::ReadInteger(const String& Name, int32_t DefValue) const {
    try {
        return ReadInteger(Name);
    } catch (const Exception&) {
        return DefValue;
    }
}

void TRegDefaults::WriteStrMin(const String& Name, int32_t Minimum) {
    int32_t obecna = INT32_MIN;
    // ReadString with an empty default gives empty text on any failure, and the parser refuses
    // empty text, so a missing value counts as INT32_MIN and any larger Minimum is written.
    if (!TekstNaInt32(ReadString(Name, String()), obecna))
        obecna = INT32_MIN;
    if (obecna < Minimum)
        WriteString(Name, IntToStr(Minimum));
}

void TRegDefaults::WriteIfNone(const String& Name, const String& Value) {
    if (!ValueExists(Name))
        WriteString(Name, Value);
}

String CzytajWartoscRejestru(const String& nazwa, const String& klucz, HKEY root, bool tylkoOdczyt) {
    TRegDefaults rejestr(tylkoOdczyt ? KEY_READ : KEY_ALL_ACCESS);
    rejestr.SetRootKey(root);
    if (!(tylkoOdczyt ? rejestr.OpenKeyReadOnly(klucz) : rejestr.OpenKey(klucz, false)))
        return String();
    return rejestr.ReadString(nazwa, String());
}

bool ZapiszWartosciRejestru(const String& linie, const String& klucz, HKEY root) {
    TRegDefaults rejestr;
    rejestr.SetRootKey(root);
    if (!rejestr.OpenKey(klucz, true))
        return false;
    // Every line is tried: one value that cannot be written does not keep the others out.
    bool wszystkie = true;
    for (const String& linia : PodzielNaLinie(linie)) {
        size_t rowna = linia.find(u'=');
        // A line without "=" names no value; writing it would set the key's default.
        if (rowna == String::npos)
            continue;
        try {
            rejestr.WriteString(linia.substr(0, rowna), linia.substr(rowna + 1));
        } catch (const Exception&) {
            wszystkie = false;
        }
    }
    return wszystkie;
}
