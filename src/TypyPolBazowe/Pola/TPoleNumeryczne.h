#pragma once
// The abstract number fields: integers and floating numbers.
#include "TypyPolBazowe/Pola/TPole.h"

class TPoleNumeryczne : public TPole {
    JX_KLASA(TMetaPola)
};

class TPoleZmiennoprzecinkowe : public TPoleNumeryczne {
    JX_KLASA(TMetaPola)
};
