#pragma once
// The thread's message loop, with the keyboard navigation between the controls of our forms.
#include <windows.h>

class Form;

// One message: Tab, Shift+Tab and the arrow keys of radio groups move between the controls of
// the form it is meant for; anything else is translated and dispatched.
void ProcessMessage(MSG& msg);

// Shows the main form and runs the loop until the form's window is gone (closed) or WM_QUIT
// arrives; answers WM_QUIT's exit code, or 0.
int RunMessageLoop(Form& mainForm);
