/*
 * Tests TRegDefaults and the free functions CzytajWartoscRejestru and ZapiszWartosciRejestru
 * against the live registry. The fixture opens a fresh key for each test and fills it with a text,
 * an empty text, a number and three texts that look like numbers, then deletes it in TearDown. The
 * tests show reads falling back to their default when a value is missing, empty or of another
 * type, raw text values being read whole whatever their byte count, ZapiszWartosciRejestru writing
 * line by line, and the rules of WriteStrMin and WriteIfNone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "JXFunkcje/RegDefaults_win.h"
#include "Pomoc.h"

// A key of its own under the current user of this build tree's Wine prefix, removed afterwards.
class Rejestr : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the tick count make the name new on each run, so repeated or parallel
        // runs never meet the same key.
        Klucz = u"Software\\JXTesty\\Rejestr_" + IntToStr(GetCurrentProcessId()) + u"_" + IntToStr(GetTickCount64());
        // The key does not exist yet, so this call must create it; every later Reg call works on
        // this current key.
        ASSERT_TRUE(Reg.OpenKey(Klucz, true));
        Reg.WriteString(u"Tekst", u"wartość");
        Reg.WriteString(u"Pusty", u"");
        Reg.WriteInteger(u"Liczba", -42);
        Reg.WriteString(u"Piec", u"5");
        Reg.WriteString(u"Dwadziescia", u"20");
        Reg.WriteString(u"Litery", u"abc");
    }
    void TearDown() override {
        Reg.CloseKey();
        // CloseKey comes first so that the deleted key is not still held open.
        EXPECT_TRUE(Reg.DeleteKey(Klucz));
        RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\JXTesty"); // only when nothing else is in it
    }
    String Klucz;
    TRegDefaults Reg;
};

TEST_F(Rejestr, ReadsFallBackToTheDefault) {
    EXPECT_EQ(Reg.ReadString(u"Tekst", u"D"), u"wartość");
    // An empty text counts as absent, so the default is returned.
    EXPECT_EQ(Reg.ReadString(u"Pusty", u"D"), u"D");
    EXPECT_EQ(Reg.ReadString(u"Brak", u"D"), u"D");
    EXPECT_EQ(Reg.ReadString(u"Liczba", u"D"), u"D"); // not text
    EXPECT_EQ(Reg.ReadInteger(u"Liczba", 7), -42);
    EXPECT_EQ(Reg.ReadInteger(u"Brak", 7), 7);
    EXPECT_EQ(Reg.ReadInteger(u"Piec", 7), 7); // text is not a number value
    // The number -42 is read as true, and a missing value gives the default.
    EXPECT_TRUE(Reg.ReadBool(u"Liczba", false));
    EXPECT_TRUE(Reg.ReadBool(u"Brak", true));
    EXPECT_FALSE(Reg.ReadBool(u"Tekst", false));
    Reg.WriteBool(u"Nie", false);
    EXPECT_FALSE(Reg.ReadBool(u"Nie", true));
    // Without a default argument, a missing value raises ERegistryException instead of returning
    // anything.
    EXPECT_THROW(Reg.ReadInteger(u"Brak"), ERegistryException);
}

// Text values as another program may have written them: any byte count, with or without the
// ending zero.
struct SurowyTekst {
    // opis labels the failure message, typ is the registry type, bajty are the exact bytes stored
    // and tekst is what both readers must return.
    const char* opis;
    DWORD typ;
    std::string bajty;
    const char16_t* tekst;
};

// The cases: a lone last byte still becomes a character ("d"), a single byte is read as one
// character, a value with no ending zero loses nothing, reading stops at the first zero character
// and drops the "x" after it, and an expandable text comes back unexpanded.
const SurowyTekst SuroweTeksty[] = {
    {"NieparzystyBezZera", REG_SZ, std::string("a\0b\0c\0d", 7), u"abcd"},
    {"JedenBajt", REG_SZ, "z", u"z"},
    {"ParzystyBezZera", REG_SZ, std::string("a\0b\0c\0", 6), u"abc"},
    {"ZeroIBajtZa", REG_SZ, std::string("a\0b\0\0\0x", 7), u"ab"},
    {"RozwijalnyNieparzysty", REG_EXPAND_SZ, std::string("%\0A\0%", 5), u"%A%"},
};

TEST_F(Rejestr, TextValuesOfAnyByteCountAreReadWhole) {
    for (const SurowyTekst& p : SuroweTeksty) {
        ASSERT_EQ(RegSetValueExW(Reg.CurrentKey(), L"Surowy", 0, p.typ,
                                 reinterpret_cast<const BYTE*>(p.bajty.data()),
                                 static_cast<DWORD>(p.bajty.size())),
                  ERROR_SUCCESS);
        // The free function and the TRegDefaults method must agree on every case.
        EXPECT_EQ(CzytajWartoscRejestru(u"Surowy", Klucz, HKEY_CURRENT_USER, true), p.tekst) << p.opis;
        EXPECT_EQ(Reg.ReadString(u"Surowy"), p.tekst) << p.opis;
    }
    // Long enough that the whole value never fits a guess.
    std::string dlugi;
    String oczekiwany;
    // Each character is stored as its byte followed by a zero byte; after pop_back the value has
    // 3001 × 2 − 1 = 6001 bytes, an odd count.
    for (int i = 0; i < 3001; ++i) {
        dlugi += static_cast<char>('a' + i % 26);
        dlugi += '\0';
        oczekiwany += static_cast<Char>(u'a' + i % 26);
    }
    dlugi.pop_back();
    ASSERT_EQ(RegSetValueExW(Reg.CurrentKey(), L"Dlugi", 0, REG_SZ,
                             reinterpret_cast<const BYTE*>(dlugi.data()), static_cast<DWORD>(dlugi.size())),
              ERROR_SUCCESS);
    EXPECT_EQ(Reg.ReadString(u"Dlugi"), oczekiwany);
}

TEST_F(Rejestr, ZapiszWartosciRejestruSaysWhenSomeValueWasNotWrittenAndWritesTheRest) {
    const String podklucz = Klucz + u"\\Program";
    // A value name longer than the registry takes (16383 characters).
    const String zaDluga = String(16384, u'x');
    // The result is false because the middle name is refused, yet the lines before and after it
    // are still written.
    EXPECT_FALSE(ZapiszWartosciRejestru(u"Przed=1\r\n" + zaDluga + u"=2\r\nPo=3\r\n", podklucz, HKEY_CURRENT_USER));
    EXPECT_EQ(CzytajWartoscRejestru(u"Przed", podklucz, HKEY_CURRENT_USER, true), u"1");
    EXPECT_EQ(CzytajWartoscRejestru(u"Po", podklucz, HKEY_CURRENT_USER, true), u"3");
}

TEST_F(Rejestr, WriteStrMinRaisesTooLowValuesOnly) {
    // "5" is below 10, so it becomes "10"; "20" is already above and stays.
    Reg.WriteStrMin(u"Piec", 10);
    Reg.WriteStrMin(u"Dwadziescia", 10);
    // "abc" is no number and is replaced by -3.
    Reg.WriteStrMin(u"Litery", -3);
    // A missing value is written even for a bound this low; only INT_MIN itself writes nothing.
    Reg.WriteStrMin(u"Brak", INT_MIN + 1);
    Reg.WriteStrMin(u"Liczba", 0); // a number value is no text: counts as the lowest
    Reg.WriteStrMin(u"NajnizszaGranica", INT_MIN);
    EXPECT_EQ(Reg.ReadString(u"Piec"), u"10");
    EXPECT_EQ(Reg.ReadString(u"Dwadziescia"), u"20");
    EXPECT_EQ(Reg.ReadString(u"Litery"), u"-3");
    EXPECT_EQ(Reg.ReadString(u"Brak"), u"-2147483647");
    EXPECT_EQ(Reg.ReadString(u"Liczba"), u"0");
    EXPECT_FALSE(Reg.ValueExists(u"NajnizszaGranica"));
}

TEST_F(Rejestr, WriteIfNoneKeepsWhatIsThere) {
    Reg.WriteIfNone(u"Tekst", u"nowa");
    // An existing empty value counts as present, so it is kept.
    Reg.WriteIfNone(u"Pusty", u"nowa");
    Reg.WriteIfNone(u"Nowy", u"nowa");
    EXPECT_EQ(Reg.ReadString(u"Tekst"), u"wartość");
    EXPECT_EQ(Reg.ReadString(u"Pusty"), u"");
    EXPECT_EQ(Reg.ReadString(u"Nowy"), u"nowa");
}

TEST_F(Rejestr, CzytajWartoscRejestruNeverCreatesTheKey) {
    // The key is never created in either mode, including the writable one.
    for (bool tylkoOdczyt : {true, false}) {
        EXPECT_EQ(CzytajWartoscRejestru(u"Tekst", Klucz, HKEY_CURRENT_USER, tylkoOdczyt), u"wartość");
        EXPECT_EQ(CzytajWartoscRejestru(u"Brak", Klucz, HKEY_CURRENT_USER, tylkoOdczyt), u"");
        EXPECT_EQ(CzytajWartoscRejestru(u"Tekst", Klucz + u"\\Brak", HKEY_CURRENT_USER, tylkoOdczyt), u"");
    }
    EXPECT_FALSE(Reg.KeyExists(Klucz + u"\\Brak"));
}

TEST_F(Rejestr, ZapiszWartosciRejestruWritesEveryLineAndMakesTheKey) {
    const String podklucz = Klucz + u"\\Program";
    // Only the first "=" splits a line, so the value keeps "C:\Dane=1", and a trailing backslash
    // is kept.
    EXPECT_TRUE(ZapiszWartosciRejestru(u"Katalog danych=C:\\Dane=1\r\nbez znaku równości\r\nKatalog programu=D:\\P\\\r\n",
                                       podklucz, HKEY_CURRENT_USER));
    EXPECT_EQ(CzytajWartoscRejestru(u"Katalog danych", podklucz, HKEY_CURRENT_USER, true), u"C:\\Dane=1");
    EXPECT_EQ(CzytajWartoscRejestru(u"Katalog programu", podklucz, HKEY_CURRENT_USER, true), u"D:\\P\\");
    TRegistry r(KEY_READ);
    ASSERT_TRUE(r.OpenKeyReadOnly(podklucz));
    EXPECT_FALSE(r.ValueExists(u"")); // the line without "=" wrote nothing
    // A root handle that is not a valid key makes the call return false rather than raise.
    EXPECT_FALSE(ZapiszWartosciRejestru(u"a=b", u"x", reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x1234))));
}
