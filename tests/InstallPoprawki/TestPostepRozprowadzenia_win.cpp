// Following a distribution: the whole work announced first, the files named as they are
// written, the work done adding up to the whole, and every line told as it is added.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ArchiwumPak/Rozpakowanie_win.h"
#include "BudowaPak.h"
#include "FolderTymczasowy_win.h"
#include "JXFunkcje/Wyjatki.h"
#include "SilnikTestowy_win.h"

using testing::ElementsAre;

namespace {

// Everything the distribution told, in order, as "kind: text".
class TZapisPostepu : public IPostepRozprowadzenia {
public:
    // Records the announced total and a "start" event; Calosc stays -1 until then, so a Postep
    // call before Start fails the EXPECT_LE check.
    void Start(int64_t p_Calosc) override {
        Calosc = p_Calosc;
        Zdarzenia.push_back(u"start");
    }
    void Plik(const String& p_Plik) override { Zdarzenia.push_back(u"plik: " + p_Plik); }
    // Each step must be positive, and the running sum must never pass the announced total.
    void Postep(int64_t p_Bajty) override {
        EXPECT_GT(p_Bajty, 0);
        Zrobione += p_Bajty;
        EXPECT_LE(Zrobione, Calosc);
    }
    // Each line is recorded twice: as an event with its kind, and as plain text in Linie for
    // comparison with the engine's journal.
    void Linia(const String& p_Linia, bool p_Blad) override {
        Zdarzenia.push_back((p_Blad ? u"blad: " : u"linia: ") + p_Linia);
        Linie.push_back(p_Linia);
    }
    int64_t Calosc = -1;
    int64_t Zrobione = 0;
    std::vector<String> Zdarzenia;
    std::vector<String> Linie;
};

} // namespace

class PostepRozprowadzenia : public FolderTymczasowy {
protected:
    void SetUp() override {
        FolderTymczasowy::SetUp();
        Zrodla = Folder + u"JXPoprawkiNew\\";
        Cel = Folder + u"Cel\\";
        CreateDirectoryW(W(Zrodla), nullptr);
        // The engine reads the payload files to be distributed from this folder.
        S.A->FolderSpakowanychPlikow = Zrodla;
        S.A->SetLogicznePola(TAktualizacjaJX::EnglishVersion, true);
    }
    // The engine's journal and error list, split into lines.
    std::vector<String> Kronika() { return TSilnikTestowy::Linie(*S.A->kronika); }
    std::vector<String> Bledy() { return TSilnikTestowy::Linie(*S.A->bledy); }

    TSilnikTestowy S;
    TZapisPostepu P;
    String Zrodla, Cel;
};

TEST_F(PostepRozprowadzenia, WholeWorkIsAnnouncedFirstAndDoneToTheLastByte) {
    TPakTestowy pak;
    // A 700000-byte member and a 4-byte one, so the archive's work is 700004.
    pak.Czlony = {{"Duzy.bin", DaneLosowe(700000, 3)}, {"Maly.txt", "maly"}};
    ZapiszPlik(Zrodla + u"VELMORA.PAK", pak.Bajty());
    ZapiszPlik(Zrodla + u"A.TXT", std::string(1000, 'a'));
    ZapiszPlik(Zrodla + u"N.TXT", std::string(50, 'n'));
    // N.TXT is current already: no copy, yet its work counts as done.
    CreateDirectoryW(W(Cel), nullptr);
    ZapiszPlik(Cel + u"N.TXT", std::string(50, 'n'));
    S.WpisPlanu(u"T", u"VELMORA.PAK", Cel);
    S.WpisPlanu(u"T", u"A.TXT", Cel);
    S.WpisPlanu(u"N", u"N.TXT", Cel);
    // BRAK.DLL does not exist in the sources, so its entry counts no work.
    S.WpisPlanu(u"R", u"BRAK.DLL", Cel);
    // An archive entry's work is the sum of its members' sizes: 700000 + 4 = 700004; the missing
    // file's entry counts 0.
    EXPECT_EQ(S.A->PracaPozycji(S.Plan().GetLiniaKonfiga(0)), 700004);
    EXPECT_EQ(S.A->PracaPozycji(S.Plan().GetLiniaKonfiga(3)), 0);

    EXPECT_TRUE(S.A->RozprowadzPoprawki(&P));
    // The total, 700004 + 1000 + 50 = 701054, includes N.TXT even though it is not copied.
    EXPECT_EQ(P.Calosc, 700000 + 4 + 1000 + 50);
    EXPECT_EQ(P.Zrobione, P.Calosc);
    // The unpacker's lines come after its members and before the next file is named.
    const String zrodlo = Zrodla + u"VELMORA.PAK";
    const std::vector<String> k = Kronika();
    ASSERT_GE(k.size(), 3u);
    std::vector<String> oczekiwane = {u"start", u"plik: " + Cel + u"Duzy.bin",
                                      u"plik: " + Cel + u"Maly.txt"};
    // All journal lines but the last belong to the unpacking and are told after both members are
    // named.
    for (size_t i = 0; i + 1 < k.size(); ++i)
        oczekiwane.push_back(u"linia: " + k[i]);
    // After the archive: A.TXT named, its copy line, then N.TXT and BRAK.DLL named even though
    // neither is copied.
    for (const String& z : {u"plik: " + Cel + u"A.TXT", u"linia: " + k.back(),
                            u"plik: " + Cel + u"N.TXT", u"plik: " + Cel + u"BRAK.DLL"})
        oczekiwane.push_back(z);
    EXPECT_EQ(P.Zdarzenia, oczekiwane);
    EXPECT_EQ(k.back(), u"A.TXT was copied into folder " + Cel);
    EXPECT_EQ(Kronika()[0], u" Source " + zrodlo);
    EXPECT_EQ(P.Linie, Kronika());
}

