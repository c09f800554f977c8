#pragma once
// Colours of validated text, as 0xBBGGRR values.
#include <cstdint>

using TKolor = uint32_t;

const TKolor KolorNiebieski = 0xFF0000; // valid text by default
const TKolor KolorCzerwony = 0x0000FF;  // invalid text
const TKolor KolorZielony = 0x008000;   // valid text of a read-only edit
const TKolor KolorSzary = 0x808080;     // valid text of a field not to be filled in
// The platform's "default colour" value: for dates and times, green when read-only, else blue.
const TKolor KolorDomyslny = 0x20000000;
