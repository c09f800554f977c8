#pragma once
// The restore of the previous versions: in each target folder of the chosen user's plan, the
// latest run's journal (Dziennik_win.h) is undone. Every entry of a folder is checked before
// anything there changes; a folder whose backups or files do not match its journal is refused
// whole, the others go on.
#include <memory>
#include <vector>

#include "InstallPoprawki/Silnik/DziennikAktualizacji.h"
#include "InstallPoprawki/Silnik/TAktualizacjaJX.h"

struct TPrzywrocenieFolderu {
    String Folder;
    String PlikDziennika;
    std::unique_ptr<TDziennikAktualizacji> Dziennik;
    // Names, in the journal's order: the files that go back from StareWersje, those removed.
    std::vector<String> Wracaja, Usuwane;
    // The lines that refuse the folder; empty when it can be restored.
    std::vector<String> Odmowa;
    bool CzyJestCoRobic() const { return Odmowa.empty() && (!Wracaja.empty() || !Usuwane.empty()); }
};

struct TPlanPrzywrocenia {
    // Only the folders with a journal to undo (or refused).
    std::vector<TPrzywrocenieFolderu> Foldery;
    bool CzyPusty() const { return Foldery.empty(); }
};

// The folders of the plan AktualPlikiCFG, each once, in the plan's order.
TPlanPrzywrocenia ZaplanujPrzywrocenie(TAktualizacjaJX& p_Aktualizacja);
// The plan's lines for people, in the run's language.
std::vector<String> OpisPrzywrocenia(const TPlanPrzywrocenia& p_Plan, bool p_English);

enum class TWynikPrzywrocenia { wpPrzywrocono, wpZBledami, wpNicDoPrzywrocenia };
// Plans and restores; lines to kronika (the plan, each file put back or removed, registrations)
// and bledy (refused folders, failed steps). p_Postep, when given, hears of each file and line.
TWynikPrzywrocenia PrzywrocPoprzednieWersje(TAktualizacjaJX& p_Aktualizacja,
                                            IPostepRozprowadzenia* p_Postep = nullptr);
