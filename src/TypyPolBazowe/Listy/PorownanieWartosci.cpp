/*
 * Compares variants with each other and with features, the tagged values of open argument lists.
 * PorownajWarianty picks one rule from the types of both operands, checking text, then Boolean,
 * then numbers. PorownajWariantZCecha lets the feature's kind pick the rule and hands the work to
 * the number, Boolean or text helpers. WartoscRownaCesze tests equality on top of both, and
 * CechaPusta answers the case of a field without a value.
 */
#include "TypyPolBazowe/Listy/PorownanieWartosci.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/Liczby.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Listy/PorownanieTekstow.h"
#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"

namespace {

template <class T> int Znak(T a, T b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Null and empty are treated alike in every function below, and count as 0, false or empty text.
bool Pusty(const TWariant& w) {
    return w.JestPusty() || w.JestNull();
}

// An empty value counts as a number here, so an empty value against 5 compares as 0 against 5.
bool JakoLiczba(const TWariant& w) { return w.JestLiczba() || w.Typ() == varBoolean || w.JestPusty(); }

[[noreturn]] void BlednyTyp(const TWartoscOznaczona& c) {
    throw JXException(Format(u"błędny typ parametru: %d", {static_cast<int>(c.Rodzaj)}));
}

// The value against an integer, exactly where both are whole numbers.
int PorownajZLiczbaCalkowita(const TWariant& w, int64_t c) {
    if (Pusty(w))
        return Znak<int64_t>(0, c);
    // An unsigned 64-bit value is never below a negative feature. Otherwise both sides are
    // compared unsigned, so the value is never sign-converted.
    if (w.Typ() == varUInt64)
        return c < 0 ? 1 : Znak<uint64_t>(w.SurowyUInt(), static_cast<uint64_t>(c));
    if (w.JestCalkowity() || w.Typ() == varBoolean)
        return Znak<int64_t>(w.DoInt64(), c);
    // A text holding a whole number is compared exactly, so "12" equals 12. Any other value goes
    // through doubles.
    if (w.JestTekstem()) {
        int64_t v;
        if (TryStrToInt64(w.DoTekstu(), v))
            return Znak<int64_t>(v, c);
    }
    return Znak<double>(w.DoDouble(), static_cast<double>(c));
}

int PorownajZLiczba(const TWariant& w, double c) {
    return Znak<double>(Pusty(w) ? 0.0 : w.DoDouble(), c);
}

int PorownajZLogiczna(const TWariant& w, bool c) {
    bool v = Pusty(w) ? false : w.DoBoolean();
    return Znak<int>(v ? 1 : 0, c ? 1 : 0);
}

bool Tekst8Cechy(const TWartoscOznaczona& c) {
    return c.Rodzaj == vtChar || c.Rodzaj == vtString || c.Rodzaj == vtPChar ||
           c.Rodzaj == vtAnsiString;
}

bool ZnakiAzJakoWielkie(StringView a, StringView b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        Char x = a[i], y = b[i];
        if (x >= u'a' && x <= u'z')
            x = static_cast<Char>(x - 32);
        if (y >= u'a' && y <= u'z')
            y = static_cast<Char>(y - 32);
        if (x != y)
            return false;
    }
    return true;
}

int64_t NumerObiektu(const TObiektBazowy* o) {
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(o));
}

} // namespace

