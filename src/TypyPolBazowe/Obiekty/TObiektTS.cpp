/*
 * Registers the two thread-safe object classes and locks a TObiektTS through its own recursive
 * mutex, turning a failed lock into a JXException that carries the class name.
 */
#include "TypyPolBazowe/Obiekty/TObiektTS.h"

#include <system_error>

#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"

JX_OPIS_KLASY(TObiektTS, TMetaTObiektu, u"TObiektTS", &TObiekt::Klasa(), FabrykaKlasy<TObiektTS>);

JX_OPIS_KLASY(TObiektITS, TMetaTObiektu, u"TObiektITS", &TObiekt::Klasa(),
              FabrykaKlasy<TObiektITS>);

void TObiektTS::ZablokujObiekt() {
    try {
        FSekcjaObiektu.lock();
    } catch (const std::system_error& e) {
        throw JXException(NazwaKlasy() + u" -> " + UTF8NaTekst(e.what()));
    }
}

void TObiektTS::OdblokujObiekt() { FSekcjaObiektu.unlock(); }
