// The maker's programs installed for the Windows users, as the registry tells them, and the
// records of the chosen user.
#include "InstallPoprawki/Silnik/TAktualizacjaJX.h"

namespace {

// The maker's key under a registry branch. It ends in a backslash, so a program's subkey name can
// be appended directly, as in KluczFirmy + n.
const Char* const KluczFirmy = u"Software\\JaxtelSoftware\\";
// Value names read under each program's key. When "Katalog danych" is missing or empty, the record
// takes the program folder as its data folder too.
const Char* const WartoscKatalogProgramu = u"Katalog programu";
const Char* const WartoscKatalogDanych = u"Katalog danych";

// Asks the list for a new record with DodajWpisRejestru and fills its four text fields in one
// place, so both registry scans and the PF32 entry build records the same way. It returns the
// record for any caller that needs it.
TDaneRejJX* DopiszRekord(TListaDanychRej* lista, const String& uzytkownik, const String& program,
                         const String& katalogProgramu, const String& katalogDanych) {
    TDaneRejJX* r = lista->DodajWpisRejestru();
    r->SetTekstPola(TDaneRejJX::UzytkWindows, uzytkownik);
    r->SetTekstPola(TDaneRejJX::ProgramJX, program);
    r->SetTekstPola(TDaneRejJX::KatalogProgramu, katalogProgramu);
    r->SetTekstPola(TDaneRejJX::KatalogDanych, katalogDanych);
    return r;
}

} // namespace

// True when a line of the loaded configuration (PlikCFG) has this name in NazwaProgramRejestru,
// searching from the last line back. The const_cast is needed because GetListaWPisowKonfCFG is not
// const and may create the field on first use.
bool TAktualizacjaJX::KonfiguracjaNazywa(const String& program, bool bezRozmiaruLiter) const {
    auto* cfg = const_cast<TAktualizacjaJX*>(this)->GetListaWPisowKonfCFG(PlikCFG);
    int gdzie = 0;
    return cfg->JestObiekt({TLiniaKonfig::NazwaProgramRejestru}, {program}, gdzie,
                           bezRozmiaruLiter ? rlRozmLiterNiewazny : rlRozmLiterWazny, rwOdKonca, INT_MAX);
}

// Under terminal services only the running user's branch is read. Otherwise every user hive loaded
// under the users branch is scanned.
void TAktualizacjaJX::WczytajDaneZRejestruJX() {
    if (FFakty->CzyUslugiTerminalowe())
        CzytajBiezacegoUzytkownika();
    else
        CzytajWszystkichUzytkownikow();
}

// Each subkey of the maker's key under the current user becomes a record under UserWindows, but
// only if the configuration names it (case ignored) and it has a program folder. A record with the
// same program and folder (case ignored) is not added again, so repeated reads add no duplicates.
void TAktualizacjaJX::CzytajBiezacegoUzytkownika() {
    TListaDanychRej* programy = GetListaDanychRej(ProgramyJX);
    const auto galaz = TGalazRejestru::grBiezacyUzytkownik;
    for (const String& n : FFakty->Podklucze(galaz, KluczFirmy)) {
        // Thanks to short-circuiting, the key is opened only for a named program. Because continue
        // skips ZamknijKlucz, only a key that was actually opened gets closed.
        if (!KonfiguracjaNazywa(n, true) || !FFakty->OtworzKlucz(galaz, KluczFirmy + n))
            continue;
        String folder;
        if (FFakty->CzytajTekst(WartoscKatalogProgramu, folder)) {
            int gdzie = 0;
            if (!programy->JestObiekt({TDaneRejJX::ProgramJX, TDaneRejJX::KatalogProgramu}, {n, folder},
                                      gdzie, rlRozmLiterNiewazny, rwOdKonca, INT_MAX)) {
                String dane;
                FFakty->CzytajTekst(WartoscKatalogDanych, dane);
                DopiszRekord(programy, UserWindows, n, folder, dane.empty() ? folder : dane);
            }
        }
        FFakty->ZamknijKlucz();
    }
}

