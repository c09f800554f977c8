#pragma once
// The library's clipboard object: opening waits for another program that holds the clipboard
// (five attempts, the hourglass shown meanwhile); text is read as UTF-16 first and written both
// as UTF-16 and as 8-bit text; the files of a dropped-file list are enumerated.
#include <windows.h>

#include <functional>

#include "JXFunkcje/TStringList.h"
#include "JXFunkcje/Tekst.h"

class TJXClipBoard {
public:
    TJXClipBoard() = default;
    ~TJXClipBoard();
    TJXClipBoard(const TJXClipBoard&) = delete;
    TJXClipBoard& operator=(const TJXClipBoard&) = delete;

    // Raised instead of the error when the clipboard stays unavailable.
    std::function<void(TJXClipBoard& p_Sender)> OnOpenError;

    // True when opened; false after OnOpenError. Raises JXException without OnOpenError.
    bool Open();
    void Close();

    String AsWideText();
    void SetAsWideText(const String& p_Tekst);
    String AsText() { return AsWideText(); }
    void SetAsText(const String& p_Tekst) { SetAsWideText(p_Tekst); }

    // Each path of a dropped-file list on the clipboard, in order, until the callback answers
    // false (then false); true otherwise, also when there are no files.
    static bool EnumFiles(void* p_Data, bool (*p_Callback)(const String& p_Plik, void* p_Data));
    static bool EnumFiles(TStringList& p_Files);

private:
    int FOtwarcia = 0;
};

// The text of a clipboard block (UTF-16, or 8-bit of the system's code page), up to its first
// zero but never beyond the block's size: another program's data need not end with a zero.
String TekstBlokuSchowka(HANDLE p_Blok);
String TekstBlokuSchowka8Bit(HANDLE p_Blok);

// The clipboard format "HTML Format" and the application's one clipboard object, both made when
// the library starts (StartBibliotekiKontrolek).
UINT CF_HTMLFormat();
TJXClipBoard& Clipboard();
