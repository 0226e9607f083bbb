// Number texts: three decimals from nine significant digits, the locale's separator, NaN and the popup's
// four-decimal and exact forms.
#include "TavikNumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct FixedCase {
    const char* name;
    double value;
    int precision, decimals;
    QChar separator;
    const char* expected;
};

class FormatFixedTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTest, WritesTheExpectedText) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals, c.separator).toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedTest,
    ::testing::Values(
        FixedCase{"half", 2.5, 9, 3, '.', "2.500"}, FixedCase{"negative", -0.125, 9, 3, '.', "-0.125"},
        FixedCase{"whole", 12, 9, 3, '.', "12.000"}, FixedCase{"german", 2.5, 9, 3, ',', "2,500"},
        FixedCase{"halfAwayFromZero", 0.0625, 9, 3, '.', "0.063"},
        FixedCase{"negativeHalfAwayFromZero", -0.0625, 9, 3, '.', "-0.063"},
        FixedCase{"noGrouping", 1234567, 9, 3, '.', "1234567.000"},
        FixedCase{"nineIntegerDigits", 123456789, 9, 3, '.', "123456789.000"},
        FixedCase{"tenIntegerDigitsScientific", 1234567890, 9, 3, '.', "1.23456789E+09"},
        FixedCase{"scientificGerman", 2.5e12, 9, 3, ',', "2,5E+12"},
        FixedCase{"ninthDigitRounds", 1.0000000004, 9, 3, '.', "1.000"},
        FixedCase{"roundsToZeroWithoutMinus", -0.0004, 9, 3, '.', "0.000"},
        FixedCase{"negativeZero", -0.0, 9, 3, '.', "0.000"}, FixedCase{"tiny", 1e-30, 9, 3, '.', "0.000"},
        FixedCase{"singlePrecisionTenth", static_cast<double>(0.1f), 9, 3, '.', "0.100"},
        FixedCase{"trackBarPosition150", 1.5, 5, 4, '.', "1.5000"},
        FixedCase{"trackBarNegative", -12.34, 5, 4, '.', "-12.3400"},
        FixedCase{"fiveSignificantDigits", 12345.67, 5, 4, '.', "12346.0000"},
        FixedCase{"fourDecimalsGerman", 1.23, 5, 4, ',', "1,2300"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EquationNumberTextTest, NonFiniteValuesShowThreeDashes) {
    EXPECT_EQ(EquationNumberText(std::nan(""), '.').toStdString(), "---");
    EXPECT_EQ(EquationNumberText(std::numeric_limits<double>::infinity(), '.').toStdString(), "---");
    EXPECT_EQ(EquationNumberText(-std::numeric_limits<double>::infinity(), ',').toStdString(), "---");
    EXPECT_EQ(EquationNumberText(-0.5, ',').toStdString(), "-0,500");
}

TEST(ExactSingleTextTest, ReadsBackToTheSameSingle) {
    EXPECT_EQ(ExactSingleText(1.234f, '.').toStdString(), "1.234");
    EXPECT_EQ(ExactSingleText(1.234f, ',').toStdString(), "1,234");
    EXPECT_EQ(ExactSingleText(0.1f, '.').toStdString(), "0.1");
    EXPECT_EQ(ExactSingleText(-0.0f, '.').toStdString(), "0");
    EXPECT_EQ(ExactSingleText(99999.0f, '.').toStdString(), "99999");
    EXPECT_EQ(ExactSingleText(-2.5f, '.').toStdString(), "-2.5");
    EXPECT_EQ(ExactSingleText(std::nanf(""), '.').toStdString(), "---");
    EXPECT_EQ(ExactSingleText(1e-5f, '.').toStdString(), "0.00001");
}

TEST(DecimalSeparatorTest, FollowsTheLocale) {
    EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::German, QLocale::Germany)), QChar(','));
    EXPECT_EQ(DecimalSeparatorOf(QLocale(QLocale::English, QLocale::UnitedStates)), QChar('.'));
}

} // namespace
