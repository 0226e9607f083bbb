// The print operations of the equation canvas: pen advance, number texts in both modes, recorded number
// rectangles, the hit test, trimming and the two flags.
#include "EquationLayoutFixture.h"

#include "TavikRounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using TextList = std::vector<std::string>;

TEST_F(CanvasFixture, ActivatingAnImageResetsItAndMeasuresTheFonts) {
    canvas.LockUpdateCanvas = true;
    canvas.PrintNumber(1, 1, 'x', true, true, true);
    canvas.SetThemeColors(kCanvasBlack, kCanvasWhite);
    canvas.SetActiveImage(layout);
    EXPECT_EQ(layout.Width, 1500);
    EXPECT_EQ(layout.Height, 93);
    EXPECT_FALSE(canvas.LockUpdateCanvas);
    EXPECT_TRUE(canvas.GetVectorBounds().empty());
    EXPECT_EQ(layout.Background, kCanvasBlack);
    EXPECT_TRUE(layout.Items().empty());
    EXPECT_EQ(canvas.GetFontColor(), kCanvasWhite);
    // The reference heights are the text heights of the three fonts: small < normal < big.
    EXPECT_GT(canvas.GetTextHeightNormal(), canvas.GetTextHeightSmall());
    EXPECT_GT(canvas.GetTextHeightEQN(), 3 * canvas.GetTextHeightNormal());
    EXPECT_EQ(canvas.GetCurrentTextHeight(), canvas.GetTextHeightNormal());
}

TEST_F(CanvasFixture, TextElementsAdvanceThePenByTheirWidthPlusTheirGap) {
    canvas.SetXYCoordinate(100, 50);
    const int w = canvas.TextWidth("abc");
    EXPECT_EQ(canvas.PrintText("abc"), 100 + w);
    ASSERT_EQ(Printed().size(), 1u);
    EXPECT_EQ(Printed()[0].X, 100);
    EXPECT_EQ(Printed()[0].Y, 47);
    canvas.SetFontSizeSmall();
    const int small = canvas.TextWidth("12");
    canvas.SetFontNormal();
    EXPECT_EQ(canvas.PrintIndex("12"), 100 + small + 3);
    EXPECT_EQ(Printed().back().Y, 57);
    EXPECT_EQ(Printed().back().Font, tFontKind::Small);
    EXPECT_EQ(canvas.PrintPower("12"), 100 + small + 3);
    EXPECT_EQ(Printed().back().X, 98);
    EXPECT_EQ(Printed().back().Y, 43);
    // Every element leaves the normal font selected.
    EXPECT_EQ(canvas.GetCurrentTextHeight(), canvas.GetTextHeightNormal());
}

TEST_F(CanvasFixture, GreekLettersAndSignsAreDrawnAsUnicodeInTheSymbolFont) {
    canvas.SetXYCoordinate(10, 50);
    canvas.PrintGreekLetter("alpha");
    canvas.PrintGreekLetter("phi");
    canvas.PrintGreekLetter("pi");
    canvas.PrintLambda();
    canvas.PrintMu();
    canvas.PrintDelta();
    canvas.PrintLessEqual();
    canvas.PrintGreaterEqual();
    canvas.PrintDot();
    canvas.PrintVecDot();
    EXPECT_EQ(Texts(), (TextList{"\u03B1", "\u03D5", "\u03C0", "\u03BB", "\u03BC", "\u0394", "\u2264",
                                 "\u2265", "\u2022", "\u00D7"}));
    for (const auto& e : Printed()) EXPECT_EQ(e.Font, tFontKind::Symbol);
    EXPECT_EQ(Printed()[3].Y, 45); // λ: top at Posy − 5
    EXPECT_EQ(Printed()[8].Y, 43); // the dot: Posy − 7
    EXPECT_EQ(Printed()[9].Y, 40); // the cross: Posy − 10
}

TEST_F(CanvasFixture, UnknownGreekLetterDrawsNothingAndAdvancesFourPixels) {
    canvas.SetXYCoordinate(37, 50);
    EXPECT_EQ(canvas.PrintGreekLetter("omega"), 41);
    EXPECT_TRUE(Printed().empty());
}

TEST_F(CanvasFixture, BigBracketsAreCentredOnTheRow) {
    canvas.SetXYCoordinate(10, 50);
    canvas.SetFontSizeBig();
    const int h = canvas.TextHeight("H"), w = canvas.TextWidth("(");
    canvas.SetFontNormal();
    EXPECT_EQ(canvas.PrintLeftRoundBracket(), 10 + w + 3);
    EXPECT_EQ(Printed().back().Y, 50 - h / 2);
    EXPECT_EQ(Printed().back().Font, tFontKind::Big);
}

