#pragma once
// The thread's message loop, with the keyboard navigation between the controls of our forms.
#include <windows.h>

// One message: Tab, Shift+Tab and the arrow keys of radio groups move between the controls of
// the form it is meant for; anything else is translated and dispatched.
void ProcessMessage(MSG& msg);
