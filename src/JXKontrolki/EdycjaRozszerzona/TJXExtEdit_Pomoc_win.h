#pragma once
// What the parts of the extended edit share.
#include <algorithm>

#include "JXFunkcje/Tekst.h"

namespace PomocExtEdit {

// Only blanks and control characters, or nothing.
inline bool CzyPustyTekst(const String& t) {
    return std::none_of(t.begin(), t.end(), [](Char c) { return c > 32; });
}

} // namespace PomocExtEdit
