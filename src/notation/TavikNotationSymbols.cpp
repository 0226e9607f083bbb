// The names of the Greek letters the printers accept.
#include "TavikNotationSymbols.h"

#include <array>
#include <utility>

// Compares the name exactly, case included; the returned view points into the static table, so it
// stays valid for the whole run.
std::string_view GreekLetterOf(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kLetters{{
        {"alpha", "\u03B1"},
        {"beta", "\u03B2"},
        {"gamma", "\u03B3"},
        {"delta", "\u03B4"},
        {"phi", "\u03D5"},
        {"pi", "\u03C0"},
        {"lambda", "\u03BB"},
        {"mu", "\u03BC"},
        {"sigma", "\u03C3"},
        {"theta", "\u03D1"},
        {"tau", "\u03C4"},
        {"kappa", "\u03BA"},
    }};
    // A linear pass is enough for twelve entries, and a name with no match falls through to an
    // empty view.
    for (const auto& [key, letter] : kLetters)
        if (key == name) return letter;
    return {};
}
