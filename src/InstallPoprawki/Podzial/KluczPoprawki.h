#pragma once
// The key every scrambled payload resource is XORed with, word by word. The installer and the
// patch builder both take it from here: a payload made with another key cannot be split.
#include <cstdint>

const uint32_t KluczPoprawki = 0x6A5C3E91;
