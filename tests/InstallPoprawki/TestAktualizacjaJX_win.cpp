// The update object: its numbered fields and what it learns of the process at construction.
#include <gtest/gtest.h>

#include "JXFunkcje/WinTekst_win.h"
#include "Pomoc.h"
#include "SilnikTestowy_win.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

// Fields 0 to 5 of the class table are checked by both name and field type class.
TEST(AktualizacjaJX, FieldTableAndLists) {
    const TMetaTObiektu& k = TAktualizacjaJX::Klasa();
    const struct {
        NrPola nr;
        const Char* nazwa;
        const TMetaPola* klasa;
    } pola[] = {{0, u"ProgramyJX", &TListaDanychRej::Klasa()},   {1, u"PlikCFG", &TListaWPisowKonfCFG::Klasa()},
                {2, u"AktualUzytk", &TListaDanychRej::Klasa()},  {3, u"AktualPlikiCFG", &TListaWPisowKonfCFG::Klasa()},
                {4, u"PF32", &TPoleString::Klasa()},             {5, u"EnglishVersion", &TPoleBoolean::Klasa()}};
    for (const auto& p : pola) {
        EXPECT_EQ(k.NazwaPolaNr(p.nr), p.nazwa);
        EXPECT_EQ(k.TypPolaNr(p.nr), p.klasa);
    }
    TSilnikTestowy s;
    // The lists come into being on first access and stay the same objects.
    TListaDanychRej* programy = s.A->GetListaDanychRej(TAktualizacjaJX::ProgramyJX);
    ASSERT_NE(programy, nullptr);
    EXPECT_EQ(s.A->GetListaDanychRej(TAktualizacjaJX::ProgramyJX), programy);
    EXPECT_NE(s.A->GetListaWPisowKonfCFG(TAktualizacjaJX::AktualPlikiCFG), nullptr);
    // EnglishVersion starts false, and CzyEnglish reports the value set through the generic field
    // setter.
    EXPECT_FALSE(s.A->GetLogicznePola(TAktualizacjaJX::EnglishVersion));
    s.A->SetLogicznePola(TAktualizacjaJX::EnglishVersion, true);
    EXPECT_TRUE(s.A->CzyEnglish());
    // The two sorted lists ignore letter case and repeated entries.
    s.A->ListaUzytWindows->Add(u"ewa");
    s.A->ListaUzytWindows->Add(u"Adam");
    s.A->ListaUzytWindows->Add(u"EWA");
    // The later "EWA" is dropped as a repeat of "ewa", the first spelling stays, and Text ends
    // every entry, the last one too, with CRLF.
    EXPECT_EQ(s.A->ListaUzytWindows->Text(), u"Adam\r\newa\r\n");
}

TEST(AktualizacjaJX, ConstructionTakesTheUserNameAndElevation) {
    // Built directly, unlike TSilnikTestowy, so UserWindows keeps what the constructor found.
    TAktualizacjaJX a;
    wchar_t nazwa[256];
    DWORD dl = 256;
    ASSERT_TRUE(GetUserNameW(nazwa, &dl));
    // On success GetUserNameW counts the ending zero in dl, hence dl - 1 characters.
    EXPECT_EQ(a.UserWindows, ZW(nazwa, dl - 1));
    EXPECT_FALSE(a.PoprawkiBylyWypakowane);
    HANDLE token = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    TOKEN_ELEVATION e = {};
    DWORD n = 0;
    // A failed query counts as not elevated.
    const bool podniesiony = GetTokenInformation(token, TokenElevation, &e, sizeof e, &n) && e.TokenIsElevated;
    CloseHandle(token);
    EXPECT_EQ(a.TrybAdmin, podniesiony);
}
