#pragma once
// The base of every window of the layer: the window's handle, its virtual window procedure, and
// what a parent does for its children: it routes their WM_COMMAND and WM_CTLCOLOR* messages back
// to the child objects, keeps them at their anchors when it is resized, and paints the background
// that they stand on (its colour and its windowless controls, such as shapes).
#include <windows.h>

#include <vector>

#include "JXFunkcje/Tekst.h"
#include "Okna/GdiObject_win.h"

class Control;
class GraphicControl;

// What a window asks of the children it keeps: a window destroyed before them tells each that
// its parent is gone, so that none calls back into it.
class WindowChild {
public:
    virtual void ParentGone() = 0;

protected:
    ~WindowChild() = default;
};

class Window {
public:
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Handle() const { return FHandle; }
    // The object of a window that this layer made, or nullptr for any other window.
    static Window* FromHandle(HWND hwnd);

    // The text as the window's object gives it to the program: an edit with a mask gives what
    // its mask makes of what it shows.
    virtual void SetText(const String& text);
    virtual String Text() const;
    SIZE ClientSize() const;
    void SetVisible(bool visible);
    bool Visible() const;
    void SetEnabled(bool enabled);
    bool Enabled() const;
    void Focus();
    void Invalidate();

    // The name a form and its controls are known by (settings, help topics, the buttons a form
    // looks for); empty unless given.
    const String& Name() const { return FName; }
    void SetName(const String& name) { FName = name; }
    // The component that made this one and owns it (an edit its buttons and labels), named in
    // its path between the form and this one; nullptr: the form itself.
    Window* OwnerComponent() const { return FOwnerComponent; }
    void SetOwnerComponent(Window* owner) { FOwnerComponent = owner; }
    // A form with key preview sees a key before the focused control does: true consumes it.
    virtual bool PreviewKeyDown(WPARAM) { return false; }
    // A character typed with Alt (WM_SYSCHAR): a form gives it to the control whose caption marks
    // it as its accelerator; true when one took it.
    virtual bool PreviewMnemonic(WPARAM) { return false; }

    // The colour the children stand on, a brush of it, and the font a child takes when it has
    // none of its own.
    virtual COLORREF BackgroundColor() const = 0;
    virtual HBRUSH BackgroundBrush() const;
    virtual HFONT FontHandle() const = 0;
    // Paints what lies beneath the children in area (client coordinates of this window): the
    // background and the windowless controls. Transparent children paint themselves over it.
    virtual void PaintBackground(HDC dc, const RECT& area) const;
    // The background changed in area: repaint it and the transparent children over it.
    void InvalidateBackground(const RECT& area);

    // Whether the form this window is on is building its controls (Form::BeginLoading until
    // Form::EndLoading).
    virtual bool Loading() const { return false; }

    // Kept by the children as they are made and destroyed.
    void AddChild(Control* child);
    void RemoveChild(Control* child);
    void AddGraphic(GraphicControl* graphic);
    void RemoveGraphic(GraphicControl* graphic);
    const std::vector<Control*>& Children() const { return FChildren; }
    const std::vector<GraphicControl*>& Graphics() const { return FGraphics; }
    int NextChildId() { return ++FLastChildId; }

protected:
    Window() = default;
    // Messages this object does not handle go on to DefaultProc.
    virtual LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp);
    virtual LRESULT DefaultProc(UINT msg, WPARAM wp, LPARAM lp) = 0;
    // A message for this object; after WM_NCDESTROY the object no longer has a window.
    LRESULT Dispatch(UINT msg, WPARAM wp, LPARAM lp);
    void Attach(HWND hwnd);
    void Detach();
    // The children without a font of their own take this window's font again.
    void PassFontToChildren();

    HWND FHandle = nullptr;

private:
    String FName;
    Window* FOwnerComponent = nullptr;
    Control* ChildFromHandle(HWND hwnd) const;
    void LayOutChildren();

    std::vector<Control*> FChildren;
    std::vector<GraphicControl*> FGraphics;
    mutable OwnedBrush FBrush;
    mutable COLORREF FBrushColor = 0;
    int FLastChildId = 1000; // clear of IDOK, IDCANCEL and the other ids of the dialog manager
};
