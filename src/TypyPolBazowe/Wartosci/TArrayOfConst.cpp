/*
 * Keeps an ordered list of tagged values, each with a kind such as vtInteger or vtUnicodeString,
 * and converts them on request. Getters read an entry and convert it to the asked type, giving
 * zero, false or empty text for numbers past the end. Setters replace a whole entry through Wpis,
 * growing the list as needed. Entries holding a TJXParamBazowy object each keep one reference to
 * it, taken in Dodaj and given back in ZwolnijWpis. Other objects read from storage are kept in
 * FWczytane and freed by ZerujDane. A list with no parent lives by its own reference count.
 */
#include "TypyPolBazowe/Wartosci/TArrayOfConst.h"

#include <cmath>
#include <cstdio>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/FormatLiczb.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Liczby.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Listy/PorownanieTekstow.h"
#include "TypyPolBazowe/Obiekty/TJXParam.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleDouble.h"

JX_OPIS_KLASY(TArrayOfConst, TMetaObiektu, u"TArrayOfConst", &TObiektBazowy::Klasa(),
              FabrykaKlasy<TArrayOfConst>);

namespace {

// Indexed by kind value, so this order must follow the kind numbering.
const Char* const NazwyRodzajow[] = {
    u"vtInteger",    u"vtBoolean",    u"vtChar",          u"vtExtended", u"vtString",
    u"vtPointer",    u"vtPChar",      u"vtObject",        u"vtClass",    u"vtWideChar",
    u"vtPWideChar",  u"vtAnsiString", u"vtCurrency",      u"vtVariant",  u"vtInterface",
    u"vtWideString", u"vtInt64",      u"vtUnicodeString",
};
const int IleRodzajow = sizeof(NazwyRodzajow) / sizeof(NazwyRodzajow[0]);

// Shared answer for numbers past the end; it is one static entry, never stored in a list.
const TWartoscOznaczona& PustyWpis() {
    static const TWartoscOznaczona w(0);
    return w;
}

bool JestTekstem8(TRodzajWartosci r) {
    return r == vtChar || r == vtString || r == vtPChar || r == vtAnsiString;
}

bool JestTekstemSzerokim(TRodzajWartosci r) {
    return r == vtWideChar || r == vtPWideChar || r == vtWideString || r == vtUnicodeString;
}

// A text of any length (not a single character).
bool JestTekstemWielu(TRodzajWartosci r) {
    // vtChar and vtWideChar hold one character and are read as a number, not parsed as text.
    return (JestTekstem8(r) || JestTekstemSzerokim(r)) && r != vtChar && r != vtWideChar;
}

// The object entries that the list itself counts references of.
TJXParamBazowy* ObiektLiczony(const TWartoscOznaczona& w) {
    // Only vtObject entries whose object is a TJXParamBazowy are counted; any other pointer yields
    // nil.
    return w.Rodzaj == vtObject ? dynamic_cast<TJXParamBazowy*>(w.Obiekt) : nullptr;
}

} // namespace

const Char* NazwaRodzajuWartosci(TRodzajWartosci rodzaj) {
    // Kinds past the table give an empty name.
    return rodzaj < IleRodzajow ? NazwyRodzajow[rodzaj] : u"";
}

// Matches names regardless of case and returns -1 when no name matches.
int RodzajWartosciONazwie(StringView nazwa) {
    for (int i = 0; i < IleRodzajow; ++i)
        if (SameText(nazwa, NazwyRodzajow[i]))
            return i;
    return -1;
}

// Destroying a list that still has references throws before anything is released.
TArrayOfConst::~TArrayOfConst() noexcept(false) {
    if (FRefCount > 0)
        BledneWywolanie(u"Destroy");
    ZakonczZycie();
}

void TArrayOfConst::BledneWywolanie(const Char* operacja) const {
    throw JXException(Format(u"Błędne wywołanie %s.%s", {DajSciezke(), operacja}));
}

// Counting applies only to lists with no parent; a list owned by a parent throws here.
int TArrayOfConst::_AddRef() {
    if (Rodzic())
        BledneWywolanie(u"_AddRef");
    return ++FRefCount;
}

