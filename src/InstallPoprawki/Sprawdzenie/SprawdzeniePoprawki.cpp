/*
 * Checks a patch folder as the installer would meet it, collecting errors and warnings tied to
 * konfig.cfg lines. One TSprawdzanie holds all the state of a run. Wykonaj lists and sorts the
 * files, checks their names and tests every package once into FPakiety. It then reads konfig.cfg
 * and walks its entries in order, so FCele and FUmieszczone always hold what earlier lines placed.
 * At the end the findings are sorted by line, and the free functions below count and format them.
 */
#include "InstallPoprawki/Sprawdzenie/SprawdzeniePoprawki.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <string>

#include "ArchiwumPak/CzytnikPak.h"
#include "ArchiwumPak/TestCzlonuPak.h"
#include "InstallPoprawki/Konfiguracja/CzytnikKonfig.h"
#include "InstallPoprawki/Konfiguracja/LiniaKonfig.h"
#include "InstallPoprawki/Podzial/NazwyPlikowPoprawki.h"
#include "InstallPoprawki/Silnik/Teksty.h"
#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// The two folder keys the check knows. Any other key draws a warning in SprawdzWpis, and KluczCelu
// folds these two together for PF32.
const Char* const KatalogProgramu = u"Katalog programu";
const Char* const KatalogDanych = u"Katalog danych";

// Reads in 64 KiB chunks until Czytaj returns 0, so the whole file ends up in memory. Example:
// 150000 bytes arrive as 65536, 65536 and 18928, and the fourth call returns 0.
std::string CzytajWszystko(IZrodloBajtow& zrodlo) {
    std::string bajty;
    char bufor[65536];
    while (size_t n = zrodlo.Czytaj(bufor, sizeof bufor))
        bajty.append(bufor, n);
    return bajty;
}

// A member's name as the installer reads it: UTF-8, or the ANSI code page in the old format.
String NazwaCzlonuWStronie(TFormatPak format, const AnsiString& nazwa) {
    // fpBiezacy decodes names as UTF-8, and every other format uses the system's ANSI code page.
    return format == TFormatPak::fpBiezacy ? UTF8NaTekst(nazwa)
                                           : AnsiNaTekst(nazwa, StronaAnsiSystemu());
}

// What the archive test found in one package of the folder.
struct TPakiet {
    // Set only once the table has read without error. Any exception later clears it again, so the
    // summary then counts the file by its own size.
    bool SpisZdrowy = false;
    std::vector<String> Czlony;
    std::vector<String> Wady; // whole finding texts
    // The sum of the members' RozmiarPliku values, as listed in the table.
    int64_t Rozpakowany = 0;
};

// The folder an entry sends its file to, as far as the patch alone tells it: the plan matches
// the program case-insensitively (a to z), adds one backslash after a subfolder that lacks it,
// and sends either folder key of "PF32" to the same folder. The same key, the same folder.
String KluczCelu(const TLiniaKonfig& l) {
    // Example: program "pf32", key "Katalog danych", subfolder "bin" gives "PF32!|BIN\". Program
    // "Abc", key "Katalog programu", no subfolder gives "ABC!Katalog programu|". The folder key
    // keeps its case.
    const String program = UpperCaseAscii(l.GetTekstPola(TLiniaKonfig::NazwaProgramRejestru));
    String folder = l.GetTekstPola(TLiniaKonfig::KluczDoFolderuDocel);
    const bool znany = folder == KatalogProgramu || folder == KatalogDanych;
    // Only the two known keys are emptied. An unknown key stays in the result, so it never matches
    // a PF32 entry that has a known key.
    if (program == u"PF32" && znany)
        folder.clear();
    String podfolder = UpperCase(l.GetTekstPola(TLiniaKonfig::PodfolderDocelowy));
    // The added backslash makes "bin" and "bin\" give the same key.
    if (!podfolder.empty() && podfolder.back() != u'\\')
        podfolder += u'\\';
    return program + u'!' + folder + u'|' + podfolder;
}

// Serves one run. Wykonaj moves FWynik out, so a second call would start from emptied results.
class TSprawdzanie {
public:
    TSprawdzanie(IFolderPoprawki& folder, bool english) : FFolder(folder), FEnglish(english) {}

