#pragma once
// The calendar window: a month grid under a navy header with the month (a click on it opens the
// month menu), the year and four move buttons; it picks a date within optional bounds.
#include "JXFunkcje/DataCzas.h"
#include "JXKontrolki/Formularze/TJXForm_win.h"
#include "JXKontrolki/Formularze/TJXNaglowek_win.h"
#include "JXKontrolki/Kontrolki/TJXBitBtn_win.h"
#include "JXKontrolki/Kontrolki/TJXLabel_win.h"
#include "JXKontrolki/Kontrolki/TJXPopupMenu_win.h"
#include "Okna/MonthCalendar_win.h"

// The month's name, 1..12.
const String& NazwaMiesiaca(int p_Miesiac);

class TOknoKalendarza : public TJXForm {
public:
    explicit TOknoKalendarza(Window* p_Owner = nullptr);
    ~TOknoKalendarza() override;

    // 0: no bound; the time of day is always cleared.
    TDateTime MinData = 0;
    TDateTime MaxData = 0;
    // No title was given: the caption shows the chosen date.
    bool BezTytulu = true;

    TDateTime Data() const { return calKalendarz.Date(); }
    void UstawDate(TDateTime p_Data) { calKalendarz.SetDate(p_Data); }
    // The month menu's choice: the day is lowered to the month's length first.
    void WybierzMiesiac(int p_Miesiac);
    // OK: within the bounds the modal result becomes OK; outside them a message says why and the
    // window stays open.
    void Akceptuj();

    TJXNaglowek Naglowek;
    TJXLabel labMiesiac, labRok;
    TJXBitBtn sbtPoprzRok, sbtPoprzedni, sbtNastepny, sbtNastRok;
    MonthCalendar calKalendarz;
    TJXBitBtn butUstawDzisiaj, butOk, butAnuluj;
    TJXPopupMenu pmMiesiace;

    void DajNazwyKlas(std::vector<String>& p_Nazwy) const override;

protected:
    bool DoShow() override;
    bool KeyDown(WPARAM vk) override;
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void PoZmianie();
    void Przesun(int p_Miesiace);
    bool NadMiesiacem(POINT p_Punkt) const;
    void PokazMenuMiesiecy();
};

// The calendar on the date; on OK the date becomes the chosen one and the answer is true. A
// non-empty title becomes the caption.
bool PokazKalendarz(TDateTime& p_Data, const String& p_Tytul = String(), TDateTime p_MinData = 0,
                    TDateTime p_MaxData = 0);
// The same on a text in the short date format (today when it is none); the chosen date is written
// back in that format.
bool WybierzDate(String& p_Tekst, const String& p_Tytul = String(), TDateTime p_MinData = 0,
                 TDateTime p_MaxData = 0);
