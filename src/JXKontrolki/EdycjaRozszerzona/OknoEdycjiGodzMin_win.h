#pragma once
// The hour editor: an hour and a minute picked from grids of buttons that stay down (the minutes
// between the multiples of five shown on demand), under a header with the chosen time in large
// yellow figures; its height follows its width.
#include <array>

#include "JXFunkcje/DataCzas.h"
#include "JXKontrolki/Formularze/TJXForm_win.h"
#include "JXKontrolki/Formularze/TJXNaglowek_win.h"
#include "JXKontrolki/Kontrolki/TJXBitBtn_win.h"
#include "JXKontrolki/Kontrolki/TJXCheckBox_win.h"
#include "JXKontrolki/Kontrolki/TJXLabel_win.h"
#include "Okna/SpeedButton_win.h"

// Kept for the run: the editor reopens with the minute grid and the box as last left.
extern bool WszystkieMinuty;
extern bool ZamykajPoWyborze;

// The time display, drawn over its shadow: a see-through label shows its parent's background,
// not the label beneath it, so it paints the shadow's caption itself.
class TEtykietaNaCieniu : public TJXLabel {
public:
    const Label* Cien = nullptr;
    HBRUSH OnCtlColor(HDC dc) override;
};

class TfrmEdycjaGodzMin : public TJXForm {
public:
    explicit TfrmEdycjaGodzMin(Window* p_Owner = nullptr);
    ~TfrmEdycjaGodzMin() override;

    // The time's hour and minute selected (a minute off the fives shows every minute row), or
    // nothing selected.
    void RozpakujDane(TDateTime p_GodzMin, bool p_MaWartosc);
    // A value when an hour and a minute are selected: that time with no seconds; else 0.
    void SpakujDane(TDateTime& p_GodzMin, bool& p_MaWartosc) const;

    SpeedButton* WybranaGodz() const { return FWybranaGodz; }
    SpeedButton* WybranaMin() const { return FWybranaMin; }
    SpeedButton& PrzyciskGodz(int p_Godzina) { return FPrzyciskiGodz[p_Godzina]; }
    SpeedButton& PrzyciskMin(int p_Minuta) { return FPrzyciskiMin[p_Minuta]; }
    int Rozm() const { return FRozm; }
    int Odstep() const { return FOdstep; }
    // The outer height with one minute row and with all five.
    int RozmBezMinut() const { return FRozmBezMinut; }
    int PelnyRozmiar() const { return FPelnyRozmiar; }

    TJXNaglowek Naglowek;
    TJXLabel labGodziny, labMinuty, labGodzCien;
    TEtykietaNaCieniu labGodzina;
    TJXBitBtn butOk, butAnuluj, butBiezaca, butZeruj, butWiecej, butMniej;
    TJXCheckBox chbWyborMinutyZamyka;

    void DajNazwyKlas(std::vector<String>& p_Nazwy) const override;

protected:
    bool DoShow() override;
    void DoClose() override;
    bool KeyDown(WPARAM vk) override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void UtworzPrzyciski();
    void Wybierz(SpeedButton& p_Przycisk);
    void PrzyciskKlik(SpeedButton& p_Przycisk);
    void PokazGodzine();
    void UstawCzcionke(SpeedButton& p_Przycisk, bool p_Pogrubiona);
    // The sizes for a window this wide (outer width), and the height that follows.
    int Wysokosc(int p_Szerokosc);
    void UstawWysokosc();
    void Rozmiesc();
    void OkClick();
    void WiecejMniejClick();

    std::array<SpeedButton, 24> FPrzyciskiGodz;
    std::array<SpeedButton, 60> FPrzyciskiMin;
    SpeedButton* FWybranaGodz = nullptr;
    SpeedButton* FWybranaMin = nullptr;
    int FOdstep = 0, FRozm = 0, FPoprzOdstep = 0, FPoprzRozm = 0;
    int FRozmBezMinut = 0, FPelnyRozmiar = 0;
    int FWysokoscCzcionki = 14;
};

// The editor on the time (with or without a value); on OK both become what was chosen and the
// answer is true.
bool EdytujGodzine(TDateTime& p_GodzMin, bool& p_MaWartosc);