// The list frees itself when the last reference goes, for example when the count drops from 1 to
// 0.
int TArrayOfConst::_Release() {
    if (Rodzic())
        BledneWywolanie(u"_Release");
    int zostalo = --FRefCount;
    if (zostalo == 0)
        Zwolnij();
    return zostalo;
}

// Counted entries are released first. FWczytane is swapped out before any Zwolnij, so the member
// is already empty while objects are being freed. Objects that are TJXParamBazowy are left to
// their reference counts.
void TArrayOfConst::ZerujDane() {
    for (TWartoscOznaczona& w : FParametry)
        ZwolnijWpis(w);
    FParametry.clear();
    std::vector<TObiektBazowy*> wczytane;
    wczytane.swap(FWczytane);
    for (TObiektBazowy* o : wczytane)
        if (!dynamic_cast<TJXParamBazowy*>(o))
            o->Zwolnij();
}

// The entry is added through Dodaj, so a counted object gains its reference here.
void TArrayOfConst::DodajWczytanyObiekt(TObiektBazowy* obiekt) {
    TWartoscOznaczona w(obiekt);
    Dodaj(w);
    // A counted object lives by its references; any other the list frees itself.
    if (!ObiektLiczony(w))
        FWczytane.push_back(obiekt);
}

// Only clearing has an effect; setting the flag to true keeps the current entries.
void TArrayOfConst::UstawMaWartosc(NrPola, bool ma) {
    if (!ma)
        ZerujDane();
}

// The pointer is cleared before _Release, because the release may free the object.
void TArrayOfConst::ZwolnijWpis(TWartoscOznaczona& w) {
    if (TJXParamBazowy* p = ObiektLiczony(w)) {
        w.Obiekt = nullptr;
        p->_Release();
    }
}

// The stored copy, not the caller's entry, owns the new reference.
void TArrayOfConst::Dodaj(const TWartoscOznaczona& w) {
    FParametry.push_back(w);
    if (TJXParamBazowy* p = ObiektLiczony(w))
        p->_AddRef();
}

const TWartoscOznaczona& TArrayOfConst::GetParametry(int NrParam) const {
    const TWartoscOznaczona* w = Istniejacy(NrParam);
    return w ? *w : PustyWpis();
}

// A negative number fails the assertion; a number past the end gives nil instead of growing the
// list.
const TWartoscOznaczona* TArrayOfConst::Istniejacy(int NrParam) const {
    JX_ASSERT(NrParam >= 0, Format(u"%s: Błędny nr parametru = %d", {NazwaKlasy(), NrParam}));
    return NrParam < IleParam() ? &FParametry[static_cast<size_t>(NrParam)] : nullptr;
}

// Grows with zero entries, then releases the old value and resets the entry. With 2 entries,
// Wpis(4) appends entries 2, 3 and 4, and only entry 4 is then reset.
TWartoscOznaczona& TArrayOfConst::Wpis(int NrParam) {
    JX_ASSERT(NrParam >= 0, Format(u"%s: Błędny nr parametru = %d", {NazwaKlasy(), NrParam}));
    while (IleParam() <= NrParam)
        FParametry.emplace_back(0);
    TWartoscOznaczona& w = FParametry[static_cast<size_t>(NrParam)];
    ZwolnijWpis(w);
    w = TWartoscOznaczona();
    return w;
}

void TArrayOfConst::BlednyTyp(const TWartoscOznaczona& w) const {
    throw JXException(Format(u"błędny typ parametru: %d", {static_cast<int>(w.Rodzaj)}));
}

// Getters -------------------------------------------------------------------------------------

