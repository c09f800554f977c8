/*
 * Carries out the JXDane commands. "klasy" lists the known classes or one class's fields.
 * "konwertuj" and "pokaz" are parsed by Rozbierz into a TZadanie, then an empty object of the
 * chosen class is read from the input form and either written as indented text to p_Wyjscie or
 * written to the output file in the output form. Command-line mistakes raise TZleWywolanie and end
 * with the usage and KodZleWywolanieDanych. Library Exceptions and a failed allocation during
 * reading or writing end with KodOdrzuconeDane. Every line sent to either stream ends with
 * p_KoniecLinii, except the shown text, which ends with CR LF.
 */
#include "JXDane/JXDane.h"

#include <memory>
#include <string>

#include "InstallPoprawki/Konfiguracja/CzytnikKonfig.h"
#include "InstallPoprawki/Konfiguracja/LiniaKonfig.h"
#include "InstallPoprawki/Silnik/DaneRejJX.h"
#include "InstallPoprawki/Silnik/DziennikAktualizacji.h"
#include "JXDane/FormyXMLCSV.h"
#include "JXDane/KlasyDanych.h"
#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Formy/Pliki/KompresjaDanych.h"
#include "TypyPolBazowe/Formy/Pliki/StrumienPlikuDanych.h"
#include "TypyPolBazowe/Formy/Tekst/TZapisywaczTekstu.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"
#include "TypyPolBazowe/Obiekty/TJXParam.h"

