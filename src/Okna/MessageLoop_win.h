#pragma once
// The thread's message loop, with the keyboard navigation between the controls of our forms.
#include <windows.h>

// One message: Tab, Shift+Tab and the arrow keys of radio groups move between the controls of
// the form it is meant for; anything else is translated and dispatched.
void ProcessMessage(MSG& msg);

// The queue is empty: every visible form of the thread does its idle work (Form::Idle), as the
// loops call it before they wait for the next message.
void RunIdle();

// Answers what other threads and processes have sent to the thread's windows, and nothing else:
// posted messages and input stay queued. Long work on the window's thread calls it between its
// steps, so that the system and other programs are answered at once.
void AnswerSentMessages();