int64_t TArrayOfConst::GetParamInt64(int NrParam) const {
    const TWartoscOznaczona* w = Istniejacy(NrParam);
    if (!w)
        return 0;
    switch (w->Rodzaj) {
    case vtInteger:
    case vtInt64:
        return w->Calkowita;
    case vtPointer:
        return static_cast<int64_t>(reinterpret_cast<intptr_t>(w->Wskaznik));
    case vtBoolean:
        return w->Calkowita ? 1 : 0;
    case vtChar:
        return w->Tekst8.empty() ? 0 : static_cast<uint8_t>(w->Tekst8[0]);
    case vtWideChar:
        return w->Tekst.empty() ? 0 : static_cast<int64_t>(w->Tekst[0]);
    case vtExtended:
        // Only whole finite values below 2 to the power 63 pass: 3.0 gives 3, while 3.5 throws.
        if (std::isfinite(w->Zmienna) && w->Zmienna == std::trunc(w->Zmienna) &&
            w->Zmienna >= -9223372036854775808.0 && w->Zmienna < 9223372036854775808.0)
            return static_cast<int64_t>(w->Zmienna);
        BlednyTyp(*w);
    case vtCurrency:
        // Currency is stored scaled by 10000: 25000 gives 2, and 25001 throws.
        if (w->Calkowita % 10000 == 0)
            return w->Calkowita / 10000;
        BlednyTyp(*w);
    case vtVariant:
        return w->Wariant.DoInt64();
    default:
        // Text kinds are parsed as decimal integers; all other kinds, such as objects and classes,
        // throw.
        if (JestTekstemWielu(w->Rodzaj)) {
            String t = w->JakoTekst();
            int64_t v;
            if (!TryStrToInt64(t, v))
                throw EConvertError(Format(u"'%s' is not a valid integer value", {t}));
            return v;
        }
        BlednyTyp(*w);
    }
}

// Reads an entry as a 32-bit integer.
int32_t TArrayOfConst::GetParamInteger(int NrParam) const {
    const TWartoscOznaczona* w = Istniejacy(NrParam);
    if (!w)
        return 0;
    if (JestTekstem8(w->Rodzaj) || JestTekstemSzerokim(w->Rodzaj)) {
        // Single characters are converted through GetParamInt64 to their code.
        if (w->Rodzaj == vtChar || w->Rodzaj == vtWideChar)
            return static_cast<int32_t>(GetParamInt64(NrParam));
        // Longer texts are parsed directly as 32-bit numbers, so "3000000000" fails to parse.
        String t = w->JakoTekst();
        int32_t v;
        if (!TryStrToInt(t, v))
            throw EConvertError(Format(u"'%s' is not a valid integer value", {t}));
        return v;
    }
    int64_t v = GetParamInt64(NrParam);
    // Values outside 32 bits throw; variants get a variant-conversion message instead.
    if (v < INT32_MIN || v > INT32_MAX) {
        if (w->Rodzaj == vtVariant)
            throw EConvertError(Format(u"Could not convert variant of type (%s) into type (%s)",
                                       {NazwaTypuWariantu(w->Wariant.Typ()), u"Integer"}));
        BlednyTyp(*w);
    }
    return static_cast<int32_t>(v);
}

// Reads an entry as true or false.
bool TArrayOfConst::GetParamBoolean(int NrParam) const {
    const TWartoscOznaczona* w = Istniejacy(NrParam);
    if (!w)
        return false;
    switch (w->Rodzaj) {
    case vtBoolean:
        return w->Calkowita != 0;
    case vtInteger:
    case vtInt64:
    case vtPointer:
    case vtChar:
    case vtWideChar:
        // Only the low byte is tested: 256 gives false and 257 gives true.
        return (GetParamInt64(NrParam) & 0xFF) != 0;
    case vtVariant:
        return w->Wariant.DoBoolean();
    case vtExtended:
    case vtCurrency:
        // These must hold a whole number, since GetParamInt64 throws on 0.5; any nonzero whole
        // value is true.
        return GetParamInt64(NrParam) != 0;
    default:
        if (JestTekstemWielu(w->Rodzaj))
            return TPoleBoolean::TekstNaLogiczne(w->JakoTekst());
        BlednyTyp(*w);
    }
}

