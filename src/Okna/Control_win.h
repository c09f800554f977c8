#pragma once
// A child window of a standard control class, subclassed so that its object sees its messages.
// Its parent routes WM_COMMAND and WM_CTLCOLOR* to OnCommand and OnCtlColor, and keeps it at its
// anchors. The object outlives or predeceases its window freely: destroying the object destroys
// the window, and a window destroyed with its parent leaves the object without a handle.
#include <windows.h>

#include <optional>
#include <vector>

#include "Okna/Anchors_win.h"
#include "Okna/Bounds_win.h"
#include "Okna/Font_win.h"
#include "Okna/Window_win.h"

// What every control is created with; each control's arguments add their own.
struct ControlArgs {
    Window* Parent = nullptr;
    Bounds Place; // as at 96 DPI; what the window reports later is in the screen's pixels
    unsigned Anchors = AnchorDefault;
    std::optional<FontDesc> Font; // none: the parent's
    bool Visible = true;
    bool Enabled = true;
    String Name;
};

class Control;

// Holds a reference to a control that it does not own, and is told when that control is
// destroyed so that it clears the reference.
class ControlObserver {
public:
    virtual void ControlDestroyed(Control& control) = 0;

protected:
    ~ControlObserver() = default;
};

class Control : public Window, public WindowChild {
public:
    ~Control() override;

    // Each observer once, however often added; told in the control's destructor.
    void AddObserver(ControlObserver* observer);
    void RemoveObserver(ControlObserver* observer);

    Window* Parent() const { return FParent; }
    int Id() const { return FId; }
    // In the parent's client coordinates.
    Bounds GetBounds() const;
    // Also the place the anchors keep to from now on.
    void SetBounds(const Bounds& place);
    unsigned Anchors() const { return FAnchoring.Anchors; }
    void SetAnchors(unsigned anchors);
    void ApplyAnchors(SIZE parentClient);

    // A font of its own from now on (the parent's until then).
    void SetFont(const FontDesc& font);
    FontDesc Font() const;
    bool HasOwnFont() const { return static_cast<bool>(FFont); }
    HFONT FontHandle() const override;
    // A control stands on its parent's background.
    COLORREF BackgroundColor() const override;
    HBRUSH BackgroundBrush() const override;
    void PaintBackground(HDC dc, const RECT& area) const override;

    // The mouse cursor over the control; nullptr: its class's (the default). A form's cursor over
    // the whole window (Form::SetCursor) still comes first.
    void SetCursor(HCURSOR cursor) { FCursor = cursor; }
    HCURSOR Cursor() const { return FCursor; }

    bool Loading() const override { return FParent && FParent->Loading(); }
    // Called once when the form has built all its controls (Form::EndLoading).
    virtual void Loaded() {}

    // The control's notifications, routed by the parent; true when handled.
    virtual bool OnCommand(WORD code);
    // A notification of a common control (WM_NOTIFY); true when handled, with its answer.
    virtual bool OnNotify(const NMHDR&, LRESULT&) { return false; }
    // An owner-drawn control paints itself; true when it did.
    virtual bool OnDrawItem(const DRAWITEMSTRUCT&) { return false; }
    // The brush and colours of the control's background; nullptr leaves it to the system.
    virtual HBRUSH OnCtlColor(HDC dc);
    // Whether the control shows its parent's background through itself, so that it must be
    // repainted when that background changes.
    virtual bool ShowsParentBackground() const { return false; }
    // An Alt+character on the control's form; true when the control took it as its accelerator.
    virtual bool OnMnemonic(Char) { return false; }

protected:
    Control() = default;
    void CreateControl(const ControlArgs& args, const wchar_t* className, DWORD style,
                       DWORD exStyle, const String& text);
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    LRESULT DefaultProc(UINT msg, WPARAM wp, LPARAM lp) override;
    // A new window in place of the present one, for a style the window takes only when created:
    // same text, place, font, focus and place among its siblings; the window's other state (an
    // edit's length limit, say) is the caller's to give again.
    void RecreateWindow(DWORD style);
    // OnCtlColor of a control drawn on its parent's background colour.
    HBRUSH ParentColors(HDC dc) const;
    // OnCtlColor of a see-through control: paints what lies beneath it into dc first.
    HBRUSH SeeThrough(HDC dc) const;

private:
    void ParentGone() override { FParent = nullptr; }
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR id,
                                         DWORD_PTR self);
    void Move(const Bounds& place);

    Window* FParent = nullptr;
    const wchar_t* FClassName = nullptr;
    std::vector<ControlObserver*> FObservers;
    int FId = 0;
    Anchoring FAnchoring;
    OwnedFont FFont;
    HCURSOR FCursor = nullptr;
};
