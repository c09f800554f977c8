// The maker's programs of the Windows users, read from a registry held in memory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FolderTymczasowy_win.h"
#include "Pomoc.h"
#include "SilnikTestowy_win.h"

using testing::ElementsAre;

namespace {

// Short names for the two registry branches the reading can take: the current user's branch, and
// the branch that holds one hive per user.
const auto BIEZ = TGalazRejestru::grBiezacyUzytkownik;
const auto UZYT = TGalazRejestru::grUzytkownicy;

// Creates the company key of one program under the given branch. The hive argument is a prefix
// that ends in a backslash, or empty to start at the branch root. A value is written only when its
// text is non-empty, so a test can leave the program folder or the data folder absent rather than
// empty.
void Program(TFaktyRejestruWPamieci& r, TGalazRejestru g, const String& hive, const String& program,
             const String& prg, const String& dane = u"") {
    const String klucz = hive + u"Software\\JaxtelSoftware\\" + program;
    r.UtworzKlucz(g, klucz);
    if (!prg.empty())
        r.UstawTekst(g, klucz, u"Katalog programu", prg);
    if (!dane.empty())
        r.UstawTekst(g, klucz, u"Katalog danych", dane);
}

// Gives a hive under the users branch the key that carries USERNAME. Unlike Program, the hive is
// passed here without its trailing backslash. An empty name leaves the key without a USERNAME
// value.
void Hive(TFaktyRejestruWPamieci& r, const String& hive, const String& nazwa) {
    r.UtworzKlucz(UZYT, hive + u"\\Volatile Environment");
    if (!nazwa.empty())
        r.UstawTekst(UZYT, hive + u"\\Volatile Environment", u"USERNAME", nazwa);
}

} // namespace

TEST(ProgramyUzytkownikow, CurrentUserReadsOnlyProgramsTheConfigurationNames) {
    TSilnikTestowy s(u"Jan");
    // With this flag set, the reading goes through the current user's branch only; the per-hive
    // tests leave it unset.
    s.Rejestr->UslugiTerminalowe = true;
    // Each configuration entry names a program in its third argument, and only the registry keys
    // of those programs are looked at.
    s.Linia(u"T", u"A.TXT", u"VELMORA");
    s.Linia(u"T", u"B.TXT", u"KASA");
    s.Linia(u"T", u"C.TXT", u"Magazyn");
    Program(*s.Rejestr, BIEZ, u"", u"Velmora", u"C:\\Vel", u"");         // case differs, no data folder
    Program(*s.Rejestr, BIEZ, u"", u"KASA", u"C:\\Kasa", u"D:\\KasaDane");
    Program(*s.Rejestr, BIEZ, u"", u"Inny", u"C:\\Inny");                // not in the configuration
    Program(*s.Rejestr, BIEZ, u"", u"Magazyn", u"", u"D:\\Mag");         // no program folder
    s.Rejestr->ZablokujKlucz(BIEZ, u"Software\\JaxtelSoftware\\KASA");  // no full access
    // Hives of other users are not looked at in this branch.
    Hive(*s.Rejestr, u"S-1", u"Ewa");
    Program(*s.Rejestr, UZYT, u"S-1\\", u"VELMORA", u"C:\\EwaVel");

    s.A->WczytajDaneZRejestruJX();
    // One record survives. The key spelled in other letter case still matches its entry, and the
    // record keeps the key's spelling. The blocked key, the key no entry names and the key without
    // a program folder give nothing. With no data folder, the program folder fills both folder
    // fields.
    EXPECT_THAT(TSilnikTestowy::Opis(s.Programy()), ElementsAre(u"Jan|Velmora|C:\\Vel|C:\\Vel"));

    // A second reading does not repeat a program with the same folder (letter case ignored).
    s.Rejestr->UstawTekst(BIEZ, u"Software\\JaxtelSoftware\\Velmora", u"Katalog programu", u"c:\\VEL");
    s.A->WczytajDaneZRejestruJX();
    EXPECT_EQ(s.Programy().GetIleObiektow(), 1);
}