// Reads an entry as a double.
double TArrayOfConst::GetParamExtended(int NrParam) const {
    const TWartoscOznaczona* w = Istniejacy(NrParam);
    if (!w)
        return 0;
    switch (w->Rodzaj) {
    case vtExtended:
        return w->Zmienna;
    case vtCurrency:
        // Currency is unscaled: 12345 gives 1.2345.
        return static_cast<double>(w->Calkowita) / 10000.0;
    case vtInteger:
    case vtInt64:
    case vtBoolean:
    case vtChar:
    case vtWideChar:
    case vtPointer:
        return static_cast<double>(GetParamInt64(NrParam));
    case vtVariant:
        return w->Wariant.DoDouble();
    default:
        if (JestTekstemWielu(w->Rodzaj)) {
            String t = w->JakoTekst();
            double v;
            if (!TPoleDouble::LiczbaZTekstu(t, v))
                throw EConvertError(
                    Format(u"'%s' nie jest poprawną liczbą zmiennoprzecinkową", {t}));
            return v;
        }
        BlednyTyp(*w);
    }
}

// Reads an entry as text; every kind in this switch gives some text, and any other throws.
String TArrayOfConst::GetParamString(int NrParam) const {
    const TWartoscOznaczona* w = Istniejacy(NrParam);
    if (!w)
        return String();
    switch (w->Rodzaj) {
    case vtInteger:
    case vtInt64:
        return IntToStr(w->Calkowita);
    case vtBoolean:
        return w->Calkowita ? u"True" : u"False";
    case vtChar:
    case vtString:
    case vtPChar:
    case vtAnsiString:
    case vtPWideChar:
    case vtWideChar:
    case vtWideString:
    case vtUnicodeString:
        return w->JakoTekst();
    case vtExtended:
        return FloatToStr(w->Zmienna, UstawieniaSystemowe());
    case vtCurrency:
        return FloatToStr(static_cast<double>(w->Calkowita) / 10000.0, UstawieniaSystemowe());
    case vtPointer: {
        // A non-null pointer is written as upper-case hex with at least eight digits.
        if (!w->Wskaznik)
            return u"nil";
        char b[24];
        std::snprintf(b, sizeof b, "%08llX",
                      static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(w->Wskaznik)));
        return AsciiNaTekst(b);
    }
    case vtObject:
        // An object gives its own text form.
        return w->Obiekt ? w->Obiekt->GetJakoString() : String(u"nil");
    case vtClass:
        // A class entry holds field class metadata, and its name is returned.
        return w->Wskaznik ? static_cast<const TMetaPola*>(w->Wskaznik)->NazwaKlasy()
                           : String(u"nil");
    case vtVariant:
        return w->Wariant.DoTekstu();
    case vtInterface:
        return u"?";
    default:
        BlednyTyp(*w);
    }
}

// Gives the same text as GetParamString.
String TArrayOfConst::GetParamWideString(int NrParam) const {
    return GetParamString(NrParam);
}

// Pointers, objects, classes and interfaces have no variant form and throw.
TWariant TArrayOfConst::GetParamVariant(int NrParam) const {
    const TWartoscOznaczona* w = Istniejacy(NrParam);
    if (!w)
        return TWariant();
    switch (w->Rodzaj) {
    case vtVariant:
        return w->Wariant;
    case vtInteger:
        return TWariant(static_cast<int32_t>(w->Calkowita));
    case vtInt64:
        return TWariant(static_cast<int64_t>(w->Calkowita));
    case vtBoolean:
        return TWariant(w->Calkowita != 0);
    case vtExtended:
        return TWariant(w->Zmienna);
    case vtCurrency:
        return TWariant::Waluta(w->Calkowita);
    case vtChar:
    case vtString:
    case vtPChar:
    case vtAnsiString:
        // 8-bit kinds stay 8-bit; wide kinds become ordinary text variants.
        return TWariant::Tekst8(w->Tekst8);
    case vtPWideChar:
    case vtWideChar:
    case vtWideString:
    case vtUnicodeString:
        return TWariant(w->Tekst);
    default:
        BlednyTyp(*w);
    }
}

// Setters -------------------------------------------------------------------------------------

void TArrayOfConst::SetParamString(int NrParam, const String& Wartosc) {
    // Wpis has already released the old value, so only the kind and the text are set.
    TWartoscOznaczona& w = Wpis(NrParam);
    w.Rodzaj = vtUnicodeString;
    w.Tekst = Wartosc;
}

