#include "JXKontrolki/Sprawdzenia/WzorceSENT.h"

#include <regex>

#include "JXFunkcje/KonwersjaTekstu.h"

const char* const WzorzecSENT = "[S][E][N][T][1234567890]{8}[1234567890]{6}";
const char* const WzorzecKluczaSENT = "[K][RSD]{1}[-][123456789]{2}[XLANTCYDRUEFZPHMJSKW]{2}";
const char* const WzorzecKluczaNadawcySENT = "[K][S][-][123456789]{2}[XLANTCYDRUEFZPHMJSKW]{2}";
const char* const WzorzecKluczaPrzewoznikaSENT = "[K][D][-][123456789]{2}[XLANTCYDRUEFZPHMJSKW]{2}";
const char* const WzorzecKluczaOdbiorcySENT = "[K][R][-][123456789]{2}[XLANTCYDRUEFZPHMJSKW]{2}";

namespace {

// The patterns are ASCII, so they are searched in the UTF-8 bytes of the text: a byte of a
// character beyond ASCII matches none of their classes.
const std::regex& Wzorzec(TTypDanych typ) {
    static const std::regex sent(WzorzecSENT), klucz(WzorzecKluczaSENT),
        nadawca(WzorzecKluczaNadawcySENT), przewoznik(WzorzecKluczaPrzewoznikaSENT),
        odbiorca(WzorzecKluczaOdbiorcySENT);
    switch (typ) {
    case tdSENTKeyGeneric:
        return klucz;
    case tdSENTKeySender:
        return nadawca;
    case tdSENTKeyCarrier:
        return przewoznik;
    case tdSENTKeyRecipient:
        return odbiorca;
    default:
        return sent;
    }
}

} // namespace

bool PasujeDoWzorcaSENT(StringView p_Tekst, TTypDanych p_Typ) {
    if (p_Typ < tdSENT || p_Typ > tdSENTKeyRecipient)
        return false;
    const std::string bajty = TekstNaUTF8(p_Tekst);
    return std::regex_search(bajty, Wzorzec(p_Typ));
}
