// Number-to-text conversions of the equation panel and the number popup, as Qt strings: the notation's
// number texts with the separator of a QLocale.
#include "TavikNumberText.h"

#include "TavikNotationNumbers.h"
#include "TavikNumberFormat.h"

namespace {
std::string SeparatorText(QChar separator) {
    return QString(separator).toStdString();
}
} // namespace

QChar DecimalSeparatorOf(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    return point.isEmpty() ? QChar('.') : point.at(0);
}

QString FormatFixed(double value, int precision, int decimals, QChar separator) {
    return QString::fromStdString(FormatFixedDigits(value, precision, decimals, SeparatorText(separator)));
}

QString EquationNumberText(double value, QChar separator) {
    return QString::fromStdString(EquationPanelNumberText(value, SeparatorText(separator)));
}

QString ExactSingleText(float value, QChar separator) {
    return QString::fromStdString(ExactSingleNotationText(value, SeparatorText(separator)));
}
