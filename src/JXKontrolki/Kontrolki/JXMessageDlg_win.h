#pragma once
// The library's message dialog: a replacement function may take its place, a quiet switch
// answers without showing anything, and it is shown only from the main thread.
#include <windows.h>

#include <functional>

#include "JXFunkcje/Tekst.h"

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// The buttons: a set of these flags.
enum TMsgDlgBtn : unsigned {
    mbYes = 1 << 0,
    mbNo = 1 << 1,
    mbOK = 1 << 2,
    mbCancel = 1 << 3,
    mbAbort = 1 << 4,
    mbRetry = 1 << 5,
    mbIgnore = 1 << 6,
};
using TMsgDlgButtons = unsigned;

// The modal result is the pressed button's IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY or
// IDIGNORE.
int JXMessageDlg(const String& p_Komunikat, TMsgDlgType p_Typ, TMsgDlgButtons p_Przyciski,
                 int p_HelpCtx);
// Buttons [OK], help context 0.
int JXMessageDlg(const String& p_Komunikat, TMsgDlgType p_Typ);

using TJXMessageDlgFunkcja = std::function<int(const String&, TMsgDlgType, TMsgDlgButtons, int)>;
// Nothing installs these in the library itself; a program or a test does.
void UstawZastepstwoJXMessageDlg(TJXMessageDlgFunkcja p_Funkcja);
void UstawCichyJXMessageDlg(bool p_Cichy);
// The thread the library takes for its main one: the first that starts it.
void UstawGlownyWatekBiblioteki(DWORD p_Watek);
