#include "JXKontrolki/Sprawdzenia/FiltrTekstuTypu.h"

#include "JXFunkcje/TekstyPomocnicze.h"
#include "JXKontrolki/Sprawdzenia/NumeryGwarancjiIPozwolen.h"

namespace {

// Written out whole: sets built from the library's other constants at start-up could be built
// before those.
const StringView Cyfry = u"0123456789";
const StringView WielkieLitery = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const StringView CyfryIWielkie = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const StringView ZnakiOgl = u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ/";
const StringView ZnakiSENT = u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-";
const StringView ZnakiEORI = u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-/ ";
const StringView ZnakiTIN = u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+* ";
const StringView ZnakiFirmy = u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                              u"ąćęłńóśźżĄĆĘŁŃÓŚŹŻ @`!#$&()*+,-./:;<=>?[\\]^_{|}~";

// EORI: the country is upper-cased first; Japanese and American numbers keep their letters.
String FiltrEORI(StringView tekst) {
    String t(tekst);
    for (size_t i = 0; i < t.size() && i < 2; ++i)
        t[i] = UpCaseChar(t[i]);
    const bool bezZmiany = t.starts_with(u"JP") || t.starts_with(u"US");
    return FiltrujZnaki(t, ZnakiEORI, !bezZmiany);
}

String FiltrSlownika(StringView tekst, const TWalidacja& opcje) {
    String zbior = u"-" + opcje.ZnakiDodatkowe;
    if (opcje.Cyfry)
        zbior += Cyfry;
    if (opcje.Znaki) {
        zbior += CyfryILitery.substr(10);
        if (opcje.PolskieTez)
            zbior += ZnakiPolskie;
    }
    return FiltrujZnaki(tekst, zbior, opcje.TylkoDuze);
}

} // namespace

String FiltrujZnaki(StringView p_Tekst, StringView p_Zbior, bool p_Duze) {
    String wynik;
    wynik.reserve(p_Tekst.size());
    for (Char c : p_Tekst) {
        if (p_Zbior.find(c) == StringView::npos)
            continue;
        if (p_Duze && c >= u'a' && c <= u'z')
            c = static_cast<Char>(c - u'a' + u'A');
        wynik.push_back(c);
    }
    return wynik;
}

String TekstPoFiltrzeTypu(TTypDanych p_Typ, StringView p_Tekst, const TWalidacja& p_Opcje) {
    switch (p_Typ) {
    case tdMRN:
    case tdNrAkcyz:
    case tdGRN:
        return FiltrujZnaki(p_Tekst, CyfryILitery, true);
    case tdNIP:
        return FiltrujZnaki(p_Tekst, u"0123456789-", false);
    case tdTIN:
        return FiltrujZnaki(p_Tekst, ZnakiTIN, true);
    case tdREGON:
        return FiltrujZnaki(p_Tekst, u"0123456789Pp-", true);
    case tdPESEL:
    case tdEAN:
        return FiltrujZnaki(p_Tekst, Cyfry, false);
    case tdEmail:
        return FiltrujZnaki(p_Tekst, ZnakiEmail, false);
    case tdSlownik:
        return FiltrSlownika(p_Tekst, p_Opcje);
    case tdEORI:
        return FiltrEORI(p_Tekst);
    case tdWaluta:
        return FiltrujZnaki(p_Tekst, WielkieLitery, false);
    case tdOGL:
    case tdPWD:
    case tdOglPwd:
        return FiltrujZnaki(p_Tekst, ZnakiOgl, true);
    case tdOglPwdMrn:
        return FiltrujZnaki(p_Tekst, ZaczynaSieOdOglLubPwd(p_Tekst) ? ZnakiOgl : CyfryILitery,
                            true);
    case tdWIT:
    case tdWIP:
        return FiltrujZnaki(p_Tekst, CyfryIWielkie, true);
    case tdSENT:
    case tdSENTKeyGeneric:
    case tdSENTKeySender:
    case tdSENTKeyCarrier:
    case tdSENTKeyRecipient:
        return FiltrujZnaki(p_Tekst, ZnakiSENT, true);
    case tdFirma:
        return FiltrujZnaki(p_Tekst, ZnakiFirmy, true);
    default:
        return String(p_Tekst);
    }
}
