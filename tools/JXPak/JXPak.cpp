// JXPak: makes, lists, tests and unpacks package archives from the command line, on the same
// reader, writer and unpacker as the installer.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <zlib.h>

#include "ArchiwumPak/CzytnikPak.h"
#include "ArchiwumPak/PisarzPak.h"
#include "ArchiwumPak/Rozpakowanie_win.h"
#include "ArchiwumPak/StrumienPliku_win.h"
#include "ArchiwumPak/TestCzlonuPak.h"
#include "JXFunkcje/BibliotekiSystemu_win.h"
#include "JXFunkcje/DataCzas.h"
#include "JXFunkcje/Format.h"
#include "JXFunkcje/Konsola_win.h"
#include "JXFunkcje/KonwersjaTekstu.h"
#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/TStringList.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXFunkcje/Wyjatki.h"

namespace {

// 0 for success, 1 for a damaged archive or an unpack that reports failure, 2 for a wrong command
// line or any exception.
const int KodPrawda = 0, KodFalsz = 1, KodBlad = 2;

const char16_t* const Uzycie = u"Usage:\r\n"
                               u"  JXPak create [--old] ARCHIVE FILE...\r\n"
                               u"  JXPak list ARCHIVE\r\n"
                               u"  JXPak test ARCHIVE\r\n"
                               u"  JXPak unpack [--en] ARCHIVE FOLDER";

// A command line that fits no command.
struct TZleWywolanie {};

// The file's last-write time as a DOS stamp in local time; times before 1980 become 1980.
int32_t StempelPliku(HANDLE plik) {
    FILETIME utc;
    uint32_t stempel = 0;
    // Any failure, whether reading the time or stamping it, gives the stamp of the first day of
    // 1980.
    if (GetFileTime(plik, nullptr, nullptr, &utc) && StempelDosCzasuPliku(utc, stempel))
        return static_cast<int32_t>(stempel);
    return DataCzasNaStempelDos(EncodeDate(1980, 1, 1));
}

AnsiString NazwaWFormacie(TFormatPak format, const String& nazwa) {
    // The current format stores names as UTF-8 with no length check; only the old format goes
    // through the ANSI code page and the byte limit.
    if (format == TFormatPak::fpBiezacy)
        return TekstNaUTF8(nazwa);
    BOOL zastepczy = FALSE;
    bool utf8 = GetACP() == CP_UTF8; // neither flags nor the default-character test apply there
    // WC_NO_BEST_FIT_CHARS stops lookalike substitution, so a character the code page lacks sets
    // zastepczy instead of quietly becoming a similar one.
    DWORD flagi = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    int dl = WideCharToMultiByte(CP_ACP, flagi, W(nazwa), static_cast<int>(nazwa.size()), nullptr,
                                 0, nullptr, utf8 ? nullptr : &zastepczy);
    // The first call only measures; a length of 0, from an empty name or a failed call, leaves the
    // result empty.
    AnsiString out(static_cast<size_t>(dl > 0 ? dl : 0), '\0');
    if (dl > 0)
        WideCharToMultiByte(CP_ACP, flagi, W(nazwa), static_cast<int>(nazwa.size()), out.data(), dl,
                            nullptr, utf8 ? nullptr : &zastepczy);
    if (zastepczy)
        throw JXException(u"File name " + nazwa + u" cannot be written in the ANSI code page " +
                          IntToStr(GetACP()));
    // The limit applies to converted bytes, so a name with few characters can still exceed it in a
    // multibyte code page.
    if (out.size() > MaksDlugoscNazwy_old)
        throw JXException(Format(u"File name %s has %d bytes; the old format holds at most %d",
                                 {nazwa, static_cast<int>(out.size()), MaksDlugoscNazwy_old}));
    return out;
}

int Utworz(std::vector<String> arg) {
    TFormatPak format = TFormatPak::fpBiezacy;
    // --old is recognised only directly after the command word.
    if (!arg.empty() && arg[0] == u"--old") {
        format = TFormatPak::fpStary;
        arg.erase(arg.begin());
    }
    // At least the archive and one file are needed.
    if (arg.size() < 2)
        throw TZleWywolanie{};
    const String& archiwum = arg[0];
    std::vector<std::unique_ptr<TZrodloPliku>> pliki;
    std::vector<TCzlonDoZapisu> czlony;
    for (size_t i = 1; i < arg.size(); ++i) {
        // Each source stays open in pliki until the function returns, since czlony keeps raw
        // pointers to them; the stamp is read from the already open handle.
        pliki.push_back(std::make_unique<TZrodloPliku>(arg[i]));
        czlony.push_back({NazwaWFormacie(format, NazwaPlikuZeSciezki(arg[i])),
                          StempelPliku(pliki.back()->Uchwyt()), pliki.back().get()});
    }
    auto ujscie = std::make_unique<TUjsciePliku>(archiwum);
    try {
        ZapiszPak(*ujscie, format, czlony, Z_BEST_COMPRESSION);
        ujscie->Zamknij();
    } catch (...) {
        // No half-written archive is left behind.
        ujscie.reset();
        DeleteFileW(W(archiwum));
        // The original exception reaches wmain and is reported there with code 2.
        throw;
    }
    return KodPrawda;
}

String OpisStempla(int32_t stempel) {
    if (!CzyPoprawnyStempelDos(stempel))
        return Format(u"(stamp 0x%.8X)", {static_cast<unsigned>(stempel)});
    return DataCzasNaTekst(StempelDosNaDateCzas(stempel));
}

int Listuj(const std::vector<String>& arg) {
    if (arg.size() != 1)
        throw TZleWywolanie{};
    TZrodloPliku zrodlo(arg[0]);
    TSpisPak spis = CzytajSpisPak(zrodlo);
    if (spis.Blad != TBladPak::bpBrak) {
        WypiszNaKonsole(OpisUszkodzeniaPak(spis, arg[0], true) + u"\r\n", true);
        return KodFalsz;
    }
    std::vector<String> nazwy;
    // Names are padded with spaces up to the longest name so the columns after them line up.
    size_t szerokosc = 0;
    for (int k = 0; k < spis.IleCzlonow(); ++k) {
        nazwy.push_back(NazwaCzlonu(spis.Format, spis.Czlon(k).NazwaPliku));
        szerokosc = std::max(szerokosc, nazwy.back().size());
    }
    for (int k = 0; k < spis.IleCzlonow(); ++k) {
        TOpisPliku opis = spis.Czlon(k);
        String nazwa = nazwy[static_cast<size_t>(k)];
        nazwa.resize(szerokosc, u' ');
        // Columns are name, time, unpacked size and packed size, each size right-aligned in 12
        // characters.
        WypiszNaKonsole(Format(u"%s  %s  %12d  %12d", {nazwa, OpisStempla(opis.DataPliku),
                                                       opis.RozmiarPliku, opis.RozmiarSpak}) +
                        u"\r\n");
    }
    return KodPrawda;
}

int Testuj(const std::vector<String>& arg) {
    if (arg.size() != 1)
        throw TZleWywolanie{};
    TZrodloPliku zrodlo(arg[0]);
    TSpisPak spis = CzytajSpisPak(zrodlo);
    if (spis.Blad != TBladPak::bpBrak) {
        WypiszNaKonsole(OpisUszkodzeniaPak(spis, arg[0], true) + u"\r\n");
        return KodFalsz;
    }
    int uszkodzone = 0;
    // Packed data lie back to back from PoczatekDanych in directory order, so each member starts
    // at the sum of the packed sizes before it: start 100 and sizes 40 and 25 put the third member
    // at 165.
    int64_t poczatek = spis.PoczatekDanych;
    for (int k = 0; k < spis.IleCzlonow(); ++k) {
        TOpisPliku opis = spis.Czlon(k);
        String nazwa = NazwaCzlonu(spis.Format, opis.NazwaPliku);
        // An empty result means the member is sound; any other text is its fault, which is printed
        // in place of OK.
        String blad = WadaCzlonuPak(zrodlo, spis, poczatek, opis, nazwa, true);
        WypiszNaKonsole(nazwa + u": " + (blad.empty() ? u"OK" : blad) + u"\r\n");
        if (!blad.empty())
            ++uszkodzone;
        poczatek += opis.RozmiarSpak;
    }
    if (uszkodzone == 0)
        WypiszNaKonsole(Format(u"%d files, all sound", {spis.IleCzlonow()}) + u"\r\n");
    else
        WypiszNaKonsole(Format(u"%d files, %d damaged", {spis.IleCzlonow(), uszkodzone}) + u"\r\n");
    // One damaged member is enough to give code 1.
    return uszkodzone == 0 ? KodPrawda : KodFalsz;
}

void WypiszLog(const String& log) {
    // The log is split so each line gets CR LF on the console.
    for (const String& linia : PodzielNaLinie(log))
        WypiszNaKonsole(linia + u"\r\n");
}

int Rozpakuj(std::vector<String> arg) {
    bool english = false;
    if (!arg.empty() && arg[0] == u"--en") {
        english = true;
        arg.erase(arg.begin());
    }
    if (arg.size() != 2)
        throw TZleWywolanie{};
    // Whatever RozpakujPak wrote into log before a throw is still printed, ahead of the error
    // message.
    String log;
    bool wynik;
    try {
        wynik = RozpakujPak(arg[0], ZSeparatorem(arg[1]), log, english);
    } catch (const std::exception& e) {
        WypiszLog(log);
        WypiszNaKonsole(KomunikatWyjatku(e) + u"\r\n", true);
        return KodBlad;
    }
    WypiszLog(log);
    return wynik ? KodPrawda : KodFalsz;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    OgraniczWyszukiwanieBibliotek();
    // Keeps the system from showing dialogs for critical errors and missing files, so such
    // failures come back as errors instead of waiting on a message box.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    std::vector<String> arg;
    // argv[1] is the command word, so the command's own arguments start at index 2.
    for (int i = 2; i < argc; ++i)
        arg.push_back(ZW(argv[i]));
    // No command at all becomes an empty string, which matches nothing and leads to the usage.
    String polecenie = argc > 1 ? ZW(argv[1]) : String();
    try {
        if (polecenie == u"create")
            return Utworz(arg);
        if (polecenie == u"list")
            return Listuj(arg);
        if (polecenie == u"test")
            return Testuj(arg);
        if (polecenie == u"unpack")
            return Rozpakuj(arg);
        // An unknown command is thrown like a bad argument list so both share the usage output and
        // code 2.
        throw TZleWywolanie{};
    } catch (const TZleWywolanie&) {
        WypiszNaKonsole(String(Uzycie) + u"\r\n", true);
        return KodBlad;
    } catch (const std::exception& e) {
        WypiszNaKonsole(KomunikatWyjatku(e) + u"\r\n", true);
        return KodBlad;
    }
}
