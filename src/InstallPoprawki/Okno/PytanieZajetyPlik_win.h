#pragma once
// The window's answer about an installed file that other processes hold: the distribution's
// thread posts the question to the window and waits; the window asks the user in its own
// language (retry, replace at the next restart, cancel) and keeps answering meanwhile.
#include <windows.h>

#include <condition_variable>
#include <mutex>
#include <optional>

#include "ArchiwumPak/ZajetyPlik.h"

class TPytanieZajetyPlik : public IZajetyPlik {
public:
    // p_Komunikat is posted to p_Okno when a question waits; the window then calls Zapytaj.
    TPytanieZajetyPlik(HWND p_Okno, UINT p_Komunikat) : FOkno(p_Okno), FKomunikat(p_Komunikat) {}

    // On the distribution's thread.
    TDecyzjaZajetego Zdecyduj(const String& p_Plik,
                              const std::vector<TProcesTrzymajacy>& p_Trzymajacy,
                              bool p_PoRestarcie) override;
    void Zaplanowany(const String&) override {}

    // On the window's thread: shows the waiting question and hands the answer over. Whatever
    // happens, the thread gets an answer (cancel when the question cannot be shown).
    void Zapytaj(bool p_English);

private:
    struct TPytanie {
        String Plik;
        std::vector<TProcesTrzymajacy> Trzymajacy;
        bool PoRestarcie = false;
    };
    const HWND FOkno;
    const UINT FKomunikat;
    std::mutex FZamek;
    std::condition_variable FOdpowiedziano;
    std::optional<TPytanie> FPytanie;
    std::optional<TDecyzjaZajetego> FOdpowiedz;
};

// The question's text, in the language asked.
String TekstPytaniaZajetyPlik(const String& p_Plik,
                              const std::vector<TProcesTrzymajacy>& p_Trzymajacy,
                              bool p_PoRestarcie, bool p_English);
