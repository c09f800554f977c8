// The engine's registry facts over the real registry of the build tree's Wine prefix.
#include <gtest/gtest.h>

#include "InstallPoprawki/Silnik/FaktyRejestru.h"
#include "JXFunkcje/KluczRejestru_win.h"
#include "Pomoc.h"
#include "RejestrTestowy_win.h"

TEST(FaktyRejestruSystemu, TextOfAnOddByteCountIsReadWhole) {
    const String klucz = u"Software\\JaxtelSoftware\\JXFAKTY_" + IntToStr(GetCurrentProcessId());
    WpiszRejestr(HKEY_CURRENT_USER, klucz, String(), String());
    {
        TKluczRejestru k = TKluczRejestru::Otworz(HKEY_CURRENT_USER, klucz, KEY_SET_VALUE);
        ASSERT_TRUE(k.CzyOtwarty());
        // "C:\P" as another program may store it: 7 bytes, no ending zero.
        const char bajty[] = {'C', 0, ':', 0, '\\', 0, 'P'};
        ASSERT_EQ(RegSetValueExW(k.Klucz(), L"Katalog programu", 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(bajty), sizeof bajty),
                  ERROR_SUCCESS);
    }
    std::unique_ptr<IFaktyRejestru> fakty = UtworzFaktyRejestruSystemu();
    ASSERT_TRUE(fakty->OtworzKlucz(TGalazRejestru::grBiezacyUzytkownik, klucz + u"\\"));
    String wartosc;
    EXPECT_TRUE(fakty->CzytajTekst(u"Katalog programu", wartosc));
    EXPECT_EQ(wartosc, u"C:\\P");
    fakty->ZamknijKlucz();
    UsunKlucz(HKEY_CURRENT_USER, klucz);
}
