// Structures of the report canvas: stacked fractions, square roots, hand-built and printed column vectors,
// matrix brackets, matrices and linear systems with their 30-pixel column rule, and the cross product.
#include "ReportCanvasFixture.h"

#include "TavikGauss.h"

#include <algorithm>

namespace {

// Tests the composite printers built from the primitives. Some come as begin/end pairs, for
// numerators, denominators, square roots and hand-built vector rows; these move the pen and keep
// positions between calls. Others are single calls, for vectors, matrices, linear systems, cross
// products and spherical coordinates. Placement is checked against the pen using the 17 px line
// height, along with the pen's return to its baseline. LinearText reads the layout tree back, so
// fractions read as (n)/(d), roots as √(…), vectors as (a | b | c) and matrix rows as entries
// joined by ';'. A fraction must be built in order: BeginNumerator, text, EndNumerator,
// BeginDenominator, text, EndDenominator. Matrix and system columns each start 30 px right of the
// widest entry printed so far.
struct FractionCase {
    const char* name;
    const char* numerator;
    const char* denominator;
};

class FractionTest : public ReportCanvasTest, public ::testing::WithParamInterface<FractionCase> {};

// BeginNumerator raises the pen 8 px, and EndNumerator brings it back to the baseline.
// BeginDenominator returns the x where the numerator began and lowers the pen 15 px.
// EndDenominator draws one bar at y 208 from that x to the wider part's end, returns that end and
// restores y.
TEST_P(FractionTest, TheBarSpansTheLongerPart) {
    const FractionCase& c = GetParam();
    canvas.SetXYCoordinate(100, 200);
    canvas.BeginNumerator();
    EXPECT_EQ(canvas.GetYCoordinate(), 192); // up by round(0.5 × 17) = 8
    const int numeratorEnd = canvas.PrintText(c.numerator);
    canvas.EndNumerator();
    EXPECT_EQ(canvas.GetYCoordinate(), 200);
    EXPECT_EQ(canvas.BeginDenominator(), 100);
    EXPECT_EQ(canvas.GetYCoordinate(), 215); // down by round(0.9 × 17) = 15
    const int denominatorEnd = canvas.PrintText(c.denominator);
    const int end = canvas.EndDenominator();

    EXPECT_EQ(end, std::max(numeratorEnd, denominatorEnd));
    EXPECT_EQ(canvas.GetYCoordinate(), 200);
    const std::vector<tLayoutItem> bars = ItemsOf(tItemKind::Line);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].Left, 100);
    EXPECT_EQ(bars[0].Right, end);
    EXPECT_EQ(bars[0].Top, 208);
    EXPECT_EQ(bars[0].Bottom, 208);
    // The numerator stands above the bar, the denominator below it.
    EXPECT_LE(Text(c.numerator).Top + 14, 208);
    EXPECT_GE(Text(c.denominator).Top, 208);
    // Limiting LinearText to the fraction node leaves out everything else in the image.
    EXPECT_EQ(LinearText(image, NodeOf(tNodeKind::Fraction)),
              std::string("(") + c.numerator + ")/(" + c.denominator + ")");
}

