#pragma once
// The layer's failures of window and GDI calls: EOSError with the call's name and the system's
// description of the last error.
#include "JXFunkcje/Tekst.h"

[[noreturn]] void ThrowLastOSError(const String& call);
