// The whole distribution of a patch of about 60 MB in three archives into empty folders, against
// the raw zlib inflate of the same members in memory (a ratio within one run).
#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ArchiwumPak/PisarzPak.h"
#include "ArchiwumPak/UjscieBajtow.h"
#include "InstallPoprawki/Silnik/FaktyRejestruWPamieci.h"
#include "InstallPoprawki/Silnik/TAktualizacjaJX.h"
#include "JXFunkcje/KonwersjaTekstu.h"

#include "PomiarPak_win.h"

using namespace pomiary;

int wmain() {
    // Any tree left from an earlier run is removed first, so the archives and targets start empty.
    const String folder = FolderTymczasowy(u"JXBenchRozprowadzenie_");
    UsunDrzewo(folder);
    // Holds the three archives and becomes FolderSpakowanychPlikow for the engine.
    const String robocze = folder + u"JXPoprawkiNew\\";
    CreateDirectoryW(W(folder), nullptr);
    CreateDirectoryW(W(robocze), nullptr);

    // The members dealt into three archives, as a patch brings program, data and shared files.
    TCzlonyPomiaru c = ZrobCzlonyPomiaru();
    // These names serve both as archive file names and in the config lines built below, so both
    // must stay in step.
    const Char* const archiwa[] = {u"VELMORA.PAK", u"DANE.PAK", u"WSPOLNE.PAK"};
    std::vector<std::string_view> strumienie;
    std::vector<size_t> rozmiary;
    size_t spakowane = 0;
    for (size_t a = 0; a < 3; ++a) {
        std::vector<TZrodloPamieci> zrodla;
        // The reserve is required: czlony stores &zrodla.back(), and a reallocation would leave
        // those pointers dangling.
        zrodla.reserve(c.dane.size());
        std::vector<TCzlonDoZapisu> czlony;
        // Round robin: member k goes to archive k % 3. Ten members, for example, split 4, 3 and 3.
        for (size_t k = a; k < c.dane.size(); k += 3) {
            zrodla.emplace_back(c.dane[k]);
            czlony.push_back({TekstNaUTF8(c.nazwy[k]), 0x58AF5000, &zrodla.back()});
            // Sizes are pushed archive by archive in member order, the order in which the streams
            // are appended below.
            rozmiary.push_back(c.dane[k].size());
        }
        // Boxed in unique_ptr so growing the vector never moves a sink whose bytes the
        // string_views still use.
        static std::vector<std::unique_ptr<TUjsciePamieci>> paki; // the streams point into them
        paki.push_back(std::make_unique<TUjsciePamieci>());
        ZapiszPak(*paki.back(), TFormatPak::fpBiezacy, czlony, Z_BEST_COMPRESSION);
        ZapiszCaly(robocze + archiwa[a], paki.back()->Dane());
        for (std::string_view s : StrumienieCzlonow(paki.back()->Dane()))
            strumienie.push_back(s);
        spakowane += paki.back()->Dane().size();
    }
    std::printf(
        "Patch: %zu members in 3 archives, %.1f MB unpacked, %.1f MB packed (zlib level 9)\n",
        c.dane.size(), static_cast<double>(c.razem) / MB, static_cast<double>(spakowane) / MB);

    const int powtorzenia = 5;
    // A negative result means the raw inflate failed.
    const double najlepszyRaw = NajlepszyRawInflate(strumienie, rozmiary, powtorzenia);
    if (najlepszyRaw < 0)
        return 1;

    double najlepszyRun = 1e9;
    for (int r = 0; r < powtorzenia; ++r) {
        // A new target cel0 to cel4 each run, so every distribution writes into folders that do
        // not yet exist.
        const String cel = folder + u"cel" + IntToStr(r) + u"\\";
        // A fresh engine each run, so no state carries over between measurements.
        TAktualizacjaJX a(std::make_unique<TFaktyRejestruWPamieci>());
        a.FolderSpakowanychPlikow = robocze;
        a.SetLogicznePola(TAktualizacjaJX::EnglishVersion, true);
        TListaWPisowKonfCFG* plan = a.GetListaWPisowKonfCFG(TAktualizacjaJX::AktualPlikiCFG);
        const Char* const foldery[] = {u"Program\\", u"Dane\\", u"Wspolne\\JX\\"};
        for (int k = 0; k < 3; ++k) {
            // One config line per archive: operation "T" plus the archive name, the source
            // archive, and its own target subfolder.
            TLiniaKonfig* l = plan->DodajLiniaKonfiga();
            l->SetTekstPola(TLiniaKonfig::JakaOperacja, String(u"T") + archiwa[k]);
            l->SetTekstPola(TLiniaKonfig::PlikZrodlowy, archiwa[k]);
            l->SetTekstPola(TLiniaKonfig::FolderDocelowy, cel + foldery[k]);
        }
        double t0 = Teraz();
        bool wynik = a.RozprowadzPoprawki();
        double czas = Teraz() - t0;
        // A run counts only if the method succeeds and logs no errors.
        if (!wynik || a.bledy->Count() != 0) {
            std::printf("the distribution failed:\n%s\n", TekstNaUTF8(a.bledy->Text()).c_str());
            return 1;
        }
        najlepszyRun = std::min(najlepszyRun, czas);
        UsunDrzewo(cel);
    }
    UsunDrzewo(folder);
    // MB/s of unpacked bytes for both timings. The printed ratio is distribution speed over raw
    // inflate speed.
    const double raw = static_cast<double>(c.razem) / MB / najlepszyRaw;
    const double run = static_cast<double>(c.razem) / MB / najlepszyRun;
    std::printf("Raw inflate in memory:              %7.1f MB/s (best of %d)\n", raw, powtorzenia);
    std::printf("RozprowadzPoprawki into new folders: %7.1f MB/s (best of %d)\n", run, powtorzenia);
    std::printf("Distribution / raw inflate:         %7.2f (goal 0.7 or more)\n", run / raw);
    return 0;
}
