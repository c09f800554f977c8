#include "Okna/MonthCalendar_win.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Okna/Dpi_win.h"

namespace {

bool ClassRegistered() {
    static const bool done = [] {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_DATE_CLASSES};
        return InitCommonControlsEx(&icc) != FALSE;
    }();
    return done;
}

TDateTime FromSystemTime(const SYSTEMTIME& st) {
    TDateTime d = 0;
    TryEncodeDate(st.wYear, st.wMonth, st.wDay, d);
    return d;
}

} // namespace

void MonthCalendar::Create(const MonthCalendarArgs& args) {
    ClassRegistered();
    FGrid = args.Place;
    CreateControl(args, MONTHCAL_CLASSW, MCS_NOTODAY | WS_TABSTOP, 0, String());
    SendMessageW(FHandle, MCM_SETFIRSTDAYOFWEEK, 0, args.MondayFirst ? 0 : 6);
    ShowGridOnly();
    FLast = Date();
}

// The window is made exactly as large as the calendar needs (in more room the system centres the
// calendar in its painting but not in its hit test) and the grid found in it: from the row of day names down to the last week, from
// the first column of days to the last. The window then stands so that the grid lies on its place
// and its region shows nothing else. The grid is as large as its place, or larger when the
// calendar's letters need more.
void MonthCalendar::ShowGridOnly() {
    const Bounds place = ScaleToDpi(FGrid);
    RECT min = {};
    SendMessageW(FHandle, MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&min));
    const int width = min.right, height = min.bottom;
    SetWindowPos(FHandle, nullptr, 0, 0, width, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    auto hitAt = [this](int x, int y) {
        MCHITTESTINFO hit = {};
        hit.cbSize = sizeof(hit);
        hit.pt = {x, y};
        SendMessageW(FHandle, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        return hit.uHit;
    };
    auto isDate = [](UINT hit) { return (hit & MCHT_CALENDARDATE) == MCHT_CALENDARDATE; };
    int top = -1, bottom = height;
    bool dates = false;
    for (int y = 0; y < height; ++y) {
        const UINT hit = hitAt(width / 2, y);
        if (top < 0 && hit == MCHT_CALENDARDAY)
            top = y;
        if (isDate(hit))
            dates = true;
        else if (dates) {
            bottom = y;
            break;
        }
    }
    int left = 0, right = width;
    if (top >= 0) {
        const int row = (top + bottom) / 2;
        while (left < width && !isDate(hitAt(left, row)))
            ++left;
        while (right > left && !isDate(hitAt(right - 1, row)))
            --right;
    } else {
        top = 0;
    }
    // Centred on the grid when the place is larger.
    const int gridWidth = std::max(place.Width, right - left);
    const int gridHeight = std::max(place.Height, bottom - top);
    left = std::max(0, (left + right - gridWidth) / 2);
    // Through SetBounds, so that the parent's layout keeps it there.
    SetBounds(Bounds{place.Left - left, place.Top - top, width, height});
    SetWindowRgn(FHandle, CreateRectRgn(left, top, left + gridWidth, top + gridHeight), TRUE);
    FGridSize = {gridWidth, gridHeight};
}

TDateTime MonthCalendar::Date() const {
    SYSTEMTIME st = {};
    if (!FHandle || !SendMessageW(FHandle, MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&st)))
        return 0;
    return FromSystemTime(st);
}

void MonthCalendar::SetDate(TDateTime date) {
    const TDataCzasRozlozona r = DecodeDateTime(std::floor(date));
    SYSTEMTIME st = {};
    st.wYear = static_cast<WORD>(r.rok);
    st.wMonth = static_cast<WORD>(r.miesiac);
    st.wDay = static_cast<WORD>(r.dzien);
    st.wDayOfWeek = static_cast<WORD>(DayOfWeek(date) - 1);
    SendMessageW(FHandle, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&st));
    if (Date() != FLast) {
        FLast = Date();
        if (OnChange)
            OnChange();
    }
}

bool MonthCalendar::OnNotify(const NMHDR& nm, LRESULT& result) {
    if (nm.code != MCN_SELCHANGE && nm.code != MCN_SELECT)
        return false;
    result = 0;
    if (Date() != FLast) {
        FLast = Date();
        if (OnChange)
            OnChange();
    }
    return true;
}

bool MonthCalendar::IsDay(POINT p) const {
    MCHITTESTINFO hit = {};
    hit.cbSize = sizeof(hit);
    hit.pt = p;
    SendMessageW(FHandle, MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    return (hit.uHit & MCHT_CALENDARDATE) == MCHT_CALENDARDATE;
}

LRESULT MonthCalendar::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) {
        const POINT p = {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        // The calendar's class takes no double clicks: two presses close in time and place are one.
        const DWORD now = static_cast<DWORD>(GetMessageTime());
        const bool second = msg == WM_LBUTTONDBLCLK ||
                            (now - FLastDownTime <= GetDoubleClickTime() &&
                             std::abs(p.x - FLastDown.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                             std::abs(p.y - FLastDown.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2);
        const LRESULT r = Control::WndProc(WM_LBUTTONDOWN, wp, lp);
        if (second && IsDay(p)) {
            FLastDown = {-1000, -1000};
            SendMessageW(FHandle, WM_LBUTTONUP, wp, lp);
            if (OnDblClick)
                OnDblClick();
        } else {
            FLastDownTime = now;
            FLastDown = p;
        }
        return r;
    }
    return Control::WndProc(msg, wp, lp);
}
