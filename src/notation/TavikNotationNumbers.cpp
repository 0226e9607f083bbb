// Number texts of the notation and the fraction forms of a number.
#include "TavikNotationNumbers.h"

#include "TavikMath.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

int64_t PowerOfTen(int n) {
    int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

std::string ScientificText(bool negative, const std::string& digits, int exponent,
                           std::string_view separator) {
    std::string mantissa = digits;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    std::string text = negative ? "-" : "";
    text += mantissa[0];
    if (mantissa.size() > 1) {
        text += separator;
        text += mantissa.substr(1);
    }
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + exponentText;
}

std::string PaddedDigits(int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

} // namespace

std::string FixedNotationText(double value, int precision, int decimals, std::string_view separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    precision = std::clamp(precision, 1, 17);
    decimals = std::clamp(decimals, 0, 17);
    const bool negative = std::signbit(value);
    // The decimal digits of |value| rounded to `precision` significant digits.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    std::string digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    if (!isZero && exponent >= precision) return ScientificText(negative, digits, exponent, separator);

    // digits × 10^(exponent − precision + 1) scaled to `decimals` decimals, rounded half away from zero.
    const int64_t mantissa = std::stoll(digits);
    const int fractionDigits = precision - 1 - exponent; // digits after the decimal point in `digits`
    int64_t scaled = 0;
    if (fractionDigits <= decimals) {
        scaled = mantissa * PowerOfTen(decimals - fractionDigits);
    } else {
        const int drop = fractionDigits - decimals;
        if (drop <= 18) {
            const int64_t divisor = PowerOfTen(drop);
            scaled = mantissa / divisor;
            if ((mantissa % divisor) * 2 >= divisor) ++scaled;
        }
    }
    const int64_t unit = PowerOfTen(decimals);
    std::string text = (negative && scaled != 0) ? "-" : "";
    text += std::to_string(scaled / unit);
    if (decimals > 0) {
        text += separator;
        text += PaddedDigits(scaled % unit, decimals);
    }
    return text;
}

std::string EquationPanelNumberText(double value, std::string_view separator) {
    if (!std::isfinite(value)) return "---";
    return FixedNotationText(value, 9, 3, separator);
}

std::string ReportNumberText(double value, std::string_view separator) {
    return FixedNotationText(value, 9, 3, separator);
}

std::string ExactSingleNotationText(float value, std::string_view separator) {
    if (!std::isfinite(value)) return "---";
    if (value == 0) value = 0; // no "-0"
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text;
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
    n.Numerator = std::llabs(static_cast<int64_t>(m.Numerator));
    n.Denominator = m.Denominator;
    if (n.Numerator != 0 && n.Numerator == n.Denominator) {
        // A fractional part within the search tolerance below 1 (2.9999998) is the next whole number.
        n.Whole += n.Negative ? -1 : 1;
        n.Numerator = 0;
    }
    if (n.Numerator == 0) n.Denominator = 1;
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
    if (!std::isfinite(value) || std::fabs(value) > kFractionNotationLimit) return {};
    const tFraction f = ToFraction(value);
    if (!FractionIsValid(f)) return {};
    return {f.Numerator, f.Denominator};
}

std::string WholeNumberText(int64_t value) {
    return std::to_string(value);
}
