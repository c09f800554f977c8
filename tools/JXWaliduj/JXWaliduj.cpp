/*
 * Checks texts against one data type named on the command line, printing one result line per text
 * and giving an exit code for the whole run. CzytajWywolanie turns the arguments into a TZadanie
 * and throws TZleWywolanie for a bad command line; JXWaliduj then either prints the usage or
 * builds a TSprawdzanie over the task, output stream and line end. Texts come from the arguments
 * or, when none are given, from the lines of the input stream, and each goes through Sprawdz,
 * which also records whether all were valid. Reasons and the usage for a bad call go to the error
 * stream, while results and --help go to the output.
 */
#include "JXWaliduj/JXWaliduj.h"

#include <string>

#include "JXFunkcje/DataCzas.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/TekstyPomocnicze.h"
#include "JXKontrolki/Sprawdzenia/FiltrTekstuTypu.h"
#include "JXKontrolki/Sprawdzenia/SprawdzNazweFirmy.h"
#include "JXKontrolki/Sprawdzenia/SprawdzenieTypu.h"
#include "JXKontrolki/Sprawdzenia/TTypDanych.h"

namespace {

// The types the tool checks, in the order the usage names them.
const TTypDanych TypyNarzedzia[] = {
    tdNIP,
    tdPESEL,
    tdREGON,
    tdTIN,
    tdMRN,
    tdEORI,
    tdGRN,
    tdEAN,
    tdNrKonta,
    tdEmail,
    tdOGL,
    tdPWD,
    tdOglPwd,
    tdOglPwdMrn,
    tdWIT,
    tdWIP,
    tdSENT,
    tdSENTKeyGeneric,
    tdSENTKeySender,
    tdSENTKeyCarrier,
    tdSENTKeyRecipient,
    tdNrAkcyz,
    tdKatalog,
    tdFirma,
};

struct TZleWywolanie {
    // An empty reason prints only the usage, with no line before it.
    std::string powod; // empty: only the usage
};

struct TZadanie {
    TTypDanych typ = tdBrak;
    // Stays 0 without --data and is still passed to the options as the validity date.
    TDateTime dataWaznosci = 0;
    bool mrn35 = false;
    // Clean the text as an input field of the type does before its check.
    bool jakPole = false;
    std::vector<String> teksty;
    bool pomoc = false;
};

std::string Uzycie(std::string_view koniecLinii) {
    std::string typy;
    for (TTypDanych t : TypyNarzedzia) {
        if (!typy.empty())
            typy += ", ";
        // Each type name is shown without its first two characters.
        typy += TekstNaUTF8(NazwaTypuDanych(t).substr(2));
    }
    const std::string linie[] = {
        "Usage: JXWaliduj TYP [--data RRRR-MM-DD] [--mrn35] [--jak-pole] [TEXT...]",
        "Checks each TEXT, or each line of standard input (UTF-8), and prints it with a tab and",
        "\"poprawny\" or \"niepoprawny\" (for Firma also a tab and the reason).",
        "Texts are checked exactly as given, unless --jak-pole says otherwise.",
        "TYP, in any letter case: " + typy,
        "  --data RRRR-MM-DD  validity date of WIT and WIP references",
        "  --mrn35            MRNs of 35 characters are allowed",
        "  --jak-pole         first keep only the characters an input field of TYP keeps, upper-",
        "                     cased where that field upper-cases them (the text printed is as given)",
        "  --                 what follows are texts, even when they begin with \"--\"",
        "Exit code: 0 every text valid, 1 some text invalid, 2 wrong command line.",
    };
    std::string wynik;
    for (const std::string& l : linie)
        wynik += l + std::string(koniecLinii);
    return wynik;
}

bool TypNarzedzia(StringView nazwa, TTypDanych& typ) {
    // Types known to TypDanychWgNazwy but missing from TypyNarzedzia are rejected as unknown.
    if (!TypDanychWgNazwy(nazwa, typ))
        return false;
    for (TTypDanych t : TypyNarzedzia)
        if (t == typ)
            return true;
    return false;
}

// Exactly "RRRR-MM-DD" of a calendar day.
bool CzytajDate(StringView tekst, TDateTime& data) {
    if (!PasujeDoMaski(tekst, u"0000-00-00"))
        return false;
    // After the mask match, positions 0-3, 5-6 and 8-9 are read as decimal digits; TryEncodeDate
    // then rejects days that do not exist, such as month 02 with day 30.
    auto liczba = [&](size_t od, size_t ile) {
        int w = 0;
        for (size_t i = od; i < od + ile; ++i)
            w = w * 10 + (tekst[i] - u'0');
        return w;
    };
    return TryEncodeDate(liczba(0, 4), liczba(5, 2), liczba(8, 2), data);
}

TZadanie CzytajWywolanie(const std::vector<String>& argumenty) {
    TZadanie z;
    bool maTyp = false, tylkoTeksty = false;
    for (size_t i = 0; i < argumenty.size(); ++i) {
        const String& a = argumenty[i];
        // After "--", arguments are never options, but the first of them can still be the type.
        if (!tylkoTeksty && a.starts_with(u"--")) {
            if (a == u"--") {
                tylkoTeksty = true;
            } else if (a == u"--help") {
                z.pomoc = true;
            } else if (a == u"--mrn35") {
                z.mrn35 = true;
            } else if (a == u"--jak-pole") {
                z.jakPole = true;
            } else if (a == u"--data") {
                if (i + 1 >= argumenty.size())
                    throw TZleWywolanie{"--data needs a date RRRR-MM-DD"};
                // ++i consumes the date so it is not then taken as the type or a text.
                if (!CzytajDate(argumenty[++i], z.dataWaznosci))
                    throw TZleWywolanie{"Not a date RRRR-MM-DD: " + TekstNaUTF8(argumenty[i])};
            } else {
                throw TZleWywolanie{"Unknown option: " + TekstNaUTF8(a)};
            }
        } else if (!maTyp) {
            if (!TypNarzedzia(a, z.typ))
                throw TZleWywolanie{"Unknown TYP: " + TekstNaUTF8(a)};
            maTyp = true;
        } else {
            z.teksty.push_back(a);
        }
    }
    // --help is allowed without a type; any other call must name one.
    if (!maTyp && !z.pomoc)
        throw TZleWywolanie{};
    return z;
}

class TSprawdzanie {
public:
    TSprawdzanie(const TZadanie& z, std::ostream& wyjscie, std::string_view koniecLinii)
        : FZadanie(z), FWyjscie(wyjscie), FKoniecLinii(koniecLinii) {
        // The options are set up once and shared by every text checked.
        FOpcje.DataWaznosci = z.dataWaznosci;
    }

