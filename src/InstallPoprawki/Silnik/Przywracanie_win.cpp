/*
 * Undoes the newest update run recorded in each target folder's journal, in three steps.
 * ZaplanujPrzywrocenie gathers the distinct target folders of the config lines and loads each
 * folder's newest journal. OcenWpis then compares every entry with the installed file and its
 * StareWersje copy, deciding whether the file comes back, is deleted, or blocks the whole folder.
 * OpisPrzywrocenia turns the plan into readable lines. PrzywrocPoprzednieWersje carries the plan
 * out, marking each entry and then the journal as restored, and saving the journal after each mark
 * so an interrupted restore resumes where it stopped.
 */
#include "InstallPoprawki/Silnik/Przywracanie_win.h"

#include <windows.h>

#include "InstallPoprawki/Silnik/Dziennik_win.h"
#include "InstallPoprawki/Silnik/Teksty.h"
#include "JXFunkcje/DataCzas.h"
#include "JXFunkcje/Format.h"
#include "JXFunkcje/StrefaCzasowa_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Wartosci/TWariant.h"

namespace {

// cpNic leaves the file alone, cpWraca brings back the StareWersje copy, and cpUsun deletes a file
// the run added.
enum class TCoZPlikiem { cpNic, cpWraca, cpUsun };

// What a restore does with one entry, after comparing the files with it; a refusal adds its
// line and gives cpNic.
TCoZPlikiem OcenWpis(const String& p_Folder, const TPlikDziennika& w, bool p_English,
                     std::vector<String>& p_Odmowa) {
    const String stan = w.GetTekstPola(TPlikDziennika::Stan);
    const String nazwa = w.GetTekstPola(TPlikDziennika::Nazwa);
    // Because restored entries are skipped, a second restore of a half-done folder passes over the
    // files that are already back.
    if (stan == PlikBezZmian || stan == PlikPrzywrocony)
        return TCoZPlikiem::cpNic;
    const TStanPliku I = StanPliku(p_Folder + nazwa);
    const TStanPliku N = StanZDziennika(w, TPlikDziennika::RozmiarPo, TPlikDziennika::CzasPo);
    auto odmow = [&](const TTekstDwujezyczny& t) {
        p_Odmowa.push_back(Format(t.Daj(p_English), {nazwa}));
        return TCoZPlikiem::cpNic;
    };
    if (!w.GetLogicznePola(TPlikDziennika::Zastapiony)) {
        // A new file: removed when it is still the run's.
        if (!I.Jest())
            return TCoZPlikiem::cpNic;
        // Only a file still identical to what the run left is removed. A file edited since then
        // blocks the folder instead.
        if (I == N)
            return TCoZPlikiem::cpUsun;
        return odmow(txtPlikZmienionyPoAktualizacji);
    }
    // O is the backup as the journal recorded it, and B is the copy actually present in
    // StareWersje.
    const TStanPliku O =
        StanZDziennika(w, TPlikDziennika::RozmiarKopii, TPlikDziennika::CzasKopii);
    const TStanPliku B = StanPliku(p_Folder + u"StareWersje\\" + nazwa);
    if (stan == PlikRozpoczety && O.Jest() && I == O)
        return TCoZPlikiem::cpNic; // cut short before the installed file moved
    // An entry waiting for a restart goes back only when both the installed file and the backup
    // are exactly as the journal left them.
    if (stan == PlikPoRestarcie && !(I == N && B == O))
        return odmow(txtCzekaNaRestart);
    if (!O.Jest() || !B.Jest())
        return odmow(txtBrakKopii);
    // A backup whose size or time differs from the recorded one is not the copy the run made.
    if (!(B == O))
        return odmow(txtKopiaInna);
    // For a PlikBezPliku entry, any file now present blocks the restore. For other states the
    // installed file must equal N, except that a started entry may also have no file at all.
    // Example: a started entry with no installed file and B equal to O gives cpWraca.
    if (stan == PlikBezPliku ? I.Jest() : !(I == N || (stan == PlikRozpoczety && !I.Jest())))
        return odmow(txtPlikZmienionyPoAktualizacji);
    return TCoZPlikiem::cpWraca;
}

// The three lists are cleared so the check can run again. Every entry is judged even after a
// refusal, so the description lists all refusals at once, headed by the folder line.
void SprawdzFolder(TPrzywrocenieFolderu& f, bool english) {
    f.Wracaja.clear();
    f.Usuwane.clear();
    f.Odmowa.clear();
    for (TPlikDziennika* w : *f.Dziennik->DajPliki()) {
        switch (OcenWpis(f.Folder, *w, english, f.Odmowa)) {
        case TCoZPlikiem::cpWraca:
            f.Wracaja.push_back(w->GetTekstPola(TPlikDziennika::Nazwa));
            break;
        case TCoZPlikiem::cpUsun:
            f.Usuwane.push_back(w->GetTekstPola(TPlikDziennika::Nazwa));
            break;
        case TCoZPlikiem::cpNic:
            break;
        }
    }
    if (!f.Odmowa.empty())
        f.Odmowa.insert(f.Odmowa.begin(),
                        Format(txtFolderNiePrzywrocony.Daj(english), {f.Folder}));
}

TPlikDziennika* WpisONazwie(TDziennikAktualizacji& d, const String& nazwa) {
    // The first entry of that name, ignoring letter case, is returned, and entries in state
    // PlikBezZmian are passed over.
    for (TPlikDziennika* w : *d.DajPliki())
        if (SameText(w->GetTekstPola(TPlikDziennika::Nazwa), nazwa) &&
            w->GetTekstPola(TPlikDziennika::Stan) != PlikBezZmian)
            return w;
    return nullptr;
}

// A name beside the file that nothing else uses.
String NazwaNaBok(const String& cel) {
    // Tries ".1.przywracany", ".2.przywracany" and so on. At 1000 the name is returned even if it
    // is taken, so the loop always ends; a move onto a taken name with flag 0 then fails and is
    // reported as not restored.
    for (int n = 1;; ++n) {
        String nazwa = cel + u"." + IntToStr(n) + u".przywracany";
        if (GetFileAttributesW(W(nazwa)) == INVALID_FILE_ATTRIBUTES || n >= 1000)
            return nazwa;
    }
}

} // namespace

