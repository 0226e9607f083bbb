// Number texts of the notation: fixed three decimals from nine significant digits with any separator,
// the exact text of a single, and the forms of a number written as a fraction.
#include "TavikNotationNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct FixedCase {
    const char* name;
    double value;
    int precision, decimals;
    const char* separator;
    const char* expected;
};

class FixedNotationTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedNotationTest, WritesTheExpectedText) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FixedNotationText(c.value, c.precision, c.decimals, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedNotationTest,
    ::testing::Values(
        FixedCase{"half", 2.5, 9, 3, ".", "2.500"}, FixedCase{"negative", -0.125, 9, 3, ".", "-0.125"},
        FixedCase{"whole", 12, 9, 3, ".", "12.000"}, FixedCase{"german", 2.5, 9, 3, ",", "2,500"},
        FixedCase{"halfAwayFromZero", 0.0625, 9, 3, ".", "0.063"},
        FixedCase{"negativeHalfAwayFromZero", -0.0625, 9, 3, ".", "-0.063"},
        FixedCase{"noGrouping", 1234567, 9, 3, ".", "1234567.000"},
        FixedCase{"nineIntegerDigits", 123456789, 9, 3, ".", "123456789.000"},
        FixedCase{"tenIntegerDigitsScientific", 1234567890, 9, 3, ".", "1.23456789E+09"},
        FixedCase{"scientificGerman", 2.5e12, 9, 3, ",", "2,5E+12"},
        FixedCase{"ninthDigitRounds", 1.0000000004, 9, 3, ".", "1.000"},
        FixedCase{"roundsToZeroWithoutMinus", -0.0004, 9, 3, ".", "0.000"},
        FixedCase{"negativeZero", -0.0, 9, 3, ".", "0.000"}, FixedCase{"tiny", 1e-30, 9, 3, ".", "0.000"},
        FixedCase{"singlePrecisionTenth", static_cast<double>(0.1f), 9, 3, ".", "0.100"},
        FixedCase{"trackBarPosition150", 1.5, 5, 4, ".", "1.5000"},
        FixedCase{"trackBarNegative", -12.34, 5, 4, ".", "-12.3400"},
        FixedCase{"fiveSignificantDigits", 12345.67, 5, 4, ".", "12346.0000"},
        FixedCase{"fourDecimalsGerman", 1.23, 5, 4, ",", "1,2300"},
        FixedCase{"separatorOfSeveralBytes", 1.5, 9, 3, "\u066B", "1\u066B500"},
        FixedCase{"notANumber", std::nan(""), 9, 3, ".", "NAN"},
        FixedCase{"infinite", std::numeric_limits<double>::infinity(), 9, 3, ".", "INF"},
        FixedCase{"minusInfinite", -std::numeric_limits<double>::infinity(), 9, 3, ".", "-INF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NotationNumberTextTest, PanelShowsDashesReportsTheConversionsText) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double v : {std::nan(""), inf, -inf}) EXPECT_EQ(EquationPanelNumberText(v, "."), "---");
    EXPECT_EQ(EquationPanelNumberText(-0.5, ","), "-0,500");
    EXPECT_EQ(ReportNumberText(std::nan(""), "."), "NAN");
    EXPECT_EQ(ReportNumberText(-inf, "."), "-INF");
    EXPECT_EQ(ReportNumberText(0.7071, ","), "0,707");
}

TEST(NotationNumberTextTest, ExactSingleReadsBackToTheSameSingle) {
    EXPECT_EQ(ExactSingleNotationText(1.234f, "."), "1.234");
    EXPECT_EQ(ExactSingleNotationText(1.234f, ","), "1,234");
    EXPECT_EQ(ExactSingleNotationText(0.1f, "."), "0.1");
    EXPECT_EQ(ExactSingleNotationText(-0.0f, "."), "0");
    EXPECT_EQ(ExactSingleNotationText(99999.0f, "."), "99999");
    EXPECT_EQ(ExactSingleNotationText(std::nanf(""), "."), "---");
    EXPECT_EQ(ExactSingleNotationText(1e-5f, "."), "0.00001");
}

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
    if (c.form == tFractionNotation::Decimal) return;
    EXPECT_EQ(n.Negative, c.negative);
    EXPECT_EQ(n.Whole, c.whole);
    EXPECT_EQ(n.Numerator, c.numerator);
    EXPECT_EQ(n.Denominator, c.denominator);
}

using F = tFractionNotation;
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

TEST(NotationNumberTextTest, SimpleFractionsFallBackToDecimalsOutsideTheRange) {
    EXPECT_EQ(SimpleFractionNotation(-0.75).Numerator, -3);
    EXPECT_EQ(SimpleFractionNotation(-0.75).Denominator, 4);
    EXPECT_EQ(SimpleFractionNotation(5e9).Denominator, 0);
    EXPECT_EQ(SimpleFractionNotation(-std::numeric_limits<double>::infinity()).Denominator, 0);
}

} // namespace