    TSprawdzeniePoprawki Wykonaj() {
        try {
            FPliki = FFolder.Pliki();
        } catch (const Exception& e) {
            Blad(0, Format(txtFolderNieczytelny.Daj(FEnglish), {e.Message()}));
            return std::move(FWynik);
        }
        // Sorted ignoring letter case. Plik, the package tests and the unused-file check all
        // follow this order.
        std::sort(FPliki.begin(), FPliki.end(),
                  [](const TPlikFolderuPoprawki& a, const TPlikFolderuPoprawki& b) {
                      return CompareTextNoCase(a.Nazwa, b.Nazwa) < 0;
                  });
        std::vector<String> nazwy;
        for (const TPlikFolderuPoprawki& p : FPliki)
            nazwy.push_back(p.Nazwa);
        for (const String& blad : BledyNazwPlikowPoprawki(nazwy, FEnglish))
            Blad(0, blad);

        // Must come before the entries are checked: ZglosWadyPakietu and UmiescCzlony look
        // packages up in FPakiety.
        TestujPakiety();
        const bool przeczytany = CzytajKonfig();
        // Indexes FPochodzenie.Wpisy in step with the entries, so it needs the reader to give one
        // origin for each entry it keeps. Entries read before a stop are checked too.
        for (int i = 0; i < FKonfig.IleLiniaKonfiga(); ++i)
            SprawdzWpis(*FKonfig.GetLiniaKonfiga(i), FPochodzenie.Wpisy[static_cast<size_t>(i)]);
        // Lines after a stop are unknown, so only a whole file tells which files go unused.
        if (przeczytany)
            SprawdzPlikiBezLinii();

        TPodsumowaniePoprawki& p = FWynik.Podsumowanie;
        p.IleLinii = FKonfig.IleLiniaKonfiga();
        p.IlePlikow = static_cast<int>(FPliki.size());
        // A stable sort keeps findings of the same line in the order they were found, and line-0
        // findings come first.
        std::stable_sort(
            FWynik.Uwagi.begin(), FWynik.Uwagi.end(),
            [](const TUwagaPoprawki& a, const TUwagaPoprawki& b) { return a.Linia < b.Linia; });
        return std::move(FWynik);
    }

private:
    void Blad(int linia, const String& tekst) {
        FWynik.Uwagi.push_back({TRodzajUwagi::ruBlad, linia, tekst});
    }
    void Ostrzezenie(int linia, const String& tekst) {
        FWynik.Uwagi.push_back({TRodzajUwagi::ruOstrzezenie, linia, tekst});
    }

    // A linear search ignoring letter case. It returns the first match, or nullptr when no file
    // has that name.
    const TPlikFolderuPoprawki* Plik(StringView nazwa) const {
        for (const TPlikFolderuPoprawki& p : FPliki)
            if (SameText(p.Nazwa, nazwa))
                return &p;
        return nullptr;
    }

    // Every package of the folder: its table for the summary, its test for the lines naming it.
    void TestujPakiety() {
        for (const TPlikFolderuPoprawki& plik : FPliki) {
            if (!CzyPakiet(plik.Nazwa)) {
                // Files that are not packages add their own size to the unpacked total.
                FWynik.Podsumowanie.RozmiarPoRozpakowaniu += plik.Rozmiar;
                continue;
            }
            ++FWynik.Podsumowanie.IlePakietow;
            TPakiet pakiet = TestujPakiet(plik.Nazwa);
            // Example: a 1000-byte package whose members are 3000 and 2000 bytes adds 5000. If its
            // table is damaged it adds 1000.
            FWynik.Podsumowanie.RozmiarPoRozpakowaniu +=
                pakiet.SpisZdrowy ? pakiet.Rozpakowany : plik.Rozmiar;
            // Keyed in capitals, so lookups by UpperCase(zrodlo) find the package whatever case a
            // line uses.
            FPakiety[UpperCase(plik.Nazwa)] = std::move(pakiet);
        }
    }

