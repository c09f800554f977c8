/*
 * Builds the exceptions' messages and recovers the text of any std::exception.
 */
#include "JXFunkcje/Wyjatki.h"

#include "JXFunkcje/KonwersjaTekstu.h"

// FMessage is declared first, so it is set before FUtf8 converts it, and the moved-from parameter
// is never read.
Exception::Exception(String message) : FMessage(std::move(message)), FUtf8(TekstNaUTF8(FMessage)) {}

EAssertionFailed::EAssertionFailed(const String& message, const char* plik, int linia)
    : Exception(message + u" (" + AsciiNaTekst(plik) + u", " + IntToStr(linia) + u")"), FPlik(plik),
      FLinia(linia) {}

EBrakPamieci::EBrakPamieci(const String& p_Kontekst)
    : JXException(p_Kontekst.empty() ? String(u"Brak pamięci") : u"Brak pamięci " + p_Kontekst) {}

EReadError::EReadError() : EStreamError(u"Stream read error") {}
EWriteError::EWriteError() : EStreamError(u"Stream write error") {}

String KomunikatWyjatku(const std::exception& e) {
    if (auto* nasz = dynamic_cast<const Exception*>(&e))
        return nasz->Message();
    return UTF8NaTekst(e.what());
}
