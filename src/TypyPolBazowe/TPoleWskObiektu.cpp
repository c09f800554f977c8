#include "TPoleWskObiektu.h"

#include <cstdint>

#include "Format.h"
#include "TObiektBazowy.h"
#include "Wyjatki.h"

const TMetaPola& TPoleWskObiektu::Klasa() {
    static const TMetaPola k(u"TPoleWskObiektu", &TPole::Klasa(), FabrykaKlasy<TPoleWskObiektu>);
    return k;
}

TPoleWskObiektu::~TPoleWskObiektu() noexcept(false) { FWartosc = nullptr; }

TWariant TPoleWskObiektu::GetJakoVariant() const {
    return TWariant(static_cast<int64_t>(reinterpret_cast<intptr_t>(FWartosc)));
}

String TPoleWskObiektu::GetJakoString() const {
    return IntToStr(static_cast<int64_t>(reinterpret_cast<intptr_t>(FWartosc)));
}

// A pointer never comes from outside text: only nil and the value already held are taken, so a
// stored or imported number cannot make the field point at arbitrary memory.
void TPoleWskObiektu::SetJakoVariant(const TWariant& wartosc) {
    int64_t v = wartosc.DoInt64();
    if (v == 0)
        UstawWartosc(nullptr);
    else if (v != static_cast<int64_t>(reinterpret_cast<intptr_t>(FWartosc)))
        throw JXException(Format(u"%s: niedozwolony adres obiektu = %s", {NazwaKlasy(), IntToStr(v)}));
}

void TPoleWskObiektu::SetJakoString(const String& wartosc) { SetJakoVariant(TWariant(wartosc)); }
