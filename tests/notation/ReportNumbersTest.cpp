// Numbers on the report canvas: decimal texts with the injected separator, signs and brackets, and the
// fraction mode with its decimal fallback for non-finite and very large values.
#include "ReportCanvasFixture.h"

#include <cmath>
#include <limits>

namespace {

// Tests how the canvas number printers turn doubles into text items. They use the separator set on
// the canvas, three decimals, and a sign or brackets as the chosen printer asks. NaN and the
// infinities print as words, and large values print in exponent form. With PlotNumbersAsFraction
// set, the tests read the layout back as linear text to check stacked and mixed fractions and the
// decimal fallback. The parameterised suites call one printer per case through a member pointer.
// The fixed tests check the pixel placement of a mixed fraction, where the sign goes, the
// PrintFraction overload, and that a printed vector leaves no measuring items behind.
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

struct DecimalCase {
    const char* name;
    // One of the three printers that take a double; each returns the pen x after printing, which
    // the test compares with the right edge of the last text.
    int (tCanvasReportProcedures::*print)(double);
    double value;
    const char* separator;
    // Expected text of each item in drawing order; a bracketed negative gives three items: the
    // opening bracket, the number and the closing bracket.
    std::vector<std::string> texts;
};

class DecimalNumberTest : public ReportCanvasTest, public ::testing::WithParamInterface<DecimalCase> {};

// Texts are placed with their top on the pen's y, so the first item's top must equal the 100 set
// here whatever the printer.
TEST_P(DecimalNumberTest, PrintsTheseTexts) {
    const DecimalCase& c = GetParam();
    canvas.SetDecimalSeparator(c.separator);
    canvas.SetXYCoordinate(50, 100);
    const int end = (canvas.*c.print)(c.value);
    std::vector<std::string> texts;
    for (const tLayoutItem& item : Texts()) texts.push_back(TextOf(item));
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(end, Texts().back().Right);
    EXPECT_EQ(Texts().front().Top, 100);
}

// N, S and B pick the plain, signed and bracketed printer in the case table below.
const auto N = &tCanvasReportProcedures::PrintNumber;
const auto S = &tCanvasReportProcedures::PrintNumberWithSign;
const auto B = &tCanvasReportProcedures::PrintNumberWithBracketsIfNegative;

// signedRoundsToZero shows the sign follows the rounded text: −0.0004 becomes "+0.000". Brackets
// wrap only negatives, so NaN stays bare while −INF is bracketed. 5e9 switches to exponent form.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalNumberTest,
    ::testing::Values(
        DecimalCase{"half", N, 2.5, ".", {"2.500"}}, DecimalCase{"german", N, 2.5, ",", {"2,500"}},
        DecimalCase{"negative", N, -0.125, ".", {"-0.125"}}, DecimalCase{"notANumber", N, kNaN, ".", {"NAN"}},
        DecimalCase{"infinite", N, kInf, ".", {"INF"}}, DecimalCase{"minusInfinite", N, -kInf, ".", {"-INF"}},
        DecimalCase{"huge", N, 5e9, ".", {"5E+09"}}, DecimalCase{"signedPositive", S, 3, ".", {"+3.000"}},
        DecimalCase{"signedNegativeGerman", S, -1.25, ",", {"-1,250"}},
        DecimalCase{"signedRoundsToZero", S, -0.0004, ".", {"+0.000"}},
        DecimalCase{"signedNotANumber", S, kNaN, ".", {"NAN"}},
        DecimalCase{"signedMinusInfinite", S, -kInf, ".", {"-INF"}},
        DecimalCase{"bracketedNegative", B, -4, ".", {"( ", "-4.000", " )"}},
        DecimalCase{"bracketedPositive", B, 4, ".", {"4.000"}},
        DecimalCase{"bracketedNotANumber", B, kNaN, ".", {"NAN"}},
        DecimalCase{"bracketedMinusInfinite", B, -kInf, ".", {"( ", "-INF", " )"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The letter, the bracketed entries and the bars between them come out as separate items; joining
// their texts gives one row using the ',' separator.
TEST_F(ReportCanvasTest, PointsAreWrittenInOneRowWithBars) {
    canvas.SetDecimalSeparator(",");
    canvas.PrintEquation_POINT("P", {1, -2, 0.5f});
    std::string all;
    for (const tLayoutItem& item : Texts()) all += TextOf(item);
    EXPECT_EQ(all, "P  ( 1,000 |  -2,000 |  0,500 )");
}

struct FractionModeCase {
    const char* name;
    double value;
    const char* linear;
};

class FractionModeTest : public ReportCanvasTest, public ::testing::WithParamInterface<FractionModeCase> {};

// LinearText writes a minus as U+2212 and a mixed number as "whole n/d".
TEST_P(FractionModeTest, ReadsAs) {
    canvas.PlotNumbersAsFraction = true;
    canvas.PrintNumber(GetParam().value);
    EXPECT_EQ(LinearText(image), GetParam().linear);
    // 2147483648 is 2^31; no text of any case, beyond32Bits included, may show that integer.
    for (const tLayoutItem& item : Texts()) EXPECT_EQ(TextOf(item).find("2147483648"), std::string::npos);
}

// 999999.5 still becomes a fraction, but 1000000.5 falls back to three decimals. The float
// 1.0f/3.0f is not exactly a third yet still reads as 1/3.
INSTANTIATE_TEST_SUITE_P(
    Values, FractionModeTest,
    ::testing::Values(FractionModeCase{"half", 0.5, "1/2"}, FractionModeCase{"mixed", 2.75, "2 3/4"},
                      FractionModeCase{"negativeFraction", -0.25, "\u22121/4"},
                      FractionModeCase{"negativeMixed", -2.5, "\u22122 1/2"},
                      FractionModeCase{"whole", 4, "4"}, FractionModeCase{"zero", 0, "0"},
                      FractionModeCase{"third", 1.0f / 3.0f, "1/3"},
                      FractionModeCase{"nearTheLimit", 999999.5, "999999 1/2"},
                      FractionModeCase{"beyondTheLimit", 1000000.5, "1000000.500"},
                      FractionModeCase{"almostParallel", 5e9, "5E+09"},
                      FractionModeCase{"beyond32Bits", 2147483648.0, "2.14748365E+09"},
                      FractionModeCase{"hugeNegative", -3e10, "\u22123E+10"},
                      FractionModeCase{"notANumber", kNaN, "NAN"}, FractionModeCase{"infinite", kInf, "INF"},
                      FractionModeCase{"minusInfinite", -kInf, "\u2212INF"}),
    [](const auto& info) { return std::string(info.param.name); });

// The numerator and denominator texts carry a trailing space, so they are looked up as "3 " and "4
// ". Both use the 9 px fraction font, while the whole part uses the 15 px normal font and starts 3
// px right of the pen.
TEST_F(ReportCanvasTest, MixedFractionIsTheWholePartBesideAStackedFraction) {
    canvas.PlotNumbersAsFraction = true;
    canvas.SetXYCoordinate(100, 200);
    const int end = canvas.PrintNumber(2.75);
    const tLayoutItem whole = Text("2"), numerator = Text("3 "), denominator = Text("4 ");
    EXPECT_EQ(whole.Left, 103);
    EXPECT_EQ(whole.Font.PixelSize, 15);
    const int x = whole.Right + 3 + 1 - 1; // the fraction starts one pixel left of its pen
    const int h = 10;                      // the 7-point font
    EXPECT_EQ(numerator.Font.PixelSize, 9);
    EXPECT_EQ(numerator.Top, 200 - h / 2);
    EXPECT_EQ(denominator.Top, 200 + h / 2);
    const std::vector<tLayoutItem> bar = ItemsOf(tItemKind::Line);
    ASSERT_EQ(bar.size(), 1u);
    const int w = metrics.TextWidth(numerator.Font, "3");
    EXPECT_EQ(bar[0].Left, x);
    EXPECT_EQ(bar[0].Right, x + w + 2);
    // 205 = 200 + h / 2, the same y as the denominator's top.
    EXPECT_EQ(bar[0].Top, 205);
    // The pen ends 5 px past the right end of the bar.
    EXPECT_EQ(end, x + w + 2 + 5);
}

// The sign is its own first item, read as U+2212 followed by a space. NaN falls back to "NAN" with
// no sign item.
TEST_F(ReportCanvasTest, SignedFractionsPutTheSignBeforeTheFraction) {
    canvas.PlotNumbersAsFraction = true;
    canvas.PrintNumberWithSign(-0.5);
    EXPECT_EQ(TextOf(Texts().front()), "-");
    EXPECT_EQ(LinearText(image), "\u2212 1/2");
    // Clearing the image drops all items, so the next LinearText reads only the next print.
    image.Clear(kCanvasWhite);
    canvas.PrintNumberWithSign(kNaN);
    EXPECT_EQ(LinearText(image), "NAN");
}

// PrintFraction stacks its value even though PlotNumbersAsFraction is left unset. A whole value
// reads as a plain integer, and infinity falls back to a word.
TEST_F(ReportCanvasTest, FractionOfAValueStacksItOrFallsBackToDecimals) {
    canvas.SetXYCoordinate(100, 200);
    canvas.PrintFraction(0.75);
    EXPECT_EQ(LinearText(image), "3/4");
    image.Clear(kCanvasWhite);
    canvas.PrintFraction(3);
    EXPECT_EQ(LinearText(image), "3");
    image.Clear(kCanvasWhite);
    canvas.PrintFraction(kInf);
    EXPECT_EQ(LinearText(image), "INF");
}

TEST_F(ReportCanvasTest, ColumnsOfFractionsAreMeasuredAsPrinted) {
    canvas.PlotNumbersAsFraction = true;
    // Items already in the image are skipped by counting from before.
    const size_t before = ItemCount();
    canvas.PrintVector({0.5f, -12.25f, 3});
    EXPECT_EQ(LinearText(image), "(1/2 | \u221212 1/4 | 3)");
    // Nothing of the measuring is left: brackets, the three numbers' texts and two bars.
    EXPECT_EQ(Texts(before).size(), 2u + 2u + 3u + 1u);
    // The two lines are the bars of 1/2 and 1/4; the whole 3 has none.
    EXPECT_EQ(ItemsOf(tItemKind::Line, before).size(), 2u);
}

} // namespace