TEST_F(CanvasFixture, VectorLetterIsItalicWithAnArrowAndAdvancesByUprightWidthPlusTen) {
    canvas.SetXYCoordinate(20, 50);
    const int upright = canvas.TextWidth("x");
    EXPECT_EQ(canvas.PrintVectorLetter("x"), 20 + upright + 10);
    ASSERT_EQ(Printed().size(), 1u);
    EXPECT_TRUE(Printed()[0].Italic);
    // The arrow's two lines at Posy − 3 and Posy − 2 start at Posx.
    const auto lines = Lines();
    const auto startsAt = [&](int x, int y) {
        return std::any_of(lines.begin(), lines.end(), [&](const auto& l) { return l[0] == x && l[1] == y; });
    };
    EXPECT_TRUE(startsAt(20, 47));
    EXPECT_TRUE(startsAt(20, 48));
    for (const auto& l : lines) EXPECT_GE(std::min(l[0], l[2]), 20);
    canvas.PrintText("a");
    EXPECT_FALSE(Printed().back().Italic);
}

TEST_F(CanvasFixture, EditableNumberRecordsItsRectangle) {
    canvas.SetXYCoordinate(100, 50);
    const int h = canvas.GetCurrentTextHeight();
    const int end = canvas.PrintNumber(2.5f, 3, 'y', true, true, false);
    EXPECT_EQ(end, 100 + canvas.TextWidth("2.500"));
    ASSERT_EQ(canvas.GetVectorBounds().size(), 1u);
    const tCanvasVectorBound& b = canvas.GetVectorBounds()[0];
    EXPECT_EQ(b.ObjectVectorNr, 3);
    EXPECT_EQ(b.VectorComponent, 'y');
    EXPECT_FALSE(b.AllowMinus);
    EXPECT_EQ(b.Left, 101);
    EXPECT_EQ(b.Top, 50 - RoundHalfEven(0.3 * h));
    EXPECT_EQ(b.Right, end - 1);
    EXPECT_EQ(b.Bottom, 50 + h + RoundHalfEven(0.05 * h));
    EXPECT_EQ(Printed().back().Color, kEditableNumberColor);
    EXPECT_EQ(canvas.GetFontColor(), kCanvasBlack);
}

TEST_F(CanvasFixture, NumberColourFollowsEditabilityAndHighlight) {
    canvas.SetXYCoordinate(10, 50);
    canvas.PrintNumber(1, 1, 'x', false, true, true);
    EXPECT_EQ(Printed().back().Color, kCanvasBlack);
    canvas.SetFontColor(0x0000FF);
    canvas.PrintNumber(1, 1, 'x', true, false, true); // editable without highlight keeps the caller's colour
    EXPECT_EQ(Printed().back().Color, 0x0000FFu);
    EXPECT_EQ(canvas.GetFontColor(), kCanvasBlack);
    EXPECT_EQ(canvas.GetVectorBounds().size(), 1u);
}

TEST_F(CanvasFixture, SignedAndBracketedVariants) {
    canvas.SetXYCoordinate(10, 50);
    canvas.PrintNumberWithSign(3, 1, 'x', false, true, true);
    canvas.PrintNumberWithSign(-1.25f, 1, 'x', false, true, true);
    canvas.PrintNumberWithSign(std::nanf(""), 1, 'x', false, true, true);
    canvas.PrintNumberWithBracketsIfNegative(-2, 1, 'x', false, true, true);
    canvas.PrintNumberWithBracketsIfNegative(2, 1, 'x', false, true, true);
    canvas.PrintNumberWithBracketsIfNegative(std::nanf(""), 1, 'x', false, true, true);
    EXPECT_EQ(Texts(), (TextList{"+3.000", "-1.250", "---", "( ", "-2.000", " )", "2.000", "---"}));
}

TEST_F(CanvasFixture, GermanSeparatorWritesCommas) {
    canvas.SetDecimalSeparator(",");
    canvas.SetXYCoordinate(10, 50);
    canvas.PrintNumber(0.5f, 1, 'x', false, true, true);
    canvas.PrintNumberWithSign(-1.25f, 1, 'x', false, true, true);
    EXPECT_EQ(Texts(), (TextList{"0,500", "-1,250"}));
}