namespace {

// It is thrown only while the command line is read. An empty reason makes JXDane print the usage
// alone.
struct TZleWywolanie {
    std::string powod; // empty: only the usage
};

// z and do_ hold the form names. identyfikator and kompresja describe the output file, and
// zIdentyfikatora and zKompresji the input file. pliki holds the input and then the output.
struct TZadanie {
    bool pokaz = false;
    String klasa;
    String z, do_;
    AnsiString identyfikator, zIdentyfikatora;
    bool kompresja = false, zKompresji = false;
    bool akapity = false;
    TOpcjeXML xml;
    TOpcjeCSV csv;
    // Each switch is stored as typed, except --kodowanie, which UstawKodowanie rewrites to carry
    // its value.
    std::vector<String> pliki;
    // The switches given, for the check that each fits the forms of the command.
    std::vector<String> switche;
};

// The classes of the library's layers that no code of the tool names itself: described, so
// known by name, once their descriptors are linked in.
void ZnaneKlasy() {
    // Runs on every JXDane call, before any class is looked up by name.
    TLiniaKonfig::Klasa();
    TListaWPisowKonfCFG::Klasa();
    TDaneRejJX::Klasa();
    TListaDanychRej::Klasa();
    TDziennikAktualizacji::Klasa();
    TListaPlikowDziennika::Klasa();
    TPlikDziennika::Klasa();
    TJXParam::Klasa();
}

std::string Uzycie(std::string_view koniecLinii) {
    const std::string linie[] = {
        "Usage: JXDane konwertuj --klasa KLASA --z FORMA --do FORMA [options] INPUT OUTPUT",
        "       JXDane pokaz --klasa KLASA --z FORMA [options] INPUT",
        "       JXDane klasy [KLASA]",
        "Converts stored data of the class KLASA between forms, or shows it as indented text.",
        "klasy lists the classes the tool knows; with KLASA, that class's fields: number, name,",
        "field kind and XML name.",
        "FORMA: tekst (the text form), bajty (the byte form), xml, csv (lists only); as input also",
        "konfig (a konfig.cfg, read as the installer reads it; --klasa is then not needed).",
        "  --identyfikator TEXT    the output begins with this type identifier (tekst, bajty)",
        "  --kompresja             the output is compressed (zlib) (tekst, bajty)",
        "  --akapity               the text form written is indented",
        "  --z-identyfikator TEXT  the input begins with this type identifier (tekst, bajty)",
        "  --z-kompresja           the input is compressed (tekst, bajty)",
        "  --typ-xml TYP           wierszowy, standard (the default), celina, osoz or ecs",
        "  --kodowanie NAME        xml: utf-8, windows-1250 (the default), iso-8859-2,",
        "                          windows-1251, iso-8859-1 (read when the input declares none);",
        "                          csv: win1250 (the default), utf8, iso88592",
        "  --xsl LOCATION          the xml written names this stylesheet",
        "  --separator CHAR        the csv field separator (default ;)",
        "  --naglowek              the csv written has a header row / the csv read has one",
        "  --kolumny LIST          csv columns: field numbers or paths, comma-separated",
        "                          (default: every field by number)",
        "The xml and csv switches serve the side (input, output or both) of that form.",
        "pokaz takes the options of either spelling for its input.",
        "Exit code: 0 done, 1 input refused, 2 wrong command line.",
    };
    std::string wynik;
    for (const std::string& l : linie)
        wynik += l + std::string(koniecLinii);
    return wynik;
}

// Turns a nullopt from a parser into a command-line error with the given reason.
template <class T> T Wymagaj(const std::optional<T>& wartosc, const char* powod) {
    if (!wartosc)
        throw TZleWywolanie{powod};
    return *wartosc;
}

void UstawKodowanie(const String& nazwa, TZadanie& z) {
    // A name belongs either to the XML set or to the CSV set, and it sets the encoding of that
    // form only.
    if (auto xml = KodowanieXMLWgOpcji(nazwa))
        z.xml.Kodowanie = *xml;
    else if (auto csv = KodowanieCSVWgOpcji(nazwa))
        z.csv.Kodowanie = *csv;
    else
        throw TZleWywolanie{"--kodowanie must be utf-8, windows-1250, iso-8859-2, windows-1251 or "
                            "iso-8859-1 (xml), or win1250, utf8 or iso88592 (csv)"};
    // Rozbierz has just stored "--kodowanie" as the last switch. Adding the value lets
    // SprawdzSwitcheForm tell which form the encoding is for. For example, "--kodowanie utf8"
    // becomes a CSV switch.
    z.switche.back() = u"--kodowanie " + nazwa;
}

// A switch of a form that neither side of the command has would be silently dropped.
void SprawdzSwitcheForm(const TZadanie& z) {
    auto jest = [&](const Char* forma) { return z.z == forma || z.do_ == forma; };
    for (const String& s : z.switche) {
        // 12 is the length of "--kodowanie ", so substr(12) is the encoding name.
        const bool xml = s == u"--typ-xml" || s == u"--xsl" ||
                         (s.starts_with(u"--kodowanie ") && KodowanieXMLWgOpcji(s.substr(12)));
        const bool csv = s == u"--separator" || s == u"--naglowek" || s == u"--kolumny" ||
                         (s.starts_with(u"--kodowanie ") && KodowanieCSVWgOpcji(s.substr(12)));
        // Showing has only an input: both spellings describe it.
        const bool wyjscia = s == u"--identyfikator" || s == u"--kompresja";
        // For example, "konwertuj --z xml --do bajty --kompresja" passes, while "--do xml
        // --kompresja" is refused because the output is not tekst or bajty.
        const bool doWyjscia = wyjscia && !z.pokaz;
        const bool zWejscia =
            s == u"--z-identyfikator" || s == u"--z-kompresja" || (wyjscia && z.pokaz);
        if (xml && !jest(u"xml"))
            throw TZleWywolanie{TekstNaUTF8(s) + " is for the xml form"};
        if (csv && !jest(u"csv"))
            throw TZleWywolanie{TekstNaUTF8(s) + " is for the csv form"};
        if ((doWyjscia && z.do_ != u"tekst" && z.do_ != u"bajty") ||
            (zWejscia && z.z != u"tekst" && z.z != u"bajty"))
            throw TZleWywolanie{TekstNaUTF8(s) + " is for the tekst and bajty forms"};
    }
}

// The first argument is the command, and the rest are switches and files in any order. wartosc
// advances i past the value it returns.
TZadanie Rozbierz(const std::vector<String>& argumenty) {
    if (argumenty.empty())
        throw TZleWywolanie{};
    TZadanie z;
    if (argumenty[0] == u"pokaz")
        z.pokaz = true;
    else if (argumenty[0] != u"konwertuj")
        throw TZleWywolanie{"unknown command: " + TekstNaUTF8(argumenty[0])};
    for (size_t i = 1; i < argumenty.size(); ++i) {
        const String& a = argumenty[i];
        auto wartosc = [&]() -> const String& {
            if (i + 1 >= argumenty.size())
                throw TZleWywolanie{TekstNaUTF8(a) + " needs a value"};
            return argumenty[++i];
        };
        // Only arguments longer than two characters are recorded as switches. A two-character "-x"
        // is still refused below as an unknown option, and a lone "-" is taken as a file.
        if (a.size() > 2 && a[0] == u'-')
            z.switche.push_back(a);
        if (a == u"--klasa")
            z.klasa = wartosc();
        else if (a == u"--z")
            z.z = wartosc();
        else if (a == u"--do")
            z.do_ = wartosc();
        else if (a == u"--identyfikator")
            z.identyfikator = PolskiAnsi(wartosc());
        else if (a == u"--kompresja")
            z.kompresja = true;
        else if (a == u"--z-identyfikator")
            z.zIdentyfikatora = PolskiAnsi(wartosc());
        else if (a == u"--z-kompresja")
            z.zKompresji = true;
        else if (a == u"--akapity")
            z.akapity = true;
        else if (a == u"--typ-xml")
            z.xml.Typ = Wymagaj(TypXMLWgNazwy(wartosc()),
                                "--typ-xml must be wierszowy, standard, celina, osoz or ecs");
        else if (a == u"--kodowanie")
            UstawKodowanie(wartosc(), z);
        else if (a == u"--xsl")
            z.xml.SzablonXSL = wartosc();
        else if (a == u"--separator")
            z.csv.Separator = Wymagaj(SeparatorCSVWgOpcji(wartosc()),
                                      "--separator must be one character of code page 1250, not "
                                      "a quote or a line break");
        else if (a == u"--naglowek")
            z.csv.Naglowek = true;
        else if (a == u"--kolumny")
            z.csv.Kolumny = Wymagaj(KolumnyCSVWgOpcji(wartosc()),
                                    "--kolumny must list field numbers or paths, comma-separated");
        else if (a.size() > 1 && a[0] == u'-')
            throw TZleWywolanie{"unknown option: " + TekstNaUTF8(a)};
        else
            z.pliki.push_back(a);
    }
    // pokaz always writes indented text. When both spellings are given, --z-identyfikator wins
    // over --identyfikator.
    if (z.pokaz) {
        // Showing has one file: the options of either spelling describe it.
        z.do_ = u"tekst";
        if (z.zIdentyfikatora.empty())
            z.zIdentyfikatora = z.identyfikator;
        z.zKompresji = z.zKompresji || z.kompresja;
    }
    auto forma = [](const String& f, bool wejscie) {
        return f == u"tekst" || f == u"bajty" || f == u"xml" || f == u"csv" ||
               (wejscie && f == u"konfig");
    };
    if (!forma(z.z, true))
        throw TZleWywolanie{"--z must be tekst, bajty, xml, csv or konfig"};
    if (!forma(z.do_, false))
        throw TZleWywolanie{"--do must be tekst, bajty, xml or csv"};
    // Runs after the pokaz defaults, so the check sees the forms the command will really use.
    SprawdzSwitcheForm(z);
    // A konfig input always builds its own list class, so --klasa is needed only for the other
    // forms.
    if (z.klasa.empty() && z.z != u"konfig")
        throw TZleWywolanie{"--klasa is needed"};
    if (z.pliki.size() != (z.pokaz ? 1u : 2u))
        throw TZleWywolanie{z.pokaz ? "one INPUT is needed" : "INPUT and OUTPUT are needed"};
    return z;
}

// Bit 1 marks the text form and 0x80 compression. For example, tekst with compression gives 0x81
// and bajty without it gives 0. xml and csv never reach here.
int TypZapisu(const String& forma, bool kompresja) {
    return (forma == u"tekst" ? 1 : 0) | (kompresja ? 0x80 : 0);
}

// Reads 64 KiB chunks until Read returns 0 or less.
AnsiString CalyPlik(const String& nazwa) {
    TStrumienPlikuDanych plik(nazwa, TStrumienPlikuDanych::tpOdczyt);
    AnsiString wynik;
    char bufor[65536];
    for (int32_t n; (n = plik.Read(bufor, sizeof bufor)) > 0;)
        wynik.append(bufor, static_cast<size_t>(n));
    return wynik;
}

// Failures to open and failures to parse get separate messages naming the file. The parser
// collects all its complaints in bledy.
void WczytajKonfig(const String& nazwa, TListaWPisowKonfCFG& lista) {
    AnsiString bajty;
    try {
        bajty = CalyPlik(nazwa);
    } catch (const Exception& e) {
        throw JXException(Format(u"Błąd otwarcia pliku %s:\r%s", {nazwa, e.Message()}));
    }
    String bledy;
    if (!CzytajTekstKonfig(DekodujPlikKonfig(bajty, StronaAnsiSystemu()), lista, bledy))
        throw JXException(Format(u"Błąd odczytu pliku %s:\r%s", {nazwa, bledy}));
}

// The text form, indented by two blanks a level.
AnsiString TekstWcieciem(TObiektBazowy* obiekt) {
    TJXRawByteStringMaker tekst;
    {
        TZapisywaczTekstu zapisywacz(tekst);
        zapisywacz.PominAkapity = false;
        zapisywacz.RozmAkapitu = 2;
        zapisywacz.ZapiszObiekt(obiekt);
    }
    AnsiString wynik;
    tekst.DajWynik(wynik);
    return wynik;
}

// The indented text form in a file laid out as the file operations lay out the text form:
// the identifier, then the text (compressed when asked), made whole before the file is.
void ZapiszWcieciem(TObiektBazowy* obiekt, const TZadanie& z) {
    const String& nazwa = z.pliki[1];
    AnsiString plik;
    try {
        AnsiString tekst = TekstWcieciem(obiekt);
        plik = z.identyfikator + (z.kompresja ? SkompresujDane(tekst) : tekst);
    } catch (const Exception& e) {
        throw JXException(Format(u"Błąd zapisu pliku %s:\r%s", {nazwa, e.Message()}));
    }
    std::unique_ptr<TStrumienPlikuDanych> strumien;
    try {
        strumien =
            std::make_unique<TStrumienPlikuDanych>(nazwa, TStrumienPlikuDanych::tpUtworzenie);
    } catch (const Exception& e) {
        throw JXException(Format(u"Błąd utworzenia pliku %s:\r%s", {nazwa, e.Message()}));
    }
    try {
        strumien->WriteBuffer(plik.data(), static_cast<int32_t>(plik.size()));
        strumien->Zamknij();
    } catch (const Exception& e) {
        throw JXException(Format(u"Błąd zapisu pliku %s:\r%s", {nazwa, e.Message()}));
    }
}

// The unique_ptr deleter releases the object through Zwolnij instead of delete.
struct TZwalniacz {
    void operator()(TObiektBazowy* o) const { o->Zwolnij(); }
};

// The system's messages carry CR for a new line; on the error output every line is ended.
std::string Linie(const String& komunikat, std::string_view koniecLinii) {
    std::string wynik;
    for (char c : TekstNaUTF8(komunikat)) {
        if (c == '\r')
            wynik += koniecLinii;
        else if (c != '\n')
            wynik += c;
    }
    return wynik + std::string(koniecLinii);
}

} // namespace

