#pragma once
// Our UTF-16 text at the Win32 boundary: wchar_t is 16-bit on Windows.
#include <windows.h>

#include "JXFunkcje/Tekst.h"

static_assert(sizeof(wchar_t) == sizeof(Char), "Win32 text is UTF-16");

inline const wchar_t* W(const String& s) { return reinterpret_cast<const wchar_t*>(s.c_str()); }
inline wchar_t* W(String& s) { return reinterpret_cast<wchar_t*>(s.data()); }
inline String ZW(const wchar_t* s) {
    return s ? String(reinterpret_cast<const Char*>(s)) : String();
}
inline String ZW(const wchar_t* s, size_t dl) {
    return String(reinterpret_cast<const Char*>(s), dl);
}

// The system's description of an error code, without the trailing line end.
String OpisBleduSystemu(DWORD kod);