void TArrayOfConst::SetParamWideString(int NrParam, const String& Wartosc) {
    TWartoscOznaczona& w = Wpis(NrParam);
    w.Rodzaj = vtWideString;
    w.Tekst = Wartosc;
}

void TArrayOfConst::SetParamInteger(int NrParam, int32_t Wartosc) {
    // Assignment replaces the reset entry; none of these kinds hold a counted object.
    Wpis(NrParam) = TWartoscOznaczona(static_cast<int>(Wartosc));
}

void TArrayOfConst::SetParamInt64(int NrParam, int64_t Wartosc) {
    Wpis(NrParam) = TWartoscOznaczona(Wartosc);
}

void TArrayOfConst::SetParamBoolean(int NrParam, bool Wartosc) {
    Wpis(NrParam) = TWartoscOznaczona(Wartosc);
}

void TArrayOfConst::SetParamExtended(int NrParam, double Wartosc) {
    Wpis(NrParam) = TWartoscOznaczona(Wartosc);
}

void TArrayOfConst::SetParamVariant(int NrParam, const TWariant& Wartosc) {
    Wpis(NrParam) = TWartoscOznaczona(Wartosc);
}

// The list as a whole -------------------------------------------------------------------------

void TArrayOfConst::Inicjuj(const TListaWartosci& p_Params) {
    // Clears first, so counted objects in the old entries are released before the new entries add
    // theirs.
    ZerujDane();
    DolaczParam(p_Params);
}

void TArrayOfConst::Inicjuj(const std::vector<TWariant>& p_Params) {
    ZerujDane();
    DolaczParam(p_Params);
}

// Each entry goes through Dodaj, so counted objects gain one reference per copy.
void TArrayOfConst::DolaczParam(const TListaWartosci& p_Params) {
    for (const TWartoscOznaczona& w : p_Params)
        Dodaj(w);
}

void TArrayOfConst::DolaczParam(const std::vector<TWariant>& p_Params) {
    for (const TWariant& w : p_Params)
        Dodaj(TWartoscOznaczona(w));
}

// Numbers out of range are ignored. The entry's reference is given back before the entry is
// erased.
void TArrayOfConst::UsunParamNr(int NrParam) {
    if (NrParam < 0 || NrParam >= IleParam())
        return;
    ZwolnijWpis(FParametry[static_cast<size_t>(NrParam)]);
    FParametry.erase(FParametry.begin() + NrParam);
}

// Different kinds never match, so vtInteger 5 and vtInt64 5 are unequal; an unknown kind throws.
bool TArrayOfConst::RowneParam(const TWartoscOznaczona& a, const TWartoscOznaczona& b) const {
    if (a.Rodzaj != b.Rodzaj)
        return false;
    switch (a.Rodzaj) {
    case vtInteger:
    case vtBoolean:
    case vtCurrency:
    case vtInt64:
        return a.Calkowita == b.Calkowita;
    case vtExtended:
        return a.Zmienna == b.Zmienna;
    case vtPointer:
    case vtClass:
    case vtInterface:
        return a.Wskaznik == b.Wskaznik;
    case vtObject:
        return a.Obiekt == b.Obiekt;
    case vtChar:
    case vtString:
    case vtPChar:
    case vtAnsiString:
        return a.Tekst8 == b.Tekst8;
    case vtWideChar:
    case vtPWideChar:
    case vtWideString:
    case vtUnicodeString:
        return a.Tekst == b.Tekst;
    case vtVariant:
        return a.Wariant == b.Wariant;
    default:
        throw JXException(Format(u"%s: wrong param", {NazwaKlasy()}));
    }
}

// Searches from the end, so Gdzie is the last match, or -1 when there is none.
bool TArrayOfConst::JestTakiParam(const TWartoscOznaczona& Param, int& Gdzie) const {
    for (Gdzie = IleParam() - 1; Gdzie >= 0; --Gdzie)
        if (RowneParam(FParametry[static_cast<size_t>(Gdzie)], Param))
            return true;
    return false;
}

bool TArrayOfConst::JestTakiParam(const String& Param, int& Gdzie) const {
    return JestTakiParam(TWartoscOznaczona(Param), Gdzie);
}

