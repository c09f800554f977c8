#pragma once
// The kind of data an input field holds. The ordinals are part of the stored form.
#include <cstdint>

#include "JXFunkcje/Tekst.h"

enum TTypDanych : uint8_t {
    tdBrak,
    tdFloat,
    tdInt,
    tdInt64,
    tdMRN,
    tdNIP,
    tdTIN,
    tdREGON,
    tdPESEL,
    tdNrAkcyz,
    tdKodKraju,
    tdEmail,
    tdData,
    tdGodzina,
    tdSlownik,
    tdEORI,
    tdLink,
    tdKatalog,
    tdUC,
    tdEAN,
    tdWaluta,
    tdNrKonta,
    tdOGL,
    tdPWD,
    tdOglPwd,
    tdOglPwdMrn,
    tdGRN,
    tdWIT,
    tdWIP,
    tdSENT,
    tdSENTKeyGeneric,
    tdSENTKeySender,
    tdSENTKeyCarrier,
    tdSENTKeyRecipient,
    tdFirma,
};

const int IleTypowDanych = tdFirma + 1;

// "tdNIP", "tdSENTKeySender", ...
String NazwaTypuDanych(TTypDanych p_Typ);
// The type whose name, with or without its "td", is this text in any letter case.
bool TypDanychWgNazwy(StringView p_Nazwa, TTypDanych& p_Typ);
