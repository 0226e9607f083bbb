// Number-to-text conversions of the equation panel and the number popup.
#include "TavikNumberText.h"

#include "TavikNumberFormat.h"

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

QString FormatFixed(double value, int precision, int decimals, QChar separator) {
    return QString::fromStdString(FormatFixedDigits(value, precision, decimals, QString(separator).toStdString()));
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
