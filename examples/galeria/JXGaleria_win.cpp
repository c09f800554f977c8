// JXGaleria: one window with the library's controls as a maker's form uses them. The fields form
// a grid of neighbours: the arrow keys and Enter move along it.
#include <windows.h>

#include <memory>
#include <utility>

#include "JXKontrolki/EdycjaRozszerzona/TJXExtEdit_win.h"
#include "JXKontrolki/Formularze/TJXForm_win.h"
#include "JXKontrolki/Formularze/TJXNaglowek_win.h"
#include "JXKontrolki/Kontrolki/JXMessageDlg_win.h"
#include "JXKontrolki/Kontrolki/StartBiblioteki_win.h"
#include "JXKontrolki/Kontrolki/TJXBitBtn_win.h"
#include "JXKontrolki/Kontrolki/TJXCheckBox_win.h"
#include "JXKontrolki/Kontrolki/TJXLabel_win.h"
#include "JXKontrolki/Kontrolki/TJXMaskEdit_win.h"
#include "JXKontrolki/Kontrolki/TJXPopupMenu_win.h"
#include "Okna/DeviceContext_win.h"
#include "Okna/Dpi_win.h"
#include "Okna/Form_win.h"

namespace {

// The colour both halves of every glyph are filled with before their figures are drawn, so only
// the figure's pixels differ from it.
const COLORREF kPrzezroczysty = RGB(255, 0, 255);
// The two header bands above the fields: glass, then the gradient.
const int kGora = 80;

// A 16x16 glyph of two images (normal, disabled): a figure drawn by `rysuj` in its colour, then in
// grey.
OwnedBitmap Glyph(COLORREF kolor, void (*rysuj)(HDC, int, COLORREF)) {
    WindowDC ekran(nullptr);
    // Two 16x16 images side by side: the coloured figure is drawn at x=0 and the grey one at x=16.
    OwnedBitmap b(CreateCompatibleBitmap(ekran.Get(), 32, 16));
    MemoryDC dc(ekran.Get());
    // The bitmap stays selected into the memory DC while the fill and both figures are drawn, so
    // they land in `b`.
    SelectedObject wybrany(dc.Get(), b.Get());
    RECT r = {0, 0, 32, 16};
    OwnedBrush tlo = MakeSolidBrush(kPrzezroczysty);
    FillRect(dc.Get(), &r, tlo.Get());
    rysuj(dc.Get(), 0, kolor);
    rysuj(dc.Get(), 16, RGB(128, 128, 128));
    return b;
}

// A check mark: a 4-pixel stroke going down to the right from (x+2, 8), then an 8-pixel stroke
// rising from (x+6, 10) to (x+13, 3).
void Ptaszek(HDC dc, int x, COLORREF kolor) {
    // `i` and `g` each shift a pixel by -1 to +1, so each column of a stroke is 5 pixels tall; for
    // k=0 the first stroke covers y 6 to 10.
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 4; ++k)
            for (int g = 0; g < 3; ++g)
                SetPixelV(dc, x + 2 + k, 8 + k + g - 1 + i - 1, kolor);
        for (int k = 0; k < 8; ++k)
            for (int g = 0; g < 3; ++g)
                SetPixelV(dc, x + 6 + k, 10 - k + g - 1 + i - 1, kolor);
    }
}

// A cross of two diagonals; each row gets 3 pixels per diagonal, so it stays inside its 16-pixel
// half: at k=2 the second diagonal covers x+12 to x+14, and at k=13 it covers x+1 to x+3.
void Krzyzyk(HDC dc, int x, COLORREF kolor) {
    for (int k = 2; k < 14; ++k)
        for (int g = 0; g < 3; ++g) {
            SetPixelV(dc, x + k + g - 1, k, kolor);
            SetPixelV(dc, x + 15 - k + g - 1, k, kolor);
        }
}

