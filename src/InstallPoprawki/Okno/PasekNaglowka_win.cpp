/*
 * Creates the bar and its caption as children of the given window. The bar runs from x 0 to
 * p_Szerokosc and stretches with the window. The caption takes the place and the anchors that the
 * caller passes in.
 */
#include "InstallPoprawki/Okno/PasekNaglowka_win.h"

void UtworzPasekNaglowka(Window* p_Okno, int p_Szerokosc, Shape& p_Pasek, Label& p_Napis,
                         const Bounds& p_MiejsceNapisu, unsigned p_KotwiceNapisu) {
    ShapeCreateArgs s;
    s.Parent = p_Okno;
    s.Place = {0, 0, p_Szerokosc, 38};
    s.Anchors = AnchorLeft | AnchorTop | AnchorRight;
    s.BrushColor = 0x800000; // navy
    p_Pasek.Create(s);

    LabelCreateArgs n;
    n.Parent = p_Okno;
    n.Place = p_MiejsceNapisu;
    n.Anchors = p_KotwiceNapisu;
    n.Font = FontDesc{u"Impact", 27, false, true};
    n.Color = 0xFFFFFF; // white
    n.Transparent = true;
    n.Name = u"labNaglowekOpis";
    p_Napis.Create(n);
}