TPlanPrzywrocenia ZaplanujPrzywrocenie(TAktualizacjaJX& a) {
    TPlanPrzywrocenia plan;
    const bool english = a.CzyEnglish();
    std::vector<String> foldery;
    for (TLiniaKonfig* l : *a.GetListaWPisowKonfCFG(TAktualizacjaJX::AktualPlikiCFG)) {
        const String folder = l->GetTekstPola(TLiniaKonfig::FolderDocelowy);
        // A line with an empty folder counts as already seen, so it is skipped. Duplicates are
        // dropped without regard to letter case, keeping the first spelling.
        bool jest = folder.empty();
        for (const String& f : foldery)
            jest = jest || SameText(f, folder);
        if (!jest)
            foldery.push_back(folder);
    }
    for (const String& folder : foldery) {
        // Only the last journal, which has the highest run number, is read, so each call undoes
        // one run per folder.
        std::vector<TPlikDziennikaWFolderze> dzienniki = DziennikiFolderu(folder);
        if (dzienniki.empty())
            continue;
        TPrzywrocenieFolderu f;
        f.Folder = folder;
        f.PlikDziennika = dzienniki.back().Sciezka;
        // An unreadable journal still enters the plan, with refusal lines and no Dziennik. The
        // rest of the code treats that as a refused folder.
        try {
            f.Dziennik = WczytajDziennik(f.PlikDziennika);
        } catch (const std::exception& e) {
            f.Odmowa = {Format(txtFolderNiePrzywrocony.Daj(english), {folder}),
                        Format(txtDziennikNieczytelny.Daj(english),
                               {f.PlikDziennika, KomunikatWyjatku(e)})};
            plan.Foldery.push_back(std::move(f));
            continue;
        }
        const String stan = f.Dziennik->GetTekstPola(TDziennikAktualizacji::Stan);
        // Journals already restored or marked as not restorable are skipped without a word.
        if (stan == DziennikPrzywrocony || stan == DziennikNieDoPrzywrocenia)
            continue;
        SprawdzFolder(f, english);
        // A folder with nothing to do is dropped, so a plan where nothing needs doing is empty.
        if (f.Odmowa.empty() && f.Wracaja.empty() && f.Usuwane.empty())
            continue;
        plan.Foldery.push_back(std::move(f));
    }
    return plan;
}

