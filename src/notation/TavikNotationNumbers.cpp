// Number texts of the notation and the fraction forms of a number.
#include "TavikNotationNumbers.h"

#include "TavikMath.h"
#include "TavikNumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string EquationPanelNumberText(double value, std::string_view separator) {
    // A value that is not finite reads "---" here, while ReportNumberText hands every value
    // straight to FormatFixedDigits.
    if (!std::isfinite(value)) return "---";
    return FormatFixedDigits(value, 9, 3, separator);
}

std::string ReportNumberText(double value, std::string_view separator) {
    return FormatFixedDigits(value, 9, 3, separator);
}

std::string ExactSingleNotationText(float value, std::string_view separator) {
    if (!std::isfinite(value)) return "---";
    // A negative zero compares equal to 0, so this assignment replaces it with a positive zero
    // before conversion.
    if (value == 0) value = 0; // no "-0"
    char buffer[64];
    // With a format but no precision, to_chars writes the shortest fixed text that reads back to
    // the same float; 64 bytes hold the longest such text of a float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text;
    // Each '.' becomes the separator, so -0.5 with "," gives "-0,5"; every other character is
    // copied unchanged.
    for (const char* c = buffer; c != result.ptr; ++c) {
        if (*c == '.')
            text += separator;
        else
            text += *c;
    }
    return text;
}

tFractionNotation MixedFractionNotation(double value) {
    tFractionNotation n;
    if (!std::isfinite(value) || std::fabs(value) > kFractionNotationLimit) return n;
    const tMixedFraction m = ToMixedFraction(value);
    if (!MixedFractionIsValid(m)) return n;
    n.Negative = value < 0;
    n.Whole = m.Whole;
    // The sign lives in Negative and Whole, so the numerator is kept as a magnitude.
    n.Numerator = std::llabs(static_cast<int64_t>(m.Numerator));
    n.Denominator = m.Denominator;
    if (n.Numerator != 0 && n.Numerator == n.Denominator) {
        // A fractional part within the search tolerance below 1 (2.9999998) is the next whole number.
        n.Whole += n.Negative ? -1 : 1;
        n.Numerator = 0;
    }
    // With no fractional part the denominator is set to 1, so callers always see 0/1 rather than
    // whatever the search returned.
    if (n.Numerator == 0) n.Denominator = 1;
    // If the search gives 0 and 1/2 for 0.5, the form is FractionOnly; 2 and 1/2 for 2.5 gives
    // Mixed; 3 and 0 gives WholeOnly.
    if (n.Whole == 0 && n.Numerator == 0)
        n.Form = tFractionNotation::Zero;
    else if (n.Numerator == 0)
        n.Form = tFractionNotation::WholeOnly;
    else if (n.Whole != 0)
        n.Form = tFractionNotation::Mixed;
    else
        n.Form = tFractionNotation::FractionOnly;
    return n;
}

tSimpleFraction SimpleFractionNotation(double value) {
    // The default result has Denominator 0, which tells the caller to write decimals.
    if (!std::isfinite(value) || std::fabs(value) > kFractionNotationLimit) return {};
    const tFraction f = ToFraction(value);
    if (!FractionIsValid(f)) return {};
    // Unlike MixedFractionNotation, the numerator keeps the sign of the value.
    return {f.Numerator, f.Denominator};
}

std::string WholeNumberText(int64_t value) {
    return std::to_string(value);
}
