#pragma once
// Whether an input may be empty: wWymagane makes an empty field invalid, wZabronione shows valid
// text grey (the field is not to be filled in).
#include <cstdint>

enum TOpcjaWymagalnosci : uint8_t { wBrak, wWymagane, wZabronione };
