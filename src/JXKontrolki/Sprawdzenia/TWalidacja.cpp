/*
 * Clamps to MaxWartosc, then to MinWartosc, then negatives to 0 unless allowed, skipping zero
 * bounds: Max 10 turns 15 into 10.
 */
#include "JXKontrolki/Sprawdzenia/TWalidacja.h"

int32_t TWalidacja::PoprawWgMinMax(int32_t p_Value) const {
    if (MaxWartosc != 0 && p_Value > MaxWartosc)
        p_Value = MaxWartosc;
    if (MinWartosc != 0 && p_Value < MinWartosc)
        return MinWartosc;
    if (!UjemneTez && p_Value < 0)
        return 0;
    return p_Value;
}
