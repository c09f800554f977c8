#pragma once
// A patch folder on the disk, for the builder's check.
#include "InstallPoprawki/Sprawdzenie/FolderPoprawki.h"

class TFolderPoprawkiNaDysku : public IFolderPoprawki {
public:
    // p_Folder with or without a trailing separator.
    explicit TFolderPoprawkiNaDysku(const String& p_Folder);
    // Raises EOSError when the folder cannot be searched to its end.
    std::vector<TPlikFolderuPoprawki> Pliki() override;
    // Raises EOSError "Cannot open file ...".
    std::unique_ptr<IZrodloBajtow> Otworz(const String& p_Nazwa) override;

private:
    String FFolder;
};
