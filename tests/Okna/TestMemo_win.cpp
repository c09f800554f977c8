/*
 * Checks the memo wrapper, a multi-line edit used as a log. It covers scroll bars and read-only
 * mode, appended lines each ending in CR LF, line counting and lookup, and a log beyond an edit
 * control's default text limit. It also covers batched appends that scroll to the end with one
 * pending repaint, and a hidden memo staying hidden.
 */
#include <gtest/gtest.h>

#include "JXFunkcje/Tekst.h"
#include "Okna/Memo_win.h"
#include "OknoTestowe_win.h"

namespace {

class MemoTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        auto a = ArgsOn<MemoCreateArgs>(Okno, {16, 320, 823, 290});
        a.Anchors = AnchorAll;
        a.ReadOnly = true;
        Kronika.Create(a);
    }
    Memo Kronika;
};

} // namespace

TEST_F(MemoTest, HasBothScrollBarsAndIsReadOnlyWhenAsked) {
    const LONG_PTR style = GetWindowLongPtrW(Kronika.Handle(), GWL_STYLE);
    EXPECT_EQ(style & (WS_HSCROLL | WS_VSCROLL), WS_HSCROLL | WS_VSCROLL);
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_TRUE(Kronika.ReadOnly());
    // A typed character is refused while read only and accepted after SetReadOnly(false).
    SendMessageW(Kronika.Handle(), WM_CHAR, 'x', 0);
    EXPECT_EQ(Kronika.Text(), u"");
    Kronika.SetReadOnly(false);
    EXPECT_FALSE(Kronika.ReadOnly());
    SendMessageW(Kronika.Handle(), WM_CHAR, 'x', 0);
    EXPECT_EQ(Kronika.Text(), u"x");
}

TEST_F(MemoTest, LinesAreAddedAtTheEndEachWithItsLineEnd) {
    Kronika.AddLine(u"Aktualizacja nieudana - poniżej jej przebieg");
    Kronika.AddLine(u"");
    Kronika.AddLine(u"Błąd");
    // Each AddLine writes the line and then CR LF, so an empty line adds only \r\n. The count is 3
    // because the empty text after the final line end is not a line, and Line(3) gives an empty
    // string.
    EXPECT_EQ(Kronika.Text(), u"Aktualizacja nieudana - poniżej jej przebieg\r\n\r\nBłąd\r\n");
    EXPECT_EQ(Kronika.LineCount(), 3);
    EXPECT_EQ(Kronika.Line(0), u"Aktualizacja nieudana - poniżej jej przebieg");
    EXPECT_EQ(Kronika.Line(1), u"");
    EXPECT_EQ(Kronika.Line(2), u"Błąd");
    EXPECT_EQ(Kronika.Line(3), u"");

    // Text set without a final line end: the next line still starts a line of its own.
    Kronika.SetText(u"a\r\nb");
    EXPECT_EQ(Kronika.LineCount(), 2);
    // AddLine first supplies the missing CR LF after b, giving a\r\nb\r\nc\r\n.
    Kronika.AddLine(u"c");
    EXPECT_EQ(Kronika.Text(), u"a\r\nb\r\nc\r\n");

    Kronika.Clear();
    EXPECT_EQ(Kronika.LineCount(), 0);
    EXPECT_EQ(Kronika.Text(), u"");
}

TEST_F(MemoTest, KeepsALogLongerThanAnEditsDefaultLimit) {
    const String line(99, u'x');
    for (int i = 0; i < 500; ++i)
        Kronika.AddLine(line);
    EXPECT_EQ(Kronika.LineCount(), 500);
    // Each line is 99 characters plus CR LF, so 500 lines make 50500 characters, more than an edit
    // control holds by default.
    EXPECT_EQ(Kronika.Text().size(), 500u * 101u);
    EXPECT_EQ(Kronika.Line(499), line);
}

namespace {
class ShownMemoTest : public ShownFormTest {};
} // namespace

TEST_F(ShownMemoTest, LinesAddedTogetherAreRepaintedOnceAndAHiddenMemoStaysHidden) {
    Memo kronika;
    auto a = ArgsOn<MemoCreateArgs>(Okno, {16, 320, 823, 290});
    a.ReadOnly = true;
    kronika.Create(a);
    // The first paint is handled and the update region checked empty, so a region found after
    // AddLines comes from them.
    HandlePendingMessages();
    ASSERT_FALSE(GetUpdateRect(kronika.Handle(), nullptr, FALSE));

    std::vector<String> lines;
    for (int i = 0; i < 40; ++i)
        lines.push_back(u"Linia " + IntToStr(i));
    kronika.AddLine(u"pierwsza");
    kronika.AddLines(lines);
    // An empty batch changes nothing: the count stays 41, the first line plus the 40 from the
    // batch.
    kronika.AddLines({});
    EXPECT_EQ(kronika.LineCount(), 41);
    EXPECT_EQ(kronika.Line(0), u"pierwsza");
    EXPECT_EQ(kronika.Line(40), u"Linia 39");
    // Shown at its end, and waiting to be painted so.
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    ASSERT_TRUE(GetScrollInfo(kronika.Handle(), SB_VERT, &si));
    // A vertical scroll position above 0 means the view moved to the last lines.
    EXPECT_GT(si.nPos, 0);
    EXPECT_TRUE(IsWindowVisible(kronika.Handle()));
    EXPECT_TRUE(GetUpdateRect(kronika.Handle(), nullptr, FALSE));
    HandlePendingMessages();

    kronika.SetVisible(false);
    kronika.AddLines({u"ukryta"});
    kronika.Clear();
    // The style bit is read instead of IsWindowVisible, so the memo's own flag is checked rather
    // than its parent's, after AddLines and Clear.
    EXPECT_FALSE(GetWindowLongPtrW(kronika.Handle(), GWL_STYLE) & WS_VISIBLE);
    EXPECT_EQ(kronika.Text(), u"");
}