std::vector<String> OpisPrzywrocenia(const TPlanPrzywrocenia& p_Plan, bool p_English) {
    std::vector<String> linie;
    if (p_Plan.CzyPusty()) {
        linie.push_back(txtNicDoPrzywrocenia.Daj(p_English));
        return linie;
    }
    for (const TPrzywrocenieFolderu& f : p_Plan.Foldery) {
        // A folder without a journal shows only its refusal lines, which already include the
        // folder heading.
        if (!f.Dziennik) {
            linie.insert(linie.end(), f.Odmowa.begin(), f.Odmowa.end());
            continue;
        }
        const TDziennikAktualizacji& d = *f.Dziennik;
        linie.push_back(Format(
            txtPrzywrocenieFolderu.Daj(p_English),
            {f.Folder, d.GetCalkowitePola(TDziennikAktualizacji::Nr),
             d.GetTekstowo(TDziennikAktualizacji::Data), d.GetTekstPola(TDziennikAktualizacji::Program),
             d.GetTekstPola(TDziennikAktualizacji::Wersja),
             d.GetTekstPola(TDziennikAktualizacji::Uzytkownik)}));
        // A refused folder shows its reasons instead of its file lines.
        if (!f.Odmowa.empty()) {
            linie.insert(linie.end(), f.Odmowa.begin(), f.Odmowa.end());
            continue;
        }
        for (const String& n : f.Wracaja)
            linie.push_back(Format(txtWrociZeStarychWersji.Daj(p_English), {n}));
        for (const String& n : f.Usuwane)
            linie.push_back(Format(txtZostanieUsuniety.Daj(p_English), {n}));
    }
    return linie;
}

