// The fixed notation of numbers: decimals after rounding to significant digits, any separator, scientific
// notation beyond the significant digits, and the texts of values that are no finite number.
#include "TavikNumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One row of the table: the value, its significant digits (precision), the digits after the
// separator (decimals), the separator text and the exact text expected.
struct FixedCase {
    const char* name;
    double value;
    int precision, decimals;
    const char* separator;
    const char* expected;
};

class FormatFixedDigitsTest : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedDigitsTest, WritesTheExpectedText) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixedDigits(c.value, c.precision, c.decimals, c.separator), c.expected);
}

// With 9 significant digits, 123456789 still prints fixed, but 1234567890 needs ten integer digits
// and switches to scientific notation. There the mantissa drops trailing zeros and also uses the
// given separator. Rounding is half away from zero: 0.0625 gives 0.063 and -0.0625 gives -0.063. A
// result that rounds to zero loses its minus sign. Worked: 12345.67 at 5 significant digits
// becomes 12346 and then gets four zero decimals. Non-finite values print as NAN, INF and -INF,
// and a separator of several bytes is copied whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedDigitsTest,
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

} // namespace
