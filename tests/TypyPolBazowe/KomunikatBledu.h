#pragma once
// The message of the error an action raises, for comparing whole texts.
#include "JXFunkcje/Wyjatki.h"

template <class F> String KomunikatBledu(F f) {
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"(nic)";
}

// An assertion's text without the source position that follows it.
template <class F> String TekstAsercji(F f) {
    try {
        f();
    } catch (const EAssertionFailed& e) {
        return e.Message().substr(0, e.Message().rfind(u" ("));
    } catch (const Exception& e) {
        return u"(nie asercja) " + e.Message();
    }
    return u"(nic)";
}
