#include "JXKontrolki/Sprawdzenia/PoprawnyNrKonta.h"

#include "JXFunkcje/TekstyPomocnicze.h"

bool PoprawnyNrKonta(StringView p_Tekst) {
    if (JestPusty(p_Tekst))
        return true;
    String n(p_Tekst);
    if (n.starts_with(u"PL"))
        n.erase(0, 2);
    n = UsunZnak(UsunZnak(Trim(n), u' '), u'-');
    if (n.size() < 2)
        return false;
    // The IBAN order: the account after its check digits, then "PL" as 25 21, then the check.
    const String t = n.substr(2) + u"2521" + n.substr(0, 2);
    // Exactly the 30 digits of a Polish IBAN: a longer number is no account number either.
    if (t.size() != 30 || !ZnakiZeZbioru(t, ZbiorCyfr))
        return false;
    int reszta = 0;
    for (Char c : t)
        reszta = (reszta * 10 + (c - u'0')) % 97;
    return reszta == 1;
}
