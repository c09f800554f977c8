#pragma once
// The folder a patch is built from, as the builder's check sees it: its files (not its
// subfolders, which a patch does not carry) and their bytes. On the disk for the builder; in
// memory for the tests and the fuzzer.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ArchiwumPak/ZrodloBajtow.h"
#include "JXFunkcje/Tekst.h"

struct TPlikFolderuPoprawki {
    String Nazwa;
    int64_t Rozmiar = 0;
};

class IFolderPoprawki {
public:
    virtual ~IFolderPoprawki() = default;
    // Raises Exception when the folder cannot be listed.
    virtual std::vector<TPlikFolderuPoprawki> Pliki() = 0;
    // The file p_Nazwa, as Pliki names it. Raises Exception when it cannot be opened.
    virtual std::unique_ptr<IZrodloBajtow> Otworz(const String& p_Nazwa) = 0;
};

// Files kept in memory, listed in the order of their names.
class TFolderPoprawkiWPamieci : public IFolderPoprawki {
public:
    void Dodaj(const String& p_Nazwa, std::string p_Dane) { FPliki[p_Nazwa] = std::move(p_Dane); }
    std::vector<TPlikFolderuPoprawki> Pliki() override;
    std::unique_ptr<IZrodloBajtow> Otworz(const String& p_Nazwa) override;

private:
    std::map<String, std::string> FPliki;
};