TEST_F(PostepRozprowadzenia, DamagedArchivesAndFailuresStillAddUpAndTellTheirErrors) {
    TPakTestowy zly;
    zly.Czlony = {{"A.txt", std::string(5000, 'a')}, {"B.txt", "bb"}};
    // A.txt's packed stream is replaced with four bytes that do not unpack to it.
    zly.Czlony[0].Strumien = std::string("\x78\x9c\xff\xff", 4);
    ZapiszPlik(Zrodla + u"ZLY.PAK", zly.Bajty());
    // The last member's packed size overstated: its stream is whole, so it is read and counts.
    TPakTestowy obciety;
    obciety.Czlony = {{"C.txt", "ccc"}, {"D.txt", std::string(9000, 'd')}};
    // 1 << 20 = 1048576 bytes, far more than D.txt's real packed stream.
    obciety.Czlony[1].RozmiarSpak = 1 << 20;
    ZapiszPlik(Zrodla + u"OBCIETY.PAK", obciety.Bajty());
    TPakTestowy bezId;
    bezId.Id2 = 7;
    bezId.Czlony = {{"E.txt", "eeee"}};
    ZapiszPlik(Zrodla + u"BEZID.PAK", bezId.Bajty());
    // The work of an archive is the sum of the member sizes it lists: 5000 + 2 and 3 + 9000; an
    // archive with a wrong Id2, or a missing one, counts 0.
    EXPECT_EQ(PracaRozpakowania(Zrodla + u"ZLY.PAK"), 5002);
    EXPECT_EQ(PracaRozpakowania(Zrodla + u"OBCIETY.PAK"), 9003);
    EXPECT_EQ(PracaRozpakowania(Zrodla + u"BEZID.PAK"), 0);
    EXPECT_EQ(PracaRozpakowania(Zrodla + u"BRAK.PAK"), 0);

    CreateDirectoryW(W(Cel), nullptr);
    // A folder under the copy's name makes the copy fail with access denied.
    CreateDirectoryW(W(Cel + u"X.TXT"), nullptr); // a folder where the copy should go
    ZapiszPlik(Zrodla + u"X.TXT", "xx");
    S.WpisPlanu(u"T", u"ZLY.PAK", Cel);
    S.WpisPlanu(u"T", u"OBCIETY.PAK", Cel);
    S.WpisPlanu(u"T", u"BEZID.PAK", Cel);
    S.WpisPlanu(u"T", u"X.TXT", Cel);
    EXPECT_TRUE(S.A->RozprowadzPoprawki(&P));
    // 5002 + 9003 + 2 = 14007; the failed copy's 2 bytes still count, so done equals the total.
    EXPECT_EQ(P.Calosc, 5002 + 9003 + 2);
    EXPECT_EQ(P.Zrobione, P.Calosc);
    // The error events, in order and stripped of "blad: ", must equal the engine's error list.
    std::vector<String> bledy;
    for (const String& z : P.Zdarzenia)
        if (z.rfind(u"blad: ", 0) == 0)
            bledy.push_back(z.substr(6));
    EXPECT_EQ(bledy, Bledy());
    EXPECT_EQ(bledy.back(), u"Error during copying file X.TXT into " + Cel + u"\r" + u"Error " +
                                OpisBleduSystemu(ERROR_ACCESS_DENIED));
}

