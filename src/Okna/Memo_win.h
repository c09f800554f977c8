#pragma once
// A multi-line edit with both scroll bars, taken as lines of text.
#include <vector>

#include "Okna/Control_win.h"

struct MemoCreateArgs : ControlArgs {
    bool ReadOnly = false;
};

class Memo : public Control {
public:
    void Create(const MemoCreateArgs& args);
    // Adds a line at the end; every line the memo holds ends with CR LF.
    void AddLine(const String& line);
    // The lines at the end in one change: one repaint for them all.
    void AddLines(const std::vector<String>& lines);
    void Clear();
    // The last line counts only when it is not empty.
    int LineCount() const;
    String Line(int index) const;
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const;

    // A read-only memo keeps the colours of an edit rather than the greyed look.
    HBRUSH OnCtlColor(HDC dc) override;
};
