#include "OsError_win.h"

#include "WinTekst_win.h"
#include "Wyjatki.h"

void ThrowLastOSError(const String& call) {
    const DWORD code = GetLastError();
    throw EOSError(code, call + u": " + OpisBleduSystemu(code));
}
