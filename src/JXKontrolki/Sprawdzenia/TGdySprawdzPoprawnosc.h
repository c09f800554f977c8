#pragma once
// A control's own validation in place of the default one: it gets the default's answer and may
// change it.
#include <functional>

using TGdySprawdzPoprawnosc = std::function<void(bool& p_PoprawneDane)>;
