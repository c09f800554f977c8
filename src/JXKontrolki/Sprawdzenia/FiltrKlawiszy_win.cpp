/*
 * Decides, by data type, whether a typed character goes into the edit. FiltrujKlawisz picks the
 * rule by TypDanych; the helpers upper-case or swap the character in place, and Zostaw zeroes it
 * when it is refused. The number and dictionary rules also read the edit's current text, caret,
 * length limit or read-only state. One-character dictionary codes are written straight into the
 * edit.
 */
#include "JXKontrolki/Sprawdzenia/FiltrKlawiszy_win.h"

#include "JXFunkcje/TekstyPomocnicze.h"
#include "JXFunkcje/UstawieniaFormatu.h"
#include "JXKontrolki/Sprawdzenia/FiltrTekstuTypu.h"

namespace {

bool Sterujacy(Char z) {
    return z == 3 || z == 8 || z == 13 || z == 22 || z == 24;
}
// Without cut: the fields whose text has a fixed shape.
bool SterujacyBezWycinania(Char z) {
    return z == 3 || z == 8 || z == 13 || z == 22;
}
bool MalaLacinska(Char z) {
    return z >= u'a' && z <= u'z';
}
bool Lacinska(Char z) {
    return MalaLacinska(z) || JestWielkaLitera(z);
}
bool Polska(Char z) {
    return ZnakiPolskie.find(z) != StringView::npos;
}

// a-z to A-Z, other characters unchanged.
void Duza(Char& z) {
    if (MalaLacinska(z))
        z = static_cast<Char>(z - u'a' + u'A');
}

void Zostaw(Char& z, bool dozwolony) {
    if (!dozwolony)
        z = 0;
}

// Digits, and a minus only as the first character of a field for negative numbers.
void FiltrLiczby(const TWalidacja& opcje, Edit& edycja, Char& z, bool dziesietna) {
    if (Sterujacy(z) || JestCyfra(z))
        return;
    const String tekst = edycja.Text();
    // Either '.' or ',' becomes the system separator. It is dropped when the type has no decimals
    // or the text already holds one. With '.' as separator, ',' typed into "12" gives "12.".
    if (dziesietna && (z == u'.' || z == u',')) {
        const Char separator = UstawieniaSystemowe().DecimalSeparator;
        const bool juzJest = tekst.find(separator) != String::npos;
        z = opcje.Precyzja == 0 || juzJest ? 0 : separator;
        return;
    }
    // Any other key is dropped. A minus passes only with UjemneTez, with the caret at the start
    // and no minus yet in the text.
    Zostaw(z, z == u'-' && opcje.UjemneTez && edycja.SelStart() == 0 &&
                  tekst.find(u'-') == String::npos);
}

void FiltrSlownika(const TWalidacja& opcje, Edit& edycja, Char& z) {
    // Read-only edits, and the extra characters of the options, pass untouched, before any
    // upper-casing.
    if (edycja.ReadOnly() || opcje.ZnakiDodatkowe.find(z) != String::npos)
        return;
    if (opcje.TylkoDuze)
        z = UpCaseChar(z);
    // Cut is not among these, so it is judged as a wanted character below and refused.
    if (SterujacyBezWycinania(z) || z == u'-')
        return;
    const bool przyjety = (opcje.Cyfry && JestCyfra(z)) || (opcje.Znaki && Lacinska(z)) ||
                          (opcje.PolskieTez && Polska(z));
    if (przyjety && edycja.MaxLength() == 1) {
        // A one-character code: the key replaces it whatever the caret and the selection.
        edycja.SetText(String(1, z));
        // Dropped after the write, so the key does not go in a second time.
        z = 0;
        return;
    }
    Zostaw(z, przyjety);
}

void FiltrFirmy(Char& z) {
    // Control characters other than the five keys are dropped, and so are the double quote, the
    // percent sign and the apostrophe.
    if ((z < 32 && !Sterujacy(z)) || z == u'"' || z == u'%' || z == u'\'') {
        z = 0;
        return;
    }
    Duza(z);
    const size_t polska = ZnakiPolskie.find(z);
    // ZnakiPolskie holds nine small letters and then their capitals, so a small Polish letter at
    // index i becomes the one at i + 9.
    if (polska != StringView::npos && polska < 9)
        z = ZnakiPolskie[polska + 9];
}

} // namespace