class TGaleria : public TJXForm {
public:
    TGaleria() {
        FormCreateArgs a;
        a.Title = u"JXGaleria";
        a.ClientWidth = 820;
        a.ClientHeight = 250 + kGora;
        a.Name = u"frmGaleria";
        a.Sizeable = false;
        a.MaximizeBox = false;
        a.Font = FontDesc{u"Tahoma", 11, false, false};
        Create(a);
        // The window exists from Create on; every control is created and set up between here and
        // EndLoading.
        BeginLoading();
        TJXGradientArgs n;
        n.Parent = this;
        n.Caption = u"Galeria";
        Naglowek.Create(n);
        Naglowek.SetTloNaglowka(ttSzklo);
        Naglowek.SetNieWyszarzaj(true);
        Naglowek.SetOpcje(Prostokaty | LogoFirmy);
        n.Caption = u"Gradient";
        Gradient.Create(n);
        Gradient.SetTloNaglowka(ttGradient);
        Gradient.SetNieWyszarzaj(true);
        // Needs Naglowek created first: the gradient goes 2 scaled pixels below it, spans the
        // client width and takes its height.
        Gradient.SetBounds(Bounds{0, Naglowek.GetBounds().Bottom() + ScaleToDpi(2), ClientSize().cx,
                                  Naglowek.GetBounds().Height});
        Etykieta(labOd, u"Godzina od:", 16);
        Etykieta(labDo, u"Godzina do:", 46);
        Etykieta(labNazwa, u"Nazwa:", 76);
        Etykieta(labUwagi, u"Uwagi:", 106);
        Pole(edOd, 16, 70, u"!90:00:00;1;", wBrak);
        Pole(edDo, 46, 70, u"!90:00:00;1;", wBrak);
        Pole(edNazwa, 76, 200, String(), wWymagane);
        Pole(edUwagi, 106, 200, String(), wZabronione);
        // x=314 sits 4 pixels right of edNazwa (110 + 200) on the same row and height, as the
        // button that SetPrzycisk ties to that field.
        Przycisk(butWybierz, u"...", {314, 76, 24, 21});
        butWybierz.OnClick = [this](Control&) { edNazwa.SetText(u"Jaxtel-Software"); };
        edNazwa.SetPrzycisk(&butWybierz);

        // The three buttons share the row at 150, each 110 wide with 10 between them: 16, 136,
        // 256.
        Przycisk(butZapisz, u"Zapisz", {16, 150, 110, 30});
        // Glyph gives a strip of two images, the coloured one and the grey one.
        butZapisz.SetGlyph(Glyph(RGB(0, 160, 0), Ptaszek), 2);
        butZapisz.SetHint(u"Shift+Enter");
        butZapisz.OnClick = [](Control&) { JXMessageDlg(u"Zapisano.", mtInformation); };
        Przycisk(butWiecej, u"Więcej", {136, 150, 110, 30});
        // Eksportuj has no handler.
        mnuWiecej.Items = {{u"Kopiuj", true, [] { JXMessageDlg(u"Skopiowano.", mtInformation); }},
                           {u"Drukuj", true, [] { JXMessageDlg(u"Wydrukowano.", mtInformation); }},
                           {u"Eksportuj", false, nullptr}};
        butWiecej.PopupMenu = &mnuWiecej;
        Przycisk(butAnuluj, u"Anuluj", {256, 150, 110, 30});
        butAnuluj.SetGlyph(Glyph(RGB(200, 0, 0), Krzyzyk), 2);
        butAnuluj.SetHint(u"Esc");
        butAnuluj.OnClick = [this](Control&) { Close(); };

        // The check boxes take the row at kGora + 200; the overload is chosen by the control's
        // type.
        Pole(cbDrukuj, u"Drukuj", 16);
        Pole(cbWyslij, u"Wyślij", 136);

        // The grid: down the fields, across the buttons and the check boxes.
        edOd.SetDol(&edDo);
        edDo.SetGora(&edOd);
        edDo.SetDol(&edNazwa);
        edNazwa.SetGora(&edDo);
        edNazwa.SetDol(&edUwagi);
        edUwagi.SetGora(&edNazwa);
        // Only butZapisz leads down to the check boxes, so Down from butWiecej or butAnuluj has no
        // neighbour.
        edUwagi.SetDol(&butZapisz);
        butZapisz.SetGora(&edUwagi);
        butZapisz.SetPrawo(&butWiecej);
        butWiecej.SetLewo(&butZapisz);
        butWiecej.SetPrawo(&butAnuluj);
        butAnuluj.SetLewo(&butWiecej);
        butZapisz.SetDol(&cbDrukuj);
        cbDrukuj.SetGora(&butZapisz);
        cbDrukuj.SetPrawo(&cbWyslij);
        cbWyslij.SetLewo(&cbDrukuj);
        edOd.SetNastepny(&edDo);
        edDo.SetNastepny(&edNazwa);
        edNazwa.SetNastepny(&edUwagi);
        // Enter from the last field goes straight to cbDrukuj, past the three buttons.
        edUwagi.SetNastepny(&cbDrukuj);

        // The extended edits: each type with the buttons it takes.
        PoleExt(edData, u"&Data:", 16, tdData, Opcja(opPrzyciskAkcji));
        PoleExt(edGodzina, u"&Godzina:", 46, tdGodzina,
                Opcja(opPrzyciskWyboru) | Opcja(opPrzyciskAkcji));
        edGodzina.SetEditMask(u"!90:00:00;1;");
        PoleExt(edKatalog, u"&Folder:", 76, tdKatalog, Opcja(opPrzyciskAkcji));
        edKatalog.SetWidth(ScaleToDpi(220));
        PoleExt(edIlosc, u"&Ilość (1-99):", 106, tdInt, Opcja(opPrzyciskWyboru));
        // The range matches the "1-99" in the caption.
        edIlosc.OpcjeWalidacji.MinWartosc = 1;
        edIlosc.OpcjeWalidacji.MaxWartosc = 99;
        edIlosc.SetWidth(ScaleToDpi(60));
        PoleExt(edTelefon, u"&Telefon:", 136, tdBrak, Opcja(opKomentarz));
        edTelefon.SetWidth(ScaleToDpi(150));
        edTelefon.SetTextHint(u"np. 58 123 45 67");
        edTelefon.SetKomentarzTekst(u"w godz. 8-16");
        // The comment wraps in the width it is given.
        Bounds k = edTelefon.Komentarz()->GetBounds();
        k.Width = ScaleToDpi(80);
        edTelefon.Komentarz()->SetBounds(k);
        edTelefon.SetBounds(edTelefon.GetBounds());
        edData.SetNastepny(&edGodzina);
        edGodzina.SetNastepny(&edKatalog);
        edKatalog.SetNastepny(&edIlosc);
        edIlosc.SetNastepny(&edTelefon);

        // The names the crosshair and help show in the controls' paths; Zapisz is the button
        // Shift+Enter presses.
        const std::pair<Window*, const char16_t*> nazwy[] = {
            {&labOd, u"labOd"},         {&labDo, u"labDo"},         {&labNazwa, u"labNazwa"},
            {&labUwagi, u"labUwagi"},   {&edOd, u"edOd"},           {&edDo, u"edDo"},
            {&edNazwa, u"edNazwa"},     {&edUwagi, u"edUwagi"},     {&butWybierz, u"butNazwa"},
            {&butZapisz, u"butOk"}, {&butWiecej, u"butWiecej"}, {&butAnuluj, u"butAnuluj"},
            {&cbDrukuj, u"cbDrukuj"},   {&cbWyslij, u"cbWyslij"},   {&edData, u"edData"},
            {&edGodzina, u"edGodzina"}, {&edKatalog, u"edKatalog"}, {&edIlosc, u"edIlosc"},
            {&edTelefon, u"edTelefon"}};
        for (const auto& [kontrolka, nazwa] : nazwy)
            kontrolka->SetName(nazwa);
        EndLoading();
    }

private:
    // The +3 lines a 16-pixel label up with a 21-pixel field on the same row: labOd's Top is 99
    // while edOd's is 96.
    void Etykieta(TJXLabel& l, const String& tekst, int y) {
        LabelCreateArgs a;
        a.Parent = this;
        // Labels end at x=106 (16 + 90), just left of the fields at 110.
        a.Place = {16, kGora + y + 3, 90, 16};
        a.Caption = tekst;
        l.Create(a);
    }
    void Pole(TJXMaskEdit& e, int y, int szerokosc, const String& maska, TOpcjaWymagalnosci w) {
        TJXMaskEditArgs a;
        a.Parent = this;
        // Every field in the first column starts at x=110 and is 21 high; an empty mask gives a
        // plain edit.
        a.Place = {110, kGora + y, szerokosc, 21};
        a.EditMask = maska;
        e.Create(a);
        e.SetWymagalnosc(w);
    }
    void PoleExt(TJXExtEdit& e, const String& opis, int y, TTypDanych typ, TOpcjeJXExtEdit opcje) {
        TJXMaskEditArgs a;
        a.Parent = this;
        // Every extended edit starts 100 wide; callers widen some afterwards with SetWidth.
        a.Place = {540, kGora + y, 100, 21};
        e.Create(a);
        e.OpcjeWalidacji.SetTypDanych(typ);
        e.SetOpcje(opcje | Opcja(opOpis));
        e.SetOpisTekst(opis);
    }
    void Pole(TJXCheckBox& c, const String& tekst, int x) {
        CheckBoxCreateArgs a;
        a.Parent = this;
        a.Place = {x, kGora + 200, 110, 21};
        a.Caption = tekst;
        c.Create(a);
    }
    void Przycisk(TJXBitBtn& b, const String& tekst, const Bounds& miejsce) {
        TJXBitBtnArgs a;
        a.Parent = this;
        // Only Top is shifted by kGora, so callers give places measured from under the header
        // bands.
        a.Place = {miejsce.Left, kGora + miejsce.Top, miejsce.Width, miejsce.Height};
        a.Caption = tekst;
        b.Create(a);
    }

    TJXNaglowek Naglowek;
    TJXGradientBazowy Gradient;
    TJXLabel labOd, labDo, labNazwa, labUwagi;
    TJXMaskEdit edOd, edDo, edNazwa, edUwagi;
    TJXBitBtn butWybierz, butZapisz, butWiecej, butAnuluj;
    TJXPopupMenu mnuWiecej;
    TJXCheckBox cbDrukuj, cbWyslij;
    TJXExtEdit edData, edGodzina, edKatalog, edIlosc, edTelefon;
};

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // Called before TGaleria is built, because its constructor already creates the window and all
    // its controls.
    StartBibliotekiKontrolek();
    TGaleria galeria;
    // The loop's result becomes the process's exit code.
    return RunMessageLoop(galeria);
}
