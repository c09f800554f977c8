/*
 * Tests how TListaWPisowKonfCFG::WczytajPlikCg reads konfig.cfg from a folder into its list of
 * TLiniaKonfig entries. Before each test the fixture puts one line in the list and a marker text
 * in Bledy. Every case can then check that lines are only appended, and that the error text
 * changes only when the file is missing, unreadable or has no lines. Files are written as raw
 * bytes, so each test chooses the encoding: the system ANSI code page, UTF-16 with a byte order
 * mark, or a UTF-8 mark alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FolderTymczasowy_win.h"
#include "InstallPoprawki/Konfiguracja/LiniaKonfig.h"
#include "JXFunkcje/Format.h"
#include "Pomoc.h"

namespace {

class WczytajPlikCg_ : public FolderTymczasowy {
protected:
    void SetUp() override {
        FolderTymczasowy::SetUp();
        // The lower-case name is the one the reader is asked for; the first test writes the file
        // in capitals to show that the lookup ignores case.
        Plik = Folder + u"konfig.cfg";
        // The reader appends: what the list held must stay whatever happens.
        Lista.DodajLiniaKonfiga()->SetTekstPola(TLiniaKonfig::JakaOperacja, u"Xstary=P!K");
    }
    // Reads one field of the line at index nr; index 0 is the fixture's own line, so lines read
    // from the file start at 1.
    String Pole(int nr, NrPola pole) const { return Lista.GetLiniaKonfiga(nr)->GetTekstPola(pole); }
    // The exact text the reader is expected to leave in Bledy when opening fails, with the
    // system's description of the error code appended.
    String BladOtwarcia(DWORD kod) const {
        return Format(u"Cannot open file \"%s\". %s", {Plik, OpisBleduSystemu(kod)});
    }

    String Plik;
    // Held apart: a list's destructor may raise, a fixture's may not.
    std::unique_ptr<TListaWPisowKonfCFG> Lista_ = std::make_unique<TListaWPisowKonfCFG>();
    // Declared after Lista_ because members are initialised in declaration order, so this
    // reference binds to the object Lista_ already owns.
    TListaWPisowKonfCFG& Lista = *Lista_;
    // A marker the reader must leave untouched when it succeeds or stops on a malformed line.
    String Bledy = u"poprzedni";
};

} // namespace

TEST_F(WczytajPlikCg_, FindsTheFileInCapitalsAndDecodesTheSystemCodePage) {
    // "é" is in every Latin ANSI code page; read as another page its byte would be another letter.
    char e[8];
    BOOL zastepczy = FALSE;
    // zastepczy turns true when the code page has no byte for é and a default character is written
    // instead, which would make the expected text unreachable.
    const int n = WideCharToMultiByte(CP_ACP, 0, L"\u00E9", 1, e, sizeof e, nullptr, &zastepczy);
    ASSERT_TRUE(n > 0 && !zastepczy) << "code page " << GetACP();
    // Two lines with different endings, CRLF then a bare LF; the first carries a subfolder after
    // |, the second has none.
    ZapiszPlik(Folder + u"KONFIG.CFG", "NPOMOC.CHM=VELMORA!Katalog programu|Pomoc\r\nTCAF" +
                                           std::string(e, n) + ".DLL=VELMORA!Katalog danych\n");
    EXPECT_TRUE(Lista.WczytajPlikCg(Folder, Bledy));
    EXPECT_EQ(Bledy, u"poprzedni");
    ASSERT_EQ(Lista.IleLiniaKonfiga(), 3);
    EXPECT_EQ(Pole(0, TLiniaKonfig::JakaOperacja), u"Xstary=P!K");
    EXPECT_EQ(Pole(1, TLiniaKonfig::PlikZrodlowy), u"POMOC.CHM");
    EXPECT_EQ(Pole(1, TLiniaKonfig::PodfolderDocelowy), u"Pomoc");
    // Equal only if the byte was decoded with the same ANSI code page it was encoded with.
    EXPECT_EQ(Pole(2, TLiniaKonfig::PlikZrodlowy), u"CAFé.DLL");
    EXPECT_EQ(Pole(2, TLiniaKonfig::KluczDoFolderuDocel), u"Katalog danych");
}

TEST_F(WczytajPlikCg_, AByteOrderMarkWinsOverTheSystemCodePage) {
    const String linia = u"TŻÓŁW.DLL=Księgowość!Katalog danych|Łódź";
    std::string bajty = "\xFF\xFE";
    // Each UTF-16 unit is written low byte first, matching the FF FE mark; the line gets no
    // ending, so the last line needs none.
    for (Char c : linia)
        bajty += std::string{static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    ZapiszPlik(Plik, bajty);
    EXPECT_TRUE(Lista.WczytajPlikCg(Folder, Bledy));
    ASSERT_EQ(Lista.IleLiniaKonfiga(), 2);
    // The whole line comes back in JakaOperacja with its Polish letters intact, which an ANSI
    // reading of these bytes could not give.
    EXPECT_EQ(Pole(1, TLiniaKonfig::JakaOperacja), linia);
    EXPECT_EQ(Pole(1, TLiniaKonfig::PodfolderDocelowy), u"Łódź");
}

TEST_F(WczytajPlikCg_, MalformedLineStopsTheReadingWithoutAText) {
    // The second line has ! before =, which is treated as malformed; the third line is well formed
    // but must never be read.
    ZapiszPlik(Plik, "TA=P!K\r\nTB!P=K\r\nTC=P!K\r\n");
    EXPECT_FALSE(Lista.WczytajPlikCg(Folder, Bledy));
    EXPECT_EQ(Bledy, u"poprzedni");
    // The fixture's line plus A: lines before the bad one are kept, and none after it.
    ASSERT_EQ(Lista.IleLiniaKonfiga(), 2);
    EXPECT_EQ(Pole(1, TLiniaKonfig::PlikZrodlowy), u"A");
}

TEST_F(WczytajPlikCg_, FilesWithoutLinesAndFilesThatCannotBeRead) {
    struct Przypadek {
        const char* nazwa;
        DWORD dostep, wspoldzielenie; // another handle on the file; no access: none
        const char* tresc;            // nullptr: no file at all
        DWORD kod;                    // the open's error; 0: the file has no lines
    };
    const Przypadek przypadki[] = {
        {"zero bytes", 0, 0, "", 0},
        {"UTF-8 mark alone", 0, 0, "\xEF\xBB\xBF", 0},
        {"missing", 0, 0, nullptr, ERROR_FILE_NOT_FOUND},
        {"locked against reading", GENERIC_READ, 0, "TA=P!K", ERROR_SHARING_VIOLATION},
        {"open for writing by another", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, "TA=P!K",
         ERROR_SHARING_VIOLATION},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Each case starts with no file, since the previous case left one behind.
        DeleteFileW(W(Plik));
        if (p.tresc)
            ZapiszPlik(Plik, p.tresc);
        HANDLE inny = INVALID_HANDLE_VALUE;
        if (p.dostep) {
            // The locked case asks for reading and shares nothing, so any later open fails. In the
            // last case the other handle writes while sharing both reading and writing, so a
            // sharing violation there means the reader's own open does not share writing.
            inny = CreateFileW(W(Plik), p.dostep, p.wspoldzielenie, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(inny, INVALID_HANDLE_VALUE);
        }
        Bledy = u"poprzedni";
        EXPECT_FALSE(Lista.WczytajPlikCg(Folder, Bledy));
        // Zero-byte and mark-only files give the same empty-file text, so a UTF-8 mark alone
        // counts as no content.
        EXPECT_EQ(Bledy, p.kod ? BladOtwarcia(p.kod) : u"pusty plik konfig.cfg");
        // A failed read appends nothing: only the fixture's line remains.
        EXPECT_EQ(Lista.IleLiniaKonfiga(), 1);
        if (inny != INVALID_HANDLE_VALUE)
            CloseHandle(inny);
    }
}

TEST_F(WczytajPlikCg_, AFileOfBlankLinesIsReadWhole) {
    // Whitespace-only lines, unlike an empty file, count as a readable file: the call returns
    // true, appends nothing and leaves Bledy unchanged.
    ZapiszPlik(Plik, "\r\n   \r\n\t\n");
    EXPECT_TRUE(Lista.WczytajPlikCg(Folder, Bledy));
    EXPECT_EQ(Bledy, u"poprzedni");
    EXPECT_EQ(Lista.IleLiniaKonfiga(), 1);
}
