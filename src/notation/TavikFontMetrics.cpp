// Deterministic font metrics: fixed advances per character class.
#include "TavikFontMetrics.h"

#include "TavikUtf8.h"

// The tests run in order, so single characters win over ranges. 'I' gets 278, not the capitals'
// 667; 'm' and 'w' beat the lower-case 500; digits are 556. Other ASCII gets 500 and non-ASCII
// 600, except the multiplication and minus signs at 584.
int tFixedFontMetrics::Advance(char32_t c) {
    if (c == U' ' || c == U'.' || c == U',' || c == U':' || c == U';' || c == U'!' || c == U'\'') return 278;
    if (c == U'|') return 260;
    if (c == U'i' || c == U'l' || c == U'j') return 222;
    if (c == U'f' || c == U't' || c == U'[' || c == U']' || c == U'I') return 278;
    if (c == U'(' || c == U')' || c == U'-' || c == U'r') return 333;
    if (c == U'm' || c == U'M') return 833;
    if (c == U'W') return 944;
    if (c == U'w') return 722;
    if (c >= U'0' && c <= U'9') return 556;
    if (c >= U'A' && c <= U'Z') return 667;
    if (c >= U'a' && c <= U'z') return 500;
    if (c == U'=' || c == U'+' || c == U'\u00D7' || c == U'\u2212') return 584;
    if (c < 0x80) return 500;
    return 600; // Greek letters, arrows and signs
}

int tFixedFontMetrics::TextWidth(const tNotationFont& font, std::string_view text) const {
    long sum = 0;
    ForEachCodePoint(text, [&](char32_t c) { sum += Advance(c); });
    // Advances are summed in thousandths of the em, scaled by the pixel size and rounded with
    // halves up. Example: "Wi" is 944 + 222 = 1166; at 15 pixels that gives 17490, and (17490 +
    // 500) / 1000 = 17.
    return static_cast<int>((sum * font.PixelSize + 500) / 1000);
}

int tFixedFontMetrics::TextHeight(const tNotationFont& font) const {
    // Example: 15 pixels give (1725 + 50) / 100 = 17.
    return (font.PixelSize * 115 + 50) / 100;
}
