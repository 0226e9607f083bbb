// The linear reading of printed formulas: equations in both flavours, as one line of text.
#include "ReportCanvasFixture.h"

#include <functional>

namespace {

// A formula case: a callback that prints onto the fixture's canvas, and the single-line reading
// expected from the layout.
struct LinearCase {
    const char* name;
    std::function<void(tCanvasReportProcedures&)> print;
    const char* expected;
};

class LinearTextTest : public ReportCanvasTest, public ::testing::WithParamInterface<LinearCase> {};

// The canvas records into the fixture's image, and LinearText reads back what the callback
// printed.
TEST_P(LinearTextTest, Reads) {
    GetParam().print(canvas);
    EXPECT_EQ(LinearText(image), GetParam().expected);
}

using C = tCanvasReportProcedures;
// Three fixed vectors shared by the numeric cases. V has a negative component, so the minus in
// those readings is exercised.
const tVector3f P{1, 2, 3}, Q{4, 5, 6}, V{-1, 0, 2};

// The readings follow common rules. Numbers have three decimals and a minus reads as U+2212. A
// vector is parenthesised with components separated by " | ". A vector letter carries the
// combining arrow U+20D7, and a non-empty index follows it as a subscript digit. The parameter
// names "lambda", "mu", "sigma" and "phi" read as Greek letters.
INSTANTIATE_TEST_SUITE_P(
    Formulas, LinearTextTest,
    ::testing::Values(
        LinearCase{"ColumnVector",
                   [](C& c) {
                       // A column vector is read as one row, top to bottom.
                       c.PrintVector({2, -1, 3});
                   },
                   "(2.000 | \u22121.000 | 3.000)"},
        LinearCase{"VectorEquation",
                   [](C& c) {
                       // An empty index adds no subscript after the arrow.
                       c.PrintEquation_VECTOR("v", "", {0, 1, 0});
                   },
                   "v\u20D7 = (0.000 | 1.000 | 0.000)"},
        LinearCase{"LineSymbols",
                   [](C& c) {
                       // Each symbol is a letter and an index. Here both indices are "1", so both
                       // read with the subscript one.
                       c.PrintEquation_LINE_PointVector({"p", "1"}, {"v", "1"}, "lambda");
                   },
                   "x\u20D7 = p\u20D7\u2081 + \u03BB \u00B7 v\u20D7\u2081"},
        LinearCase{"LineNumbers", [](C& c) { c.PrintEquation_LINE_PointVector(P, V, "mu"); },
                   "x\u20D7 = (1.000 | 2.000 | 3.000) + \u03BC \u00B7 (\u22121.000 | 0.000 | 2.000)"},
        LinearCase{"LineThroughTwoPoints", [](C& c) { c.PrintEquation_LINE_PointPoint(P, Q, "lambda"); },
                   "x\u20D7 = (1.000 | 2.000 | 3.000) + \u03BB \u00B7 [(4.000 | 5.000 | 6.000) \u2212 (1.000 "
                   "| 2.000 "
                   "| 3.000)]"},
        LinearCase{"LineWithScalar", [](C& c) { c.PrintEquation_LINE_PointScalarVector(P, -0.5, V); },
                   "x\u20D7 = (1.000 | 2.000 | 3.000) + (\u22120.500) \u00B7 (\u22121.000 | 0.000 | 2.000)"},
        LinearCase{
            "SegmentSymbols",
            [](C& c) {
                // Given symbols, a segment adds the range 0 <= lambda <= 1 after a semicolon. The
                // case with a fixed scalar that follows prints no range.
                c.PrintEquation_SEGMENT_PointPoint({"p", "1"}, {"p", "2"}, "lambda");
            },
            "x\u20D7 = p\u20D7\u2081 + \u03BB \u00B7 (p\u20D7\u2082 \u2212 p\u20D7\u2081); 0 \u2264 \u03BB "
            "\u2264 1"},
        LinearCase{"SegmentWithScalarHasNoRange",
                   [](C& c) { c.PrintEquation_SEGMENT_PointScalarVector(P, 2, V); },
                   "x\u20D7 = (1.000 | 2.000 | 3.000) + 2.000 \u00B7 (\u22121.000 | 0.000 | 2.000)"},
        LinearCase{
            "PlaneSymbols",
            [](C& c) {
                // A plane from a point and two direction vectors. All indices are empty, so only
                // arrows follow the letters.
                c.PrintEquation_PLANE_PointVectorVector({"p", ""}, {"u", ""}, {"v", ""}, "lambda", "mu");
            },
            "x\u20D7 = p\u20D7 + \u03BB \u00B7 u\u20D7 + \u03BC \u00B7 v\u20D7"},
        LinearCase{
            "PlaneThreePointsSymbols",
            [](C& c) {
                // Each of the two directions is written as a difference from the first point, and
                // "phi" reads as U+03D5.
                c.PrintEquation_PLANE_PointPointPoint({"p", "1"}, {"p", "2"}, {"p", "3"}, "sigma", "phi");
            },
            "x\u20D7 = p\u20D7\u2081 + \u03C3 \u00B7 (p\u20D7\u2082 \u2212 p\u20D7\u2081) + \u03D5 \u00B7 "
            "(p\u20D7\u2083 \u2212 p\u20D7\u2081)"},
        LinearCase{"PlaneNormalFormSymbols",
                   [](C& c) {
                       // The normal form reads as the normal dotted with the difference from the
                       // point, set to zero.
                       c.PrintEquation_PLANE_PointVector({"p", ""}, {"n", ""});
                   },
                   "n\u20D7 \u00B7 (x\u20D7 \u2212 p\u20D7) = 0"},
        LinearCase{"PlaneNormalFormNumbers", [](C& c) { c.PrintEquation_PLANE_PointVector(P, V); },
                   "(\u22121.000 | 0.000 | 2.000) \u00B7 [(x | y | z) \u2212 (1.000 | 2.000 | 3.000)] = 0"},
        LinearCase{"PlaneCoordinates", [](C& c) { c.PrintEquation_PLANE_Coordinates(2, 0, -1, 4); },
                   "2.000\u00B7x + 0.000\u00B7y \u2212 1.000\u00B7z = 4.000"},
        LinearCase{"SphereSymbols",
                   [](C& c) {
                       // The radius is squared like the left side. An empty second argument adds
                       // nothing to it.
                       c.PrintEquation_SPHERE_PointRadius({"m", ""}, "r", "");
                   },
                   "(x\u20D7 \u2212 m\u20D7)\u00B2 = r\u00B2"},
        LinearCase{"SphereRadius", [](C& c) { c.PrintEquation_SPHERE_PointRadius(P, 2); },
                   "[(x | y | z) \u2212 (1.000 | 2.000 | 3.000)]\u00B2 = 2.000\u00B2"},
        LinearCase{"SphereThroughAPoint",
                   [](C& c) {
                       // Through a point, the radius reads as the absolute value of p − m,
                       // squared.
                       c.PrintEquation_SPHERE_PointPoint({"m", ""}, {"p", ""});
                   },
                   "(x\u20D7 \u2212 m\u20D7)\u00B2 = | p\u20D7 \u2212 m\u20D7 |\u00B2"},
        LinearCase{
            "SphereVectorNumbers", [](C& c) { c.PrintEquation_SPHERE_PointVector(P, V); },
            "[(x | y | z) \u2212 (1.000 | 2.000 | 3.000)]\u00B2 = |(\u22121.000 | 0.000 | 2.000)|\u00B2"},
        LinearCase{"CylinderSymbols",
                   [](C& c) {
                       // The cylinder's distance condition is written with absolute-value bars
                       // around the cross product and around v.
                       c.PrintEquation_CYLINDER_PointVectorRadius({"p", ""}, {"v", ""}, "r", "");
                   },
                   "| v\u20D7 \u00D7 (x\u20D7 \u2212 p\u20D7) | = r \u00B7 | v\u20D7|"},
        LinearCase{"Triangle", [](C& c) { c.PrintEquation_TRIANGLE_PointPointPoint(P, Q, V); },
                   "A (1.000 | 2.000 | 3.000); B (4.000 | 5.000 | 6.000); C (\u22121.000 | 0.000 | 2.000)"},
        LinearCase{"TriangleByVectors", [](C& c) { c.PrintEquation_TRIANGLE_PointVectorVector(P, Q, V); },
                   "P (1.000 | 2.000 | 3.000); v\u20D7\u2081 = (4.000 | 5.000 | 6.000); v\u20D7\u2082 = "
                   "(\u22121.000 | "
                   "0.000 | 2.000)"},
        LinearCase{"DistanceLambdaSymbols",
                   [](C& c) {
                       // The printed fraction reads with its numerator and denominator each in
                       // parentheses, joined by "/".
                       c.PrintEquation_LambdaForDistancePointPlane("d", {"n", ""}, {"p", ""});
                   },
                   "\u03BB = (d \u2212 n\u20D7 \u00B7 p\u20D7)/(n\u20D7\u00B2)"},
        LinearCase{"DistanceLambdaNumbers",
                   [](C& c) {
                       // With numbers, vectors replace the symbols inside the same fraction shape.
                       c.PrintEquation_LambdaForDistancePointPlane(4, {0, 0, 1}, {1, 2, 3});
                   },
                   "\u03BB = (4.000 \u2212 (0.000 | 0.000 | 1.000) \u00B7 (1.000 | 2.000 | 3.000))/((0.000 | "
                   "0.000 | "
                   "1.000)\u00B2)"},
        LinearCase{
            "PlaneThreePointsWithScalars",
            [](C& c) { c.PrintEquation_PLANE_PointScalarPointScalarPoint(P, 2, Q, -1, V); },
            "x\u20D7 = (1.000 | 2.000 | 3.000) + 2.000 \u00B7 [(4.000 | 5.000 | 6.000) \u2212 (1.000 | 2.000 "
            "| "
            "3.000)] + (\u22121.000) \u00B7 [(\u22121.000 | 0.000 | 2.000) \u2212 (1.000 | 2.000 | 3.000)]"},
        LinearCase{"PlaneVectorsWithScalars",
                   [](C& c) { c.PrintEquation_PLANE_PointScalarVectorScalarVector(P, 0.5, Q, 3, V); },
                   "x\u20D7 = (1.000 | 2.000 | 3.000) + 0.500 \u00B7 (4.000 | 5.000 | 6.000) + 3.000 \u00B7 "
                   "(\u22121.000 | 0.000 | 2.000)"},
        LinearCase{
            "SpherePointPointNumbers", [](C& c) { c.PrintEquation_SPHERE_PointPoint(P, Q); },
            "[(x | y | z) \u2212 (1.000 | 2.000 | 3.000)]\u00B2 = |(4.000 | 5.000 | 6.000) \u2212 (1.000 | "
            "2.000 | 3.000)|\u00B2"},
        LinearCase{
            "CylinderNumbers", [](C& c) { c.PrintEquation_CYLINDER_PointVectorRadius(P, V, 2); },
            "|(\u22121.000 | 0.000 | 2.000) \u00D7 [(x | y | z) \u2212 (1.000 | 2.000 | 3.000)]| = 2.000 "
            "\u00B7 |(\u22121.000 | 0.000 | 2.000)|"},
        LinearCase{"QuadrangleByVectors",
                   [](C& c) {
                       // Each of the three vectors is labelled with its own indexed letter after
                       // the point.
                       c.PrintEquation_QUADRANGLE_PointVectorVectorVector(P, Q, V, {0, 0, 1});
                   },
                   "P (1.000 | 2.000 | 3.000); v\u20D7\u2081 = (4.000 | 5.000 | 6.000); v\u20D7\u2082 = "
                   "(\u22121.000 | 0.000 | 2.000); v\u20D7\u2083 = (0.000 | 0.000 | 1.000)"},
        LinearCase{"Matrix2x2",
                   [](C& c) { c.PrintEquation_MATRIX(MakeGaussMatrix3x3(1, 2, 0, 3, 4, 0, 0, 0, 0), 2, 2); },
                   "(1.000; 2.000 | 3.000; 4.000)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The recorded texts hold ASCII '-', which the reading turns into U+2212. Only one text, the
// numerator's minus, may contain it. The numerator goes up by round(0.6 × 17) = 10, to top 190.
// The denominator goes down by round(0.7 × 17) = 12. The bar is at 200 + 8 = 208.
TEST_F(ReportCanvasTest, TheDistanceLambdaInSymbolsHasOneMinus) {
    canvas.SetXYCoordinate(50, 200);
    canvas.PrintEquation_LambdaForDistancePointPlane("d", {"n", ""}, {"p", ""});
    int minus = 0;
    for (const tLayoutItem& item : Texts())
        if (TextOf(item).find('-') != std::string::npos) ++minus;
    EXPECT_EQ(minus, 1);
    // Numerator raised by round(0.6 × 17), denominator lowered by round(0.7 × 17), bar at the line + 8 under
    // the whole numerator, and the pen back on the line at the numerator's end.
    EXPECT_EQ(Text("d").Top, 190);
    const std::vector<tLayoutItem> bar = ItemsOf(tItemKind::Line);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].Top, 208);
    const int start = bar[0].Left, end = bar[0].Right;
    EXPECT_EQ(start, Text("d").Left);
    EXPECT_EQ(canvas.GetXCoordinate(), end);
    EXPECT_EQ(canvas.GetYCoordinate(), 200);
    const tLayoutItem denominator = Texts().back(); // the power " 2"
    // The denominator's text before the power starts 10 pixels left of the bar's centre.
    EXPECT_EQ(Texts()[Texts().size() - 2].Left, (start + end) / 2 - 10);
    EXPECT_GT(denominator.Top, 200);
}

// The bracket font is 77 high. The numerator is raised by 0.5 × 77 = 38.5, which rounds to the
// even 38, as with 25.5 to 26 elsewhere in these tests.
TEST_F(ReportCanvasTest, TheDistanceLambdaWithNumbersIsPlacedByTheBracketHeight) {
    canvas.SetXYCoordinate(50, 200);
    canvas.PrintEquation_LambdaForDistancePointPlane(4, {0, 0, 1}, {1, 2, 3});
    EXPECT_EQ(Text("4.000").Top, 200 - 38); // round(0.5 × 77)
    const int fraction = NodeOf(tNodeKind::Fraction);
    const int denominator = NodeOf(tNodeKind::Denominator);
    ASSERT_GE(denominator, 0);
    const tLayoutNode& node = image.Nodes()[static_cast<size_t>(denominator)];
    const tLayoutItem bracket = image.Items()[node.ItemBegin];
    const std::vector<tLayoutItem> bar = ItemsOf(tItemKind::Line);
    ASSERT_EQ(bar.size(), 1u);
    // The denominator's first item, its bracket, starts 30 pixels left of the bar's centre.
    EXPECT_EQ(bracket.Left, (bar[0].Left + bar[0].Right) / 2 - 30);
    EXPECT_EQ(bracket.Top, 200 + 35 - 35); // lowered by round(0.45 × 77), bracket raised by round(0.45 × 77)
    EXPECT_GE(fraction, 0);
}

TEST_F(ReportCanvasTest, QuadrangleCornersStandInTwoColumnsOfTwoRows) {
    canvas.SetXYCoordinate(50, 200);
    const int end =
        canvas.PrintEquation_QUADRANGLE_PointPointPointPoint({1, 1, 1}, {-10, 2, 3}, {4, 5, 6}, {7, 8, 9});
    const tLayoutItem a = Text("A"), b = Text("B"), c = Text("C"), d = Text("D");
    EXPECT_EQ(a.Left, 50);
    EXPECT_EQ(b.Left, 50);
    EXPECT_EQ(a.Top, 186);
    EXPECT_EQ(b.Top, 219);
    EXPECT_EQ(c.Top, 186);
    EXPECT_EQ(d.Top, 219);
    int firstColumnEnd = 0, secondColumnEnd = 0;
    for (const tLayoutItem& item : Texts()) {
        // Every text left of C belongs to the first column, the rest to the second.
        int& columnEnd = item.Left < c.Left ? firstColumnEnd : secondColumnEnd;
        columnEnd = std::max(columnEnd, item.Right);
    }
    EXPECT_EQ(c.Left, firstColumnEnd + 30);
    EXPECT_EQ(end, secondColumnEnd);
    EXPECT_EQ(canvas.GetYCoordinate(), 200);
    EXPECT_EQ(LinearText(image),
              "A (1.000 | 1.000 | 1.000); B (\u221210.000 | 2.000 | 3.000); C (4.000 | 5.000 | "
              "6.000); D (7.000 | 8.000 | 9.000)");
}

// The three rows are 29 pixels apart, with B one pixel below the line. Afterwards the pen stands
// at the right end of everything drawn.
TEST_F(ReportCanvasTest, TriangleRowsStandAroundTheLine) {
    canvas.SetXYCoordinate(50, 200);
    canvas.PrintEquation_TRIANGLE_PointPointPoint({1, 1, 1}, {-10, 2, 3}, {4, 5, 6});
    EXPECT_EQ(Text("A").Top, 172);
    EXPECT_EQ(Text("B").Top, 201);
    EXPECT_EQ(Text("C").Top, 230);
    EXPECT_EQ(canvas.GetXCoordinate(), image.ContentBounds().Right);
    EXPECT_EQ(canvas.GetYCoordinate(), 200);
}

} // namespace
