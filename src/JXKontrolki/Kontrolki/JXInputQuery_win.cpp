/*
 * Shows a one-field input box and returns only when it closes. The form, a prompt label, an edit
 * holding the caller's text, and the OK and Anuluj buttons are locals built between BeginLoading
 * and EndLoading, and each button sets the form's modal result. The edit's text is copied to
 * p_Tekst only when the result is IDOK; any other result leaves it as it was.
 */
#include "JXKontrolki/Kontrolki/JXInputQuery_win.h"

#include "JXKontrolki/Kontrolki/TJXBitBtn_win.h"
#include "JXKontrolki/Kontrolki/TJXLabel_win.h"
#include "Okna/Edit_win.h"
#include "Okna/Form_win.h"

namespace {
// Enter accepts and Esc cancels wherever the focus stands.
class TOknoZapytania : public Form {
    bool PreviewKeyDown(WPARAM vk) override {
        if (vk != VK_RETURN && vk != VK_ESCAPE)
            return false;
        SetModalResult(vk == VK_RETURN ? IDOK : IDCANCEL);
        return true;
    }
};
} // namespace

bool JXInputQuery(const String& p_Tytul, const String& p_Zacheta, String& p_Tekst) {
    TOknoZapytania okno;
    FormCreateArgs f;
    f.Title = p_Tytul;
    f.ClientWidth = 320;
    f.ClientHeight = 92;
    f.Sizeable = false;
    f.MaximizeBox = false;
    f.Font = FontDesc{u"Tahoma", 11, false, false};
    f.Owner = Window::FromHandle(GetActiveWindow());
    f.Name = u"JXInputQuery";
    okno.Create(f);
    okno.BeginLoading();

    TJXLabel zacheta;
    LabelCreateArgs l;
    l.Parent = &okno;
    l.Place = {8, 8, 304, 13};
    l.Caption = p_Zacheta;
    l.Name = u"labZacheta";
    zacheta.Create(l);

    Edit pole;
    EditCreateArgs e;
    e.Parent = &okno;
    e.Place = {8, 26, 304, 21};
    e.Text = p_Tekst;
    e.Name = u"edtTekst";
    pole.Create(e);

    TJXBitBtn ok, anuluj;
    TJXBitBtnArgs b;
    b.Parent = &okno;
    b.Place = {156, 58, 75, 25};
    b.Caption = u"&OK";
    b.Name = u"butOk";
    ok.Create(b);
    b.Place = {237, 58, 75, 25};
    b.Caption = u"Anuluj";
    b.Name = u"butAnuluj";
    anuluj.Create(b);
    // The handlers refer to okno, a local declared before the buttons, so it outlives them.
    ok.OnClick = [&](Control&) { okno.SetModalResult(IDOK); };
    anuluj.OnClick = [&](Control&) { okno.SetModalResult(IDCANCEL); };
    okno.EndLoading();

    pole.Focus();
    // Selecting all of the text lets the first key typed replace it.
    SendMessageW(pole.Handle(), EM_SETSEL, 0, -1);
    if (okno.ShowModal() != IDOK)
        return false;
    p_Tekst = pole.Text();
    return true;
}
