#pragma once
// The registered messages by which the library's windows talk to each other: the drag of a
// maximised window that carries its working window along, the class test across windows, and
// the question whether a window is a free-floating auxiliary window.
#include <windows.h>

#include "JXFunkcje/Tekst.h"

UINT JXM_STARTMAXMOVE();
UINT JXM_MAXMOVE();
UINT JXM_ENDMAXMOVE();
UINT JXM_INHERITSFROM();
UINT JXM_INHERITSFROMRESPONSE();
UINT CzyOknoPodpowiedzi();
// What an auxiliary window answers to CzyOknoPodpowiedzi.
constexpr LRESULT kOdpowiedzOknoPodpowiedzi = 0x4A58504F;

// The registered messages are known to every process by name, so anything may arrive under
// them. The library sends them only through WyslijKomunikatJX, which marks each one as on its
// way from this process while it is sent; a window answers such a message only when
// CzyKomunikatJX finds it so, and ignores it otherwise (junk from another program, a post).
LRESULT WyslijKomunikatJX(HWND p_Okno, UINT p_Msg, WPARAM p_WParam, LPARAM p_LParam);
bool CzyKomunikatJX(HWND p_Okno, UINT p_Msg, WPARAM p_WParam, LPARAM p_LParam);

// The hidden window that receives the answers of the class test (made on first use).
HWND OknoOdpowiedziKlasy();

// Whether the window belongs to a form of the library whose class, or one of whose ancestors,
// has this name (letter case ignored). The name's text travels as a pointer: windows of this
// process only.
bool InheritsFrom(HWND p_Hwnd, const String& p_Name);
bool IsJXForm(HWND p_Hwnd);

// Plain accessors of an edit control; any other control kind raises "... błędna klasa" with its
// class name.
String JXText(HWND p_Edit);
void SetJXText(HWND p_Edit, const String& p_Tekst);
int JXSelStart(HWND p_Edit);
void SetJXSelStart(HWND p_Edit, int p_Pozycja);
bool JXReadOnly(HWND p_Edit);
HFONT JXGetFont(HWND p_Edit);
