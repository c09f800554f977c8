#pragma once
// Enumerations shared by the framework's comparisons, searches, sorts and copies.
#include <cstdint>

enum TRozmiarLiter : uint8_t { rlRozmLiterWazny, rlRozmLiterNiewazny };
enum TRodzajWyszukiwania : uint8_t { rwOdKonca, rwOdPoczatku };
enum TRodzajSortowania : uint8_t { rsRosnaco, rsMalejaco };

// How the comparer treats object pointers.
enum TTrybPorownRef : uint8_t { tprRefJakoWskazn, tprRefJakoSciezki, tprIgnorujRef };
enum TRodzajPorownPol : uint8_t { rpWszystkiePola, rpBezChwilowych };

// How a copier copies: whole objects, or the fields of a common ancestor.
enum TTrybKopiowaniaDanych : uint8_t { tkdDomyslny, tkdPolaPrzodka };
// When a field is copied by the field-wise copies.
enum TTrybKopiowaniaPol : uint8_t { tkpZawsze, tkpGdyZrodloNiepuste, tkpGdyCelPusty };

// The framework's default text comparison locale.
const int LocaleDomyslny = 4096;