int PorownajWarianty(const TWariant& a, const TWariant& b, TRozmiarLiter rozmLiter, int localeID) {
    bool pustyA = Pusty(a), pustyB = Pusty(b);
    if (pustyA && pustyB)
        return 0;
    // Text wins over every other type, so 10 against "9" compares as texts and gives -1.
    if (a.JestTekstem() || b.JestTekstem())
        return PorownajTeksty(a.DoTekstu(), b.DoTekstu(), rozmLiter, localeID);
    if (a.Typ() == varBoolean || b.Typ() == varBoolean) {
        // An empty side counts as false. The difference of 0 and 1 already lies in -1..1.
        int la = pustyA ? 0 : (a.DoBoolean() ? 1 : 0), lb = pustyB ? 0 : (b.DoBoolean() ? 1 : 0);
        return la - lb;
    }
    if (JakoLiczba(a) && JakoLiczba(b)) {
        // Doubles are used only when either side is unsigned 64-bit, floating or a date. Two
        // integers stay in int64, so large values keep their exact order.
        if (a.Typ() == varUInt64 || b.Typ() == varUInt64 || a.JestZmiennoprzecinkowy() ||
            b.JestZmiennoprzecinkowy() || a.Typ() == varDate || b.Typ() == varDate)
            return Znak<double>(pustyA ? 0.0 : a.DoDouble(), pustyB ? 0.0 : b.DoDouble());
        return Znak<int64_t>(pustyA ? 0 : a.DoInt64(), pustyB ? 0 : b.DoInt64());
    }
    return PorownajTeksty(a.DoTekstu(), b.DoTekstu(), rozmLiter, localeID);
}

int PorownajWariantZCecha(const TWariant& wartosc, const TWartoscOznaczona& cecha,
                          TRozmiarLiter rozmLiter, int localeID) {
    switch (cecha.Rodzaj) {
    case vtInteger:
    case vtInt64:
        return PorownajZLiczbaCalkowita(wartosc, cecha.Calkowita);
    case vtExtended:
        return PorownajZLiczba(wartosc, cecha.Zmienna);
    case vtBoolean:
        return PorownajZLogiczna(wartosc, cecha.Calkowita != 0);
    default:
        if (!cecha.JestTekstem())
            BlednyTyp(cecha);
        return PorownajTeksty(wartosc.DoTekstu(), cecha.JakoTekst(), rozmLiter, localeID);
    }
}

bool WartoscRownaCesze(const TWariant& w, const TWartoscOznaczona& c, TRozmiarLiter rl) {
    switch (c.Rodzaj) {
    case vtInteger:
    case vtInt64:
    case vtExtended:
    case vtBoolean:
        return PorownajWariantZCecha(w, c, rl, 127) == 0;
    case vtObject:
        // The value must hold the object's address as a number. A nil object gives 0, which an
        // empty value equals.
        return PorownajZLiczbaCalkowita(w, NumerObiektu(c.Obiekt)) == 0;
    case vtVariant:
        // This checks JestPusty alone, so a null value does not match an empty variant feature.
        if (c.Wariant.JestPusty())
            return w.JestPusty();
        return PorownajWarianty(w, c.Wariant, rlRozmLiterWazny, 127) == 0;
    default:
        if (!c.JestTekstem())
            BlednyTyp(c);
        // With case ignored, texts of different lengths are never equal here.
        if (Tekst8Cechy(c))
            return rl == rlRozmLiterNiewazny ? ZnakiAzJakoWielkie(w.DoTekstu(), c.JakoTekst())
                                             : w.DoTekstu() == c.JakoTekst();
        return rl == rlRozmLiterNiewazny ? SameText(w.DoTekstu(), c.Tekst)
                                         : w.DoTekstu() == c.Tekst;
    }
}

bool CechaPusta(const TWartoscOznaczona& c) {
    switch (c.Rodzaj) {
    case vtInteger:
    case vtBoolean:
    case vtInt64:
        return c.Calkowita == 0;
    case vtExtended:
        return c.Zmienna == 0.0;
    case vtChar:
    case vtString:
    case vtPChar:
    case vtAnsiString:
        // A character feature holding character 0 counts as empty, as does any empty text.
        return c.Tekst8.empty() || (c.Rodzaj == vtChar && c.Tekst8[0] == 0);
    case vtWideChar:
    case vtPWideChar:
    case vtWideString:
    case vtUnicodeString:
        return c.Tekst.empty() || (c.Rodzaj == vtWideChar && c.Tekst[0] == 0);
    case vtObject:
        return c.Obiekt == nullptr;
    case vtVariant:
        return c.Wariant.JestPusty();
    default:
        return false;
    }
}
