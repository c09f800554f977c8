/*
 * Registers two object classes and guards an object with its own lock. A system error raised while
 * locking becomes the program's exception, carrying the class name and the error's text.
 */
#include "TObiektTS.h"

#include <system_error>

#include "KonwersjaTekstu.h"
#include "Wyjatki.h"

const TMetaTObiektu& TObiektTS::Klasa() {
    static const TMetaTObiektu k(u"TObiektTS", &TObiekt::Klasa(), FabrykaKlasy<TObiektTS>);
    return k;
}

const TMetaTObiektu& TObiektITS::Klasa() {
    static const TMetaTObiektu k(u"TObiektITS", &TObiekt::Klasa(), FabrykaKlasy<TObiektITS>);
    return k;
}

void TObiektTS::ZablokujObiekt() {
    try {
        FSekcjaObiektu.lock();
    } catch (const std::system_error& e) {
        throw JXException(NazwaKlasy() + u" -> " + UTF8NaTekst(e.what()));
    }
}

void TObiektTS::OdblokujObiekt() { FSekcjaObiektu.unlock(); }
