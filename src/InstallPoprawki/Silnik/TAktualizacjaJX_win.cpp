// The update object: its class description, construction and the lists behind its fields.
#include "InstallPoprawki/Silnik/TAktualizacjaJX.h"

#include <windows.h>

#include <vector>

#include "InstallPoprawki/Silnik/Dziennik_win.h"
#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/UchwytTokenu_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "TypyPolBazowe/Pola/TPoleBoolean.h"
#include "TypyPolBazowe/Pola/TPoleString.h"

namespace {

// Returns the Windows user name of the process, or an empty string when it cannot be read.
String NazwaUzytkownika() {
    std::vector<wchar_t> bufor(50);
    DWORD dl = 50;
    // A name of 50 characters or more is read whole rather than lost.
    if (!GetUserNameW(bufor.data(), &dl) && GetLastError() == ERROR_INSUFFICIENT_BUFFER && dl > 50) {
        bufor.resize(dl);
        if (!GetUserNameW(bufor.data(), &dl))
            return String();
    }
    // A failure without ERROR_INSUFFICIENT_BUFFER falls through to here. It returns empty only if
    // dl is 0 or the buffer starts with a zero.
    if (dl == 0 || bufor[0] == 0)
        return String();
    // The reported length counts the terminating zero.
    return ZW(bufor.data(), dl - 1);
}

// Because the list is sorted with dupIgnore, adding a string already present is silently dropped.
// The caller owns the list.
TStringList* ListaPosortowana() {
    auto* l = new TStringList();
    l->SetSorted(true);
    l->SetDuplicates(TDuplicates::dupIgnore);
    return l;
}

} // namespace

// Registers the class with its factory and six fields, each with its number, name and field class.
// The four list fields use lambdas that return the metadata of a registry-record list or a
// configuration-line list.
JX_OPIS_KLASY(
    TAktualizacjaJX, TMetaTObiektu, u"TAktualizacjaJX", &TObiekt::Klasa(),
    FabrykaKlasy<TAktualizacjaJX>,
    {
        {ProgramyJX, u"ProgramyJX", []() -> const TMetaPola& { return TListaDanychRej::Klasa(); }},
        {PlikCFG, u"PlikCFG", []() -> const TMetaPola& { return TListaWPisowKonfCFG::Klasa(); }},
        {AktualUzytk, u"AktualUzytk",
         []() -> const TMetaPola& { return TListaDanychRej::Klasa(); }},
        {AktualPlikiCFG, u"AktualPlikiCFG",
         []() -> const TMetaPola& { return TListaWPisowKonfCFG::Klasa(); }},
        {PF32, u"PF32", TPoleString::Klasa},
        {EnglishVersion, u"EnglishVersion", TPoleBoolean::Klasa},
    });

// A null fakty is replaced by the system's registry facts, so FFakty is never null afterwards. The
// object owns the four string lists and frees them in the destructor.
TAktualizacjaJX::TAktualizacjaJX(std::unique_ptr<IFaktyRejestru> fakty, TObiektBazowy* rodzic)
    : TObiekt(rodzic), FFakty(fakty ? std::move(fakty) : UtworzFaktyRejestruSystemu()) {
    ListaUzytWindows = ListaPosortowana();
    ListaProgramowPoprawki = ListaPosortowana();
    bledy = new TStringList();
    kronika = new TStringList();
    PoprawkiBylyWypakowane = false;
    // Decides later whether the working folder is replaced by one open only to administrators and
    // SYSTEM.
    TrybAdmin = CzyProcesPodniesiony();
    UserWindows = NazwaUzytkownika();
}

TAktualizacjaJX::~TAktualizacjaJX() noexcept(false) {
    delete ListaProgramowPoprawki;
    delete ListaUzytWindows;
    delete bledy;
    delete kronika;
    // The pointers are nulled after deletion, so any later access through these members meets null
    // rather than freed memory.
    ListaProgramowPoprawki = ListaUzytWindows = bledy = kronika = nullptr;
}

// Makes sure field nr holds a TListaDanychRej, then returns it. It returns null only when
// ZapewnijPole fails.
TListaDanychRej* TAktualizacjaJX::GetListaDanychRej(NrPola nr) {
    if (!ZapewnijPole(nr, &TListaDanychRej::Klasa(), true))
        return nullptr;
    return static_cast<TListaDanychRej*>(GetPola(nr));
}

// The same as GetListaDanychRej, but for a configuration-line list.
TListaWPisowKonfCFG* TAktualizacjaJX::GetListaWPisowKonfCFG(NrPola nr) {
    if (!ZapewnijPole(nr, &TListaWPisowKonfCFG::Klasa(), true))
        return nullptr;
    return static_cast<TListaWPisowKonfCFG*>(GetPola(nr));
}

// An empty folder throws Exception with a fixed English text instead of being passed to
// UtworzFolderZRodzicami.
void UtworzFolderZRodzicamiWymagajacNazwy(const String& folder) {
    if (folder.empty())
        throw Exception(u"Unable to create directory");
    UtworzFolderZRodzicami(folder);
}
