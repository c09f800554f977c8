/*
 * Serves a patch folder held in a map. Listing gives each stored name with its byte count, in the
 * map's name order. Opening a name that is not stored raises Exception instead of returning null.
 */
#include "InstallPoprawki/Sprawdzenie/FolderPoprawki.h"

#include "JXFunkcje/Wyjatki.h"

std::vector<TPlikFolderuPoprawki> TFolderPoprawkiWPamieci::Pliki() {
    std::vector<TPlikFolderuPoprawki> pliki;
    for (const auto& [nazwa, dane] : FPliki)
        pliki.push_back({nazwa, static_cast<int64_t>(dane.size())});
    return pliki;
}

std::unique_ptr<IZrodloBajtow> TFolderPoprawkiWPamieci::Otworz(const String& p_Nazwa) {
    const auto it = FPliki.find(p_Nazwa);
    if (it == FPliki.end())
        throw Exception(u"Brak pliku " + p_Nazwa);
    return std::make_unique<TZrodloPamieci>(it->second);
}
