// Number texts of the notation: three decimals in the panel and in reports, the exact text of a single,
// and the forms of a number written as a fraction.
#include "TavikNotationNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The panel writes "---" for NaN and both infinities. Reports write "NAN" and "-INF" instead. Both
// use the given separator and round to three decimals, so 0.7071 becomes "0,707".
TEST(NotationNumberTextTest, PanelShowsDashesReportsTheConversionsText) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double v : {std::nan(""), inf, -inf}) EXPECT_EQ(EquationPanelNumberText(v, "."), "---");
    EXPECT_EQ(EquationPanelNumberText(-0.5, ","), "-0,500");
    EXPECT_EQ(ReportNumberText(std::nan(""), "."), "NAN");
    EXPECT_EQ(ReportNumberText(-inf, "."), "-INF");
    EXPECT_EQ(ReportNumberText(0.7071, ","), "0,707");
}

// The text is the shortest decimal that converts back to the same float. Negative zero prints as
// "0", NaN as "---", and 1e-5 in plain digits rather than with an exponent.
TEST(NotationNumberTextTest, ExactSingleReadsBackToTheSameSingle) {
    EXPECT_EQ(ExactSingleNotationText(1.234f, "."), "1.234");
    EXPECT_EQ(ExactSingleNotationText(1.234f, ","), "1,234");
    EXPECT_EQ(ExactSingleNotationText(0.1f, "."), "0.1");
    EXPECT_EQ(ExactSingleNotationText(-0.0f, "."), "0");
    EXPECT_EQ(ExactSingleNotationText(99999.0f, "."), "99999");
    EXPECT_EQ(ExactSingleNotationText(std::nanf(""), "."), "---");
    EXPECT_EQ(ExactSingleNotationText(1e-5f, "."), "0.00001");
}

// The expected split of a value into sign, whole part and fraction. Only the form is checked when
// that form is Decimal.
struct FractionFormCase {
    const char* name;
    double value;
    tFractionNotation::tForm form;
    bool negative;
    int64_t whole, numerator, denominator;
};

class FractionFormTest : public ::testing::TestWithParam<FractionFormCase> {};

TEST_P(FractionFormTest, Splits) {
    const FractionFormCase& c = GetParam();
    const tFractionNotation n = MixedFractionNotation(c.value);
    EXPECT_EQ(n.Form, c.form);
    // A Decimal form carries no usable parts, so the test stops here.
    if (c.form == tFractionNotation::Decimal) return;
    EXPECT_EQ(n.Negative, c.negative);
    EXPECT_EQ(n.Whole, c.whole);
    EXPECT_EQ(n.Numerator, c.numerator);
    EXPECT_EQ(n.Denominator, c.denominator);
}

using F = tFractionNotation;
// A negative mixed number sets Negative and still stores whole -2 with a positive numerator 1.
// 2.9999998 counts as the whole 3. One million is the largest value still split; 1e6 + 1, NaN and
// infinity fall back to Decimal.
INSTANTIATE_TEST_SUITE_P(
    Values, FractionFormTest,
    ::testing::Values(FractionFormCase{"zero", 0, F::Zero, false, 0, 0, 1},
                      FractionFormCase{"half", 0.5, F::FractionOnly, false, 0, 1, 2},
                      FractionFormCase{"negativeQuarter", -0.25, F::FractionOnly, true, 0, 1, 4},
                      FractionFormCase{"mixed", 2.75, F::Mixed, false, 2, 3, 4},
                      FractionFormCase{"negativeMixed", -2.5, F::Mixed, true, -2, 1, 2},
                      FractionFormCase{"whole", 4, F::WholeOnly, false, 4, 0, 1},
                      FractionFormCase{"justBelowAWhole", 2.9999998, F::WholeOnly, false, 3, 0, 1},
                      FractionFormCase{"limit", 1e6, F::WholeOnly, false, 1000000, 0, 1},
                      FractionFormCase{"beyondTheLimit", 1e6 + 1, F::Decimal, false, 0, 0, 0},
                      FractionFormCase{"almostParallel", 5e9, F::Decimal, false, 0, 0, 0},
                      FractionFormCase{"notANumber", std::nan(""), F::Decimal, false, 0, 0, 0},
                      FractionFormCase{"infinite", std::numeric_limits<double>::infinity(), F::Decimal, false,
                                       0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A simple fraction carries the sign in its numerator, so -0.75 is -3/4. A denominator of 0 marks
// the fall-back for values out of range or infinite.
TEST(NotationNumberTextTest, SimpleFractionsFallBackToDecimalsOutsideTheRange) {
    EXPECT_EQ(SimpleFractionNotation(-0.75).Numerator, -3);
    EXPECT_EQ(SimpleFractionNotation(-0.75).Denominator, 4);
    EXPECT_EQ(SimpleFractionNotation(5e9).Denominator, 0);
    EXPECT_EQ(SimpleFractionNotation(-std::numeric_limits<double>::infinity()).Denominator, 0);
}

} // namespace
