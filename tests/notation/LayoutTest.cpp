// The notation layout on its own: recording, structure, rewinding after a measurement, the hit test of
// number boxes, the extent of what is drawn, and word wrapping.
#include "TavikFontMetrics.h"
#include "TavikNotationLayout.h"
#include "TavikNotationPen.h"
#include "TavikNotationReading.h"
#include "TavikTextWrap.h"

#include <gtest/gtest.h>

namespace {

// Boxes are half-open: a point hits when left <= x < right and top <= y < bottom. The two boxes
// overlap for x 130 to 139, and there the box added second wins. So (139, 69) gives slot 3, while
// (129, 69), left of the overlap, gives slot 2.
TEST(NotationLayoutTest, NumberBoxesHitLeftAndTopInsideRightAndBottomOutsideTheLastPrintedWins) {
    tNotationLayout layout(400, 100);
    // The arguments after the rectangle are the slot that HitTest returns in Offset, the component
    // letter and two flags. For the second box those flags are false and true, and they come back
    // below as no kItemAllowMinus and kItemEditable.
    layout.AddNumberBox(101, 44, 140, 70, 2, 'y', true, true);
    layout.AddNumberBox(130, 44, 160, 70, 3, 'z', false, true);
    struct Case {
        int x, y, slot;
    };
    // Each case tests one edge. (100, 44) and (101, 43) lie one pixel left of and above the first
    // box. (140, 50) is on the first box's excluded right edge but inside the second box. (160,
    // 50) and (150, 70) lie on the second box's excluded right and bottom edges.
    for (const Case c : {Case{101, 44, 2}, Case{100, 44, -1}, Case{101, 43, -1}, Case{139, 69, 3},
                         Case{129, 69, 2}, Case{140, 50, 3}, Case{160, 50, -1}, Case{150, 70, -1}}) {
        const tLayoutItem* hit = layout.HitTest(c.x, c.y);
        // Offset carries the slot number; -1 stands for no hit.
        EXPECT_EQ(hit ? static_cast<int>(hit->Offset) : -1, c.slot) << c.x << ", " << c.y;
    }
    // (150, 50) lies only in the second box, so its component and flags must be those of the
    // second call.
    const tLayoutItem* hit = layout.HitTest(150, 50);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->Component, 'z');
    EXPECT_FALSE(hit->Flags & kItemAllowMinus);
    EXPECT_TRUE(hit->Flags & kItemEditable);
    // Number boxes are not drawn and take no room.
    EXPECT_TRUE(layout.ContentBounds().Empty());
}

// The mark is taken with one node and one item, "a", recorded. Everything after it must vanish:
// the inner node, the text placed at y -100 and the polyline. Only "a" and "b" are read back
// afterwards.
TEST(NotationLayoutTest, RewindingForgetsWhatAMeasurementRecordedAndReopensItsNodes) {
    tNotationLayout layout(400, 100);
    const int outer = layout.OpenNode(tNodeKind::Group);
    layout.AddText(0, 0, 10, 17, {}, kCanvasBlack, tTextRole::Plain, "a");
    const tNotationLayout::tMark mark = layout.Mark();
    const int inner = layout.OpenNode(tNodeKind::Fraction);
    layout.AddText(0, -100, 10, 17, {}, kCanvasBlack, tTextRole::Plain, "measured");
    const tLayoutPoint points[] = {{0, 0}, {5, 5}};
    layout.AddPolyline(points, kCanvasBlack);
    // Closing outer also closes inner, which was opened after it, so Rewind has to reopen outer as
    // well as drop inner.
    layout.CloseNode(outer); // a careless measurement closing more than it opened
    layout.Rewind(mark);
    EXPECT_EQ(layout.Items().size(), 1u);
    EXPECT_EQ(layout.Nodes().size(), 1u);
    EXPECT_TRUE(layout.IsOpen(outer));
    // Rewind drops the inner node, so its index no longer names an open node.
    EXPECT_FALSE(layout.IsOpen(inner));
    layout.AddText(20, 0, 10, 17, {}, kCanvasBlack, tTextRole::Plain, "b");
    layout.CloseNode(outer);
    // "measured" was rewound away, so the outer node reads only the two texts recorded outside the
    // measurement.
    EXPECT_EQ(LinearText(layout, outer), "ab");
}

