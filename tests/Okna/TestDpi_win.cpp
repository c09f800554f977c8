// On a screen of 144 DPI a form keeps its proportions: places, sizes and fonts 1.5 times those
// given, and the texts still fit their controls.
#include <gtest/gtest.h>

#include "Dpi144_win.h"
#include "Okna/Button_win.h"
#include "Okna/Edit_win.h"
#include "Okna/Label_win.h"
#include "Okna/Shape_win.h"
#include "OknoTestowe_win.h"

// Each figure is the given one times 1.5, with halves rounded up. 854 x 624 becomes 1281 x 936,
// the button's 679, 244, 160, 49 becomes 1019, 366, 240, 74, and its 18-pixel font becomes 27.
TEST(Dpi, AFormAt144DpiIsOneAndAHalfTimesAsLargeAndItsTextsFit) {
    // Where the current screen is not at 144 DPI, the work goes to PowtorzTestPrzy144Dpi and this
    // run checks nothing itself.
    if (!NaEkranie144Dpi()) {
        PowtorzTestPrzy144Dpi();
        return;
    }
    Form okno;
    okno.Create(MainWindowArgs());
    EXPECT_EQ(okno.ClientSize().cx, 1281);
    EXPECT_EQ(okno.ClientSize().cy, 936);
    EXPECT_EQ(DescribeFont(okno.FontHandle()).SizePx, 17);

    LabelCreateArgs l = ArgsOn<LabelCreateArgs>(okno, {16, 77, 170, 16});
    l.Caption = u"Windows users:";
    l.Font = FontDesc{u"Tahoma", 11, true, false};
    Label etykieta;
    etykieta.Create(l);
    ButtonCreateArgs b = ArgsOn<ButtonCreateArgs>(okno, {679, 244, 160, 49});
    b.Caption = u"Update";
    b.Font = FontDesc{u"Tahoma", 18, false, false};
    Button przycisk;
    przycisk.Create(b);
    EditCreateArgs e = ArgsOn<EditCreateArgs>(okno, {16, 96, 160, 21});
    e.Text = u"12:34:56";
    Edit pole;
    pole.Create(e);
    ShapeCreateArgs s;
    s.Parent = &okno;
    s.Place = {0, 0, 854, 38};
    Shape pasek;
    pasek.Create(s);

    EXPECT_EQ(PlaceOf(etykieta.Handle()), (Bounds{24, 116, 255, 24}));
    EXPECT_EQ(PlaceOf(przycisk.Handle()), (Bounds{1019, 366, 240, 74}));
    EXPECT_EQ(PlaceOf(pole.Handle()), (Bounds{24, 144, 240, 32}));
    EXPECT_EQ(pasek.GetBounds(), (Bounds{0, 0, 1281, 57}));
    EXPECT_EQ(DescribeFont(przycisk.FontHandle()).SizePx, 27);
    // The edit is given no font of its own, so it takes the form's scaled 17.
    EXPECT_EQ(DescribeFont(pole.FontHandle()).SizePx, 17);

    // Each text fits inside its control's client area.
    struct {
        const Control& kontrolka;
        String tekst;
    } przypadki[] = {{etykieta, l.Caption}, {przycisk, b.Caption}, {pole, e.Text}};
    for (const auto& p : przypadki) {
        // The SIZE from RozmiarTekstu for the control's font and text is compared with the
        // control's client size, width and height separately, and the failure message shows the
        // text in UTF-8.
        const SIZE tekst = RozmiarTekstu(p.kontrolka.FontHandle(), p.tekst);
        const SIZE miejsce = p.kontrolka.ClientSize();
        EXPECT_LE(tekst.cx, miejsce.cx) << TekstNaUTF8(p.tekst);
        EXPECT_LE(tekst.cy, miejsce.cy) << TekstNaUTF8(p.tekst);
    }
}
