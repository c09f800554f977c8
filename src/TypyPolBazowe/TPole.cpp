/*
 * Registers the root field class and does the 8-bit conversions through the Unicode text form.
 * Also frees a field as its owner would.
 */
#include "TPole.h"

#include "KonwersjaTekstu.h"
#include "TObiektBazowy.h"

const TMetaPola& TPole::Klasa() {
    static const TMetaPola k(u"TPole", nullptr, nullptr);
    return k;
}

void TPole::ZerujRefDo(TObiektBazowy*) {}

AnsiString TPole::GetJakoJXAnsiString() const { return PolskiAnsi(GetJakoString()); }

void TPole::SetJakoJXAnsiString(const AnsiString& wartosc) { SetJakoString(PolskiAnsiNaTekst(wartosc)); }

void ZwolnijPole(TPole* pole) {
    if (!pole)
        return;
    // Fields that are objects go through Zwolnij; plain fields are deleted.
    if (TObiektBazowy* o = pole->JakoObiekt())
        o->Zwolnij();
    else
        delete pole;
}
