/*
 * Turns a Win32 error code into the system's message text with trailing CR, LF and blanks removed.
 * When the system has no text, it gives text such as "System Error.  Code: 1234." instead.
 */
#include "JXFunkcje/WinTekst_win.h"

#include "JXFunkcje/Format.h"

String OpisBleduSystemu(DWORD kod) {
    wchar_t* bufor = nullptr;
    DWORD dl = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                  FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ARGUMENT_ARRAY,
                              nullptr, kod, 0, reinterpret_cast<wchar_t*>(&bufor), 0, nullptr);
    String opis;
    if (dl != 0 && bufor) {
        opis = ZW(bufor, dl);
        // The system allocated the buffer, and it is freed once the text is copied.
        LocalFree(bufor);
        while (!opis.empty() && (opis.back() == u'\r' || opis.back() == u'\n' || opis.back() == u' '))
            opis.pop_back();
    }
    if (opis.empty())
        opis = Format(u"System Error.  Code: %d.", {static_cast<int>(kod)});
    return opis;
}
