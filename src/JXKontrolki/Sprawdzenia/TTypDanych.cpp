/*
 * Converts between data types and their names through one table indexed by ordinal, so its entries
 * must follow the enum's order.
 */
#include "JXKontrolki/Sprawdzenia/TTypDanych.h"

namespace {

const char* const NazwyTypow[IleTypowDanych] = {
    "tdBrak",
    "tdFloat",
    "tdInt",
    "tdInt64",
    "tdMRN",
    "tdNIP",
    "tdTIN",
    "tdREGON",
    "tdPESEL",
    "tdNrAkcyz",
    "tdKodKraju",
    "tdEmail",
    "tdData",
    "tdGodzina",
    "tdSlownik",
    "tdEORI",
    "tdLink",
    "tdKatalog",
    "tdUC",
    "tdEAN",
    "tdWaluta",
    "tdNrKonta",
    "tdOGL",
    "tdPWD",
    "tdOglPwd",
    "tdOglPwdMrn",
    "tdGRN",
    "tdWIT",
    "tdWIP",
    "tdSENT",
    "tdSENTKeyGeneric",
    "tdSENTKeySender",
    "tdSENTKeyCarrier",
    "tdSENTKeyRecipient",
    "tdFirma",
};

} // namespace

String NazwaTypuDanych(TTypDanych p_Typ) {
    // An ordinal outside the enum gives an empty string.
    if (p_Typ >= IleTypowDanych)
        return String();
    return AsciiNaTekst(NazwyTypow[p_Typ]);
}

bool TypDanychWgNazwy(StringView p_Nazwa, TTypDanych& p_Typ) {
    for (int i = 0; i < IleTypowDanych; ++i) {
        const String pelna = AsciiNaTekst(NazwyTypow[i]);
        // The first match wins; substr(2) drops "td", so "nip" and "TDNIP" both give tdNIP.
        // Without a match p_Typ is left as it was.
        if (SameText(p_Nazwa, pelna) || SameText(p_Nazwa, StringView(pelna).substr(2))) {
            p_Typ = static_cast<TTypDanych>(i);
            return true;
        }
    }
    return false;
}