TEST(ProgramyUzytkownikow, AllUsersGivesOneRecordPerHiveAndNamesHivesWithoutUserName) {
    TSilnikTestowy s(u"Jan");
    s.Linia(u"T", u"A.TXT", u"VELMORA");
    s.Linia(u"T", u"B.TXT", u"KASA");
    s.Rejestr->UtworzKlucz(UZYT, u".Default\\Software\\JaxtelSoftware\\VELMORA"); // no Volatile Environment
    Hive(*s.Rejestr, u"S-1", u"Ewa");
    Program(*s.Rejestr, UZYT, u"S-1\\", u"VELMORA", u"C:\\EwaVel", u"D:\\EwaDane");
    Program(*s.Rejestr, UZYT, u"S-1\\", u"KASA", u"C:\\EwaKasa");
    Hive(*s.Rejestr, u"S-2", u"");                                   // no USERNAME: User + position
    Program(*s.Rejestr, UZYT, u"S-2\\", u"velmora", u"C:\\Bez");
    Hive(*s.Rejestr, u"S-3", u"Ewa");                                // the same name in another hive
    Program(*s.Rejestr, UZYT, u"S-3\\", u"VELMORA", u"C:\\EwaVel", u"D:\\EwaDane");
    Hive(*s.Rejestr, u"S-4", u"Olaf");                               // no program key at all

    s.A->WczytajDaneZRejestruJX();
    // In this branch records go out per hive with no merging: the third hive repeats the first
    // hive's record exactly and both are kept. The hive without USERNAME gets the generated name
    // User2. The default hive, and the hive with no program key, add nothing.
    EXPECT_THAT(TSilnikTestowy::Opis(s.Programy()),
                ElementsAre(u"Ewa|VELMORA|C:\\EwaVel|D:\\EwaDane", u"Ewa|KASA|C:\\EwaKasa|C:\\EwaKasa",
                            u"User2|velmora|C:\\Bez|C:\\Bez", u"Ewa|VELMORA|C:\\EwaVel|D:\\EwaDane"));

    // The user list names the first hive's user once, although the third hive carries the same
    // name; the fourth hive's user has no record and is not offered.
    s.A->ZModListeUzytkWindows();
    // "velmora" differs from the configuration's VELMORA in letter case: User2 is not offered.
    EXPECT_THAT(TSilnikTestowy::Linie(*s.A->ListaUzytWindows), ElementsAre(u"Ewa"));

    // The current set takes the two records of the first hive and the one record of the third
    // hive.
    s.A->ZModProgForUser(u"Ewa");
    EXPECT_EQ(s.Aktualni().GetIleObiektow(), 3); // both hives of Ewa
    s.A->ZModProgForUser(u"EWA");
    EXPECT_EQ(s.Aktualni().GetIleObiektow(), 0); // the user is matched with letter case
}

TEST(ProgramyUzytkownikow, CompanyKeysThatRefuseFullAccessAreNotListed) {
    // The current user's company key: nothing under it is read.
    TSilnikTestowy biezacy(u"Jan");
    biezacy.Rejestr->UslugiTerminalowe = true;
    biezacy.Linia(u"T", u"A.TXT", u"VELMORA");
    Program(*biezacy.Rejestr, BIEZ, u"", u"VELMORA", u"C:\\Vel");
    // Blocking the company key itself, rather than a program key under it, hides every program of
    // the current user.
    biezacy.Rejestr->ZablokujKlucz(BIEZ, u"Software\\JaxtelSoftware");
    biezacy.A->WczytajDaneZRejestruJX();
    EXPECT_EQ(biezacy.Programy().GetIleObiektow(), 0);

    // A hive's company key: that hive gives nothing, the others are read.
    TSilnikTestowy wszyscy(u"Jan");
    wszyscy.Linia(u"T", u"A.TXT", u"VELMORA");
    Hive(*wszyscy.Rejestr, u"S-1", u"Ewa");
    Program(*wszyscy.Rejestr, UZYT, u"S-1\\", u"VELMORA", u"C:\\Ewa");
    Hive(*wszyscy.Rejestr, u"S-2", u"Olaf");
    Program(*wszyscy.Rejestr, UZYT, u"S-2\\", u"VELMORA", u"C:\\Olaf");
    // Only the first hive's company key is blocked, so only the second hive's record remains.
    wszyscy.Rejestr->ZablokujKlucz(UZYT, u"S-1\\Software\\JaxtelSoftware");
    wszyscy.A->WczytajDaneZRejestruJX();
    EXPECT_THAT(TSilnikTestowy::Opis(wszyscy.Programy()), ElementsAre(u"Olaf|VELMORA|C:\\Olaf|C:\\Olaf"));
}

