/*
 * Throws EOSError with the last error code, read before building the message could reset it.
 */
#include "Okna/OsError_win.h"

#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

void ThrowLastOSError(const String& call) {
    const DWORD code = GetLastError();
    throw EOSError(code, call + u": " + OpisBleduSystemu(code));
}
