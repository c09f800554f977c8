#pragma once
// A flat button that stays down when pressed, as a toolbar's: the buttons of one group on the
// same parent release each other, and with AllowAllUp a pressed one comes up again on a click.
// It never takes the focus, so a click on it leaves the keyboard where it was.
#include <functional>

#include "Okna/Control_win.h"

struct SpeedButtonArgs : ControlArgs {
    String Caption;
    // 0: a plain button that does not stay down.
    int GroupIndex = 0;
    bool AllowAllUp = false;
    int Tag = 0;
};

class SpeedButton : public Control {
public:
    void Create(const SpeedButtonArgs& args);
    String Caption() const { return Text(); }
    int GroupIndex() const { return FGroupIndex; }
    int Tag() const { return FTag; }

    bool Down() const { return FDown; }
    // Down also raises the others of its group; raises no event.
    void SetDown(bool down);

    // What a click does: the state of the group changed, then OnClick.
    void Click();
    std::function<void(SpeedButton&)> OnClick;

    bool OnDrawItem(const DRAWITEMSTRUCT& di) override;
    HBRUSH OnCtlColor(HDC dc) override;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    bool UnderMouse(LPARAM lp) const;

    int FGroupIndex = 0;
    bool FAllowAllUp = false;
    int FTag = 0;
    bool FDown = false;
    bool FPressing = false; // the mouse holds it, over it
    bool FTracking = false; // the mouse holds it
};
