// Number-to-text conversions of the equation panel and the number popup (fixed decimals, locale separator).
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

// The decimal separator the user's locale writes ("," for German, "." for English).
QChar DecimalSeparatorOf(const QLocale& locale);

// Fixed notation with `decimals` decimals after rounding to `precision` significant digits (halves away from
// zero on the decimal digits), ASCII minus, no grouping. A value with more than `precision` integer digits
// is written in scientific notation ("1.23456789E+10"). Non-finite values give "NAN", "INF" or "-INF".
// A value that rounds to zero is written without a minus sign.
QString FormatFixed(double value, int precision, int decimals, QChar separator);

// The text of a number in the equation panel: three decimals from nine significant digits; "---" for a
// value that is not a finite number.
QString EquationNumberText(double value, QChar separator);

// The shortest text that reads back to exactly the same single-precision value, in fixed notation with the
// given separator ("1.234", "-0.5", "12"); "---" for a non-finite value.
QString ExactSingleText(float value, QChar separator);
