// Numbers as text with a fixed count of decimals after rounding to a count of significant digits: the one
// rule behind the equation panel, the number popup and the measured values of the 3D view.
#include "TavikNumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

int64_t PowerOfTen(int n) {
    int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

std::string ScientificText(bool negative, const std::string& digits, int exponent, std::string_view separator) {
    std::string mantissa = digits;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    std::string text = negative ? "-" : "";
    text += mantissa[0];
    if (mantissa.size() > 1) {
        text += separator;
        text += mantissa.substr(1);
    }
    char power[16];
    std::snprintf(power, sizeof power, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text + power;
}

} // namespace

std::string FormatFixedDigits(double Value, int Precision, int Decimals, std::string_view Separator) {
    if (std::isnan(Value)) return "NAN";
    if (std::isinf(Value)) return Value < 0 ? "-INF" : "INF";
    Precision = std::clamp(Precision, 1, 17);
    Decimals = std::clamp(Decimals, 0, 17);
    const bool negative = std::signbit(Value);
    // The decimal digits of |value| rounded to `Precision` significant digits.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", Precision - 1, std::fabs(Value));
    std::string digits;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    if (!isZero && exponent >= Precision) return ScientificText(negative, digits, exponent, Separator);

    // digits × 10^(exponent − precision + 1) scaled to `Decimals` decimals, rounded half away from zero.
    const int64_t mantissa = std::stoll(digits);
    const int fractionDigits = Precision - 1 - exponent; // digits after the decimal point in `digits`
    int64_t scaled = 0;
    if (fractionDigits <= Decimals) {
        scaled = mantissa * PowerOfTen(Decimals - fractionDigits);
    } else {
        const int drop = fractionDigits - Decimals;
        if (drop <= 18) {
            const int64_t divisor = PowerOfTen(drop);
            scaled = mantissa / divisor;
            if ((mantissa % divisor) * 2 >= divisor) ++scaled;
        }
    }
    const int64_t unit = PowerOfTen(Decimals);
    std::string text = (negative && scaled != 0) ? "-" : "";
    text += std::to_string(scaled / unit);
    if (Decimals > 0) {
        std::string fraction = std::to_string(scaled % unit);
        text += Separator;
        text += std::string(size_t(Decimals) - std::min(fraction.size(), size_t(Decimals)), '0') + fraction;
    }
    return text;
}
