/*
 * Holds the host program's library-wide access in one pointer, nullptr until set.
 */
#include "JXKontrolki/Kontrolki/IJXDostep.h"

namespace {

IJXDostep* gGlobalnyDostep = nullptr;

} // namespace

IJXDostep* GlobalnyDostepJX() {
    return gGlobalnyDostep;
}

void UstawGlobalnyDostepJX(IJXDostep* p_Dostep) {
    gGlobalnyDostep = p_Dostep;
}
