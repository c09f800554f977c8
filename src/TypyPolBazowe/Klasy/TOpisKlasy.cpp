/*
 * Describes a class by three fields and keeps case-blind look-ups of its described fields.
 * ZbudujIndeks copies each field's class and name into vectors by number and into a hash map from
 * name to number. The map's hash and equality both raise letters through Wielka, so they agree on
 * which names match.
 */
#include "TypyPolBazowe/Klasy/TOpisKlasy.h"

#include "TypyPolBazowe/Pola/TPoleString.h"

JX_OPIS_KLASY(TOpisKlasy, TMetaTObiektu, u"TOpisKlasy", &TObiekt::Klasa(), FabrykaKlasy<TOpisKlasy>,
              {{Nazwa, u"Nazwa", TPoleString::Klasa},
               {Modul, u"Modul", TPoleString::Klasa},
               {ListaWlasciwosci, u"ListaWlasciwosci",
                []() -> const TMetaPola& { return TListaWlasciwosci::Klasa(); }}});

TListaWlasciwosci* TOpisKlasy::GetListaWlasciwosci() {
    return static_cast<TListaWlasciwosci*>(
        PoleObiektowe(ListaWlasciwosci, &TListaWlasciwosci::Klasa()));
}

namespace {

// Field names are nearly always plain ASCII: those letters are raised here, the rest by the
// full rule.
inline Char Wielka(Char c) {
    if (c < 128)
        return (c >= u'a' && c <= u'z') ? static_cast<Char>(c - 32) : c;
    return UpCaseChar(c);
}

} // namespace

size_t TOpisKlasy::THashBezWielkosci::operator()(StringView s) const {
    uint64_t h = 14695981039346656037ull;
    // Each letter is raised before it is mixed in, so names that differ only in letter case hash
    // alike; the last step folds the high half into the low one for a narrower size_t.
    for (Char c : s)
        h = (h ^ Wielka(c)) * 1099511628211ull;
    return static_cast<size_t>(h ^ (h >> 32));
}

bool TOpisKlasy::TRowneBezWielkosci::operator()(StringView a, StringView b) const {
    if (a.size() != b.size())
        return false;
    // Equal code units are not raised; only a pair that differs goes through Wielka.
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && Wielka(a[i]) != Wielka(b[i]))
            return false;
    return true;
}

void TOpisKlasy::ZbudujIndeks() {
    TListaWlasciwosci* lista = GetListaWlasciwosci();
    int ile = lista->GetIleObiektow();
    FTypy.assign(static_cast<size_t>(ile), nullptr);
    FNazwy.assign(static_cast<size_t>(ile), String());
    FNumery.clear();
    for (int i = 0; i < ile; ++i)
        if (TWlasciwosc* w = lista->Element(i)) {
            FTypy[static_cast<size_t>(i)] = w->GetTyp();
            FNazwy[static_cast<size_t>(i)] = w->GetNazwa();
            // emplace keeps an existing key, so with numbers walked upward the lowest number of a
            // duplicate name stays; nil positions keep a nil class and an empty name.
            FNumery.emplace(FNazwy[static_cast<size_t>(i)], static_cast<NrPola>(i));
        }
}

TKlasaPola TOpisKlasy::TypPola(NrPola nr) const {
    // Bounded by the look-ups, not by the list, so before ZbudujIndeks every number gives nil.
    return (nr >= 0 && nr < IleWlasciwosci()) ? FTypy[static_cast<size_t>(nr)] : nullptr;
}

String TOpisKlasy::NazwaPola(NrPola nr) const {
    return (nr >= 0 && nr < IleWlasciwosci()) ? FNazwy[static_cast<size_t>(nr)] : String();
}

NrPola TOpisKlasy::JestPoleONazwie(StringView p_NazwaPola) const {
    if (p_NazwaPola.empty())
        return -1;
    auto it = FNumery.find(p_NazwaPola);
    return it == FNumery.end() ? -1 : it->second;
}
