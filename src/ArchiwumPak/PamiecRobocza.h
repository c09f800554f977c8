#pragma once
// Fresh work memory made present in one call instead of one fault per page, which on some
// virtual machines costs ten microseconds and more each. Best effort: nothing is reported.
#include <cstddef>

void ZaladujStrony(void* p_Poczatek, size_t p_Ile);