bool TArrayOfConst::JestTakiParam(int32_t Param, int& Gdzie) const {
    return JestTakiParam(TWartoscOznaczona(static_cast<int>(Param)), Gdzie);
}

// Each check sees the entries added earlier in the same call, so a value repeated in Params is
// added once.
void TArrayOfConst::DodajGdyBrak(const TListaWartosci& Params) {
    int gdzie;
    for (const TWartoscOznaczona& w : Params)
        if (!JestTakiParam(w, gdzie))
            Dodaj(w);
}

// Empties the output first; a kind without a variant form throws partway through.
void TArrayOfConst::WypakujDo(std::vector<TWariant>& p_Params) const {
    p_Params.clear();
    for (int i = 0; i < IleParam(); ++i)
        p_Params.push_back(GetParamVariant(i));
}

// Entries are joined with ", ", for example 1 and "a" give "1, a".
String TArrayOfConst::GetJakoString() const {
    String t;
    for (int i = 0; i < IleParam(); ++i) {
        if (i > 0)
            t += u", ";
        t += GetParamString(i);
    }
    return t;
}

// The whole text becomes a single entry, so "1, 2" is not split back into two entries.
void TArrayOfConst::SetJakoString(const String& wartosc) {
    Inicjuj(TListaWartosci{TWartoscOznaczona(wartosc)});
}

// Comparison and copy -------------------------------------------------------------------------

int TArrayOfConst::PorownajZ(const TPole& p_Pole, TPorownywaczDanych*) const {
    // The shorter list sorts first. After that, entries are compared in order by kind and then by
    // value.
    const auto& inna = static_cast<const TArrayOfConst&>(p_Pole);
    if (IleParam() != inna.IleParam())
        return IleParam() < inna.IleParam() ? -1 : 1;
    // Gives -1, 0 or 1 for any ordered pair.
    auto znak = [](auto a, auto b) { return a < b ? -1 : (a > b ? 1 : 0); };
    for (int i = 0; i < IleParam(); ++i) {
        const TWartoscOznaczona& a = FParametry[static_cast<size_t>(i)];
        const TWartoscOznaczona& b = inna.FParametry[static_cast<size_t>(i)];
        int w;
        if (a.Rodzaj != b.Rodzaj)
            w = znak(a.Rodzaj, b.Rodzaj);
        else if (a.Rodzaj == vtExtended)
            w = znak(a.Zmienna, b.Zmienna);
        else if (JestTekstem8(a.Rodzaj))
            w = znak(a.Tekst8.compare(b.Tekst8), 0);
        else if (JestTekstemSzerokim(a.Rodzaj))
            w = znak(a.Tekst.compare(b.Tekst), 0);
        else if (a.Rodzaj == vtVariant)
            w = a.Wariant == b.Wariant
                    ? 0
                    : znak(a.Wariant.DoTekstu().compare(b.Wariant.DoTekstu()), 0);
        else if (a.Rodzaj == vtObject)
            w = (a.Obiekt && b.Obiekt) ? a.Obiekt->Porownaj(b.Obiekt, nullptr)
                                       : znak(a.Obiekt != nullptr, b.Obiekt != nullptr);
        else if (a.Rodzaj == vtPointer || a.Rodzaj == vtClass || a.Rodzaj == vtInterface)
            w = znak(reinterpret_cast<uintptr_t>(a.Wskaznik),
                     reinterpret_cast<uintptr_t>(b.Wskaznik));
        else
            w = znak(a.Calkowita, b.Calkowita);
        if (w != 0)
            return w;
    }
    return 0;
}

// Copies another list's entries; sources of any other class use the base copy.
void TArrayOfConst::PrzepiszDane(const TPole& p_Pole, TKopierDanych* p_Kopier) {
    const auto* inna = dynamic_cast<const TArrayOfConst*>(&p_Pole);
    if (!inna) {
        TObiektBazowy::PrzepiszDane(p_Pole, p_Kopier);
        return;
    }
    // Copying onto itself must stop here, because ZerujDane would empty the source before it is
    // read.
    if (inna == this)
        return;
    ZerujDane();
    DolaczParam(inna->FParametry);
}
