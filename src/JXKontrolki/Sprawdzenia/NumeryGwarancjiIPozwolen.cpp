/*
 * Checks numbers made of a fixed prefix and one of two masks; their last four characters must read
 * as a number from 1970 to 2037.
 */
#include "JXKontrolki/Sprawdzenia/NumeryGwarancjiIPozwolen.h"

#include "JXFunkcje/Liczby.h"
#include "JXFunkcje/TekstyPomocnicze.h"

namespace {

bool PoprawnyNumer(StringView tekst, StringView przedrostek) {
    int32_t rok = 0;
    // A short text, or one whose ending is not a number, gives 0, which fails.
    if (tekst.size() < 4 || !TryStrToInt(tekst.substr(tekst.size() - 4), rok))
        rok = 0;
    if (rok < 1970 || rok > 2037)
        return false;
    const String p(przedrostek);
    return PasujeDoMaski(tekst, p + u"/000000/00/000000/0000") ||
           PasujeDoMaski(tekst, p + u"/000000/000000/0000");
}

} // namespace

bool PoprawnyOGL(StringView p_Tekst) {
    return PoprawnyNumer(p_Tekst, u"OGL");
}

bool PoprawnyPWD(StringView p_Tekst) {
    return PoprawnyNumer(p_Tekst, u"PWD");
}

// The match is case-sensitive, and the rest of the text is not checked.
bool ZaczynaSieOdOglLubPwd(StringView p_Tekst) {
    return p_Tekst.starts_with(u"OGL") || p_Tekst.starts_with(u"PWD");
}
