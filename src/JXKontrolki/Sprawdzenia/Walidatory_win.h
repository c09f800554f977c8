#pragma once
// The validator of a field's data type: cleans the control's text as the type says, decides
// whether it is valid (an empty text only when not required) and colours it: p_Kolor when
// valid, red when not. Some types leave the colour alone; none raises.
#include "JXKontrolki/Sprawdzenia/TWalidacja.h"
#include "Okna/Control_win.h"

// p_MaxLength: the field's length limit (35 allows long MRNs).
bool WalidujKontrolke(const TWalidacja& p_Opcje, Control& p_Kontrolka, TKolor p_Kolor,
                      bool p_Wymagane, int p_MaxLength);