    void Sprawdz(const String& tekst) {
        String przyczyna;
        // The filtered text is what gets checked, but the text printed below is the original.
        const String sprawdzany =
            FZadanie.jakPole ? TekstPoFiltrzeTypu(FZadanie.typ, tekst, FOpcje) : tekst;
        const bool poprawny =
            FZadanie.typ == tdFirma
                ? SprawdzNazweFirmy(sprawdzany, MaxDlugoscNazwyFirmy, przyczyna)
                : PoprawnyTekstTypu(FZadanie.typ, sprawdzany, FOpcje, FZadanie.mrn35 ? 35 : 0,
                                    false);
        // Once a text fails, the flag stays false for the rest of the run.
        FWszystkiePoprawne = FWszystkiePoprawne && poprawny;
        FWyjscie << TekstNaUTF8(tekst) << '\t' << (poprawny ? "poprawny" : "niepoprawny");
        if (!przyczyna.empty())
            FWyjscie << '\t' << TekstNaUTF8(przyczyna);
        FWyjscie << FKoniecLinii;
    }

    bool WszystkiePoprawne() const { return FWszystkiePoprawne; }

private:
    // The task is held by reference and must outlive this object; in JXWaliduj both are locals,
    // with the task created first.
    const TZadanie& FZadanie;
    std::ostream& FWyjscie;
    std::string_view FKoniecLinii;
    TWalidacja FOpcje;
    bool FWszystkiePoprawne = true;
};

void SprawdzLinie(std::istream& wejscie, TSprawdzanie& sprawdzanie) {
    std::string linia;
    bool pierwsza = true;
    while (std::getline(wejscie, linia)) {
        // Strips the CR of CR LF line ends so a file saved on Windows checks the same as one with
        // LF.
        if (!linia.empty() && linia.back() == '\r')
            linia.pop_back();
        // Notepad starts a UTF-8 file with a byte order mark.
        if (pierwsza && linia.starts_with("\xEF\xBB\xBF"))
            linia.erase(0, 3);
        pierwsza = false;
        // Every line is checked, empty ones included, and a last line without a newline is still
        // read by getline.
        sprawdzanie.Sprawdz(UTF8NaTekst(linia));
    }
}

} // namespace

int JXWaliduj(const std::vector<String>& p_Argumenty, std::istream& p_Wejscie,
              std::ostream& p_Wyjscie, std::ostream& p_Bledy, std::string_view p_KoniecLinii) {
    TZadanie zadanie;
    try {
        zadanie = CzytajWywolanie(p_Argumenty);
    } catch (const TZleWywolanie& e) {
        if (!e.powod.empty())
            p_Bledy << e.powod << p_KoniecLinii;
        p_Bledy << Uzycie(p_KoniecLinii);
        return KodZleWywolanie;
    }
    if (zadanie.pomoc) {
        p_Wyjscie << Uzycie(p_KoniecLinii);
        // --help prints the usage and exits with 0, ignoring any type and texts given with it.
        return KodWszystkiePoprawne;
    }
    TSprawdzanie sprawdzanie(zadanie, p_Wyjscie, p_KoniecLinii);
    if (zadanie.teksty.empty())
        SprawdzLinie(p_Wejscie, sprawdzanie);
    for (const String& t : zadanie.teksty)
        sprawdzanie.Sprawdz(t);
    p_Wyjscie.flush();
    return sprawdzanie.WszystkiePoprawne() ? KodWszystkiePoprawne : KodNiepoprawne;
}