TEST_F(CanvasFixture, PointPrintsItsCoordinatesBetweenBars) {
    canvas.SetXYCoordinate(10, 50);
    const int end = canvas.PrintPoint({1, -2, 0.5f}, 1, true);
    EXPECT_EQ(Texts(), (TextList{" ( ", "1.000", " |  ", "-2.000", " |  ", "0.500", " )"}));
    ASSERT_EQ(canvas.GetVectorBounds().size(), 3u);
    EXPECT_EQ(canvas.GetVectorBounds()[0].VectorComponent, 'x');
    EXPECT_EQ(canvas.GetVectorBounds()[1].VectorComponent, 'y');
    EXPECT_EQ(canvas.GetVectorBounds()[2].VectorComponent, 'z');
    for (const auto& b : canvas.GetVectorBounds()) EXPECT_EQ(b.ObjectVectorNr, 1);
    EXPECT_EQ(canvas.GetXCoordinate(), end); // composite printers leave Posx at their end
}

TEST_F(CanvasFixture, ColumnVectorCentresEachEntryInTheWidestColumn) {
    canvas.SetXYCoordinate(10, 50);
    const int end = canvas.PrintVector({1, -100, 22.5f}, 2, true);
    EXPECT_EQ(canvas.GetXCoordinate(), end);
    EXPECT_EQ(canvas.GetYCoordinate(), 50);
    ASSERT_EQ(Texts(), (TextList{"(", "1.000", "-100.000", "22.500", ")"}));
    const int wx = canvas.TextWidth("1.000"), wy = canvas.TextWidth("-100.000"),
              wz = canvas.TextWidth("22.500");
    const int left = Printed()[2].X; // the widest entry starts at the column's left edge
    EXPECT_EQ(Printed()[1].X, left + (wy - wx) / 2);
    EXPECT_EQ(Printed()[3].X, left + (wy - wz) / 2);
    const int r = RoundHalfEven(1.5 * canvas.GetTextHeightNormal());
    EXPECT_EQ(Printed()[1].Y, 50 - r - 3);
    EXPECT_EQ(Printed()[2].Y, 50 - 3);
    EXPECT_EQ(Printed()[3].Y, 50 + r - 3);
    EXPECT_EQ(Printed()[4].X, left + wy + 1);
    ASSERT_EQ(canvas.GetVectorBounds().size(), 3u);
    EXPECT_EQ(canvas.GetVectorBounds()[1].Top, 50 - RoundHalfEven(0.3 * canvas.GetTextHeightNormal()));
}

TEST_F(CanvasFixture, MeasuringDrawsNothingOnTheImage) {
    canvas.SetXYCoordinate(10, 50);
    canvas.PrintVector({1, 2, 3}, 1, false);
    // Only the printed column is recorded; nothing drawn at the measuring position above the image stays.
    for (const tLayoutItem& item : layout.Items()) EXPECT_GE(item.Top, 0);
    EXPECT_EQ(Printed().size(), 5u);
}

struct FractionCase {
    const char* name;
    float value;
    std::vector<std::string> texts;
};

class FractionModeTest : public CanvasFixture, public ::testing::WithParamInterface<FractionCase> {};

