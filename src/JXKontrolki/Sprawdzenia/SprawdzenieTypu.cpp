/*
 * Maps each data type to its checker and returns that checker's verdict on the text, with
 * PoprawnyTekstTypu as the single entry point. Integers are parsed here, as 32 or 64 bits, and
 * checked for sign and range against the TWalidacja settings. The other kinds take their limits
 * from the settings or from p_MaxLength. Types with no case of their own are accepted.
 */
#include "JXKontrolki/Sprawdzenia/SprawdzenieTypu.h"

#include "JXFunkcje/FormatDaty.h"
#include "JXFunkcje/Liczby.h"
#include "JXFunkcje/TekstyPomocnicze.h"
#include "JXKontrolki/Sprawdzenia/NumeryGwarancjiIPozwolen.h"
#include "JXKontrolki/Sprawdzenia/PoprawnaLiczba.h"
#include "JXKontrolki/Sprawdzenia/PoprawnaSciezka.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyEAN.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyEORI.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyEmail.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyGRN.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyMRN.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyNIP.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyNrKonta.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyNrVAT.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyPESEL.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyREGON.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyWIP.h"
#include "JXKontrolki/Sprawdzenia/PoprawnyWIT.h"
#include "JXKontrolki/Sprawdzenia/SprawdzNazweFirmy.h"
#include "JXKontrolki/Sprawdzenia/WzorceSENT.h"

namespace {

// For tdInt the text must fit 32 bits before the range test; both branches end in a 64-bit value
// compared with the 32-bit bounds.
bool PoprawnaCalkowita(StringView tekst, bool dlugie, const TWalidacja& opcje) {
    int64_t wartosc = 0;
    if (dlugie) {
        if (!TryStrToInt64(tekst, wartosc))
            return false;
    } else {
        int32_t w32 = 0;
        if (!TryStrToInt(tekst, w32))
            return false;
        wartosc = w32;
    }
    if (wartosc < 0 && !opcje.UjemneTez)
        return false;
    // Once either bound is set both count, a bound of 0 too.
    if (opcje.MinWartosc != 0 || opcje.MaxWartosc != 0)
        return opcje.MinWartosc <= wartosc && wartosc <= opcje.MaxWartosc;
    // Reached only with both bounds 0; with MinWartosc 0 and MaxWartosc 10 the test above accepts
    // just 0 to 10.
    return true;
}

} // namespace

bool PoprawnyTekstTypu(TTypDanych p_Typ, StringView p_Tekst, const TWalidacja& p_Opcje,
                       int p_MaxLength, bool p_WPoluJXExtEdit) {
    // data is only the parse target of tdData and tdGodzina; przyczyna takes tdFirma's reason,
    // which is discarded.
    TDateTime data = 0;
    String przyczyna;
    switch (p_Typ) {
    case tdFloat:
        return PoprawnaLiczba(p_Tekst, p_Opcje.MaxLiczbaCyfr, p_Opcje.Precyzja, p_Opcje.UjemneTez,
                              p_WPoluJXExtEdit);
    case tdInt:
        return PoprawnaCalkowita(p_Tekst, false, p_Opcje);
    case tdInt64:
        return PoprawnaCalkowita(p_Tekst, true, p_Opcje);
    case tdMRN:
        // A field limit of exactly 35 admits 35-character MRNs as well as 18-character ones.
        return PoprawnyMRN(p_Tekst, p_MaxLength == 35);
    case tdNIP:
        return PoprawnyNIP(p_Tekst);
    case tdTIN:
        return PoprawnyNrVAT(p_Tekst);
    case tdREGON:
        return PoprawnyREGON(p_Tekst);
    case tdPESEL:
        return PoprawnyPESEL(p_Tekst);
    case tdNrAkcyz:
        return PasujeDoMaski(p_Tekst, u"XX***********");
    case tdEmail:
        return PoprawnyEmail(p_Tekst);
    case tdData:
        // Not before the first day of the date count.
        return TryStrToDate(p_Tekst, data, UstawieniaSystemowe()) && data >= 1;
    case tdGodzina:
        return TryStrToTime(p_Tekst, data, UstawieniaSystemowe());
    case tdEORI:
        return PoprawnyEORI(p_Tekst);
    case tdKatalog:
        return PoprawnaSciezka(p_Tekst);
    case tdEAN:
        return PoprawnyEAN(p_Tekst);
    case tdNrKonta:
        return PoprawnyNrKonta(p_Tekst);
    case tdOGL:
        return PoprawnyOGL(p_Tekst);
    case tdPWD:
        return PoprawnyPWD(p_Tekst);
    case tdOglPwd:
        return PoprawnyOGL(p_Tekst) || PoprawnyPWD(p_Tekst);
    case tdOglPwdMrn:
        // A text starting with OGL or PWD is judged only as those and never falls back to the MRN
        // test; the MRN here is always the 18-character form.
        if (ZaczynaSieOdOglLubPwd(p_Tekst))
            return PoprawnyOGL(p_Tekst) || PoprawnyPWD(p_Tekst);
        return PoprawnyMRN(p_Tekst, false);
    case tdGRN:
        return PoprawnyGRN(p_Tekst);
    case tdWIT:
        return PoprawnyWIT(p_Tekst, p_Opcje.DataWaznosci);
    case tdWIP:
        return PoprawnyWIP(p_Tekst, p_Opcje.DataWaznosci);
    case tdSENT:
    case tdSENTKeyGeneric:
    case tdSENTKeySender:
    case tdSENTKeyCarrier:
    case tdSENTKeyRecipient:
        return PasujeDoWzorcaSENT(p_Tekst, p_Typ);
    case tdFirma:
        // Company names are held to MaxDlugoscNazwyFirmy, 20 characters, whatever p_MaxLength is.
        return SprawdzNazweFirmy(p_Tekst, MaxDlugoscNazwyFirmy, przyczyna);
    default:
        // tdBrak, tdKodKraju, tdSlownik, tdLink, tdUC and tdWaluta land here.
        return true;
    }
}