TWynikPrzywrocenia PrzywrocPoprzednieWersje(TAktualizacjaJX& a, IPostepRozprowadzenia* p_Postep) {
    const bool english = a.CzyEnglish();
    // These counters hold how many lines were already passed to p_Postep, so each call to powiedz
    // sends only the lines added since the last call, with errors flagged true.
    int znaneBledy = a.bledy->Count(), znanaKronika = a.kronika->Count();
    // The count at the start is kept apart, so that only errors added by this restore decide the
    // result.
    const int bledyNaStart = a.bledy->Count();
    auto powiedz = [&] {
        if (!p_Postep)
            return;
        for (; znaneBledy < a.bledy->Count(); ++znaneBledy)
            p_Postep->Linia((*a.bledy)[znaneBledy], true);
        for (; znanaKronika < a.kronika->Count(); ++znanaKronika)
            p_Postep->Linia((*a.kronika)[znanaKronika], false);
    };
    if (p_Postep)
        p_Postep->Start(0);
    TPlanPrzywrocenia plan = ZaplanujPrzywrocenie(a);
    // The description goes into the chronicle first, so the log shows the plan before the steps.
    for (const String& l : OpisPrzywrocenia(plan, english))
        a.kronika->Add(l);
    powiedz();
    if (plan.CzyPusty())
        return TWynikPrzywrocenia::wpNicDoPrzywrocenia;
    for (TPrzywrocenieFolderu& f : plan.Foldery) {
        // A refused folder is left untouched. Its lines become errors, so the whole restore ends
        // with wpZBledami.
        if (!f.Odmowa.empty()) {
            for (const String& l : f.Odmowa)
                a.bledy->Add(l);
            powiedz();
            continue;
        }
        TDziennikAktualizacji& d = *f.Dziennik;
        bool bledyFolderu = false;
        // A journal that cannot be saved counts as an error of the folder, which stops the folder
        // from being marked as restored.
        auto zapiszDziennik = [&] {
            try {
                ZapiszDziennik(d, f.PlikDziennika);
            } catch (const std::exception& e) {
                a.bledy->Add(Format(txtDziennikNiezapisany.Daj(english), {KomunikatWyjatku(e)}));
                bledyFolderu = true;
            }
        };
        for (const String& nazwa : f.Wracaja) {
            const String cel = f.Folder + nazwa;
            const String kopia = f.Folder + u"StareWersje\\" + nazwa;
            if (p_Postep)
                p_Postep->Plik(cel);
            // The newer file aside first, removed only once the old one is in place.
            const bool jest = StanPliku(cel).Jest();
            const String nabok = NazwaNaBok(cel);
            // The newer file is moved aside rather than deleted, so that it can be put back if the
            // backup fails to move in.
            if (jest && !MoveFileExW(W(cel), W(nabok), 0)) {
                a.bledy->Add(Format(txtNiePrzywroconoPliku.Daj(english),
                                    {cel, OpisBleduSystemu(GetLastError())}));
                bledyFolderu = true;
                powiedz();
                continue;
            }
            // Flag 0 does not replace an existing file, so the name must be free at this point,
            // either because there was no file or because it was moved aside.
            if (!MoveFileExW(W(kopia), W(cel), 0)) {
                const DWORD kod = GetLastError();
                // This puts the newer file back under its own name.
                if (jest)
                    MoveFileExW(W(nabok), W(cel), 0);
                a.bledy->Add(Format(txtNiePrzywroconoPliku.Daj(english),
                                    {cel, OpisBleduSystemu(kod)}));
                bledyFolderu = true;
                powiedz();
                continue;
            }
            a.kronika->Add(Format(txtPrzywroconoPlik.Daj(english), {cel}));
            if (jest) {
                // The attributes are cleared so that a read-only file can be deleted. A failure
                // leaves the side file behind, but the restored file stays in place.
                SetFileAttributesW(W(nabok), FILE_ATTRIBUTE_NORMAL);
                if (!DeleteFileW(W(nabok))) {
                    a.bledy->Add(Format(txtNieUsunietoPliku.Daj(english),
                                        {nabok, OpisBleduSystemu(GetLastError())}));
                    bledyFolderu = true;
                }
            }
            // The entry is marked and the journal saved after each file, so a restore broken off
            // later skips this file next time.
            TPlikDziennika* w = WpisONazwie(d, nazwa);
            if (w) {
                w->SetTekstPola(TPlikDziennika::Stan, PlikPrzywrocony);
                zapiszDziennik();
                // Registered again from the file put back.
                const String rejestracja = w->GetTekstPola(TPlikDziennika::Rejestracja);
                // Code "R" goes to RejestrujBiblioteke and code "C" to RejestrujSerwerCom; any
                // other code registers nothing.
                if (rejestracja == u"R")
                    a.RejestrujBiblioteke(cel);
                else if (rejestracja == u"C")
                    a.RejestrujSerwerCom(cel);
            }
            powiedz();
        }
        for (const String& nazwa : f.Usuwane) {
            const String cel = f.Folder + nazwa;
            if (p_Postep)
                p_Postep->Plik(cel);
            // Nothing registered stays pointing to a file that is gone.
            if (const TPlikDziennika* w = WpisONazwie(d, nazwa))
                a.Wyrejestruj(cel, w->GetTekstPola(TPlikDziennika::Rejestracja));
            // The attributes are cleared so that a read-only file can be deleted.
            SetFileAttributesW(W(cel), FILE_ATTRIBUTE_NORMAL);
            if (!DeleteFileW(W(cel))) {
                a.bledy->Add(Format(txtNieUsunietoPliku.Daj(english),
                                    {cel, OpisBleduSystemu(GetLastError())}));
                bledyFolderu = true;
                powiedz();
                continue;
            }
            a.kronika->Add(Format(txtUsunietoPlik.Daj(english), {cel}));
            if (TPlikDziennika* w = WpisONazwie(d, nazwa)) {
                w->SetTekstPola(TPlikDziennika::Stan, PlikPrzywrocony);
                zapiszDziennik();
            }
            powiedz();
        }
        // What an unpack cut short left of its temporary file goes too.
        if (!bledyFolderu)
            DeleteFileW(W(f.Folder + u"Rozpak.tmp"));
        // The journal is marked restored, with the time, only when every step for the folder went
        // well. Otherwise the entries not yet marked are tried again by a later restore.
        if (!bledyFolderu) {
            d.SetTekstPola(TDziennikAktualizacji::Stan, DziennikPrzywrocony);
            d.SetVariantowo(TDziennikAktualizacji::DataPrzywrocenia, TWariant(TerazLokalnie()));
            zapiszDziennik();
        }
        powiedz();
    }
    // A registration that failed counts too.
    return a.bledy->Count() > bledyNaStart ? TWynikPrzywrocenia::wpZBledami
                                           : TWynikPrzywrocenia::wpPrzywrocono;
}
