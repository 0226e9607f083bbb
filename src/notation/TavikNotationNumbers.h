// How numbers are written in the notation: three decimals with the locale's separator (the fixed notation of
// FormatFixedDigits), the exact text of a single, and the parts of a number written as a (mixed) fraction.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The text of a number in the equation panel: three decimals from nine significant digits; "---" for a
// value that is not a finite number.
std::string EquationPanelNumberText(double value, std::string_view separator);

// The text of a number in a report: three decimals from nine significant digits; a value that is not a
// number is written as the conversion writes it ("NAN", "INF", "-INF").
std::string ReportNumberText(double value, std::string_view separator);

// The shortest text that reads back to exactly the same single-precision value, in fixed notation with the
// given separator ("1.234", "-0.5", "12"); "---" for a non-finite value.
std::string ExactSingleNotationText(float value, std::string_view separator);

// Beyond this magnitude a number is written in decimals even in fraction mode: its whole part would not fit
// the fraction search, and a fraction of such a number says nothing a decimal does not.
inline constexpr double kFractionNotationLimit = 1e6;

// A number in fraction mode, as the fraction search finds it.
struct tFractionNotation {
    enum tForm : uint8_t {
        Decimal,      // non-finite, beyond kFractionNotationLimit or no fraction found: write it in decimals
        Zero,         // "0"
        WholeOnly,    // the whole part alone (with its sign)
        Mixed,        // the whole part (with its sign) and the fraction Numerator / Denominator
        FractionOnly, // "-" when Negative, then the fraction
    };
    tForm Form = Decimal;
    bool Negative = false;
    int64_t Whole = 0;       // signed
    int64_t Numerator = 0;   // of the fractional part, not negative
    int64_t Denominator = 1; // of the fractional part, positive
};
tFractionNotation MixedFractionNotation(double value);

// A number as one fraction (numerator signed); Denominator 0 when it is to be written in decimals.
struct tSimpleFraction {
    int64_t Numerator = 0, Denominator = 0;
};
tSimpleFraction SimpleFractionNotation(double value);

// "1" → "1", 2 → "2"; the text of a whole number.
std::string WholeNumberText(int64_t value);