void FiltrujKlawisz(const TWalidacja& p_Opcje, Edit& p_Edycja, Char& p_Znak) {
    Char& z = p_Znak;
    switch (p_Opcje.TypDanych()) {
    case tdFloat:
        FiltrLiczby(p_Opcje, p_Edycja, z, true);
        return;
    case tdInt:
    case tdInt64:
        FiltrLiczby(p_Opcje, p_Edycja, z, false);
        return;
    case tdMRN:
        z = UpCaseChar(z);
        Zostaw(z, Sterujacy(z) || JestCyfraLubWielka(z));
        return;
    case tdNIP:
        Zostaw(z, Sterujacy(z) || JestCyfra(z) || z == u'-');
        return;
    case tdTIN:
        Duza(z);
        Zostaw(z, Sterujacy(z) || JestCyfraLubWielka(z) || z == u' ' || z == u'*' || z == u'+');
        return;
    case tdREGON:
        // Only a small p is lifted; other letters are refused.
        if (z == u'p')
            z = u'P';
        Zostaw(z, Sterujacy(z) || JestCyfra(z) || z == u'-' || z == u'P');
        return;
    case tdPESEL:
    case tdEAN:
        Zostaw(z, Sterujacy(z) || JestCyfra(z));
        return;
    case tdNrAkcyz:
    case tdGRN:
    case tdWIT:
    case tdWIP:
    case tdSENT:
        Duza(z);
        Zostaw(z, Sterujacy(z) || JestCyfraLubWielka(z));
        return;
    case tdKodKraju:
    case tdWaluta:
        Duza(z);
        Zostaw(z, Sterujacy(z) || JestWielkaLitera(z));
        return;
    case tdEmail:
        Zostaw(z, Sterujacy(z) || ZnakiEmail.find(z) != StringView::npos);
        return;
    case tdData:
        Zostaw(z, Sterujacy(z) || JestCyfra(z) || z == UstawieniaSystemowe().DateSeparator);
        return;
    case tdGodzina:
        // Times refuse the cut key, while dates take it.
        Zostaw(z, SterujacyBezWycinania(z) || JestCyfra(z) ||
                      z == UstawieniaSystemowe().TimeSeparator);
        return;
    case tdSlownik:
        FiltrSlownika(p_Opcje, p_Edycja, z);
        return;
    // The text checked is the one before this key, so the first two letters typed are always
    // upper-cased; once "JP" stands, a following 'a' stays small.
    case tdEORI: {
        // Japanese and American numbers keep their small letters.
        const String tekst = p_Edycja.Text();
        if (!tekst.starts_with(u"JP") && !tekst.starts_with(u"US"))
            Duza(z);
        Zostaw(z,
               Sterujacy(z) || JestCyfra(z) || Lacinska(z) || z == u' ' || z == u'-' || z == u'/');
        return;
    }
    case tdNrKonta:
        Duza(z);
        Zostaw(z, Sterujacy(z) || JestCyfraLubWielka(z) || z == u' ' || z == u'-');
        return;
    case tdOGL:
    case tdPWD:
    case tdOglPwd:
    case tdOglPwdMrn:
        Duza(z);
        Zostaw(z, Sterujacy(z) || JestCyfraLubWielka(z) || z == u'/');
        return;
    case tdSENTKeyGeneric:
    case tdSENTKeySender:
    case tdSENTKeyCarrier:
    case tdSENTKeyRecipient:
        Duza(z);
        Zostaw(z, Sterujacy(z) || JestCyfraLubWielka(z) || z == u'-');
        return;
    case tdFirma:
        FiltrFirmy(z);
        return;
    default: // tdBrak, tdLink, tdUC, tdKatalog: every key
        return;
    }
}
