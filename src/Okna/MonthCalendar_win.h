#pragma once
// The grid of days of the system's month calendar, without the calendar's own title: the window
// reaches above its place by the title's height and its region hides that part, so that a form
// shows its own month, year and move buttons over the grid.
#include <functional>

#include "JXFunkcje/DataCzas.h"
#include "Okna/Control_win.h"

struct MonthCalendarArgs : ControlArgs {
    bool MondayFirst = true;
};

class MonthCalendar : public Control {
public:
    void Create(const MonthCalendarArgs& args);
    // The selected day (no time of day).
    TDateTime Date() const;
    // Raises OnChange when the day differs.
    void SetDate(TDateTime date);
    // The grid's size on the screen: its place's, or more when the calendar needs it.
    SIZE GridSize() const { return FGridSize; }

    // The user or SetDate changed the day.
    std::function<void()> OnChange;
    // A double click on a day.
    std::function<void()> OnDblClick;

    bool OnNotify(const NMHDR& nm, LRESULT& result) override;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    void ShowGridOnly();
    bool IsDay(POINT p) const;

    Bounds FGrid;
    SIZE FGridSize = {0, 0};
    TDateTime FLast = 0;
    DWORD FLastDownTime = 0;
    POINT FLastDown = {-1000, -1000};
};
