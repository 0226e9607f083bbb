// The Greek letters and signs of the notation as Unicode text (the Symbol font addressed them by Latin
// letters).
#pragma once

#include <string_view>

namespace notation {
inline constexpr std::string_view kEquivalent = "\u21D4";   // ⇔
inline constexpr std::string_view kIsElement = "\u2208";    // ∈
inline constexpr std::string_view kIsNotElement = "\u2209"; // ∉
inline constexpr std::string_view kLessEqual = "\u2264";    // ≤
inline constexpr std::string_view kGreaterEqual = "\u2265"; // ≥
inline constexpr std::string_view kCapitalDelta = "\u0394"; // Δ
inline constexpr std::string_view kMiddleDot = "\u00B7";    // ·
inline constexpr std::string_view kBullet = "\u2022";       // •
inline constexpr std::string_view kCross = "\u00D7";        // ×
inline constexpr std::string_view kSquareRoot = "\u221A";   // √
inline constexpr std::string_view kMinus = "\u2212";        // −
inline constexpr std::string_view kVectorArrow = "\u20D7";  // combining arrow above
} // namespace notation

// The letter named `name` ("alpha", "beta", "gamma", "delta", "phi", "pi", "lambda", "mu", "sigma",
// "theta", "tau", "kappa"); empty for any other name. "phi" and "theta" are the Symbol font's ϕ and ϑ.
std::string_view GreekLetterOf(std::string_view name);
