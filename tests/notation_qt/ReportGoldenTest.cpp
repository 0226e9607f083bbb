// Golden pictures of report pages (every line kind; a matrix and a system; a root and fractions; numbers as
// fractions) with the shared tolerance, plus pixel checks of what each page must show.
#include "NotationQtSupport.h"

#include "TavikGoldenImage.h"
#include "TavikNotationPainter.h"
#include "TavikNotationReading.h"

#include <functional>

namespace {

// One sample page: its name picks the golden file report_<name> and the test's suffix, and print
// fills the layout with that page.
struct PageCase {
    const char* name;
    std::function<void(tCanvasReportProcedures&, tNotationLayout&)> print;
};

// Members are constructed in declaration order, and canvas takes metrics by its constructor, so
// metrics must stay declared above canvas.
class ReportGoldenTest : public NotationQtTest, public ::testing::WithParamInterface<PageCase> {
  protected:
    tQtFontMetrics metrics;
    tCanvasReportProcedures canvas{metrics};
    tNotationLayout image;
};

TEST_P(ReportGoldenTest, PageMatchesItsGoldenPicture) {
    // Set before printing, so the page starts in decimal mode; PrintMixedFractionsPage switches
    // fractions back on inside its print function.
    canvas.PlotNumbersAsFraction = false;
    GetParam().print(canvas, image);
    // Rendered at the default pixel ratio, so the picture's height can be compared with the
    // layout's Height directly.
    const QImage picture = RenderNotationLayout(image);
    // The picture is exactly as tall as the report, and everything drawn lies inside it.
    EXPECT_EQ(picture.height(), image.Height);
    // Begin starts every page 8000 high, so this check passes only if TrimImage actually shrank
    // the image.
    EXPECT_LT(image.Height, 8000);
    EXPECT_LE(image.ContentBounds().Bottom, image.Height);
    EXPECT_LE(image.ContentBounds().Right, image.Width);
    // The last rows below the last line are background.
    EXPECT_EQ(Ink(picture, 400, picture.height() - 1), 0);
    // Golden pictures are read from the source tree, so an accepted change means replacing the
    // file there.
    EXPECT_TRUE(MatchesGoldenImage(picture, QStringLiteral(K3D_SOURCE_DIR "/tests/notation_qt/golden/"),
                                   std::string("report_") + GetParam().name));
}

// The name generator returns the page name, so each case reports as
// Pages/ReportGoldenTest.PageMatchesItsGoldenPicture/<name>.
INSTANTIATE_TEST_SUITE_P(Pages, ReportGoldenTest,
                         ::testing::Values(PageCase{"line_kinds", PrintLineKindsPage},
                                           PageCase{"matrix_and_system", PrintMatrixAndSystemPage},
                                           PageCase{"root_and_fraction", PrintRootAndFractionPage},
                                           PageCase{"mixed_fractions", PrintMixedFractionsPage}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the same member order as ReportGoldenTest, for the same reason; each test prints one page
// into image and inspects its nodes, items and pixels.
class ReportPixelTest : public NotationQtTest {
  protected:
    void SetUp() override { canvas.PlotNumbersAsFraction = false; }
    tQtFontMetrics metrics;
    tCanvasReportProcedures canvas{metrics};
    tNotationLayout image;
    // The items of every node of a kind, in order.
    std::vector<tLayoutItem> ItemsOfNodes(tNodeKind kind, tItemKind itemKind) const {
        std::vector<tLayoutItem> found;
        for (const tLayoutNode& node : image.Nodes()) {
            if (node.Kind != kind) continue;
            // A node owns the items with indices from ItemBegin up to ItemEndOf(node), end
            // excluded. Matching items are copied out in that order.
            for (uint32_t i = node.ItemBegin; i < image.ItemEndOf(node); ++i)
                if (image.Items()[i].Kind == itemKind) found.push_back(image.Items()[i]);
        }
        return found;
    }
};

TEST_F(ReportPixelTest, FractionBarsAndTheRootsOverlineAreInked) {
    PrintRootAndFractionPage(canvas, image);
    const QImage picture = RenderNotationLayout(image);
    // Each fraction's bar is its line item; the page is expected to hold exactly three of them.
    const std::vector<tLayoutItem> bars = ItemsOfNodes(tNodeKind::Fraction, tItemKind::Line);
    ASSERT_EQ(bars.size(), 3u); // the angle's fraction and the two λ of a point–plane distance
    for (const tLayoutItem& bar : bars) {
        // Every third pixel along the bar's Top row must be dark (above 200), and the pixel just
        // past Right must be clear, so the bar neither breaks off nor runs over its end.
        for (int x = bar.Left; x < bar.Right; x += 3) EXPECT_GT(Ink(picture, x, bar.Top), 200) << x;
        EXPECT_EQ(Ink(picture, bar.Right + 1, bar.Top), 0);
    }
    // The root is drawn as two polylines; the second is treated as the overline, with its first
    // two points as its ends.
    const std::vector<tLayoutItem> root = ItemsOfNodes(tNodeKind::Root, tItemKind::Polyline);
    ASSERT_EQ(root.size(), 2u);
    const auto overline = image.PointsOf(root[1]);
    for (int x = overline[0].x; x < overline[1].x; x += 2)
        EXPECT_GT(Ink(picture, x, overline[0].y), 200) << x;
    // Nothing of the root's content reaches up to its overline.
    for (const tLayoutItem& item : ItemsOfNodes(tNodeKind::Root, tItemKind::Text))
        EXPECT_GT(item.Top, overline[0].y - metrics.TextHeight(item.Font));
}

TEST_F(ReportPixelTest, ColumnVectorBracketsSpanTheirRows) {
    PrintLineKindsPage(canvas, image);
    const QImage picture = RenderNotationLayout(image);
    int vectors = 0;
    for (const tLayoutNode& node : image.Nodes()) {
        if (node.Kind != tNodeKind::ColumnVector) continue;
        ++vectors;
        // The first and the last item of each column vector must both be brackets; the rows are
        // whatever lies between them.
        const tLayoutItem left = image.Items()[node.ItemBegin];
        const tLayoutItem right = image.Items()[image.ItemEndOf(node) - 1];
        ASSERT_EQ(left.Role, tTextRole::Bracket);
        ASSERT_EQ(right.Role, tTextRole::Bracket);
        // QRect built from two corner points includes both corners, hence the "- 1" that keeps
        // each region off the neighbouring box's first column.
        const tInkBox rows =
            InkIn(picture, QRect(QPoint(left.Right, left.Top), QPoint(right.Left - 1, left.Bottom)));
        const tInkBox opening =
            InkIn(picture, QRect(QPoint(left.Left, left.Top), QPoint(left.Right - 1, left.Bottom)));
        const tInkBox closing =
            InkIn(picture, QRect(QPoint(right.Left, right.Top), QPoint(right.Right - 1, right.Bottom)));
        ASSERT_FALSE(rows.empty());
        for (const tInkBox& bracket : {opening, closing}) {
            // The message prints the node as linear text, finding its index by pointer difference
            // within Nodes().
            EXPECT_LE(bracket.top, rows.top)
                << LinearText(image, static_cast<int>(&node - image.Nodes().data()));
            EXPECT_GE(bracket.bottom, rows.bottom);
        }
        // The brackets may not touch the rows: each keeps at least one clear column between itself
        // and the content.
        EXPECT_LT(opening.right, rows.left);
        EXPECT_GT(closing.left, rows.right);
    }
    // The line kinds page is expected to hold exactly eight column vectors.
    EXPECT_EQ(vectors, 8);
}

TEST_F(ReportPixelTest, EveryReportLineLiesBelowThePreviousOne) {
    PrintLineKindsPage(canvas, image);
    const std::vector<tReportLine> lines = ReportLines(image);
    // Nine report lines are expected. Each may start at most 2 pixels above the previous line's
    // bottom, which allows a slight overlap of ink.
    ASSERT_EQ(lines.size(), 9u);
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_GE(lines[i].Top, lines[i - 1].Bottom - 2) << lines[i].Text;
    // The first and last lines carry the report texts 3400 and 3410, the two that
    // PrintLineKindsPage prints first and last.
    EXPECT_EQ(lines.front().TextNumbers, std::vector<int>{3400});
    EXPECT_EQ(lines.back().TextNumbers, std::vector<int>{3410});
}

} // namespace
