#pragma once
// The tagged value that stands for the platform's variant: empty, null, integers by width and
// sign, floating, currency, date, Boolean and text.
#include <cstdint>

#include "JXFunkcje/DataCzas.h"
#include "JXFunkcje/Tekst.h"

enum TTypWariantu : uint16_t {
    varEmpty = 0x0000,
    varNull = 0x0001,
    varSmallint = 0x0002,
    varInteger = 0x0003,
    varSingle = 0x0004,
    varDouble = 0x0005,
    varCurrency = 0x0006,
    varDate = 0x0007,
    varBoolean = 0x000B,
    varShortInt = 0x0010,
    varByte = 0x0011,
    varWord = 0x0012,
    varLongWord = 0x0013,
    varInt64 = 0x0014,
    varUInt64 = 0x0015,
    varString = 0x0100,  // 8-bit text
    varUString = 0x0102, // UTF-16 text
};

class TWariant {
public:
    TWariant() = default;
    static TWariant Null();
    TWariant(bool v);
    TWariant(int8_t v);
    TWariant(uint8_t v);
    TWariant(int16_t v);
    TWariant(uint16_t v);
    TWariant(int32_t v);
    TWariant(uint32_t v);
    TWariant(int64_t v);
    TWariant(uint64_t v);
    TWariant(float v);
    TWariant(double v);
    TWariant(const String& v);
    TWariant(const Char* v);
    static TWariant Tekst8(const AnsiString& v);
    static TWariant Data(TDateTime v);
    // Currency: a fixed-point number with four decimals, held as value * 10000.
    static TWariant Waluta(int64_t wartoscRazy10000);

    TTypWariantu Typ() const { return FTyp; }
    bool JestPusty() const { return FTyp == varEmpty; }
    bool JestNull() const { return FTyp == varNull; }
    bool JestCalkowity() const;
    bool JestZmiennoprzecinkowy() const; // single, double, currency
    bool JestTekstem() const { return FTyp == varString || FTyp == varUString; }
    bool JestLiczba() const { return JestCalkowity() || JestZmiennoprzecinkowy() || FTyp == varDate; }

    // Conversions as the platform makes them; EConvertError ("Could not convert variant of
    // type (%s) into type (%s)") where a value does not convert.
    String DoTekstu() const;
    int64_t DoInt64() const;
    uint64_t DoUInt64() const;
    double DoDouble() const;
    bool DoBoolean() const;
    TDateTime DoDaty() const;
    AnsiString Tekst8() const { return FTekst8; }

    // Raw access for the kinds themselves.
    int64_t SurowyInt() const { return FInt; }
    uint64_t SurowyUInt() const { return static_cast<uint64_t>(FInt); }
    double SurowyDouble() const { return FDouble; }

    bool operator==(const TWariant& inny) const;

private:
    TTypWariantu FTyp = varEmpty;
    int64_t FInt = 0;
    double FDouble = 0;
    String FTekst;
    AnsiString FTekst8;
};

// "Double", "UnicodeString", ... as the platform names the kinds.
String NazwaTypuWariantu(TTypWariantu typ);
// The stored forms' floating text: shortest form that reads back the same, decimal point ".".
String LiczbaNaTekst(double v);