    TPakiet TestujPakiet(const String& nazwa) {
        TPakiet pakiet;
        try {
            std::unique_ptr<IZrodloBajtow> zrodlo = FFolder.Otworz(nazwa);
            const TSpisPak spis = CzytajSpisPak(*zrodlo);
            // A damaged table ends the test with no members listed, so lines that unpack this
            // package place nothing.
            if (spis.Blad != TBladPak::bpBrak) {
                pakiet.Wady.push_back(Format(txtPakietUszkodzony.Daj(FEnglish),
                                             {nazwa, OpisUszkodzeniaPak(spis, nazwa, FEnglish)}));
                return pakiet;
            }
            pakiet.SpisZdrowy = true;
            // Members are taken as stored back to back in table order. With PoczatekDanych 200 and
            // a first member packed to 50 bytes, the second member starts at 250.
            int64_t poczatek = spis.PoczatekDanych;
            for (int k = 0; k < spis.IleCzlonow(); ++k) {
                const TOpisPliku opis = spis.Czlon(k);
                const String czlon = NazwaCzlonuWStronie(spis.Format, opis.NazwaPliku);
                const String wada = WadaCzlonuPak(*zrodlo, spis, poczatek, opis, czlon, FEnglish);
                // A faulty member does not stop the walk. It is still listed and counted toward
                // the unpacked size.
                if (!wada.empty())
                    pakiet.Wady.push_back(
                        Format(txtCzlonPakietuUszkodzony.Daj(FEnglish), {nazwa, czlon, wada}));
                pakiet.Czlony.push_back(czlon);
                pakiet.Rozpakowany += opis.RozmiarPliku;
                poczatek += opis.RozmiarSpak;
            }
        } catch (const Exception& e) {
            // Members gathered before the exception stay in Czlony, but the summary falls back to
            // the file size.
            pakiet.SpisZdrowy = false;
            pakiet.Wady.push_back(Format(txtPakietNieczytelny.Daj(FEnglish), {nazwa, e.Message()}));
        } catch (const std::bad_alloc&) {
            pakiet.SpisZdrowy = false;
            pakiet.Wady.push_back(
                Format(txtPakietNieczytelny.Daj(FEnglish), {nazwa, u"Out of memory"}));
        }
        return pakiet;
    }

    // True when the installer would read the whole file.
    bool CzytajKonfig() {
        // The name is matched ignoring letter case.
        const TPlikFolderuPoprawki* plik = Plik(u"konfig.cfg");
        if (!plik)
            return false; // the names' check has said so
        String tekst;
        try {
            std::unique_ptr<IZrodloBajtow> zrodlo = FFolder.Otworz(plik->Nazwa);
            // DekodujPlikKonfig receives the system's ANSI code page as its fallback.
            tekst = DekodujPlikKonfig(CzytajWszystko(*zrodlo), StronaAnsiSystemu());
        } catch (const Exception& e) {
            Blad(0, Format(txtKonfigOdrzucony.Daj(FEnglish), {e.Message()}));
            return false;
        }
        String bledy;
        if (CzytajTekstKonfig(tekst, FKonfig, bledy, &FPochodzenie))
            return true;
        switch (FPochodzenie.Powod) {
        case TPowodZatrzymania::pzBrak:
            Blad(0, Format(txtKonfigOdrzucony.Daj(FEnglish), {bledy}));
            break;
        case TPowodZatrzymania::pzBrakRownosci:
            Blad(FPochodzenie.Zatrzymana, txtLiniaBezRownosci.Daj(FEnglish));
            break;
        case TPowodZatrzymania::pzBrakWykrzyknika:
            Blad(FPochodzenie.Zatrzymana, txtLiniaBezWykrzyknika.Daj(FEnglish));
            break;
        case TPowodZatrzymania::pzWykrzyknikPrzed:
            Blad(FPochodzenie.Zatrzymana, txtLiniaWykrzyknikPrzed.Daj(FEnglish));
            break;
        }
        return false;
    }