TEST(ProgramyUzytkownikow, ValueOfWrongTypeEndsTheReadingKeepingEarlierRecords) {
    const struct {
        const char* opis;
        const Char* hive2Wartosc;
    } przypadki[] = {{"program folder", u"Katalog programu"}, {"data folder", u"Katalog danych"},
                     {"user name", u"USERNAME"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TSilnikTestowy s;
        s.Linia(u"T", u"A.TXT", u"VELMORA");
        Hive(*s.Rejestr, u"S-1", u"Ewa");
        Program(*s.Rejestr, UZYT, u"S-1\\", u"VELMORA", u"C:\\Ewa");
        Hive(*s.Rejestr, u"S-2", u"Olaf");
        Program(*s.Rejestr, UZYT, u"S-2\\", u"VELMORA", u"C:\\Olaf");
        // The user name sits in the hive's Volatile Environment key, while the two folders sit in
        // the program key.
        const String klucz = String(p.hive2Wartosc) == u"USERNAME" ? u"S-2\\Volatile Environment"
                                                                    : u"S-2\\Software\\JaxtelSoftware\\VELMORA";
        // Puts a number where the reading expects text, in the second hive, which is read after
        // the first.
        s.Rejestr->UstawLiczbe(UZYT, klucz, p.hive2Wartosc);
        try {
            s.A->WczytajDaneZRejestruJX();
            ADD_FAILURE() << "no error";
        } catch (const ERegistryException& e) {
            EXPECT_EQ(e.Message(), u"Invalid data type for '" + String(p.hive2Wartosc) + u"'");
        }
        // The error leaves the first hive's record in the list and adds none for the second hive.
        EXPECT_THAT(TSilnikTestowy::Opis(s.Programy()), ElementsAre(u"Ewa|VELMORA|C:\\Ewa|C:\\Ewa"));
    }
}

TEST(ProgramyUzytkownikow, UserListFallsBackToTheRunningUser) {
    TSilnikTestowy s(u"Jan");
    s.Linia(u"T", u"A.TXT", u"VELMORA");
    // The only record spells the program in other letter case than the configuration, so it does
    // not count and the list falls back to the running user.
    s.Rekord(u"Ewa", u"Velmora", u"C:\\E", u"C:\\E");
    s.A->ZModListeUzytkWindows();
    EXPECT_THAT(TSilnikTestowy::Linie(*s.A->ListaUzytWindows), ElementsAre(u"Jan"));
}

// Gives the test a temporary folder; its path, in Folder, prefixes the 32-bit programs folder made
// below.
class ProgramyUzytkownikowPF32 : public FolderTymczasowy {};

TEST_F(ProgramyUzytkownikowPF32, Pf32EntryGivesTheRunningUserARecordFirst) {
    TSilnikTestowy s(u"Jan");
    s.Linia(u"T", u"A.DLL", u"pf32");
    s.Linia(u"T", u"B.TXT", u"VELMORA");
    s.Rekord(u"Ewa", u"VELMORA", u"C:\\E", u"C:\\E");
    const String pf32 = Folder + u"Program Files (x86)\\JX";
    s.A->SetTekstPola(TAktualizacjaJX::PF32, pf32);
    // An entry whose program is pf32 puts the running user's PF32 record before the selected
    // user's records, with the PF32 field as both folders.
    s.A->ZModProgForUser(u"Ewa");
    EXPECT_THAT(TSilnikTestowy::Opis(s.Aktualni()),
                ElementsAre(u"Jan|PF32|" + pf32 + u"|" + pf32, u"Ewa|VELMORA|C:\\E|C:\\E"));
    // The folder named by PF32 is created along the way.
    EXPECT_NE(GetFileAttributesW(W(pf32)), INVALID_FILE_ATTRIBUTES);

    // An empty PF32 with a "PF32" entry: the record is there, the folder creation raises.
    s.A->SetTekstPola(TAktualizacjaJX::PF32, u"");
    try {
        s.A->ZModProgForUser(u"Ewa");
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Unable to create directory");
    }
    // The record was added before the failure, and the failed call did not go on to the selected
    // user's record.
    EXPECT_THAT(TSilnikTestowy::Opis(s.Aktualni()), ElementsAre(u"Jan|PF32||"));
}
