/*
 * Splits the text at its one kind of separator and requires every part to pass PoprawnyAdres.
 */
#include "JXKontrolki/Sprawdzenia/PoprawnyEmail.h"

#include "JXFunkcje/TekstyPomocnicze.h"

namespace {

const StringView ZnakiAdresu = u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                               u"@.`!#$%&'*+-/=?^_{|}~";

// Needs allowed characters only, no "..", exactly one "@" that is not last, and a dot somewhere
// that is not last.
bool PoprawnyAdres(StringView adres) {
    if (adres.empty())
        return false;
    for (Char c : adres)
        if (ZnakiAdresu.find(c) == StringView::npos)
            return false;
    if (adres.find(u"..") != StringView::npos)
        return false;
    const size_t malpa = adres.find(u'@');
    if (malpa == StringView::npos || adres.find(u'@', malpa + 1) != StringView::npos ||
        malpa + 1 == adres.size())
        return false;
    // A dot before the at sign counts as well.
    const size_t kropka = adres.rfind(u'.');
    return kropka != StringView::npos && kropka + 1 != adres.size();
}

} // namespace

bool PoprawnyEmail(StringView p_Tekst) {
    const size_t pierwszy = p_Tekst.find_first_of(u";,");
    if (pierwszy == StringView::npos)
        return PoprawnyAdres(p_Tekst);
    const Char separator = p_Tekst[pierwszy];
    const Char inny = separator == u';' ? u',' : u';';
    if (p_Tekst.find(inny) != StringView::npos)
        return false;
    size_t poczatek = 0;
    while (true) {
        // On the last part koniec is npos, so the substring runs to the end; an empty part, as in
        // a trailing ";" or in ";;", fails PoprawnyAdres.
        const size_t koniec = p_Tekst.find(separator, poczatek);
        if (!PoprawnyAdres(p_Tekst.substr(poczatek, koniec - poczatek)))
            return false;
        if (koniec == StringView::npos)
            return true;
        poczatek = koniec + 1;
    }
}