// Nodes nest: closing a node ends every node still open inside it. An empty last node can be
// dropped without disturbing the others.
TEST(NotationLayoutTest, ClosingANodeClosesEverythingOpenedAfterIt) {
    tNotationLayout layout;
    const int a = layout.OpenNode(tNodeKind::Group);
    const int b = layout.OpenNode(tNodeKind::Row);
    layout.AddLine(0, 0, 10, 0, kCanvasBlack);
    layout.CloseNode(a);
    EXPECT_FALSE(layout.IsOpen(b));
    // The line was recorded while b was open, so b's item range ends after that one item.
    EXPECT_EQ(layout.Nodes()[static_cast<size_t>(b)].ItemEnd, 1u);
    EXPECT_EQ(layout.Nodes()[static_cast<size_t>(b)].Parent, a);
    layout.CloseNode(b); // not open: nothing happens
    EXPECT_EQ(layout.CurrentNode(), -1);
    const int empty = layout.OpenNode(tNodeKind::Line);
    layout.CloseNode(empty);
    // The Line node is last and holds no items, so it is removed and only a and b remain.
    layout.DropIfLastAndEmpty(empty);
    EXPECT_EQ(layout.Nodes().size(), 2u);
}

// The bounds are the union of the three extents. The text spans x 10 to 40 and y 20 to 37. The
// vertical line spans x 50 to 51 and y 5 to 60. The polyline spans x 5 to 70. That gives left 5,
// top 5, right 70 and bottom 60.
TEST(NotationLayoutTest, ContentBoundsCoverTextsLinesAndPolylines) {
    tNotationLayout layout(400, 100);
    layout.AddText(10, 20, 30, 17, {}, kCanvasBlack, tTextRole::Plain, "abc");
    layout.AddLine(50, 5, 50, 60, kCanvasBlack);
    const tLayoutPoint points[] = {{5, 30}, {70, 25}};
    layout.AddPolyline(points, kCanvasBlack);
    // A line ends one pixel before its end point; a vertical line is one pixel wide.
    EXPECT_EQ(layout.ContentBounds(), (tLayoutRect{5, 5, 70, 60}));
    // Clear empties the items and sets the background, but keeps the layout's width.
    layout.Clear(kCanvasBlack);
    EXPECT_TRUE(layout.Items().empty());
    EXPECT_EQ(layout.Background, kCanvasBlack);
    EXPECT_EQ(layout.Width, 400);
}

// The pen records into the layout only once one is set. It drops empty texts and lines of no
// length, and it stamps each item with the font and colour current at the time of the call.
TEST(NotationPenTest, RecordsInTheCurrentFontAndColoursAndNothingWithoutALayout) {
    tFixedFontMetrics metrics;
    tNotationPen pen(metrics);
    // No layout is set yet, so this text and the following line are not recorded anywhere.
    pen.TextOut(0, 0, "lost");
    pen.LineTo(5, 5);
    tNotationLayout layout;
    pen.SetLayout(&layout);
    pen.SetFont({tFontFace::Symbol, true, 20});
    pen.FontColor = 0x0000FF;
    pen.PenColor = 0x00FF00;
    pen.TextOut(3, 4, "\u03BB", tTextRole::Greek);
    pen.TextOut(3, 4, "");
    pen.MoveTo(10, 10);
    pen.LineTo(10, 10); // no length: nothing
    pen.LineTo(20, 10);
    pen.BrushSolid = true;
    pen.BrushColor = 0x123456;
    pen.RoundRect(1, 2, 30, 40, 8, 8);
    // Only three calls recorded anything: the Greek text, the line from 10 to 20 and the rounded
    // box.
    ASSERT_EQ(layout.Items().size(), 3u);
    const tLayoutItem text = layout.Items()[0];
    EXPECT_EQ(layout.TextOf(text), "\u03BB");
    EXPECT_EQ(text.Font, (tNotationFont{tFontFace::Symbol, true, 20}));
    EXPECT_EQ(text.Right - text.Left, metrics.TextWidth(text.Font, "\u03BB"));
    // The height of a symbol font at size 20 is 23 pixels.
    EXPECT_EQ(text.Bottom - text.Top, 23);
    EXPECT_EQ(text.Color, 0x0000FFu);
    EXPECT_EQ(layout.Items()[1].Color, 0x00FF00u);
    EXPECT_EQ(layout.Items()[1].Left, 10);
    EXPECT_EQ(layout.Items()[1].Right, 20);
    const tLayoutItem box = layout.Items()[2];
    EXPECT_EQ(box.Kind, tItemKind::RoundedBox);
    EXPECT_TRUE(box.Flags & kItemFilled);
    EXPECT_EQ(box.Fill, 0x123456u);
    // The corner value 8 passed to RoundRect comes back in Offset.
    EXPECT_EQ(box.Offset, 8u);
}

