// Number texts: three decimals from nine significant digits, the locale's separator, NaN and the popup's
// four-decimal and exact forms.
#include "TavikNumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The cases of the fixed notation itself live with the notation library (tests/notation), where they also
// run under the sanitizers; here the Qt forms pass the separator and the text through unchanged.
TEST(FormatFixedTest, PassesTheSeparatorAndTheTextThrough) {
    EXPECT_EQ(FormatFixed(2.5, 9, 3, ',').toStdString(), "2,500");
    EXPECT_EQ(FormatFixed(-12.34, 5, 4, '.').toStdString(), "-12.3400");
    EXPECT_EQ(FormatFixed(1234567890, 9, 3, '.').toStdString(), "1.23456789E+09");
    EXPECT_EQ(FormatFixed(1.5, 9, 3, QChar(0x066B)), QStringLiteral("1\u066B500"));
    EXPECT_EQ(FormatFixed(std::nan(""), 9, 3, '.').toStdString(), "NAN");
}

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
