/*
 * Implements the variant value. Each constructor sets the type tag and one storage field: FInt for
 * integers, Boolean and currency, FDouble for floating and date, and FTekst or FTekst8 for texts.
 * The conversions build on one another. DoUInt64 goes through DoInt64, DoDaty through DoDouble,
 * DoBoolean uses DoDouble for non-integer numbers, and text is turned into numbers by parsing
 * DoTekstu. Any value that does not convert raises EConvertError through BladKonwersji, which
 * names both types.
 */
#include "TypyPolBazowe/Wartosci/TWariant.h"

#include <cmath>

#include "JXFunkcje/Format.h"
#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Liczby.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

[[noreturn]] void BladKonwersji(TTypWariantu z, TTypWariantu na) {
    throw EConvertError(Format(u"Could not convert variant of type (%s) into type (%s)",
                               {NazwaTypuWariantu(z), NazwaTypuWariantu(na)}));
}

} // namespace

String NazwaTypuWariantu(TTypWariantu typ) {
    switch (typ) {
    case varEmpty: return u"Empty";
    case varNull: return u"Null";
    case varSmallint: return u"Smallint";
    case varInteger: return u"Integer";
    case varSingle: return u"Single";
    case varDouble: return u"Double";
    case varCurrency: return u"Currency";
    case varDate: return u"Date";
    case varBoolean: return u"Boolean";
    case varShortInt: return u"ShortInt";
    case varByte: return u"Byte";
    case varWord: return u"Word";
    case varLongWord: return u"LongWord";
    case varInt64: return u"Int64";
    case varUInt64: return u"UInt64";
    case varString: return u"String";
    case varUString: return u"UnicodeString";
    }
    return u"Unknown";
}

String LiczbaNaTekst(double v) { return FloatToStr(v); }

TWariant TWariant::Null() {
    TWariant w;
    w.FTyp = varNull;
    return w;
}

TWariant::TWariant(bool v) : FTyp(varBoolean), FInt(v ? 1 : 0) {}
TWariant::TWariant(int8_t v) : FTyp(varShortInt), FInt(v) {}
TWariant::TWariant(uint8_t v) : FTyp(varByte), FInt(v) {}
TWariant::TWariant(int16_t v) : FTyp(varSmallint), FInt(v) {}
TWariant::TWariant(uint16_t v) : FTyp(varWord), FInt(v) {}
TWariant::TWariant(int32_t v) : FTyp(varInteger), FInt(v) {}
TWariant::TWariant(uint32_t v) : FTyp(varLongWord), FInt(v) {}
TWariant::TWariant(int64_t v) : FTyp(varInt64), FInt(v) {}
// The unsigned value is kept as its bit pattern in the signed FInt. DoTekstu, DoDouble and
// DoUInt64 read it back as unsigned, so 2^64-1 shows as 18446744073709551615 rather than -1.
TWariant::TWariant(uint64_t v) : FTyp(varUInt64), FInt(static_cast<int64_t>(v)) {}
TWariant::TWariant(float v) : FTyp(varSingle), FDouble(v) {}
TWariant::TWariant(double v) : FTyp(varDouble), FDouble(v) {}
TWariant::TWariant(const String& v) : FTyp(varUString), FTekst(v) {}
TWariant::TWariant(const Char* v) : FTyp(varUString), FTekst(v) {}

TWariant TWariant::Tekst8(const AnsiString& v) {
    TWariant w;
    w.FTyp = varString;
    w.FTekst8 = v;
    return w;
}

TWariant TWariant::Data(TDateTime v) {
    TWariant w;
    w.FTyp = varDate;
    w.FDouble = v;
    return w;
}

TWariant TWariant::Waluta(int64_t wartoscRazy10000) {
    TWariant w;
    w.FTyp = varCurrency;
    w.FInt = wartoscRazy10000;
    return w;
}

bool TWariant::JestCalkowity() const {
    switch (FTyp) {
    case varSmallint:
    case varInteger:
    case varShortInt:
    case varByte:
    case varWord:
    case varLongWord:
    case varInt64:
    case varUInt64:
        return true;
    default:
        return false;
    }
}

bool TWariant::JestZmiennoprzecinkowy() const {
    return FTyp == varSingle || FTyp == varDouble || FTyp == varCurrency;
}

