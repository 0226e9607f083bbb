// Number-to-text conversions of the equation panel and the number popup.
#include "TavikNumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

QChar DecimalSeparatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? QChar('.') : point.at(0);
}

namespace {

int64_t PowerOfTen(int n) {
    int64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

QString ScientificText(bool negative, const std::string& digits, int exponent, QChar separator) {
    std::string mantissa = digits;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    QString text = negative ? QStringLiteral("-") : QString();
    text += QChar(mantissa[0]);
    if (mantissa.size() > 1) text += separator + QString::fromStdString(mantissa.substr(1));
    text += QStringLiteral("E%1%2").arg(exponent < 0 ? '-' : '+').arg(std::abs(exponent), 2, 10, QChar('0'));
    return text;
}

} // namespace

QString FormatFixed(double value, int precision, int decimals, QChar separator) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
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
    QString text = (negative && scaled != 0) ? QStringLiteral("-") : QString();
    text += QString::number(scaled / unit);
    if (decimals > 0) text += separator + QStringLiteral("%1").arg(scaled % unit, decimals, 10, QChar('0'));
    return text;
}

QString EquationNumberText(double value, QChar separator) {
    if (!std::isfinite(value)) return QStringLiteral("---");
    return FormatFixed(value, 9, 3, separator);
}

QString ExactSingleText(float value, QChar separator) {
    if (!std::isfinite(value)) return QStringLiteral("---");
    if (value == 0) value = 0; // no "-0"
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
    text.replace(QChar('.'), separator);
    return text;
}
