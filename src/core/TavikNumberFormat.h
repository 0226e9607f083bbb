// Numbers as text with a fixed count of decimals after rounding to a count of significant digits: the one
// rule behind the equation panel, the number popup and the measured values of the 3D view.
#pragma once

#include <string>
#include <string_view>

// Fixed notation with `Decimals` decimals after rounding to `Precision` significant digits (halves away from
// zero on the decimal digits), ASCII minus, no grouping, `Separator` as the decimal separator. A value with
// more than `Precision` integer digits is written in scientific notation ("1.23456789E+10"). Non-finite
// values give "NAN", "INF" or "-INF". A value that rounds to zero is written without a minus sign.
std::string FormatFixedDigits(double Value, int Precision, int Decimals, std::string_view Separator);
