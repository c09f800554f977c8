/*
 * Holds the defaults for every field class: values are compared and copied through the variant,
 * 8-bit text goes through the String conversion, and fields are freed according to their kind.
 * Porownaj and KopiujDane do the checks and then call the virtual PorownajZ, MoznaKopiowacZ and
 * PrzepiszDane, which derived classes override. Each form method here throws until a derived class
 * overrides it.
 */
#include "TypyPolBazowe/Pola/TPole.h"

#include "JXFunkcje/Format.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"
#include "TypyPolBazowe/Formy/Bajty/TOdczytywaczDanych.h"
#include "TypyPolBazowe/Klasy/TJadroKlas.h"
#include "TypyPolBazowe/Listy/PorownanieWartosci.h"
#include "TypyPolBazowe/Listy/TKopierDanych.h"
#include "TypyPolBazowe/Listy/TPorownywaczDanych.h"
#include "TypyPolBazowe/Obiekty/TObiektBazowy.h"

// The root of the field class tree, with no parent class.
const TMetaPola& TPole::Klasa() {
    static const TMetaPola k(u"TPole", nullptr, nullptr);
    return k;
}

TPole::~TPole() noexcept(false) = default;

void TPole::ZerujRefDo(TObiektBazowy*) {}

AnsiString TPole::GetJakoJXAnsiString() const {
    return PolskiAnsi(GetJakoString());
}

void TPole::SetJakoJXAnsiString(const AnsiString& wartosc) {
    SetJakoString(PolskiAnsiNaTekst(wartosc));
}

// Fields that are objects are released through their own Zwolnij rather than deleted here; a null
// pointer does nothing.
void ZwolnijPole(TPole* pole) {
    if (!pole)
        return;
    if (TObiektBazowy* o = pole->JakoObiekt())
        o->Zwolnij();
    else
        delete pole;
}

int TPole::Porownaj(const TPole* p_Pole, TPorownywaczDanych* p_Porownywacz) const {
    // Sorting compares fields of one class millions of times: that case needs no class walk.
    if (p_Pole && p_Pole->DajKlase() == DajKlase())
        return PorownajZ(*p_Pole, p_Porownywacz);
    // Reached for a null partner or one of another class; a descendant of this class passes both
    // checks.
    JX_ASSERT(p_Pole, Format(u"Błąd porównania w %s.%s:\rbrak danych do porównania",
                             {NazwaKlasy(), u"Porownaj"}));
    JX_ASSERT(p_Pole->JestKlasy(DajKlase()),
              Format(u"Błąd porównania w %s.%s:\rporównywane dane są typu %s",
                     {NazwaKlasy(), u"Porownaj", p_Pole->NazwaKlasy()}));
    return PorownajZ(*p_Pole, p_Porownywacz);
}

void TPole::RegulyPorownania(const TPorownywaczDanych* p_Porownywacz, TRozmiarLiter& rozmLiter,
                             int& localeID) {
    rozmLiter = p_Porownywacz ? p_Porownywacz->RozmLiter : rlRozmLiterNiewazny;
    localeID = p_Porownywacz ? p_Porownywacz->LocaleID : 0;
}

int TPole::PorownajZ(const TPole& p_Pole, TPorownywaczDanych* p_Porownywacz) const {
    TRozmiarLiter rl;
    int locale;
    RegulyPorownania(p_Porownywacz, rl, locale);
    // The variants' result is cut to its sign, so -7 becomes -1.
    int w = PorownajWarianty(GetJakoVariant(), p_Pole.GetJakoVariant(), rl, locale);
    return w < 0 ? -1 : (w > 0 ? 1 : 0);
}

int TPole::PorownajZCecha(const TWartoscOznaczona& p_Cecha, TRozmiarLiter p_RozmLiter,
                          int p_LocaleID) const {
    return PorownajWariantZCecha(GetJakoVariant(), p_Cecha, p_RozmLiter, p_LocaleID);
}

bool TPole::MoznaKopiowacZ(const TPole& p_Pole, const TKopierDanych* p_Kopier) const {
    // Copying an ancestor's fields skips the class check.
    if (p_Kopier && p_Kopier->Tryb == tkdPolaPrzodka)
        return true;
    // The classes must be related in either direction: a descendant may copy from its ancestor,
    // and the reverse.
    return JestKlasy(p_Pole.DajKlase()) || p_Pole.JestKlasy(DajKlase());
}

void TPole::KopiujDane(const TPole* p_Pole, TKopierDanych* p_Kopier) {
    JX_ASSERT(p_Pole, Format(u"Błąd kopiowania w %s:\rbrak danych do skopiowania", {NazwaKlasy()}));
    // Copying a field onto itself does nothing, and the copier is not told.
    if (p_Pole == this)
        return;
    JX_ASSERT(MoznaKopiowacZ(*p_Pole, p_Kopier),
              Format(u"Błąd kopiowania w %s:\rźródło danych jest typu %s",
                     {NazwaKlasy(), p_Pole->NazwaKlasy()}));
    // The copier learns of the pair before the data moves.
    if (p_Kopier)
        p_Kopier->KopiowanoDane(p_Pole, this);
    PrzepiszDane(*p_Pole, p_Kopier);
}

void TPole::PrzepiszDane(const TPole& p_Pole, TKopierDanych*) {
    SetJakoVariant(p_Pole.GetJakoVariant());
}

// A mask "[%s]" with the text "ab" gives "[ab]".
String TPole::WartWgMaski(const String& p_Maska, const TFormatSettings*) const {
    if (p_Maska.empty())
        return GetJakoString();
    return Format(p_Maska, {GetJakoString()});
}

bool TPole::EdytujDane(TObject* p_ParamEdycji, bool p_Podglad) {
    TFunEdycji fun;
    // Refused when the class kernel holds no editing function for this class.
    JX_ASSERT(JadroKlas().JestFunEdycji(DajKlase(), fun),
              Format(u"Brak funkcji edycji typu %s", {NazwaKlasy()}));
    return fun(this, p_ParamEdycji, p_Podglad);
}

// Every form method below ends here unless a derived class overrides it.
void TPole::BrakImplementacji(const Char* operacja) const {
    throw JXException(Format(u"%s: Brak implementacji %s", {NazwaKlasy(), operacja}));
}

void TPole::ZglosOdczyt(TOdczytywaczDanych* p_Odczytywacz) {
    if (p_Odczytywacz)
        p_Odczytywacz->OdczytywanoPole(this);
}

void TPole::ZapiszWStrumieniu(TStream&, TZapisywaczDanych*) const {
    BrakImplementacji(u"ZapiszWStrumieniu");
}

void TPole::WczytajZeStrumienia(TStream&, TOdczytywaczDanych*) {
    BrakImplementacji(u"WczytajZeStrumienia");
}

void TPole::ZapiszTekstowo(TZapisywaczTekstu&) const {
    BrakImplementacji(u"ZapiszTekstowo");
}

void TPole::WczytajTekstowo(TOdczytywaczTekstu&) {
    BrakImplementacji(u"WczytajTekstowo");
}

void TPole::ZapiszXMLowo(TZapisywaczXML&) const {
    BrakImplementacji(u"ZapiszXMLowo");
}

void TPole::WczytajXMLowo(TOdczytywaczXML&) {
    BrakImplementacji(u"WczytajXMLowo");
}
