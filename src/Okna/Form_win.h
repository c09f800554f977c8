#pragma once
// A top-level window holding controls: title, client size, smallest size, centring, font and
// background colour, modal showing with a result, the close event and the window's cursor.
#include <windows.h>

#include <functional>
#include <optional>

#include "Okna/Font_win.h"
#include "Okna/Window_win.h"

// Sizes as at 96 DPI, made proportionally larger on a screen of more DPI.
struct FormCreateArgs {
    String Title;
    int ClientWidth = 640;
    int ClientHeight = 480;
    // The smallest size the user can drag the window to, in window terms: the outer size with
    // the frame and the title bar, as WM_GETMINMAXINFO's ptMinTrackSize. 0: no limit.
    int MinWidth = 0;
    int MinHeight = 0;
    bool CentreOnScreen = true;
    bool Sizeable = true;
    bool MaximizeBox = true;
    bool MinimizeBox = false;
    FontDesc Font;
    std::optional<COLORREF> Color; // none: the system's colour of dialogs
    // A modal form stays above its owner; an unowned form has its own task bar button.
    const Window* Owner = nullptr;
    String Name;
};

class Form : public Window {
public:
    Form() = default;
    ~Form() override;

    // Creates the window, hidden.
    void Create(const FormCreateArgs& args);
    void Show();
    void Hide();

    // Shows the form with the other windows of the thread disabled and runs the message loop
    // until a ModalResult is set or the form is closed (IDCANCEL); the form is then hidden and
    // the result returned.
    int ShowModal();
    bool IsModal() const { return FModal; }
    int ModalResult() const { return FModalResult; }
    void SetModalResult(int result);

    // Raises OnClose; a modal form then ends its showing with IDCANCEL, any other form is
    // destroyed (the main form thereby ends RunMessageLoop).
    void Close();
    // Raised once each time the form closes: by Close, the close box or the system menu, or at
    // the end of a modal showing.
    std::function<void()> OnClose;
    // Asked before every close but the end of a modal showing; false refuses the close (the
    // window stays as it is and OnClose is not raised).
    std::function<bool()> OnCloseQuery;
    // Whether the form may close now: OnCloseQuery's answer, true without it.
    virtual bool CloseQuery() { return !OnCloseQuery || OnCloseQuery(); }

    // The span in which the form builds its controls: what needs all of them waits, and each
    // control is told once at its end (Control::Loaded).
    void BeginLoading() { FLoading = true; }
    void EndLoading();
    bool Loading() const override { return FLoading; }
    // Called once at the end of EndLoading, after the controls were told.
    virtual void Loaded() {}
    // The thread's queue has run empty while the form is visible: the time to bring the state
    // of its controls up to date.
    virtual void Idle() {}

    void SetFont(const FontDesc& font);
    FontDesc Font() const;
    HFONT FontHandle() const override { return FFont.Get(); }
    void SetColor(COLORREF color);
    COLORREF BackgroundColor() const override;

    // The cursor over the whole window, its controls included; nullptr: each its own.
    void SetCursor(HCURSOR cursor);
    HCURSOR Cursor() const { return FCursor; }

    // Offered to the visible, enabled controls in the order of their making, children after
    // their parent.
    bool PreviewMnemonic(WPARAM ch) override;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    LRESULT DefaultProc(UINT msg, WPARAM wp, LPARAM lp) override;
    // Before the window is shown by Show (and ShowModal); false keeps it hidden, as when the
    // form showed itself in another way.
    virtual bool DoShow() { return true; }
    // As the form closes, before OnClose, while the window still stands where the user left it.
    virtual void DoClose() {}
    // The control that had the focus is forgotten: when the form becomes active again the focus
    // goes to its first tab stop.
    void ClearActiveControl() { FLastFocus = nullptr; }

private:
    static LRESULT CALLBACK ClassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void RaiseClose();
    void RefreshCursor() const;

    OwnedFont FFont;
    std::optional<COLORREF> FColor;
    SIZE FMinSize = {0, 0};
    HCURSOR FCursor = nullptr;
    HWND FLastFocus = nullptr;
    bool FModal = false;
    bool FLoading = false;
    bool FCloseRaised = false;
    int FModalResult = 0;
};

// Shows the main form and runs the thread's message loop until the form's window is gone
// (closed) or WM_QUIT arrives; answers WM_QUIT's exit code, or 0.
int RunMessageLoop(Form& mainForm);
// The form RunMessageLoop runs for, while it runs; nullptr otherwise.
Form* MainForm();
