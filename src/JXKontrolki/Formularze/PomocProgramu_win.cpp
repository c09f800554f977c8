/*
 * Resolves the help file and opens it in HTML Help at a keyword. gPlikPomocy overrides the
 * default, which is the SciezkaModulu path with its extension replaced by ".chm". HtmlHelpW is
 * looked up in hhctrl.ocx only when the file exists. When either the file or the function is
 * missing, the user gets an information dialog naming the topic and the file instead.
 */
#include "JXKontrolki/Formularze/PomocProgramu_win.h"

#include <windows.h>

#include "JXFunkcje/BibliotekiSystemu_win.h"
#include "JXFunkcje/InfoWersji_win.h"
#include "JXFunkcje/WinTekst_win.h"
#include "JXKontrolki/Kontrolki/JXMessageDlg_win.h"

namespace {

String gPlikPomocy;

// The extension is dropped only when the last dot comes after the last backslash:
// "C:\Prog\app.exe" gives "C:\Prog\app.chm", and "C:\Prog.d\app" gives "C:\Prog.d\app.chm".
String DomyslnyPlikPomocy() {
    String plik = SciezkaModulu();
    const size_t kropka = plik.find_last_of(u'.');
    const size_t ukosnik = plik.find_last_of(u'\\');
    if (kropka != String::npos && (ukosnik == String::npos || kropka > ukosnik))
        plik.resize(kropka);
    return plik + u".chm";
}

// The HTML Help keyword lookup, as htmlhelp.h lays it out.
struct THhAkLink {
    // Field order and types must match the system's HH_AKLINK, because HtmlHelpW reads the
    // structure through a pointer; cbStruct carries its size.
    int cbStruct;
    BOOL fReserved;
    LPCWSTR pszKeywords;
    LPCWSTR pszUrl;
    LPCWSTR pszMsgText;
    LPCWSTR pszMsgTitle;
    LPCWSTR pszWindow;
    BOOL fIndexOnFail;
};
constexpr UINT kHhDisplayTopic = 0x0000;
constexpr UINT kHhKeywordLookup = 0x000D;
using THtmlHelpW = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);

}  // namespace

void UstawPlikPomocy(const String& p_Plik) { gPlikPomocy = p_Plik; }

String PlikPomocy() { return gPlikPomocy.empty() ? DomyslnyPlikPomocy() : gPlikPomocy; }

void OtworzPomocProgramu(const String& p_Temat) {
    const String plik = PlikPomocy();
    const DWORD atrybuty = GetFileAttributesW(W(plik));
    // A directory of that name counts as no file.
    const bool jest = atrybuty != INVALID_FILE_ATTRIBUTES && !(atrybuty & FILE_ATTRIBUTE_DIRECTORY);
    THtmlHelpW pomoc =
        jest ? FunkcjaBibliotekiSystemu<THtmlHelpW>(L"hhctrl.ocx", "HtmlHelpW") : nullptr;
    if (!pomoc) {
        JXMessageDlg(u"Brak pomocy do tego miejsca programu (" + p_Temat + u").\nNie znaleziono pliku pomocy " +
                         plik + u".",
                     mtInformation);
        return;
    }
    THhAkLink link = {};
    link.cbStruct = sizeof(link);
    link.pszKeywords = W(p_Temat);
    link.fIndexOnFail = TRUE;
    // Opens the help window on the file first, then looks up the topic as a keyword. With
    // fIndexOnFail set, an unknown keyword shows the index.
    pomoc(GetActiveWindow(), W(plik), kHhDisplayTopic, 0);
    pomoc(GetActiveWindow(), W(plik), kHhKeywordLookup, reinterpret_cast<DWORD_PTR>(&link));
}