TEST_F(PostepRozprowadzenia, AWalkThatEndsEarlyTellsItsLastError) {
    ZapiszPlik(Zrodla + u"A.TXT", "a");
    S.WpisPlanu(u"T", u"A.TXT", Cel);
    S.WpisPlanu(u"T", u"BRAK.PAK", Cel);
    S.WpisPlanu(u"T", u"A.TXT", Folder + u"Potem\\");
    EXPECT_FALSE(S.A->RozprowadzPoprawki(&P));
    // The total is 2: A.TXT counts 1 byte for each of its two entries, and the missing BRAK.PAK
    // counts 0.
    EXPECT_EQ(P.Calosc, 2);
    // The events are start, A.TXT named, its copy line and the error; the walk stops at BRAK.PAK,
    // so the third entry is never named.
    ASSERT_EQ(P.Zdarzenia.size(), 4u);
    EXPECT_EQ(P.Zdarzenia[2], u"linia: A.TXT was copied into folder " + Cel);
    EXPECT_EQ(P.Zdarzenia[3], u"blad: " + Bledy().back());
    EXPECT_EQ(Bledy().back().substr(0, 16), u"Cannot open file");
}

namespace {

// A watcher that fails at one of its calls, as a window's might.
class TPostepZawodny : public TZapisPostepu {
public:
    // Throws a JXException from the one call named by p_Gdzie, before that call is recorded; all
    // other calls only record.
    explicit TPostepZawodny(const String& p_Gdzie) : Gdzie(p_Gdzie) {}
    void Start(int64_t p_Calosc) override {
        Zawiedz(u"start");
        TZapisPostepu::Start(p_Calosc);
    }
    void Plik(const String& p_Plik) override {
        Zawiedz(u"plik");
        TZapisPostepu::Plik(p_Plik);
    }
    void Postep(int64_t p_Bajty) override {
        Zawiedz(u"postep");
        TZapisPostepu::Postep(p_Bajty);
    }
    void Linia(const String& p_Linia, bool p_Blad) override {
        Zawiedz(u"linia");
        TZapisPostepu::Linia(p_Linia, p_Blad);
    }
    String Komunikat() const { return u"Obserwator zawiódł: " + Gdzie; }

private:
    void Zawiedz(const Char* p_Wywolanie) {
        if (Gdzie == p_Wywolanie)
            throw JXException(Komunikat());
    }
    String Gdzie;
};

} // namespace

TEST_F(PostepRozprowadzenia, AFailureWhileAnEntryIsPreparedOrFollowedIsAnErrorOfTheRun) {
    // Which call fails, and whether the first entry was carried out before it.
    const struct {
        const Char* Gdzie;
        bool PierwszaWykonana;
    } przypadki[] = {{u"start", false}, {u"plik", false}, {u"postep", true}, {u"linia", true}};
    ZapiszPlik(Zrodla + u"A.TXT", "aaa");
    ZapiszPlik(Zrodla + u"B.TXT", "bbb");
    S.WpisPlanu(u"T", u"A.TXT", Cel);
    S.WpisPlanu(u"T", u"B.TXT", Cel);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(TekstNaUTF8(p.Gdzie));
        // Each case starts from the same state: no copy of A.TXT, and empty error and journal
        // lists.
        DeleteFileW(W(Cel + u"A.TXT"));
        S.A->bledy->Clear();
        S.A->kronika->Clear();
        TPostepZawodny postep(p.Gdzie);
        bool wynik = true;
        // The exception must not leave RozprowadzPoprawki; the run returns false, and its message
        // becomes the only error.
        EXPECT_NO_THROW(wynik = S.A->RozprowadzPoprawki(&postep));
        EXPECT_FALSE(wynik);
        // The run is judged by its errors: the failure is among them, and the walk went no
        // further.
        EXPECT_THAT(Bledy(), ElementsAre(postep.Komunikat()));
        EXPECT_EQ(Istnieje(Cel + u"A.TXT"), p.PierwszaWykonana);
        EXPECT_FALSE(Istnieje(Cel + u"B.TXT"));
        // The journal holds one line exactly when A.TXT was copied, even if the watcher failed
        // while being told that line.
        EXPECT_EQ(Kronika().size(), p.PierwszaWykonana ? 1u : 0u);
    }
}
