/*
 * Carries out the steps after a successful update. It empties and removes the working folder. It
 * writes the data and program folders of the patch's program from its ProgramyJX record to that
 * program's key under HKEY_CURRENT_USER. It also reads the 32-bit program-files folder from the
 * environment, through a buffer sized to the largest value an environment variable can have.
 */
#include "InstallPoprawki/Silnik/PoUdanejAktualizacji_win.h"

#include <windows.h>

#include "InstallPoprawki/Silnik/Teksty.h"
#include "JXFunkcje/Format.h"
#include "JXFunkcje/PlikiFoldery_win.h"
#include "JXFunkcje/RegDefaults_win.h"
#include "JXFunkcje/WinTekst_win.h"

namespace {

String Zmienna(const Char* nazwa) {
    wchar_t bufor[32768];
    DWORD dl = GetEnvironmentVariableW(W(nazwa), bufor, 32768);
    // A return of 0 means the variable is missing or empty. A return at or above the buffer size
    // is the size that would be needed, not a length that was copied, so both cases give an empty
    // text.
    return dl > 0 && dl < 32768 ? ZW(bufor, dl) : String();
}

} // namespace

void UsunFolderRoboczy(TAktualizacjaJX& p_Aktualizacja) {
    // The files go first, since RemoveDirectoryW removes only an empty folder.
    UsunPlikiWgMaski(p_Aktualizacja.FolderSpakowanychPlikow, u"*.*", false);
    RemoveDirectoryW(W(p_Aktualizacja.FolderSpakowanychPlikow));
}

bool ZapiszFolderyWRejestrze(TAktualizacjaJX& p_Aktualizacja, String& p_Blad) {
    p_Blad.clear();
    TListaDanychRej* programy = p_Aktualizacja.GetListaDanychRej(TAktualizacjaJX::ProgramyJX);
    int gdzie = 0;
    // The search matches the program name with letter case. No record means there is nothing to
    // write, and that counts as success.
    if (!programy->JestObiekt({TDaneRejJX::ProgramJX}, {p_Aktualizacja.NazwaProgram}, gdzie,
                              rlRozmLiterWazny, rwOdPoczatku, 0))
        return true;
    TDaneRejJX* r = programy->GetWpisRejestru(gdzie);
    const String klucz = u"Software\\JaxtelSoftware\\" + p_Aktualizacja.NazwaProgram;
    // Both are tried: one refused value does not keep the other out.
    const bool dane = ZapiszWartosciRejestru(
        u"Katalog danych=" + r->GetTekstPola(TDaneRejJX::KatalogDanych), klucz, HKEY_CURRENT_USER);
    // This second write is made even if the first one failed.
    const bool program =
        ZapiszWartosciRejestru(u"Katalog programu=" + r->GetTekstPola(TDaneRejJX::KatalogProgramu),
                               klucz, HKEY_CURRENT_USER);
    if (dane && program)
        return true;
    // The message names the key, not which of the two values failed.
    p_Blad = Format(txtBladZapisuFolderow.Daj(p_Aktualizacja.CzyEnglish()), {klucz});
    return false;
}

String FolderPF32ZeSrodowiska() {
    String pf32 = Zmienna(u"ProgramFiles(x86)");
    // When "ProgramFiles(x86)" is missing or empty, the code falls back to "ProgramFiles".
    return pf32.empty() ? Zmienna(u"ProgramFiles") : pf32;
}
