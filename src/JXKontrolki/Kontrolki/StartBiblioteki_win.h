#pragma once
// What the control library sets up when a program starts: the clipboard format "HTML Format",
// the application's clipboard object, the main thread of the message dialog, and the library's
// cursors (resources of the program: tests/ and examples/ link src/JXKontrolki/Kursory/Kursory.rc).
#include <windows.h>

// The library's cursors by number.
enum TKursorBiblioteki {
    crRaczka = 1,
    crChwyt = 2,
    crLupka = 3,
    crPalec = 4,
    crZakres = 5,
    crZakaz = 6,
    crUsun = 7,
};

void StartBibliotekiKontrolek();
// nullptr for a number outside 1..7, or when the program carries no such resource.
HCURSOR KursorBiblioteki(int p_Numer);
