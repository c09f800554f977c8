#pragma once
// The payload of an installer: the version record "JXVER", the file table "INFOFILE" of 84-byte
// records and one scrambled resource per file. Reading and writing the records from bytes is
// kept apart from the resources so that it can be checked on any input.
#include <cstdint>
#include <vector>

#include "JXFunkcje/DataCzas.h"
#include "JXFunkcje/Tekst.h"

const uint32_t WielkoscRekorduWersji = 40;
const uint32_t SzerokoscWersji = 8;
const uint32_t SzerokoscProgramu = 32;
const uint32_t WielkoscOpisuPliku = 84;
const int32_t MaksDlugoscNazwy = 64;

// The archive list has a TOpisPliku of its own; the payload's lives in this unit's namespace.
namespace OperacjePakRozpak {

// One record of the file table, exactly as stored.
struct TOpisPliku {
    int32_t DlNazwy = 0;
    uint8_t Nazwa[MaksDlugoscNazwy] = {};
    TDateTime Data = 0; // local date-time of the file
    int64_t wielkosc = 0;
};
using TOpisyPlikow = std::vector<TOpisPliku>;

} // namespace OperacjePakRozpak

struct TRekordWersji {
    String Wersja;
    String Program;
};

// XORs each whole 32-bit little-endian word with the key; the last 1 to 3 bytes stay. Its own
// inverse, and word-aligned pieces give the same bytes as the whole.
void MaskujBufor(void* bufor, uint32_t dlugosc);

// The field's bytes up to its last non-zero one, as UTF-8.
String TekstZPola(const uint8_t* pole, uint32_t szerokosc);

// The version record from exactly WielkoscRekorduWersji bytes; raises the system's size error
// (in the chosen language) for any other size.
TRekordWersji CzytajRekordWersji(const uint8_t* dane, uint32_t wielkosc, bool english);
void ZapiszRekordWersji(const AnsiString& wersjaUTF8, const AnsiString& programUTF8,
                        uint8_t* rekord);

// Checks the size of the stored table: 0 is a missing resource, a size that is not a whole
// number of records is a bad one. Raises the system's error in the chosen language.
void SprawdzWielkoscTabeli(uint32_t wielkosc, bool english);
// The records of an unscrambled table; a trailing part record is not read.
OperacjePakRozpak::TOpisyPlikow CzytajOpisyPlikow(const uint8_t* dane, uint32_t wielkosc);
void ZapiszOpisPliku(const OperacjePakRozpak::TOpisPliku& opis, uint8_t* rekord);

// "JXVER" or "INFOFILE" in any letter case (resource names ignore it): a file of that name
// would be stored over the payload's own record.
bool CzyNazwaZasobuPoprawki(StringView nazwa);
String PowodNazwyZasobuPoprawki(bool english);

// The record's file name. Raises for a length outside 0 to 64, for a name that would not be a
// plain file of the working folder (empty, a path, "..", a drive or stream, a wildcard, a
// device, the unpacker's own names) and for the name of a payload resource.
String NazwaZOpisu(const OperacjePakRozpak::TOpisPliku& opis, bool english);

// The damaged-patch text: prefix, the error's message, a carriage return and the advice.
String TekstBleduRozdzielenia(const String& komunikat, bool english);
// "Cannot create folder " / "Nie mogę utworzyć katalogu " and the folder.
String TekstBleduFolderu(const String& folder, bool english);