// At 96 dpi a point is 4/3 pixel, rounded to the nearest. For example, 7 gives 9.33, so 9; 8 gives
// 10.67, so 11; 80 gives 106.67, so 107.
TEST(FontMetricsTest, PointsBecomePixelsAtNinetySixDpi) {
    struct Case {
        int points, pixels;
    };
    for (const Case c : {Case{7, 9}, Case{8, 11}, Case{11, 15}, Case{12, 16}, Case{13, 17}, Case{34, 45},
                         Case{50, 67}, Case{54, 72}, Case{60, 80}, Case{80, 107}})
        EXPECT_EQ(PixelSizeOfPoints(c.points), c.pixels) << c.points;
}

// Widths are per-character units scaled by the font size and rounded. At size 30, "1.000" gives
// 2502 × 30 / 1000 = 75.06, so 75. At size 15 the same text has height 17.
TEST(FontMetricsTest, FixedMetricsAddUpAndScaleWithTheSize) {
    tFixedFontMetrics metrics;
    const tNotationFont normal{tFontFace::Text, false, 15}, big{tFontFace::Text, false, 30};
    EXPECT_EQ(metrics.TextWidth(normal, ""), 0);
    EXPECT_EQ(metrics.TextWidth(normal, "1.000"), 38); // (4 × 556 + 278) × 15 / 1000
    EXPECT_EQ(metrics.TextWidth(big, "1.000"), 75);
    EXPECT_GT(metrics.TextWidth(normal, "W"), metrics.TextWidth(normal, "i"));
    EXPECT_EQ(metrics.TextWidth(normal, "\u00E4"), metrics.TextWidth(normal, "\u03BB")); // one character each
    EXPECT_EQ(metrics.TextHeight(normal), 17);
    // Broken UTF-8 counts as one character per byte instead of running off the end.
    EXPECT_EQ(metrics.TextWidth(normal, std::string_view("\xE2\x82", 2)), 18);
}

// A wrapping case: the text, the box width in pixels and the lines expected.
struct WrapCase {
    const char* name;
    const char* text;
    int box;
    std::vector<std::string> lines;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksInto) {
    tFixedFontMetrics metrics;
    // At these widths, "aa aa" is 5 + 5 + 3 + 5 + 5 = 23 pixels. It fits a box of 23 exactly and
    // breaks in a box of 22.
    const tNotationFont font{tFontFace::Text, false, 10}; // "a" is 5 pixels, a blank 3
    std::vector<std::string> lines;
    for (const tWrappedLine& line : WrapText(metrics, font, GetParam().text, GetParam().box)) {
        // A line's width is the measured width of its final text, so it includes kept blanks and
        // expanded tabs.
        EXPECT_EQ(line.Width, metrics.TextWidth(font, line.Text));
        lines.push_back(line.Text);
    }
    EXPECT_EQ(lines, GetParam().lines);
}

// A word wider than the box gets a line of its own and is not split, as with "aaaaaaaaaa" at 50
// pixels in a box of 20. "\n", "\r\n" and "\r" each end one line. A tab pads "ab" with six blanks
// to column eight.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(WrapCase{"empty", "", 100, {}}, WrapCase{"fits", "aa aa", 100, {"aa aa"}},
                      WrapCase{"exactFit", "aa aa", 23, {"aa aa"}},
                      WrapCase{"onePixelShort", "aa aa", 22, {"aa", "aa"}},
                      WrapCase{"manyBlanksAtTheBreakVanish", "aa    aa", 22, {"aa", "aa"}},
                      WrapCase{"leadingBlanksKept", "  aa", 100, {"  aa"}},
                      WrapCase{"trailingBlanksOfTheLastLineKept", "aa  ", 100, {"aa  "}},
                      WrapCase{"longWordAlone", "a aaaaaaaaaa a", 20, {"a", "aaaaaaaaaa", "a"}},
                      WrapCase{"lineBreaks", "a\nb\r\nc\rd", 100, {"a", "b", "c", "d"}},
                      WrapCase{"emptyLineKept", "a\n\nb", 100, {"a", "", "b"}},
                      WrapCase{"tabToEightColumns", "ab\tc", 100, {"ab      c"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
