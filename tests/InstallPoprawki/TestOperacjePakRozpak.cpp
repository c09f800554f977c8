/*
 * Tests the routines that pack and unpack a patch payload: the word-wise XOR mask, the 40-byte
 * version record, and the table of 84-byte file records with the checks on the names stored in it.
 * A further check covers file names offered when a payload is built. Refusals arrive as
 * JXException messages, and a boolean argument picks English (true) or Polish (false) text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "InstallPoprawki/Podzial/KluczPoprawki.h"
#include "InstallPoprawki/Podzial/NazwyPlikowPoprawki.h"
#include "InstallPoprawki/Podzial/OperacjePakRozpak.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/Wyjatki.h"
#include "Pomoc.h"

using OperacjePakRozpak::TOpisPliku;

namespace {

// Returns the message of a JXException thrown by f, or "<no error>" when f returns, so refusals
// and successes compare the same way. Exceptions of other types pass through.
String KomunikatBledu(const std::function<void()>& f) {
    try {
        f();
    } catch (const JXException& e) {
        return e.Message();
    }
    return u"<no error>";
}

// The length is set apart from the name, so a test can claim a length that disagrees with the name
// bytes; the copy is clipped to the name field.
TOpisPliku Opis(const std::string& nazwa, int32_t dlNazwy) {
    TOpisPliku o;
    o.DlNazwy = dlNazwy;
    std::memcpy(o.Nazwa, nazwa.data(), std::min<size_t>(nazwa.size(), sizeof o.Nazwa));
    return o;
}

} // namespace

TEST(MaskujBufor, XorsEveryWholeLittleEndianWordAndLeavesTheTail) {
    for (uint32_t dl = 0; dl <= 11; ++dl) {
        std::vector<uint8_t> b(dl, 0);
        MaskujBufor(b.data(), dl);
        for (uint32_t i = 0; i < dl; ++i) {
            // For dl = 7, 7 / 4 * 4 = 4, so bytes 0..3 hold the key's bytes low byte first and
            // bytes 4..6 stay zero, since a partial word is left alone. Lengths 0 to 3 stay all
            // zero.
            const uint8_t oczekiwany = i < dl / 4 * 4 ? static_cast<uint8_t>(KluczPoprawki >> (8 * (i % 4))) : 0;
            EXPECT_EQ(b[i], oczekiwany) << "length " << dl << ", byte " << i;
        }
    }
}

TEST(MaskujBufor, IsItsOwnInverseAndWordAlignedPiecesGiveTheWhole) {
    std::vector<uint8_t> oryginal(1027);
    for (size_t i = 0; i < oryginal.size(); ++i)
        oryginal[i] = static_cast<uint8_t>(i * 37 + 11);
    std::vector<uint8_t> calosc = oryginal;
    MaskujBufor(calosc.data(), static_cast<uint32_t>(calosc.size()));
    // The pattern is not all zero, so masking must visibly change it.
    EXPECT_NE(calosc, oryginal);

    std::vector<uint8_t> kawalki = oryginal;
    for (size_t poz = 0; poz < kawalki.size(); poz += 100) // 100: a whole number of words
        MaskujBufor(kawalki.data() + poz, static_cast<uint32_t>(std::min<size_t>(100, kawalki.size() - poz)));
    // The last piece is 27 bytes: 24 are masked and a 3-byte tail is left, the same tail the whole
    // buffer keeps because 1027 = 256 * 4 + 3.
    EXPECT_EQ(kawalki, calosc);

    // Masking a second time restores the original, since XOR with the same key is its own inverse.
    MaskujBufor(calosc.data(), static_cast<uint32_t>(calosc.size()));
    EXPECT_EQ(calosc, oryginal);
}

TEST(TekstZPola, TakesTheBytesUpToTheLastNonZeroOne) {
    struct {
        std::string pole;
        String tekst;
    } przypadki[] = {
        {std::string("4.40\0\0\0\0", 8), u"4.40"},
        {std::string("12345678", 8), u"12345678"},
        {std::string(8, '\0'), u""},
        {std::string("5\0\0\0\0\0\0\0", 8), u"5"},
        {std::string("a\0b\0\0\0\0\0", 8), String(u"a\0b", 3)},
        {std::string("W\xC3\xB3\x6A\0\0\0\0", 8), u"Wój"},
    };
    // Trailing zeros are dropped but a zero before the last non-zero byte is kept, as in "a\0b".
    // Eight zeros give an empty text, and a UTF-8 name is decoded to its letters.
    for (const auto& p : przypadki)
        EXPECT_EQ(TekstZPola(reinterpret_cast<const uint8_t*>(p.pole.data()), 8), p.tekst);
}

TEST(RekordWersji, ReadsVersionAndProgramAndRefusesAnyOtherSize) {
    std::vector<uint8_t> r(WielkoscRekorduWersji);
    // The version fills the first 8 bytes, padded with zeros, and the program starts at byte 8.
    ZapiszRekordWersji("4.40", "VELMORA", r.data());
    EXPECT_EQ(std::string(r.begin(), r.begin() + 8), std::string("4.40\0\0\0\0", 8));
    EXPECT_EQ(r[8], 'V');
    TRekordWersji w = CzytajRekordWersji(r.data(), 40, true);
    EXPECT_EQ(w.Wersja, u"4.40");
    EXPECT_EQ(w.Program, u"VELMORA");

    // A 32-byte program fills the record exactly, 8 + 32 = 40, with no closing zero.
    const std::string dlugiProgram(32, 'P');
    ZapiszRekordWersji("12345678", dlugiProgram, r.data());
    EXPECT_EQ(CzytajRekordWersji(r.data(), 40, false).Program, UTF8NaTekst(dlugiProgram));

    // Sizes 0, 39 and 41 are all refused in both languages. Each buffer has one spare byte, so
    // data() points to storage even for size 0.
    for (uint32_t wielkosc : {0u, 39u, 41u}) {
        std::vector<uint8_t> dane(wielkosc + 1);
        EXPECT_EQ(KomunikatBledu([&] { CzytajRekordWersji(dane.data(), wielkosc, true); }),
                  u"Resource doesn't exist  JXVER size= " + UIntToStr(wielkosc));
        EXPECT_EQ(KomunikatBledu([&] { CzytajRekordWersji(dane.data(), wielkosc, false); }),
                  u"Brak zasobu JXVER wielkość= " + UIntToStr(wielkosc));
    }
}

TEST(TabelaPlikow, SizeMustBeAWholeNumberOfRecords) {
    // Size 0 means the table resource is missing and gets its own message. 83 and 85 are not
    // multiples of 84, and 84 * 3 passes.
    EXPECT_EQ(KomunikatBledu([] { SprawdzWielkoscTabeli(0, false); }), u"Brak zasobu INFOFILE");
    EXPECT_EQ(KomunikatBledu([] { SprawdzWielkoscTabeli(0, true); }),
              u"Resource doesn't exist  INFOFILE size= 0");
    EXPECT_EQ(KomunikatBledu([] { SprawdzWielkoscTabeli(85, true); }), u"INFOFILE - bad size");
    EXPECT_EQ(KomunikatBledu([] { SprawdzWielkoscTabeli(85, false); }), u"INFOFILE - zła wielkość");
    EXPECT_EQ(KomunikatBledu([] { SprawdzWielkoscTabeli(83, false); }), u"INFOFILE - zła wielkość");
    EXPECT_EQ(KomunikatBledu([] { SprawdzWielkoscTabeli(84 * 3, true); }), u"<no error>");
}

TEST(TabelaPlikow, RecordsLieAtTheirOffsetsLittleEndian) {
    TOpisPliku o = Opis("KONFIG.CFG", 10);
    o.Data = 46218.5; // 15 July 2026 12:00
    o.wielkosc = 0x0102030405060708LL;
    // The 0xEE fill shows which bytes the writer sets. The length sits at 0..3, the name at 4..67,
    // the date as an 8-byte double at 68, and the size at 76..83 with its low byte first.
    std::vector<uint8_t> r(WielkoscOpisuPliku * 2, 0xEE);
    ZapiszOpisPliku(o, r.data());
    EXPECT_EQ(std::vector<uint8_t>(r.begin(), r.begin() + 4), (std::vector<uint8_t>{10, 0, 0, 0}));
    EXPECT_EQ(std::string(r.begin() + 4, r.begin() + 14), "KONFIG.CFG");
    // The name field is zero-filled past the name.
    EXPECT_EQ(r[14], 0); // the rest of the name field is zero
    double data;
    std::memcpy(&data, r.data() + 68, 8);
    EXPECT_EQ(data, 46218.5);
    EXPECT_EQ(r[76], 0x08);
    EXPECT_EQ(r[83], 0x01);

    // A trailing part record is never read.
    auto opisy = CzytajOpisyPlikow(r.data(), WielkoscOpisuPliku + 83);
    // 84 + 83 bytes hold one whole record and a partial one, and only the whole one is returned.
    ASSERT_EQ(opisy.size(), 1u);
    EXPECT_EQ(opisy[0].DlNazwy, 10);
    EXPECT_EQ(opisy[0].Data, 46218.5);
    EXPECT_EQ(opisy[0].wielkosc, 0x0102030405060708LL);
    EXPECT_EQ(NazwaZOpisu(opisy[0], true), u"KONFIG.CFG");
}

TEST(TabelaPlikow, NamesThatWouldLeaveTheFolderAreADamagedPatch) {
    // The length counts UTF-8 bytes: z, a, the dot and "txt" take one each and the four Polish
    // letters two each, 14 in all.
    EXPECT_EQ(NazwaZOpisu(Opis("zażółć.txt", 14), false), u"zażółć.txt");
    EXPECT_EQ(NazwaZOpisu(Opis("KONFIG.CFGXYZ", 10), false), u"KONFIG.CFG"); // only DlNazwy bytes count

    struct {
        std::string nazwa;
        int32_t dl;
        String en, pl;
    } zle[] = {
        {"x", 65, u"INFOFILE - bad file name length 65", u"INFOFILE - zła długość nazwy pliku 65"},
        {"x", -1, u"INFOFILE - bad file name length -1", u"INFOFILE - zła długość nazwy pliku -1"},
        {"..", 2, u"INFOFILE - bad file name ..: it names the folder or its parent (\".\", \"..\")",
         u"INFOFILE - zła nazwa pliku ..: wskazuje folder lub folder nadrzędny (\".\", \"..\")"},
        {"..\\evil.txt", 11, u"INFOFILE - bad file name ..\\evil.txt: it holds a path separator",
         u"INFOFILE - zła nazwa pliku ..\\evil.txt: zawiera separator ścieżki"},
        {"a/b", 3, u"INFOFILE - bad file name a/b: it holds a path separator",
         u"INFOFILE - zła nazwa pliku a/b: zawiera separator ścieżki"},
        {"C:x.dll", 7, u"INFOFILE - bad file name C:x.dll: it holds a drive or \":\"",
         u"INFOFILE - zła nazwa pliku C:x.dll: zawiera dysk lub \":\""},
        {"nul.txt", 7, u"INFOFILE - bad file name nul.txt: it is a device name",
         u"INFOFILE - zła nazwa pliku nul.txt: jest nazwą urządzenia"},
        {"", 0, u"INFOFILE - bad file name : the name is empty",
         u"INFOFILE - zła nazwa pliku : nazwa jest pusta"},
        {"a\rb", 3, u"INFOFILE - bad file name a?b: it holds a control character",
         u"INFOFILE - zła nazwa pliku a?b: zawiera znak sterujący"},
        {"*.cfg", 5, u"INFOFILE - bad file name *.cfg: it holds a wildcard or a reserved character (* ? < > \" |)",
         u"INFOFILE - zła nazwa pliku *.cfg: zawiera symbol wieloznaczny lub znak zastrzeżony (* ? < > \" |)"},
        {"Rozpak.TMP", 10, u"INFOFILE - bad file name Rozpak.TMP: it is the unpacker's own name (Rozpak.tmp, StareWersje)",
         u"INFOFILE - zła nazwa pliku Rozpak.TMP: jest nazwą roboczą rozpakowania (Rozpak.tmp, StareWersje)"},
        {"JXVER", 5, u"INFOFILE - bad file name JXVER: it is the name of a resource of the payload itself (JXVER, INFOFILE)",
         u"INFOFILE - zła nazwa pliku JXVER: jest nazwą zasobu samej poprawki (JXVER, INFOFILE)"},
        {"infoFile", 8, u"INFOFILE - bad file name infoFile: it is the name of a resource of the payload itself (JXVER, INFOFILE)",
         u"INFOFILE - zła nazwa pliku infoFile: jest nazwą zasobu samej poprawki (JXVER, INFOFILE)"},
    };
    // Each case must be refused in both languages. A length above 64 or below 0 is reported as a
    // length fault. A control character is shown as "?" in the message, and reserved names match
    // in any letter case, as "infoFile" does.
    for (const auto& z : zle) {
        const TOpisPliku o = Opis(z.nazwa, z.dl);
        EXPECT_EQ(KomunikatBledu([&] { NazwaZOpisu(o, true); }), z.en);
        EXPECT_EQ(KomunikatBledu([&] { NazwaZOpisu(o, false); }), z.pl);
    }
}

TEST(TabelaPlikow, DamagedPatchTextInBothLanguages) {
    // The reason and the advice to download again are joined by a carriage return.
    EXPECT_EQ(TekstBleduRozdzielenia(u"X", true),
              u"Error - (Update file is destroyed): X\rDownload update again");
    EXPECT_EQ(TekstBleduRozdzielenia(u"X", false),
              u"Błąd rozdzielenia - (plik poprawki uszkodzony): X\rSpróbuj jeszcze raz pobrać plik poprawki");
}

// An empty result means the names are accepted. konfig.cfg must be present in any letter case, and
// names differing only in case are refused, Polish letters included. For the 64-byte limit, 60
// letters plus ".pak" give 64 and fit, while swapping one 'a' for the two-byte 'ą' gives 65.
// Reserved names are found anywhere in the list, even first.
TEST(NazwyPlikowPoprawki, BuilderRefusesNamesThatCannotMakeAPayload) {
    EXPECT_EQ(BladNazwPlikowPoprawki({u"konfig.cfg", u"VELMORA.PAK"}), u"");
    EXPECT_EQ(BladNazwPlikowPoprawki({u"KONFIG.CFG"}), u"");
    EXPECT_EQ(BladNazwPlikowPoprawki({u"VELMORA.PAK"}), u"There is no konfig.cfg among the files");
    EXPECT_EQ(BladNazwPlikowPoprawki({u"konfig.cfg", u"Ab.pak", u"aB.PAK"}),
              u"The file names \"Ab.pak\" and \"aB.PAK\" differ only in letter case");
    EXPECT_EQ(BladNazwPlikowPoprawki({u"konfig.cfg", u"żółw.pak", u"ŻÓŁW.pak"}),
              u"The file names \"żółw.pak\" and \"ŻÓŁW.pak\" differ only in letter case");
    const String nazwa64 = String(60, u'a') + u".pak";
    EXPECT_EQ(BladNazwPlikowPoprawki({u"konfig.cfg", nazwa64}), u"");
    EXPECT_EQ(BladNazwPlikowPoprawki({u"konfig.cfg", u"ą" + nazwa64.substr(1)}),
              u"The file name \"ą" + nazwa64.substr(1) + u"\" has 65 UTF-8 bytes; at most 64 fit");
    EXPECT_EQ(BladNazwPlikowPoprawki({u"konfig.cfg", u"CON"}),
              u"The file name \"CON\" cannot be split out: it is a device name");
    EXPECT_EQ(BladNazwPlikowPoprawki({u"konfig.cfg", u"jxver"}),
              u"The file name \"jxver\" cannot be stored: it is the name of a resource of the "
              u"payload itself (JXVER, INFOFILE)");
    EXPECT_EQ(BladNazwPlikowPoprawki({u"INFOFILE", u"konfig.cfg"}),
              u"The file name \"INFOFILE\" cannot be stored: it is the name of a resource of the "
              u"payload itself (JXVER, INFOFILE)");
    EXPECT_EQ(BladNazwPlikowPoprawki({u"konfig.cfg", u"a?.pak"}),
              u"The file name \"a?.pak\" cannot be split out: it holds a wildcard or a reserved "
              u"character (* ? < > \" |)");
    EXPECT_EQ(BladNazwPlikowPoprawki({u"konfig.cfg", u"StareWersje"}),
              u"The file name \"StareWersje\" cannot be split out: it is the unpacker's own name "
              u"(Rozpak.tmp, StareWersje)");
    // "4.40.ą12" is 5 bytes for "4.40.", 2 for ą and 2 for "12", 9 against the limit of 8.
    EXPECT_EQ(BladDlugosciUTF8(u"The version", u"4.40.123", 8), u"");
    EXPECT_EQ(BladDlugosciUTF8(u"The version", u"4.40.ą12", 8),
              u"The version \"4.40.ą12\" has 9 UTF-8 bytes; at most 8 fit");
}