    void SprawdzWpis(const TLiniaKonfig& l, const TPochodzenieWpisow::TWpis& skad) {
        const int linia = skad.Linia;
        const String zrodlo = l.GetTekstPola(TLiniaKonfig::PlikZrodlowy);
        const String program = l.GetTekstPola(TLiniaKonfig::NazwaProgramRejestru);
        const String kluczFolderu = l.GetTekstPola(TLiniaKonfig::KluczDoFolderuDocel);
        // The operation's first letter, in capitals, picks the kind: T or N is a copy, R or C a
        // registration. A source that CzyPakiet accepts is an unpack whatever the letter.
        const Char kod = UpCaseChar(l.GetTekstPola(TLiniaKonfig::JakaOperacja).front());
        const bool pakiet = CzyPakiet(zrodlo);
        const bool kopia = kod == u'T' || kod == u'N';
        const bool rejestracja = kod == u'R' || kod == u'C';

        auto& programy = FWynik.Podsumowanie.Programy;
        // Programs keep the spelling of their first mention. Later mentions that differ only in
        // case are not added again.
        if (std::none_of(programy.begin(), programy.end(),
                         [&](const String& p) { return SameText(p, program); }))
            programy.push_back(program);

        if (kluczFolderu != KatalogProgramu && kluczFolderu != KatalogDanych)
            Ostrzezenie(linia, Format(txtNieznanyKluczFolderu.Daj(FEnglish), {kluczFolderu}));
        // The length comes from the line's origin record and is compared with
        // MaksDlugoscPodfolderu.
        if (skad.DlugoscPodfolderu > MaksDlugoscPodfolderu)
            Ostrzezenie(linia, Format(txtPodfolderZaDlugi.Daj(FEnglish),
                                      {skad.DlugoscPodfolderu, MaksDlugoscPodfolderu}));
        if (!pakiet && !kopia && !rejestracja)
            Ostrzezenie(linia, Format(txtKodBezOperacji.Daj(FEnglish), {String(1, kod), zrodlo}));

        // Only the unpack and the copies take the file from the patch; a registration finds it
        // in the target folder.
        if (pakiet || kopia) {
            // A missing source is an error. A package's faults are reported only when its file
            // exists.
            if (!Plik(zrodlo))
                Blad(linia, Format(txtBrakPlikuZrodlowego.Daj(FEnglish), {zrodlo}));
            else if (pakiet)
                ZglosWadyPakietu(zrodlo, linia);
        }

        const String cel = KluczCelu(l);
        // FUmieszczone is read before this line adds anything, so the file must be placed by an
        // earlier copy or package. A registration that comes before its copy line therefore warns.
        if (rejestracja && !pakiet && !FUmieszczone.contains(cel + UpperCase(zrodlo)))
            Ostrzezenie(linia, Format(txtRejestracjaBezPliku.Daj(FEnglish), {zrodlo}));

        // The plan keeps the first of the entries with the same file and folder.
        const auto [pierwszy, nowy] = FCele.try_emplace(cel + UpperCase(zrodlo), linia);
        if (!nowy) {
            Ostrzezenie(linia, Format(txtTenSamCel.Daj(FEnglish), {zrodlo, pierwszy->second}));
            return;
        }
        if (pakiet)
            UmiescCzlony(zrodlo, cel, linia);
        else if (kopia)
            FUmieszczone.try_emplace(cel + UpperCase(zrodlo), TUmieszczenie{String(), 0});
    }

    void ZglosWadyPakietu(const String& zrodlo, int linia) {
        const auto it = FPakiety.find(UpperCase(zrodlo));
        // Every package file of the folder is in FPakiety, so an empty Wady is the usual reason to
        // return here.
        if (it == FPakiety.end() || it->second.Wady.empty())
            return;
        for (const String& wada : it->second.Wady)
            Blad(linia, wada);
        it->second.Wady.clear(); // said once, at the first line naming the package
    }

    void UmiescCzlony(const String& zrodlo, const String& cel, int linia) {
        const auto it = FPakiety.find(UpperCase(zrodlo));
        if (it == FPakiety.end())
            return;
        for (const String& czlon : it->second.Czlony) {
            const auto [dotad, nowy] =
                FUmieszczone.try_emplace(cel + UpperCase(czlon), TUmieszczenie{zrodlo, linia});
            if (!nowy && !dotad->second.Pakiet.empty() && !SameText(dotad->second.Pakiet, zrodlo))
                Ostrzezenie(linia, Format(txtCzlonWDwochPakietach.Daj(FEnglish),
                                          {czlon, dotad->second.Pakiet, dotad->second.Linia}));
        }
    }

