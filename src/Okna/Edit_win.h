#pragma once
// A single-line edit: its text, font colour, read-only state and length limit, the caret, the
// change event and a hook on every typed character that may replace or drop it.
#include <functional>
#include <optional>

#include "Okna/Control_win.h"

struct EditCreateArgs : ControlArgs {
    String Text;
    bool ReadOnly = false;
    int MaxLength = 0;                 // 0: no limit
    std::optional<COLORREF> FontColor; // none: the system's colour of window text
};

class Edit : public Control {
public:
    void Create(const EditCreateArgs& args);
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const;
    // Typing stops at the limit; 0 lifts it.
    void SetMaxLength(int maxLength);
    int MaxLength() const { return FMaxLength; }
    void SetFontColor(COLORREF color);
    COLORREF FontColor() const { return FFontColor; }
    // The caret's place: characters before it.
    int SelStart() const;
    void SetSelStart(int position);

    // The text changed, by the user or by the program.
    std::function<void()> OnChange;
    // A typed character (WM_CHAR) before the edit takes it; setting it to 0 drops the key.
    std::function<void(Char& key)> OnKeyPress;

    bool OnCommand(WORD code) override;
    // Read-only or not, the edit keeps the window's background and shows its font colour.
    HBRUSH OnCtlColor(HDC dc) override;

protected:
    LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
    // A typed character after OnKeyPress; true when taken here, instead of by the edit window.
    virtual bool TakeChar(Char) { return false; }

private:
    int FMaxLength = 0;
    COLORREF FFontColor = 0;
};
