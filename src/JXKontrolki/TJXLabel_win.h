#pragma once
// The library's label: the window layer's, as it is.
#include "Okna/Label_win.h"

class TJXLabel : public Label {};
