/*
 * Builds the folder change dialog and runs it for one program. The constructor lays out the header
 * bar, a bevel, three folder fields and the OK and cancel buttons between BeginLoading and
 * EndLoading. PokazZmianeFolderow then puts in the captions for the chosen language and the
 * current folders, shows the dialog modally, and copies the three texts back only when the modal
 * result is IDOK.
 */
#include "InstallPoprawki/Okno/OknoZmianyFold_win.h"

#include "InstallPoprawki/Okno/PasekNaglowka_win.h"
#include "InstallPoprawki/Silnik/Teksty.h"

TOknoZmianyFold::TOknoZmianyFold(Window* p_Owner) : TJXForm(p_Owner) {
    FormCreateArgs f;
    // The English title only holds until PokazZmianeFolderow sets the title for the chosen
    // language.
    f.Title = txtZmienFoldery.EN;
    f.ClientWidth = 802;
    f.ClientHeight = 241;
    f.Sizeable = false;
    f.MaximizeBox = false;
    f.MinimizeBox = false;
    f.Font = FontDesc{u"Tahoma", 11, false, false};
    f.Owner = p_Owner;
    f.Name = u"OknoZmianyFold";
    Create(f);
    // The installer keeps no settings: the dialog is centred each time, nothing is remembered.
    JXFormOptions = 0;
    BeginLoading();

    // The width 802 equals ClientWidth, so the bar covers the whole client area. The Polish
    // caption set just below is replaced by PokazZmianeFolderow.
    UtworzPasekNaglowka(this, 802, shpNaglowek, labNaglowekOpis, {10, 1, 775, 37}, AnchorDefault);
    labNaglowekOpis.SetCaption(u"Zmiana folderów");

    GraphicArgs b;
    b.Parent = this;
    b.Place = {8, 37, 784, 148};
    b.Anchors = AnchorLeft | AnchorTop | AnchorRight;
    bevKat.Create(b);

    // The fields start 39 pixels apart, at 64, 103 and 142, and each is 21 high. The lowest one
    // ends at 163, inside the bevel, which runs from 37 to 185.
    PoleFolderu(edFoldProgramu, 64, u"edFoldProgramu");
    PoleFolderu(edFoldDanych, 103, u"edFoldDanych");
    PoleFolderu(edProgramFiles, 142, u"edProgramFiles");
    // The program field leads down and onward to the data field. The data field and the PF32 field
    // both lead up to the program field.
    edFoldProgramu.SetDol(&edFoldDanych);
    edFoldProgramu.SetNastepny(&edFoldDanych);
    edFoldDanych.SetGora(&edFoldProgramu);
    edProgramFiles.SetGora(&edFoldProgramu);
    edProgramFiles.SetOpisTekst(u"Folder PF32:");

    ButtonCreateArgs p;
    p.Parent = this;
    p.Anchors = AnchorRight | AnchorBottom;
    p.Place = {627, 205, 76, 25};
    p.Caption = u"OK";
    p.Name = u"butOK";
    butOK.Create(p);
    // PokazZmianeFolderow compares the modal result with IDOK, so only this button lets the texts
    // be written back.
    butOK.OnClick = [this] { SetModalResult(IDOK); };
    p.Place = {716, 205, 76, 25};
    p.Caption = u"Anukuj";
    p.Name = u"butAnuluj";
    butAnuluj.Create(p);
    butAnuluj.OnClick = [this] { SetModalResult(IDCANCEL); };
    EndLoading();
}

// Every folder field shares the left edge 160, the width 593, the top-right anchors and folder
// validation; only the top and the name differ.
void TOknoZmianyFold::PoleFolderu(TJXExtEdit& p_Pole, int p_Gora, const Char* p_Nazwa) {
    TJXMaskEditArgs a;
    a.Parent = this;
    a.Place = {160, p_Gora, 593, 21};
    a.Anchors = AnchorTop | AnchorRight;
    a.Name = p_Nazwa;
    p_Pole.Create(a);
    p_Pole.OpcjeWalidacji.SetTypDanych(tdKatalog);
    p_Pole.SetOpcje(Opcja(opPrzyciskAkcji) | Opcja(opOpis));
    p_Pole.SetFontID(4);
}

bool TOknoZmianyFold::KeyDown(WPARAM vk) {
    // Esc cancels wherever the focus stands, as in the library's other dialogs.
    if (vk == VK_ESCAPE) {
        SetModalResult(IDCANCEL);
        return true;
    }
    // Returning true keeps Esc away from the base form. Any other key goes on to TJXForm.
    return TJXForm::KeyDown(vk);
}

bool PokazZmianeFolderow(const String& p_Program, String& p_FolderProgramu, String& p_FolderDanych,
                         bool p_English, String& p_FolderPF32) {
    // The owner is whichever window is active at the call, so the dialog opens over it.
    TOknoZmianyFold okno(Window::FromHandle(GetActiveWindow()));
    okno.SetText(txtZmienFoldery.Daj(p_English));
    okno.edProgramFiles.SetVisible(!p_FolderPF32.empty());
    // The caption is the translated prefix followed directly by the program's name.
    okno.labNaglowekOpis.SetCaption(txtZmianaFolderow.Daj(p_English) + p_Program);
    okno.edFoldProgramu.SetOpisTekst(txtFolderProgramu.Daj(p_English));
    okno.edFoldDanych.SetOpisTekst(txtFolderDanych.Daj(p_English));
    okno.edFoldProgramu.SetText(p_FolderProgramu);
    okno.edFoldDanych.SetText(p_FolderDanych);
    okno.edProgramFiles.SetText(p_FolderPF32);
    okno.edFoldProgramu.Focus();
    if (okno.ShowModal() != IDOK)
        return false;
    p_FolderProgramu = okno.edFoldProgramu.Text();
    p_FolderDanych = okno.edFoldDanych.Text();
    // The PF32 field is read back even when it is hidden.
    p_FolderPF32 = okno.edProgramFiles.Text();
    return true;
}