// The cases make the numerator wider, the denominator wider, or both the same width.
INSTANTIATE_TEST_SUITE_P(Parts, FractionTest,
                         ::testing::Values(FractionCase{"LongerNumerator", "v1 · v2 + 1", "a"},
                                           FractionCase{"LongerDenominator", "1", "|v1| · |v2| + 17"},
                                           FractionCase{"EqualParts", "ab", "cd"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pen ends at the end of the wider part, here the denominator.
TEST_F(ReportCanvasTest, FractionOfTwoTextsStacksThem) {
    canvas.SetXYCoordinate(50, 100);
    const int end = canvas.PrintFraction("a", "bcd");
    EXPECT_EQ(end, 50 + metrics.TextWidth(canvas.GetFont(), "bcd"));
    EXPECT_EQ(LinearText(image), "(a)/(bcd)");
}

// BeginSqrt returns 67 = 50 + 17, so the content starts one line height right of the pen. The
// radical runs from a foot 3 px right and 5 px below, down to 17 px below, then up to 4 px above
// the line. The overline starts there, runs to 2 px past the content, and drops 3 px as the tick.
TEST_F(ReportCanvasTest, SquareRootDrawsTheRadicalTheOverlineAndTheTick) {
    canvas.SetXYCoordinate(50, 100);
    EXPECT_EQ(canvas.BeginSqrt(), 67);
    const int contentEnd = canvas.PrintText("16");
    EXPECT_EQ(canvas.EndSqrt(), contentEnd + 5);
    const std::vector<tLayoutItem> strokes = ItemsOf(tItemKind::Polyline);
    ASSERT_EQ(strokes.size(), 2u);
    const auto radical = image.PointsOf(image.Items()[0]);
    // Foot at round(0.3 × 17) = 5 below the line, bottom one text height down, top round(0.25 × 17) = 4 up.
    EXPECT_EQ(std::vector<tLayoutPoint>(radical.begin(), radical.end()),
              (std::vector<tLayoutPoint>{{53, 105}, {56, 105}, {59, 117}, {63, 96}}));
    const auto overline = image.PointsOf(image.Items().back());
    EXPECT_EQ(std::vector<tLayoutPoint>(overline.begin(), overline.end()),
              (std::vector<tLayoutPoint>{{63, 96}, {contentEnd + 2, 96}, {contentEnd + 2, 99}}));
    // The radical is the image's first item and the overline its last.
    EXPECT_EQ(LinearText(image), "\u221A(16)");
}

// The bracketed −2 reads as (−2.000), and each power "2" reads as ².
TEST_F(ReportCanvasTest, DistanceUnderTheRootReadsAsSumOfSquares) {
    canvas.BeginSqrt();
    const double d[3] = {-2, 4, 0};
    for (int i = 0; i < 3; ++i) {
        if (i) canvas.PrintText(" + ");
        canvas.PrintNumberWithBracketsIfNegative(d[i]);
        canvas.PrintText(" ");
        canvas.PrintPower("2");
    }
    canvas.EndSqrt();
    EXPECT_EQ(LinearText(image), "\u221A((\u22122.000)\u00B2 + 4.000\u00B2 + 0.000\u00B2)");
}

// Each Begin…VectorRow call moves the pen to the x recorded after the left bracket and to that
// row's height: 23 px up, 1 px down, then 25 px down. EndVectorRow restores the baseline and
// returns the widest row end seen so far, so after the shorter "mittel" it still returns the long
// row's end.
TEST_F(ReportCanvasTest, HandBuiltColumnVectorLeftAlignsRowsAndEndsAtTheWidest) {
    canvas.SetXYCoordinate(100, 300);
    canvas.PrintLeftRoundBracket();
    const int a = canvas.GetXCoordinate();
    canvas.BeginFirstVectorRow();
    EXPECT_EQ(canvas.GetYCoordinate(), 300 - 23); // round(1.35 × 17)
    canvas.PrintText("kurz");
    canvas.EndVectorRow();
    EXPECT_EQ(canvas.GetYCoordinate(), 300);
    canvas.BeginSecondVectorRow();
    EXPECT_EQ(canvas.GetXCoordinate(), a);
    EXPECT_EQ(canvas.GetYCoordinate(), 301); // round(0.06 × 17)
    const int longEnd = canvas.PrintText("eine lange Zeile");
    canvas.EndVectorRow();
    canvas.BeginThirdVectorRow();
    EXPECT_EQ(canvas.GetYCoordinate(), 325); // round(1.47 × 17)
    canvas.PrintText("mittel");
    EXPECT_EQ(canvas.EndVectorRow(), longEnd);
    EXPECT_EQ(canvas.GetYCoordinate(), 300);
    canvas.PrintRightRoundBracket();
    EXPECT_EQ(Text("kurz").Left, a);
    EXPECT_EQ(Text("mittel").Left, a);
    EXPECT_EQ(LinearText(image), "(kurz | eine lange Zeile | mittel)");
}

// PrintVector measures all entries before drawing. The widest entry starts 3 px right of the left
// bracket, and the others are centred in its width by integer halving. The right bracket sits 1 px
// past that column, and the pen ends 3 px past the bracket.
TEST_F(ReportCanvasTest, ColumnVectorCentresEachEntryInTheColumnOfTheWidest) {
    canvas.SetXYCoordinate(50, 200);
    const size_t before = ItemCount();
    const int end = canvas.PrintVector({1.0f, -12.5f, 3.25f});
    const std::vector<tLayoutItem> texts = Texts(before);
    ASSERT_EQ(texts.size(), 5u) << "measuring must leave nothing behind";
    const tLayoutItem left = texts[0], x = texts[1], y = texts[2], z = texts[3], right = texts[4];
    EXPECT_EQ(TextOf(x), "1.000");
    EXPECT_EQ(TextOf(y), "-12.500");
    EXPECT_EQ(TextOf(z), "3.250");
    const int a = left.Right + 3, W = y.Right - y.Left;
    EXPECT_EQ(y.Left, a);
    EXPECT_EQ(x.Left, a + (W - (x.Right - x.Left)) / 2);
    EXPECT_EQ(z.Left, a + (W - (z.Right - z.Left)) / 2);
    EXPECT_GT(x.Left, a);
    // Rows round(1.3 × 17) = 22 above and below the line.
    EXPECT_EQ(x.Top, 178);
    EXPECT_EQ(y.Top, 200);
    EXPECT_EQ(z.Top, 222);
    EXPECT_EQ(right.Left, a + W + 1);
    EXPECT_EQ(end, right.Right + 3);
    EXPECT_EQ(LinearText(image), "(1.000 | \u221212.500 | 3.250)");
}

TEST_F(ReportCanvasTest, StringVectorsCentreTextsWithTheirIndices) {
    canvas.SetXYCoordinate(50, 200);
    canvas.PrintStringVectorWithIndex("x", "y", "zzz", "1", "2", "3");
    // The entry texts carry a trailing space, so each index starts 3 px left of its text's right
    // edge, over that space.
    const tLayoutItem x = Text("x "), z = Text("zzz "), indexOne = Text("1");
    EXPECT_EQ(x.Top, 200 - 23);
    EXPECT_EQ(z.Top, 225);
    EXPECT_EQ(indexOne.Left, x.Right - 3);
    EXPECT_GT(x.Left, z.Left);
    EXPECT_EQ(LinearText(image), "(x\u2081 | y\u2082 | zzz\u2083)");

    image.Clear(kCanvasWhite);
    canvas.SetXYCoordinate(50, 200);
    // Without indices the three rows sit at 21 px up, 2 px down and 25 px down, which differs from
    // the indexed version.
    canvas.PrintStringVector("x", "y", "z");
    EXPECT_EQ(Text("x").Top, 200 - 21);
    EXPECT_EQ(Text("y").Top, 202);
    EXPECT_EQ(Text("z").Top, 225);
}

struct MatrixBracketCase {
    int rows;
    int pixelSize;
    int top; // relative to the pen
};

class MatrixBracketTest : public ReportCanvasTest, public ::testing::WithParamInterface<MatrixBracketCase> {};

// The left bracket starts at the pen, which then advances the bracket's width plus 20.
// NewMatrixLine sends the pen back to the x after the left bracket, wherever the pen is. The right
// bracket starts 5 px right of the pen, and the pen advances width plus 20 from its own x, not
// from the bracket.
TEST_P(MatrixBracketTest, BracketsAreSizedForTheRows) {
    const MatrixBracketCase& c = GetParam();
    canvas.SetXYCoordinate(50, 300);
    const int afterLeft = canvas.PrintLeftMatrixBracket(c.rows);
    const tLayoutItem left = Texts().back();
    EXPECT_EQ(left.Font.PixelSize, c.pixelSize);
    EXPECT_EQ(left.Left, 50);
    EXPECT_EQ(left.Top, 300 + c.top);
    EXPECT_EQ(afterLeft, 50 + (left.Right - left.Left) + 20);
    canvas.SetXCoordinate(afterLeft + 40);
    EXPECT_EQ(canvas.NewMatrixLine(), afterLeft);
    canvas.SetXCoordinate(200);
    canvas.PrintRightMatrixBracket(c.rows);
    const tLayoutItem right = Texts().back();
    EXPECT_EQ(right.Left, 205);
    EXPECT_EQ(right.Top, 300 + c.top);
    EXPECT_EQ(canvas.GetXCoordinate(), 200 + (right.Right - right.Left) + 20);
}

// A single row gives a normal 15 px bracket on the line; five rows grow beyond the four-row size.
INSTANTIATE_TEST_SUITE_P(RowCounts, MatrixBracketTest,
                         ::testing::Values(MatrixBracketCase{2, 45, -7},   // 34 pt
                                           MatrixBracketCase{3, 72, -13},  // 54 pt
                                           MatrixBracketCase{4, 107, -22}, // 80 pt, round(0.18 × 123)
                                           MatrixBracketCase{1, 15, 0},    // a bracket on the line
                                           MatrixBracketCase{5, 133, -28}  // grown in proportion
                                           ));

// The arguments are given row by row. They mix signs, fractions and a four-digit value so that the
// columns differ in width.
tGaussMatrix Matrix3x4() {
    return MakeGaussMatrix3x4(1, -22.5f, 3, 4,  //
                              100, 0, -3, 0.5f, //
                              7, 8, 9, -1000);
}

TEST_F(ReportCanvasTest, MatrixColumnsStartThirtyPixelsRightOfTheWidestEntrySoFar) {
    canvas.SetXYCoordinate(50, 300);
    canvas.PrintEquation_MATRIX(Matrix3x4(), 3, 4);
    const int node = NodeOf(tNodeKind::Matrix);
    ASSERT_GE(node, 0);
    const std::vector<tLayoutItem> texts = Texts();
    const tLayoutItem leftBracket = texts.front(), rightBracket = texts.back();
    EXPECT_EQ(leftBracket.Font.PixelSize, 72);
    // Entries in column order, three rows each.
    ASSERT_EQ(texts.size(), 2u + 12u);
    // The first column starts 5 px right of the left bracket. After each column, widest takes the
    // largest right edge printed so far and never shrinks, so the next column starts 30 px past
    // it.
    int widest = leftBracket.Right + 20 - 15;
    for (int c = 0; c < 4; ++c) {
        const int columnX = c == 0 ? widest : widest + 30;
        for (int r = 0; r < 3; ++r) {
            const tLayoutItem& entry = texts[1 + static_cast<size_t>(3 * c + r)];
            EXPECT_EQ(entry.Left, columnX) << "row " << r << ", column " << c;
            EXPECT_EQ(entry.Top, 300 + (r == 0 ? 0 : r == 1 ? 25 : 50)); // round(1.47 × 17 × (r − 1))
        }
        for (int r = 0; r < 3; ++r)
            widest = std::max(widest, texts[1 + static_cast<size_t>(3 * c + r)].Right);
    }
    EXPECT_EQ(rightBracket.Left, widest + 5);
    EXPECT_EQ(canvas.GetYCoordinate(), 300);
    EXPECT_EQ(
        LinearText(image),
        "(1.000; \u221222.500; 3.000; 4.000 | 100.000; 0.000; \u22123.000; 0.500 | 7.000; 8.000; 9.000; "
        "\u22121000.000)");
}

// A request for 12 rows by 40 columns yields only 100 entries. A row count of −1 adds just the two
// brackets and no entries.
TEST_F(ReportCanvasTest, MatrixSizesBeyondTheStoreAreCut) {
    tGaussMatrix m = ClearGaussMatrix();
    m.m(10, 10) = 5;
    canvas.PrintEquation_MATRIX(m, 12, 40);
    EXPECT_EQ(Texts().size(), 2u + 100u);
    canvas.PrintEquation_MATRIX(m, -1, 3);
    EXPECT_EQ(Texts().size(), 2u + 100u + 2u);
}

// Rows start at x 85 with tops 25 px apart. Terms after the first carry an explicit sign in their
// text, such as "+2.500". The variable names print as Greek letters.
TEST_F(ReportCanvasTest, LinearSystemRowsAreTwentyFiveApartAndColumnsFollowTheWidest) {
    canvas.SetXYCoordinate(50, 300);
    const tGaussMatrix m = MakeGaussMatrix2x4(1, 2.5f, -300, 4, //
                                              -10, 0, 1, 0);
    const int end = canvas.PrintEquation_LES(m, 2, 4, "lambda", "mu", "sigma");
    const std::vector<tLayoutItem> first = {Text("1.000"), Text("-10.000")};
    EXPECT_EQ(first[0].Left, 85);
    EXPECT_EQ(first[1].Left, 85);
    EXPECT_EQ(first[0].Top, 300);
    EXPECT_EQ(first[1].Top, 325);
    // Column 2 starts 30 right of the end of the wider first-column row (−10.000 · λ).
    const int cell = NodeOf(tNodeKind::Cell);
    ASSERT_GE(cell, 0);
    int firstColumnEnd = 0;
    // Cell nodes with Column 1 form the first column on every row; their items' largest right edge
    // is where column 2 is measured from.
    for (const tLayoutNode& node : image.Nodes())
        if (node.Kind == tNodeKind::Cell && node.Column == 1)
            for (uint32_t i = node.ItemBegin; i < node.ItemEnd; ++i)
                firstColumnEnd = std::max(firstColumnEnd, image.Items()[i].Right);
    EXPECT_EQ(Text("+2.500").Left, firstColumnEnd + 30);
    EXPECT_EQ(Text("+0.000").Left, firstColumnEnd + 30);
    EXPECT_EQ(canvas.GetYCoordinate(), 300);
    // The printer returns the right edge of all content in the image.
    EXPECT_EQ(end, image.ContentBounds().Right);
    EXPECT_EQ(LinearText(image),
              "{1.000 \u00B7 \u03BB + 2.500 \u00B7 \u03BC \u2212 300.000 \u00B7 \u03C3 = 4.000; "
              "\u221210.000 \u00B7 \u03BB + 0.000 \u00B7 \u03BC + 1.000 \u00B7 \u03C3 = 0.000}");
}

TEST_F(ReportCanvasTest, CrossProductWithNumbersBracketsEveryFactorButTheFirst) {
    canvas.SetXYCoordinate(50, 300);
    // The rows are the Row nodes under the column vector. Their item texts are trimmed and joined
    // with single spaces, so a negative factor after the first reads "( -4.000 )".
    canvas.PrintCrossProduct(tVector3f{1, 2, 3}, tVector3f{-4, 5, 6});
    const int vector = NodeOf(tNodeKind::ColumnVector);
    std::vector<std::string> rows;
    int rowTops[3] = {};
    for (const tLayoutNode& node : image.Nodes()) {
        if (node.Kind != tNodeKind::Row || node.Parent != vector) continue;
        std::string text;
        for (uint32_t i = node.ItemBegin; i < node.ItemEnd; ++i) {
            std::string item(image.TextOf(image.Items()[i]));
            // Empty items, including ones left empty by trimming, add nothing to the joined row.
            if (item.empty()) continue;
            item.erase(0, item.find_first_not_of(' '));
            item.erase(item.find_last_not_of(' ') + 1);
            text += (text.empty() ? "" : " ") + item;
        }
        // A row's top is taken from its first item.
        rowTops[rows.size()] = image.Items()[node.ItemBegin].Top;
        rows.push_back(text);
    }
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "2.000 \u00B7 6.000 - 3.000 \u00B7 5.000");
    EXPECT_EQ(rows[1], "3.000 \u00B7 ( -4.000 ) - 1.000 \u00B7 6.000");
    EXPECT_EQ(rows[2], "1.000 \u00B7 5.000 - 2.000 \u00B7 ( -4.000 )");
    // Left-aligned rows at round(−1.24 × 17), round(0.12 × 17) and round(1.47 × 17).
    EXPECT_EQ(rowTops[0], 300 - 21);
    EXPECT_EQ(rowTops[1], 302);
    EXPECT_EQ(rowTops[2], 325);
    // The closing bracket follows the longest row.
    int longest = 0;
    for (const tLayoutItem& item : Texts())
        if (item.Role != tTextRole::Bracket) longest = std::max(longest, item.Right);
    EXPECT_EQ(Texts().back().Left, longest);
}

TEST_F(ReportCanvasTest, CrossProductWithSymbolsIndexesEachFactor) {
    // Each factor reads as its letter with an index pair: the given index and the component. Row 1
    // pairs y with z, row 2 pairs z with x, and row 3 pairs x with y.
    canvas.PrintCrossProduct("a", "b", "1", "2");
    EXPECT_EQ(LinearText(image), "(a_(1,y) \u00B7 b_(2,z) \u2212 a_(1,z) \u00B7 b_(2,y) | a_(1,z) \u00B7 "
                                 "b_(2,x) \u2212 a_(1,x) \u00B7 "
                                 "b_(2,z) | a_(1,x) \u00B7 b_(2,y) \u2212 a_(1,y) \u00B7 b_(2,x))");
}

TEST_F(ReportCanvasTest, SphereCoordinatesInSymbolsAndWithTheAngles) {
    canvas.PrintVectorWithSphereCoordinates();
    EXPECT_EQ(LinearText(image),
              "(sin \u03D1 \u00B7 cos \u03D5 | sin \u03D1 \u00B7 sin \u03D5 | cos \u03D1)");
    image.Clear(kCanvasWhite);
    canvas.SetXYCoordinate(50, 300);
    // The first vector's first component gives ϕ (60) and the second's gives ϑ (30). Both print in
    // degrees.
    canvas.PrintVectorWithSphereCoordinates(tVector3f{60, 0, 0}, tVector3f{30, 0, 0});
    EXPECT_EQ(LinearText(image), "(sin 30.000\u00B0 \u00B7 cos 60.000\u00B0 | sin 30.000\u00B0 \u00B7 sin "
                                 "60.000\u00B0 | cos 30.000\u00B0)");
    // ϑ stands in one column on all three rows, ϕ in a second column.
    std::vector<int> thetaX, phiX;
    // ϑ appears in all three rows, while ϕ appears only in the two rows that are not cos ϑ.
    for (const tLayoutItem& item : Texts()) {
        if (TextOf(item) == "30.000") thetaX.push_back(item.Left);
        if (TextOf(item) == "60.000") phiX.push_back(item.Left);
    }
    ASSERT_EQ(thetaX.size(), 3u);
    ASSERT_EQ(phiX.size(), 2u);
    EXPECT_TRUE(std::all_of(thetaX.begin(), thetaX.end(), [&](int x) { return x == thetaX[0]; }));
    EXPECT_EQ(phiX[0], phiX[1]);
    EXPECT_GT(phiX[0], thetaX[0]);
}

} // namespace