    // Compares every file with every entry's whole source field, ignoring letter case. konfig.cfg
    // itself is never reported.
    void SprawdzPlikiBezLinii() {
        for (const TPlikFolderuPoprawki& plik : FPliki) {
            if (SameText(plik.Nazwa, u"konfig.cfg"))
                continue;
            bool wymieniony = false;
            for (int i = 0; i < FKonfig.IleLiniaKonfiga() && !wymieniony; ++i)
                wymieniony =
                    SameText(FKonfig.GetLiniaKonfiga(i)->GetTekstPola(TLiniaKonfig::PlikZrodlowy),
                             plik.Nazwa);
            if (!wymieniony)
                Ostrzezenie(0, Format(txtPlikBezLinii.Daj(FEnglish), {plik.Nazwa}));
        }
    }

    // A file that an earlier entry puts into a folder: by a copy, or as a member of a package.
    struct TUmieszczenie {
        String Pakiet; // empty for a copy
        int Linia = 0;
    };

    // Held by reference, so the folder must outlive the checker.
    IFolderPoprawki& FFolder;
    const bool FEnglish;
    TSprawdzeniePoprawki FWynik;
    std::vector<TPlikFolderuPoprawki> FPliki;
    std::map<String, TPakiet> FPakiety; // by the name in capitals
    // Both are filled by CzytajTekstKonfig, which keeps entries read before a stop.
    TListaWPisowKonfCFG FKonfig;
    TPochodzenieWpisow FPochodzenie;
    std::map<String, int> FCele;                  // target folder + file: its first line
    std::map<String, TUmieszczenie> FUmieszczone; // target folder + file
};

} // namespace

// Counts only ruBlad findings.
int TSprawdzeniePoprawki::IleBledow() const {
    return static_cast<int>(std::count_if(Uwagi.begin(), Uwagi.end(), [](const TUwagaPoprawki& u) {
        return u.Rodzaj == TRodzajUwagi::ruBlad;
    }));
}

int TSprawdzeniePoprawki::IleOstrzezen() const {
    // Only two kinds exist, so the warnings are everything that is not an error.
    return static_cast<int>(Uwagi.size()) - IleBledow();
}

// A new checker serves each call, so no state carries over between checks.
TSprawdzeniePoprawki SprawdzPoprawke(IFolderPoprawki& p_Folder, bool p_English) {
    return TSprawdzanie(p_Folder, p_English).Wykonaj();
}

String OpisUwagi(const TUwagaPoprawki& p_Uwaga, bool p_English) {
    String opis = (p_Uwaga.Rodzaj == TRodzajUwagi::ruBlad ? txtUwagaBlad : txtUwagaOstrzezenie)
                      .Daj(p_English);
    if (p_Uwaga.Linia > 0)
        opis += Format(txtUwagaLinia.Daj(p_English), {p_Uwaga.Linia});
    return opis + u": " + p_Uwaga.Tekst;
}

String OpisPodsumowania(const TSprawdzeniePoprawki& p_Wynik, bool p_English) {
    const TPodsumowaniePoprawki& p = p_Wynik.Podsumowanie;
    String programy;
    // Programs are joined with ", " in the order of first mention. An empty list is replaced by
    // txtBrakProgramowPoprawki.
    for (const String& program : p.Programy)
        programy += (programy.empty() ? u"" : u", ") + program;
    if (programy.empty())
        programy = txtBrakProgramowPoprawki.Daj(p_English);
    // The size is cast to long long for Format. The seven values follow the pattern's slot order.
    return Format(txtPodsumowanie.Daj(p_English), {programy, p.IleLinii, p.IlePlikow, p.IlePakietow,
                                                   static_cast<long long>(p.RozmiarPoRozpakowaniu),
                                                   p_Wynik.IleBledow(), p_Wynik.IleOstrzezen()});
}
