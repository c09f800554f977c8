#pragma once
// The library's popup menu: the window layer's, as it is.
#include "Okna/PopupMenu_win.h"

class TJXPopupMenu : public PopupMenu {};