// Each subkey of the users branch is a user's hive. Unlike the current-user read, records are
// added without a duplicate check, so a second call on the same list repeats them.
void TAktualizacjaJX::CzytajWszystkichUzytkownikow() {
    TListaDanychRej* programy = GetListaDanychRej(ProgramyJX);
    const auto galaz = TGalazRejestru::grUzytkownicy;
    std::vector<String> galezie = FFakty->Podklucze(galaz, String());
    for (size_t i = 0; i < galezie.size(); ++i) {
        const String h = galezie[i] + u"\\";
        // A hive counts only if it has both "Volatile Environment" (where the name is read) and
        // the maker's key. Hives with only one of them are skipped entirely.
        if (!FFakty->KluczIstnieje(galaz, h + u"Volatile Environment") ||
            !FFakty->KluczIstnieje(galaz, h + KluczFirmy))
            continue;
        String uzytkownik;
        // ZamknijKlucz runs even when opening failed, which keeps the open and close calls paired
        // the same way in both cases.
        bool maNazwe = FFakty->OtworzKlucz(galaz, h + u"Volatile Environment") &&
                       FFakty->CzytajTekst(u"USERNAME", uzytkownik);
        FFakty->ZamknijKlucz();
        // The number is the hive's index among all subkeys, skipped ones included: the third
        // subkey without a USERNAME gives "User2".
        if (!maNazwe)
            uzytkownik = u"User" + IntToStr(static_cast<int>(i));
        for (const String& n : FFakty->Podklucze(galaz, h + KluczFirmy)) {
            if (!KonfiguracjaNazywa(n, true) || !FFakty->OtworzKlucz(galaz, h + KluczFirmy + n))
                continue;
            String folder;
            if (FFakty->CzytajTekst(WartoscKatalogProgramu, folder)) {
                String dane;
                FFakty->CzytajTekst(WartoscKatalogDanych, dane);
                DopiszRekord(programy, uzytkownik, n, folder, dane.empty() ? folder : dane);
            }
            FFakty->ZamknijKlucz();
        }
    }
}

// Adds the user of each record whose program the configuration names, this time with case
// mattering. The list is sorted and ignores duplicates, so each user appears once. It is not
// cleared first. An empty result falls back to the running user.
void TAktualizacjaJX::ZModListeUzytkWindows() {
    for (TDaneRejJX* r : *GetListaDanychRej(ProgramyJX))
        if (KonfiguracjaNazywa(r->GetTekstPola(TDaneRejJX::ProgramJX), false))
            ListaUzytWindows->Add(r->GetTekstPola(TDaneRejJX::UzytkWindows));
    if (ListaUzytWindows->Count() == 0)
        ListaUzytWindows->Add(UserWindows);
}

// Rebuilds the AktualUzytk list for the chosen user. If the configuration names PF32, a record
// with the PF32 field as both folders comes first, always under UserWindows rather than User. Then
// come the ProgramyJX records whose user matches User exactly.
void TAktualizacjaJX::ZModProgForUser(const String& User) {
    WybranyUzytkownik = User;
    TListaDanychRej* aktualne = GetListaDanychRej(AktualUzytk);
    aktualne->ZerujDane();
    if (KonfiguracjaNazywa(u"PF32", true)) {
        String pf32 = GetTekstPola(PF32);
        DopiszRekord(aktualne, UserWindows, u"PF32", pf32, pf32);
        // Throws when the PF32 field is empty instead of creating a folder from an empty path.
        UtworzFolderZRodzicamiWymagajacNazwy(pf32);
    }
    for (TDaneRejJX* r : *GetListaDanychRej(ProgramyJX))
        if (r->GetTekstPola(TDaneRejJX::UzytkWindows) == User)
            aktualne->DopiszObiekt(r);
}