TEST_P(FractionModeTest, PrintsMixedFractions) {
    canvas.PlotNumbersAsFraction = true;
    canvas.SetXYCoordinate(10, 50);
    canvas.PrintNumber(GetParam().value, 1, 'x', false, true, true);
    EXPECT_EQ(Texts(), GetParam().texts);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FractionModeTest,
    ::testing::Values(
        FractionCase{"half", 0.5f, {"1 ", "2 "}}, FractionCase{"mixed", 2.75f, {"2", "3 ", "4 "}},
        FractionCase{"negativeProper", -0.25f, {"-", "1 ", "4 "}},
        FractionCase{"negativeMixed", -2.5f, {"-2", "1 ", "2 "}}, FractionCase{"whole", 4.0f, {"4"}},
        FractionCase{"zero", 0.0f, {"0"}}, FractionCase{"third", 1.0f / 3.0f, {"1 ", "3 "}},
        FractionCase{"nan", std::numeric_limits<float>::quiet_NaN(), {"---"}},
        FractionCase{"infinite", std::numeric_limits<float>::infinity(), {"---"}},
        FractionCase{"beyondWholeRange", 3e9f, {"3E+09"}}, FractionCase{"justBelowWhole", 2.9999998f, {"3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasFixture, StackedFractionPutsNumeratorAboveDenominator) {
    canvas.PlotNumbersAsFraction = true;
    canvas.SetXYCoordinate(10, 50);
    canvas.PrintNumber(0.75f, 1, 'x', true, true, true);
    ASSERT_EQ(Printed().size(), 2u);
    EXPECT_LT(Printed()[0].Y, Printed()[1].Y);
    EXPECT_EQ(Printed()[0].Font, tFontKind::Fraction);
    EXPECT_EQ(Printed()[0].Color, kEditableNumberColor);
    ASSERT_EQ(canvas.GetVectorBounds().size(), 1u);
    EXPECT_GT(canvas.GetVectorBounds()[0].Right, canvas.GetVectorBounds()[0].Left);
    EXPECT_EQ(canvas.GetCurrentTextHeight(), canvas.GetTextHeightNormal());
}

TEST_F(CanvasFixture, SignedFractionPrintsTheSignFirst) {
    canvas.PlotNumbersAsFraction = true;
    canvas.SetXYCoordinate(10, 50);
    canvas.PrintNumberWithSign(-0.5f, 3, 'x', false, true, true);
    EXPECT_EQ(Texts(), (TextList{"-", "1 ", "2 "}));
}

TEST_F(CanvasFixture, HitTestFindsTheLastMatchingRectangle) {
    canvas.SetXYCoordinate(100, 50);
    canvas.PrintNumber(1, 1, 'x', true, true, true);
    canvas.SetXYCoordinate(110, 50); // overlaps the first one
    canvas.PrintNumber(2, 4, 'z', true, true, false);
    const tCanvasVectorBound first = canvas.GetVectorBounds()[0];
    int nr = 0;
    char component = ' ';
    tCanvasVectorBound bound;
    bool minus = true;
    canvas.GetVectorDataFromCurPos(115, 55, nr, component, bound, minus);
    EXPECT_EQ(nr, 4);
    EXPECT_EQ(component, 'z');
    EXPECT_FALSE(minus);
    EXPECT_EQ(bound, canvas.GetVectorBounds()[1]);
    canvas.GetVectorDataFromCurPos(first.Left, first.Top, nr, component, bound, minus);
    EXPECT_EQ(nr, 1);
    canvas.GetVectorDataFromCurPos(first.Left - 1, first.Top, nr, component, bound, minus);
    EXPECT_EQ(nr, -1);
    canvas.GetVectorDataFromCurPos(first.Left, first.Bottom, nr, component, bound, minus);
    EXPECT_EQ(nr, -1);
    canvas.LockUpdateCanvas = true;
    canvas.GetVectorDataFromCurPos(115, 55, nr, component, bound, minus);
    EXPECT_EQ(nr, -1);
}

TEST_F(CanvasFixture, TrimImageCropsToThePrintedWidthAndKeepsTheContent) {
    canvas.SetXYCoordinate(10, 50);
    canvas.SetXCoordinate(canvas.PrintText("Hello"));
    const size_t before = layout.Items().size();
    canvas.ForceUpdateCanvas = true;
    canvas.TrimImage();
    EXPECT_EQ(layout.Width, canvas.GetXCoordinate() + 15);
    EXPECT_EQ(layout.Height, 93);
    EXPECT_EQ(layout.Items().size(), before);
    EXPECT_FALSE(canvas.ForceUpdateCanvas);
}

TEST_F(CanvasFixture, SphereCoordinateVectorRecordsTheTwoAnglesOnTheirRows) {
    canvas.SetXYCoordinate(10, 50);
    canvas.PrintVectorWithSphereCoordinates({30, 0, 0}, {60, 0, 0}, 2, 3, true);
    // θ on all three rows, φ on the first two.
    ASSERT_EQ(canvas.GetVectorBounds().size(), 5u);
    const int polar[3] = {0, 1, 2};
    for (int i : polar) EXPECT_EQ(canvas.GetVectorBounds()[static_cast<std::size_t>(i)].ObjectVectorNr, 3);
    EXPECT_EQ(canvas.GetVectorBounds()[3].ObjectVectorNr, 2);
    EXPECT_EQ(canvas.GetVectorBounds()[4].ObjectVectorNr, 2);
    std::vector<std::string> numbers;
    for (const auto& e : Printed())
        if (e.Color == kEditableNumberColor) numbers.push_back(e.Text);
    // Printed row by row (so the column reads as three rows): θ and φ, θ and φ, θ.
    EXPECT_EQ(numbers, (TextList{"60.000", "30.000", "60.000", "30.000", "60.000"}));
    EXPECT_EQ(Texts().front(), "(");
    EXPECT_EQ(Texts().back(), ")");
}

} // namespace
