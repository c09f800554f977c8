#pragma once
// Shared helpers of the tests: printing our texts in assertion messages.
#include <ostream>
#include <string>

#include "JXFunkcje/KonwersjaTekstu.h"

inline void PrintTo(const std::u16string& s, std::ostream* os) { *os << '"' << TekstNaUTF8(s) << '"'; }
