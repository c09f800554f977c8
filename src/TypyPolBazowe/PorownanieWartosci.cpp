/*
 * Orders two tagged values. PorownajWarianty picks the way to compare from the kinds of both
 * variants, checked in a fixed order, and falls back to comparing them as text. CechaJakoWariant
 * turns a feature of an argument list into a variant. PorownajWariantZCecha uses that variant to
 * compare a value with a feature.
 */
#include "PorownanieWartosci.h"

#include "Format.h"
#include "PorownanieTekstow.h"
#include "TObiektBazowy.h"
#include "Wyjatki.h"

namespace {

int Znak(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

bool JakoLiczba(const TWariant& w) { return w.JestLiczba() || w.Typ() == varBoolean || w.JestPusty(); }

} // namespace

int PorownajWarianty(const TWariant& a, const TWariant& b, TRozmiarLiter rozmLiter, int localeID) {
    // Empty and null count alike, so two such values are equal whatever their kinds. A single one
    // takes part below as 0 or false.
    bool pustyA = a.JestPusty() || a.JestNull(), pustyB = b.JestPusty() || b.JestNull();
    if (pustyA && pustyB)
        return 0;
    // Text on either side wins over every other kind: a number against a text is compared as two
    // texts.
    if (a.JestTekstem() || b.JestTekstem())
        return PorownajTeksty(a.DoTekstu(), b.DoTekstu(), rozmLiter, localeID);
    if (a.Typ() == varBoolean || b.Typ() == varBoolean) {
        int la = pustyA ? 0 : (a.DoBoolean() ? 1 : 0), lb = pustyB ? 0 : (b.DoBoolean() ? 1 : 0);
        return la - lb;
    }
    if (JakoLiczba(a) && JakoLiczba(b)) {
        // A UInt64, floating-point or date value on either side moves both to double. Otherwise
        // the values compare exactly as int64.
        if (a.Typ() == varUInt64 || b.Typ() == varUInt64 || a.JestZmiennoprzecinkowy() ||
            b.JestZmiennoprzecinkowy() || a.Typ() == varDate || b.Typ() == varDate)
            return Znak(pustyA ? 0.0 : a.DoDouble(), pustyB ? 0.0 : b.DoDouble());
        int64_t ia = pustyA ? 0 : a.DoInt64(), ib = pustyB ? 0 : b.DoInt64();
        return ia < ib ? -1 : (ia > ib ? 1 : 0);
    }
    return PorownajTeksty(a.DoTekstu(), b.DoTekstu(), rozmLiter, localeID);
}

TWariant CechaJakoWariant(const TWartoscOznaczona& cecha) {
    switch (cecha.Rodzaj) {
    case vtInteger:
        return TWariant(static_cast<int32_t>(cecha.Calkowita));
    case vtInt64:
        return TWariant(static_cast<int64_t>(cecha.Calkowita));
    case vtBoolean:
        return TWariant(cecha.Calkowita != 0);
    case vtExtended:
        return TWariant(cecha.Zmienna);
    case vtCurrency:
        return TWariant::Waluta(cecha.Calkowita);
    case vtChar:
    case vtString:
    case vtPChar:
    case vtAnsiString:
    case vtWideChar:
    case vtPWideChar:
    case vtWideString:
    case vtUnicodeString:
        return TWariant(cecha.JakoTekst());
    case vtVariant:
        return cecha.Wariant;
    case vtObject:
        return TWariant(static_cast<int64_t>(reinterpret_cast<intptr_t>(cecha.Obiekt)));
    default:
        throw JXException(Format(u"błędny typ parametru: %d", {static_cast<int>(cecha.Rodzaj)}));
    }
}

int PorownajWariantZCecha(const TWariant& wartosc, const TWartoscOznaczona& cecha,
                          TRozmiarLiter rozmLiter, int localeID) {
    TWariant w = CechaJakoWariant(cecha);
    // A text feature is always compared as text, whatever the kind of the value.
    if (cecha.JestTekstem())
        return PorownajTeksty(wartosc.DoTekstu(), w.DoTekstu(), rozmLiter, localeID);
    return PorownajWarianty(wartosc, w, rozmLiter, localeID);
}