String TWariant::DoTekstu() const {
    switch (FTyp) {
    case varEmpty:
    case varNull:
        return String();
    case varBoolean:
        return FInt ? u"True" : u"False";
    case varUInt64:
        return UIntToStr(static_cast<uint64_t>(FInt));
    case varSingle:
    case varDouble:
        return LiczbaNaTekst(FDouble);
    case varCurrency:
        // The scaled integer is shown as a decimal number, so 12346 gives "1.2346".
        return LiczbaNaTekst(static_cast<double>(FInt) / 10000.0);
    case varDate: {
        // A value outside the calendar has no date: it shows as the number it is.
        if (!JestDataCzasem(FDouble))
            return LiczbaNaTekst(FDouble);
        TDataCzasRozlozona r = DecodeDateTime(FDouble);
        // A whole number, including 0, gives the date alone. A value such as 0.5, whose integer
        // part is 0 but whose fraction is not, gives the time alone. Any other value gives the
        // date and time joined by a space.
        String data = Format(u"%.4d-%.2d-%.2d", {r.rok, r.miesiac, r.dzien});
        if (FDouble == std::trunc(FDouble))
            return data;
        String czas = Format(u"%.2d:%.2d:%.2d", {r.godzina, r.minuta, r.sekunda});
        return std::trunc(FDouble) == 0 ? czas : data + u" " + czas;
    }
    case varString:
        return PolskiAnsiNaTekst(FTekst8);
    case varUString:
        return FTekst;
    default:
        // The remaining integer kinds (all but UInt64) are formatted from FInt as signed numbers.
        return IntToStr(FInt);
    }
}

int64_t TWariant::DoInt64() const {
    if (JestCalkowity() || FTyp == varBoolean)
        return FTyp == varBoolean ? (FInt ? -1 : 0) : FInt;
    switch (FTyp) {
    case varEmpty:
        return 0;
    case varSingle:
    case varDouble:
    case varDate:
        // 9.2e18 lies just inside the Int64 range (about 9.22e18), so llrint cannot overflow. NaN
        // and infinities are rejected.
        if (!std::isfinite(FDouble) || std::fabs(FDouble) > 9.2e18)
            BladKonwersji(FTyp, varInt64);
        // Under the default rounding mode, 2.5 gives 2 and 3.5 gives 4.
        return std::llrint(FDouble); // banker's rounding, as the platform rounds
    case varCurrency:
        return std::llrint(static_cast<double>(FInt) / 10000.0);
    case varString:
    case varUString: {
        int64_t w;
        // Text is tried as a whole integer first, so large values keep their full precision. Only
        // after that is it tried as a floating number, so "2.5" gives 2.
        if (TryStrToInt64(DoTekstu(), w))
            return w;
        double d;
        if (TryStrToFloat(DoTekstu(), d) && std::fabs(d) < 9.2e18)
            return std::llrint(d);
        BladKonwersji(FTyp, varInt64);
    }
    default:
        BladKonwersji(FTyp, varInt64);
    }
}

uint64_t TWariant::DoUInt64() const {
    if (FTyp == varUInt64)
        return static_cast<uint64_t>(FInt);
    // Every other type goes through DoInt64 and its bit pattern, so -1 becomes 2^64-1.
    return static_cast<uint64_t>(DoInt64());
}

double TWariant::DoDouble() const {
    if (JestCalkowity())
        return FTyp == varUInt64 ? static_cast<double>(static_cast<uint64_t>(FInt))
                                 : static_cast<double>(FInt);
    switch (FTyp) {
    case varEmpty:
        return 0;
    case varBoolean:
        // Boolean true gives -1.0, matching DoInt64.
        return FInt ? -1 : 0;
    case varSingle:
    case varDouble:
    case varDate:
        return FDouble;
    case varCurrency:
        return static_cast<double>(FInt) / 10000.0;
    case varString:
    case varUString: {
        double d;
        if (TryStrToFloat(DoTekstu(), d))
            return d;
        BladKonwersji(FTyp, varDouble);
    }
    default:
        BladKonwersji(FTyp, varDouble);
    }
}

bool TWariant::DoBoolean() const {
    switch (FTyp) {
    case varEmpty:
        return false;
    case varBoolean:
        return FInt != 0;
    case varString:
    case varUString: {
        // Text is trimmed and matched against True or False without regard to case, and otherwise
        // read as an integer. For example, " true " and "2" give true, "0" gives false, and "1.5"
        // raises.
        String t = Trim(DoTekstu());
        if (SameText(t, u"True"))
            return true;
        if (SameText(t, u"False"))
            return false;
        int64_t w;
        if (TryStrToInt64(t, w))
            return w != 0;
        BladKonwersji(FTyp, varBoolean);
    }
    // Null raises here, while Empty gives false.
    case varNull:
        BladKonwersji(FTyp, varBoolean);
    default:
        // Integer kinds test FInt directly. Floating, currency and date values go through
        // DoDouble, and any kind not handled there raises inside it.
        return JestCalkowity() ? FInt != 0 : DoDouble() != 0;
    }
}

TDateTime TWariant::DoDaty() const {
    // Text is never parsed as a date, unlike in DoDouble.
    if (FTyp == varUString || FTyp == varString)
        BladKonwersji(FTyp, varDate);
    return DoDouble();
}

bool TWariant::operator==(const TWariant& inny) const {
    // Every storage field is compared, not only the one the type uses. Unused fields stay at their
    // defaults, so two values with the same type and value compare equal. Integer 1 and Int64 1
    // differ because their types differ.
    return FTyp == inny.FTyp && FInt == inny.FInt && FDouble == inny.FDouble &&
           FTekst == inny.FTekst && FTekst8 == inny.FTekst8;
}
