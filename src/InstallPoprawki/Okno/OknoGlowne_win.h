#pragma once
// The installer's window: it runs the whole start-up while it is created, shows the Windows
// users, their programs and the plan, runs the update from its button, shows the outcome and the
// log, and writes the folders changed in its dialog back to the registry.
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "InstallPoprawki/Okno/PostepOkna_win.h"
#include "InstallPoprawki/Okno/PytanieZajetyPlik_win.h"
#include "InstallPoprawki/Silnik/Przywracanie_win.h"
#include "InstallPoprawki/Silnik/TAktualizacjaJX.h"
#include "Okna/Button_win.h"
#include "Okna/Form_win.h"
#include "Okna/HourglassCursor_win.h"
#include "Okna/Label_win.h"
#include "Okna/ListBox_win.h"
#include "Okna/Memo_win.h"
#include "Okna/ProgressBar_win.h"
#include "Okna/RadioGroup_win.h"
#include "Okna/Shape_win.h"

class TOknoAktualizatoraJX : public Form {
public:
    // Without registry facts the system's registry is read.
    // p_Przywracanie: the window restores the previous versions instead of updating (/RESTORE).
    explicit TOknoAktualizatoraJX(std::unique_ptr<IFaktyRejestru> fakty = {},
                                  bool p_Przywracanie = false);
    ~TOknoAktualizatoraJX() override;

    // The run is over: the start-up failed, or the update has run.
    bool KonczPrace = false;
    // Opened to restore: the plan shows what goes back, the main button restores.
    bool TrybPrzywracania = false;
    std::unique_ptr<TAktualizacjaJX> Aktualizacja;

    Shape shpNaglowek;
    Label labNaglowekOpis;
    RadioGroup rgLanguage;
    Button butZmianaFold;
    Label labUserWin;
    ListBox lbUserWindows;
    Label labProgramyJX;
    ListBox lbProgramyJX;
    Label labAktualizowaneProgr;
    Memo memAktualizowany;
    Label labAdm;
    Button butAktualizuj;
    // Under the update button during the run: the work done, and the file being written.
    ProgressBar pbPostep;
    Label labPlik;
    Label labKronika;
    // Beside the log after a failed update: restores the previous versions.
    Button butPrzywroc;
    Memo MemKronika;

    void OdswiezOkno();
    void PrzeliczPlan();
    void OpisPozycjiPlanu(TLiniaKonfig* p_Pozycja, String& p_Linia) const;
    void KomunikatBrakProgramow();
    // False when the registry refused them, p_Blad then the line for the log.
    bool ZapiszFolderyWRejestrze(String& p_Blad);

    void FormCreate(std::unique_ptr<IFaktyRejestru> fakty);
    void FormClose();
    void lbUserWindowsClick();
    void rgLanguageClick();
    void butAktualizujClick();
    // The folders named by hand, then the plan again, confirmed or not.
    void butZmianaFoldClick();
    void butPrzywrocClick();
    // Whether the distribution is running on its thread.
    // Until its outcome is shown and logged, the window answers messages between the steps.
    bool CzyTrwaRozprowadzenie() const { return FWatek.joinable() || FKonczenie; }

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    // What the distribution's thread told since the window last looked.
    // p_ZLiniami: the lines that came are added to the log memo too.
    void PokazPostep(bool p_ZLiniami);
    // On the window's thread once the distribution has returned: the outcome and the log.
    void ZakonczRozprowadzenie();
    void ZakonczPrzywracanie();
    void UstawDostepnoscNaCzasRozprowadzenia(bool trwa);
    bool English() const { return Aktualizacja->CzyEnglish(); }
    void UtworzKontrolki();
    void OpiszPlan();
    // A message box over the window, captioned with the maker's name.
    void Komunikat(const String& tekst);
    // The event's handler: an error it raises is shown and the window goes on.
    std::function<void()> ZPokazaniemBledu(void (TOknoAktualizatoraJX::*zdarzenie)());
    bool BrakProgramuJX = false;
    bool ZmienionoFolder = false;
    std::unique_ptr<TPostepOkna> FPostep;
    std::unique_ptr<TPytanieZajetyPlik> FPytanieZajety;
    std::optional<HourglassCursor> FKlepsydra;
    std::thread FWatek;
    bool FKonczenie = false;
    // What the thread runs: the update, or the restore and its outcome.
    bool FPrzywracanie = false;
    TWynikPrzywrocenia FWynikPrzywrocenia = TWynikPrzywrocenia::wpNicDoPrzywrocenia;
};
