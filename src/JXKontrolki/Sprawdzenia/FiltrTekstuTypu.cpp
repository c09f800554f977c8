/*
 * Cleans a whole text by the rules of its data type. Regula turns the type into a TRegula of text,
 * allowed set and upper-casing. FiltrujZnaki applies it by dropping characters, while
 * TekstPoFiltrzeTypuWMiejscach blanks their places instead, so a masked text keeps its length.
 * Types with no rule come back unchanged.
 */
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

// What the cleaning of a type does: the text with the changes made before it (the country of an
// EORI upper-cased), the characters kept, whether a-z go upper-case. No set: nothing cleaned.
struct TRegula {
    String Tekst;
    String Zbior;
    bool Duze = false;
    // False only for types without a rule, whose text then goes back as it came.
    bool Filtruje = true;
};

// EORI: the country is upper-cased first; Japanese and American numbers keep their letters.
TRegula RegulaEORI(StringView tekst) {
    String t(tekst);
    // Example: "de1a" becomes "DE1a" with Duze set, so "DE1A" after filtering; "jp1a" becomes
    // "JP1a" and stays so.
    for (size_t i = 0; i < t.size() && i < 2; ++i)
        t[i] = UpCaseChar(t[i]);
    const bool bezZmiany = t.starts_with(u"JP") || t.starts_with(u"US");
    return {t, String(ZnakiEORI), !bezZmiany};
}

String ZbiorSlownika(const TWalidacja& opcje) {
    // The dash is always allowed. The letters are a-z and A-Z, the part of CyfryILitery after its
    // ten digits. Polish letters join only when Znaki is set too.
    String zbior = u"-" + opcje.ZnakiDodatkowe;
    if (opcje.Cyfry)
        zbior += Cyfry;
    if (opcje.Znaki) {
        zbior += CyfryILitery.substr(10);
        if (opcje.PolskieTez)
            zbior += ZnakiPolskie;
    }
    return zbior;
}

TRegula Regula(TTypDanych typ, StringView tekst, const TWalidacja& opcje) {
    const auto r = [&](StringView zbior, bool duze) { return TRegula{String(tekst), String(zbior), duze}; };
    switch (typ) {
    case tdMRN:
    case tdNrAkcyz:
    case tdGRN:
        return r(CyfryILitery, true);
    case tdNIP:
        return r(u"0123456789-", false);
    case tdTIN:
        return r(ZnakiTIN, true);
    case tdREGON:
        // The small p is in the set, so it survives the check and is upper-cased to P.
        return r(u"0123456789Pp-", true);
    case tdPESEL:
    case tdEAN:
        return r(Cyfry, false);
    case tdEmail:
        return r(ZnakiEmail, false);
    case tdSlownik:
        return r(ZbiorSlownika(opcje), opcje.TylkoDuze);
    case tdEORI:
        return RegulaEORI(tekst);
    case tdWaluta:
        // With no upper-casing and no small letters in the set, a small letter here is dropped
        // rather than lifted.
        return r(WielkieLitery, false);
    case tdOGL:
    case tdPWD:
    case tdOglPwd:
        return r(ZnakiOgl, true);
    case tdOglPwdMrn:
        // The choice looks at the raw text, so only a capital OGL or PWD at its start picks the
        // set with the slash.
        return r(ZaczynaSieOdOglLubPwd(tekst) ? ZnakiOgl : CyfryILitery, true);
    case tdWIT:
    case tdWIP:
        return r(CyfryIWielkie, true);
    case tdSENT:
    case tdSENTKeyGeneric:
    case tdSENTKeySender:
    case tdSENTKeyCarrier:
    case tdSENTKeyRecipient:
        return r(ZnakiSENT, true);
    case tdFirma:
        return r(ZnakiFirmy, true);
    default:
        return {String(tekst), String(), false, false};
    }
}

Char Wielka(Char c, bool duze) {
    return duze && c >= u'a' && c <= u'z' ? static_cast<Char>(c - u'a' + u'A') : c;
}

} // namespace

String FiltrujZnaki(StringView p_Tekst, StringView p_Zbior, bool p_Duze) {
    String wynik;
    wynik.reserve(p_Tekst.size());
    // The set is checked before upper-casing, so a small letter survives only if the set holds it
    // in its small form.
    for (Char c : p_Tekst)
        if (p_Zbior.find(c) != StringView::npos)
            wynik.push_back(Wielka(c, p_Duze));
    return wynik;
}

String TekstPoFiltrzeTypu(TTypDanych p_Typ, StringView p_Tekst, const TWalidacja& p_Opcje) {
    const TRegula r = Regula(p_Typ, p_Tekst, p_Opcje);
    return r.Filtruje ? FiltrujZnaki(r.Tekst, r.Zbior, r.Duze) : r.Tekst;
}

String TekstPoFiltrzeTypuWMiejscach(TTypDanych p_Typ, StringView p_Tekst,
                                    const TWalidacja& p_Opcje,
                                    const std::vector<bool>& p_Literaly) {
    TRegula r = Regula(p_Typ, p_Tekst, p_Opcje);
    if (!r.Filtruje)
        return r.Tekst;
    for (size_t i = 0; i < r.Tekst.size(); ++i) {
        Char& c = r.Tekst[i];
        // A literal place or a space takes the character of p_Tekst itself, not of the rule's
        // text. Example: PESEL "12a4" with no literals gives "12 4".
        if ((i < p_Literaly.size() && p_Literaly[i]) || c == u' ')
            c = p_Tekst[i];
        else
            c = r.Zbior.find(c) == String::npos ? u' ' : Wielka(c, r.Duze);
    }
    return r.Tekst;
}
