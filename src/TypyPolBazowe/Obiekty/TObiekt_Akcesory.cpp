// The typed accessors of the kinds beyond text, Boolean and object pointers.
#include "JXFunkcje/Format.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"
#include "TypyPolBazowe/Obiekty/TObiekt.h"
#include "TypyPolBazowe/Pola/TPoleByte.h"
#include "TypyPolBazowe/Pola/TPoleCardinal.h"
#include "TypyPolBazowe/Pola/TPoleDateTimeBazowe.h"
#include "TypyPolBazowe/Pola/TPoleDouble.h"
#include "TypyPolBazowe/Pola/TPoleInt64.h"
#include "TypyPolBazowe/Pola/TPoleInteger.h"
#include "TypyPolBazowe/Pola/TPoleRawByteString.h"
#include "TypyPolBazowe/Pola/TPoleSmallint.h"
#include "TypyPolBazowe/Pola/TPoleStrList.h"
#include "TypyPolBazowe/Pola/TPoleWideStrList.h"
#include "TypyPolBazowe/Pola/TPoleWideString.h"
#include "TypyPolBazowe/Pola/TPoleWord.h"

namespace {

// The field of that class when it exists (an assertion when it is of another class), else nil.
template <class T> T* Istniejace(const TObiekt* o, NrPola nr) {
    // With false, ZapewnijPole does not make the field, so a false result means there is no field
    // and the getters fall back to the zero value.
    if (!const_cast<TObiekt*>(o)->ZapewnijPole(nr, &T::Klasa(), false))
        return nullptr;
    return static_cast<T*>(o->IstniejacePole(nr));
}

// The field of that class, made when needed.
template <class T> T* Zapewnione(TObiekt* o, NrPola nr) {
    o->ZapewnijPole(nr, &T::Klasa(), true);
    return static_cast<T*>(o->IstniejacePole(nr));
}

} // namespace

// Each getter locks the object and returns the zero value of its kind when the field does not
// exist.
String TObiekt::GetTekstWidePola(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    auto* p = Istniejace<TPoleWideString>(this, nr);
    return p ? String(p->Wartosc) : String();
}

void TObiekt::SetTekstWidePola(NrPola nr, const String& wartosc) {
    TBlokadaObiektu blokada(this);
    Zapewnione<TPoleWideString>(this, nr)->Wartosc = wartosc;
    // An empty text still makes the field and stores it, but marks the field as holding no value.
    UstawMaWartosc(nr, !wartosc.empty());
    PoleZmienione(nr);
}

AnsiString TObiekt::GetTekst8Pola(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    auto* p = Istniejace<TPoleRawByteString>(this, nr);
    return p ? p->Wartosc : AnsiString();
}

// Unlike the wide setter, an empty 8-bit text makes no field; it only clears the value flag.
void TObiekt::SetTekst8Pola(NrPola nr, const AnsiString& wartosc) {
    TBlokadaObiektu blokada(this);
    if (wartosc.empty()) {
        UstawMaWartosc(nr, false);
    } else {
        Zapewnione<TPoleRawByteString>(this, nr)->Wartosc = wartosc;
        UstawMaWartosc(nr, true);
    }
    PoleZmienione(nr);
}

uint8_t TObiekt::GetBajtPola(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    auto* p = Istniejace<TPoleByte>(this, nr);
    return p ? p->Wartosc : 0;
}

int16_t TObiekt::GetKrotkiePola(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    auto* p = Istniejace<TPoleSmallint>(this, nr);
    return p ? p->Wartosc : 0;
}

void TObiekt::SetKrotkiePola(NrPola nr, int16_t wartosc) {
    TBlokadaObiektu blokada(this);
    // Makes sure the field exists without naming a class, so the cast below sees the field's
    // actual class.
    ZapewnijPole(nr, nullptr, true);
    TPole* p = IstniejacePole(nr);
    // A Word field takes the bits as they are, so -1 is stored as 65535; any other field goes
    // through a Smallint field.
    if (auto* slowo = dynamic_cast<TPoleWord*>(p))
        slowo->Wartosc = static_cast<uint16_t>(wartosc);
    else
        Zapewnione<TPoleSmallint>(this, nr)->Wartosc = wartosc;
    UstawMaWartosc(nr, true);
    PoleZmienione(nr);
}

uint16_t TObiekt::GetSlowoPola(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    auto* p = Istniejace<TPoleWord>(this, nr);
    return p ? p->Wartosc : 0;
}

int32_t TObiekt::GetCalkowitePola(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    auto* p = Istniejace<TPoleInteger>(this, nr);
    return p ? p->Wartosc : 0;
}

void TObiekt::SetCalkowitePola(NrPola nr, int32_t wartosc) {
    TBlokadaObiektu blokada(this);
    Zapewnione<TPoleInteger>(this, nr)->Wartosc = wartosc;
    UstawMaWartosc(nr, true);
    PoleZmienione(nr);
}

uint32_t TObiekt::GetBezZnakuPola(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    auto* p = Istniejace<TPoleCardinal>(this, nr);
    return p ? p->Wartosc : 0;
}

void TObiekt::SetBezZnakuPola(NrPola nr, uint32_t wartosc) {
    TBlokadaObiektu blokada(this);
    Zapewnione<TPoleCardinal>(this, nr)->Wartosc = wartosc;
    UstawMaWartosc(nr, true);
    PoleZmienione(nr);
}

int64_t TObiekt::GetInt64Pola(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    auto* p = Istniejace<TPoleInt64>(this, nr);
    return p ? p->Wartosc : 0;
}

// Double and date-time fields are both read as double; a field of any other class fails the
// assertion, which names both the class found and the class expected.
double TObiekt::GetLiczbowePola(NrPola nr) const {
    TBlokadaObiektu blokada(this);
    if (!const_cast<TObiekt*>(this)->ZapewnijPole(nr, nullptr, false))
        return 0;
    TPole* p = IstniejacePole(nr);
    if (auto* d = dynamic_cast<const TPoleDouble*>(p))
        return d->Wartosc;
    auto* data = dynamic_cast<const TPoleDateTimeBazowe*>(p);
    JX_ASSERT(data, Format(u"%s: pole %d jest typu %s, oczekiwano %s",
                           {NazwaKlasy(), static_cast<int>(nr), p->NazwaKlasy(),
                            TPoleDouble::Klasa().NazwaKlasy()}));
    return data->Wartosc;
}

TStringList* TObiekt::GetListaTekstowPola(NrPola nr) {
    // Returns the list inside the field object, or nullptr when PoleObiektowe gives no field.
    auto* p = static_cast<TPoleStrList*>(PoleObiektowe(nr, &TPoleStrList::Klasa()));
    return p ? &p->Lista() : nullptr;
}

TStringList* TObiekt::GetListaTekstowWidePola(NrPola nr) {
    auto* p = static_cast<TPoleWideStrList*>(PoleObiektowe(nr, &TPoleWideStrList::Klasa()));
    return p ? &p->Lista() : nullptr;
}

String TObiekt::NazwaEdycjiPolaNr(NrPola nr) const {
    // The class's name for the field, passed through NazwaPolaNaEkran.
    return NazwaPolaNaEkran(KlasaObiektu()->NazwaPolaNr(nr));
}
