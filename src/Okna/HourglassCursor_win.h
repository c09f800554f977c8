#pragma once
// The hourglass over a form for the length of a scope, the cursor before it restored however the
// scope ends, exceptions included.
#include "Okna/Form_win.h"

class HourglassCursor {
public:
    explicit HourglassCursor(Form& form) : FForm(form), FPrevious(form.Cursor()) {
        form.SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    }
    ~HourglassCursor() { FForm.SetCursor(FPrevious); }
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;

private:
    Form& FForm;
    HCURSOR FPrevious;
};
