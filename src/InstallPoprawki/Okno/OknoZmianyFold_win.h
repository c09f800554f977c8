#pragma once
// The folder change dialog: the program folder, the data folder and, when the patch has entries
// for it, the 32-bit program-files folder of one program, each typed or chosen with its folder
// browse button.
#include "JXKontrolki/EdycjaRozszerzona/TJXExtEdit_win.h"
#include "JXKontrolki/Formularze/TJXForm_win.h"
#include "Okna/Bevel_win.h"
#include "Okna/Button_win.h"
#include "Okna/Label_win.h"
#include "Okna/Shape_win.h"

class TOknoZmianyFold : public TJXForm {
public:
    explicit TOknoZmianyFold(Window* p_Owner = nullptr);

    Shape shpNaglowek;
    Label labNaglowekOpis;
    Bevel bevKat;
    TJXExtEdit edFoldProgramu;
    TJXExtEdit edFoldDanych;
    TJXExtEdit edProgramFiles;
    Button butOK;
    Button butAnuluj;

protected:
    bool KeyDown(WPARAM vk) override;

private:
    void PoleFolderu(TJXExtEdit& p_Pole, int p_Gora, const Char* p_Nazwa);
};

// Shows the dialog for the program with the three folders as they are; OK writes the three texts
// back as typed and answers true. Cancel or a close changes nothing. An empty 32-bit folder hides
// its field.
bool PokazZmianeFolderow(const String& p_Program, String& p_FolderProgramu, String& p_FolderDanych,
                         bool p_English, String& p_FolderPF32);