int JXDane(const std::vector<String>& p_Argumenty, std::ostream& p_Wyjscie, std::ostream& p_Bledy,
           std::string_view p_KoniecLinii) {
    ZnaneKlasy();
    // "klasy" is handled before Rozbierz, because its arguments follow their own rules.
    if (!p_Argumenty.empty() && p_Argumenty[0] == u"klasy") {
        if (p_Argumenty.size() > 2) {
            p_Bledy << "JXDane: klasy takes at most one KLASA" << p_KoniecLinii
                    << Uzycie(p_KoniecLinii);
            return KodZleWywolanieDanych;
        }
        if (p_Argumenty.size() == 1) {
            WypiszKlasy(p_Wyjscie, p_KoniecLinii);
        } else if (!WypiszPolaKlasy(p_Argumenty[1], p_Wyjscie, p_KoniecLinii)) {
            p_Bledy << "JXDane: "
                    << TekstNaUTF8(Format(u"Nieznana klasa danych: %s", {p_Argumenty[1]}))
                    << p_KoniecLinii;
            return KodZleWywolanieDanych;
        }
        p_Wyjscie.flush();
        return KodDaneZapisane;
    }
    TZadanie z;
    try {
        z = Rozbierz(p_Argumenty);
    } catch (const TZleWywolanie& e) {
        if (!e.powod.empty())
            p_Bledy << "JXDane: " << e.powod << p_KoniecLinii;
        p_Bledy << Uzycie(p_KoniecLinii);
        return KodZleWywolanieDanych;
    }
    // NowyObiektKlasy yields null for an unknown class name, which is reported as a wrong command
    // line.
    std::unique_ptr<TObiektBazowy, TZwalniacz> obiekt(z.z == u"konfig" ? new TListaWPisowKonfCFG()
                                                                       : NowyObiektKlasy(z.klasa));
    if (!obiekt) {
        p_Bledy << "JXDane: " << TekstNaUTF8(Format(u"Nieznana klasa danych: %s", {z.klasa}))
                << p_KoniecLinii;
        return KodZleWywolanieDanych;
    }
    // CSV support is checked before any file is touched. The message names the class and the
    // method that would be refused.
    const char* operacjaCSV = nullptr;
    if (z.z == u"csv" && !MoznaWczytacCSV(*obiekt))
        operacjaCSV = "WczytajZPlikuCSV";
    else if (z.do_ == u"csv" && !MoznaZapisacCSV(*obiekt))
        operacjaCSV = "ZapiszWPlikuCSV";
    if (operacjaCSV) {
        p_Bledy << "JXDane: "
                << TekstNaUTF8(
                       Format(u"Błędne wywołanie %s.%s", {z.klasa, AsciiNaTekst(operacjaCSV)}))
                << p_KoniecLinii;
        return KodZleWywolanieDanych;
    }
    try {
        // tekst and bajty both go to WczytajZPliku, told apart by TypZapisu.
        if (z.z == u"konfig")
            WczytajKonfig(z.pliki[0], static_cast<TListaWPisowKonfCFG&>(*obiekt));
        else if (z.z == u"xml")
            WczytajPlikXML(*obiekt, z.pliki[0], z.xml);
        else if (z.z == u"csv")
            WczytajPlikCSV(*obiekt, z.pliki[0], z.csv);
        else
            obiekt->WczytajZPliku(z.pliki[0], z.zIdentyfikatora, TypZapisu(z.z, z.zKompresji));
        if (z.pokaz) {
            p_Wyjscie << TekstWcieciem(obiekt.get()) << "\r\n";
            p_Wyjscie.flush();
        } else if (z.do_ == u"xml") {
            ZapiszPlikXML(*obiekt, z.pliki[1], z.xml);
        } else if (z.do_ == u"csv") {
            ZapiszPlikCSV(*obiekt, z.pliki[1], z.csv);
        } else if (z.akapity && z.do_ == u"tekst") {
            ZapiszWcieciem(obiekt.get(), z);
        } else {
            obiekt->ZapiszWPliku(z.pliki[1], z.identyfikator, TypZapisu(z.do_, z.kompresja));
        }
    } catch (const Exception& e) {
        p_Bledy << Linie(e.Message(), p_KoniecLinii);
        // The stream's own words name no cause a user of the tool would know.
        if (z.z == u"bajty" && e.Message().ends_with(u"Stream read error"))
            p_Bledy << Linie(u"Dane w formie bajtowej są urwane albo uszkodzone: kończą się "
                             u"przed końcem zapisanego obiektu.",
                             p_KoniecLinii);
        return KodOdrzuconeDane;
    } catch (const std::bad_alloc&) {
        // The library's readers and writers say so themselves; this is for what lies between.
        p_Bledy << Linie(EBrakPamieci(String()).Message(), p_KoniecLinii);
        return KodOdrzuconeDane;
    }
    // Reached only when the input was read and the output written or shown.
    return KodDaneZapisane;
}
