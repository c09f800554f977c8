/*
 * Reads a patch folder from the disk. The constructor keeps the folder in the form FFolder + name,
 * so listing can append "*" and opening can append a bare file name. Listing drops subfolders and
 * reports each file with its size.
 */
#include "InstallPoprawki/Sprawdzenie/FolderPoprawkiNaDysku_win.h"

#include "ArchiwumPak/StrumienPliku_win.h"
#include "JXFunkcje/PrzegladFolderu_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

TFolderPoprawkiNaDysku::TFolderPoprawkiNaDysku(const String& p_Folder)
    : FFolder(ZSeparatorem(p_Folder)) {}

std::vector<TPlikFolderuPoprawki> TFolderPoprawkiNaDysku::Pliki() {
    std::vector<TPlikFolderuPoprawki> pliki;
    TPrzegladFolderu przeglad(FFolder + u"*");
    for (const TWpisFolderu& w : przeglad)
        if (!w.CzyFolder())
            pliki.push_back({w.Nazwa, static_cast<int64_t>(w.Rozmiar)});
    // The search's error code is checked only after the walk, so a failure throws away the files
    // already gathered.
    if (przeglad.KodBledu() != 0)
        throw EOSError(przeglad.KodBledu(),
                       FFolder + u": " + OpisBleduSystemu(przeglad.KodBledu()));
    return pliki;
}

std::unique_ptr<IZrodloBajtow> TFolderPoprawkiNaDysku::Otworz(const String& p_Nazwa) {
    return std::make_unique<TZrodloPliku>(FFolder + p_Nazwa);
}
