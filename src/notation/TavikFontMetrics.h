// The fonts of the notation and the small interface through which printers learn text widths and heights.
#pragma once

#include <cstdint>
#include <string_view>

// Text: the face that stands for Arial (Liberation Sans, the same metrics). Symbol: the face that draws the
// Greek letters and signs the Symbol font was used for, as Unicode characters (DejaVu Sans).
enum class tFontFace : uint8_t { Text, Symbol };

struct tNotationFont {
    tFontFace Face = tFontFace::Text;
    bool Italic = false;
    uint16_t PixelSize = 15;
    friend bool operator==(const tNotationFont&, const tNotationFont&) = default;
};

// Sizes are given in points on a 96-dpi screen; a font of p points is p × 96 / 72 pixels high (its em),
// rounded to the nearest pixel, as the platform the sizes were chosen on converts them. The fraction is
// always a third, so no value lies halfway.
constexpr int PixelSizeOfPoints(int points) {
    return points >= 0 ? (points * 96 + 36) / 72 : -((-points * 96 + 36) / 72);
}

class tFontMetrics {
  public:
    virtual ~tFontMetrics() = default;
    // Advance width of a UTF-8 text drawn in one line.
    virtual int TextWidth(const tNotationFont& font, std::string_view text) const = 0;
    // Height of a line of text in the font (ascent plus descent): what a text of one line occupies.
    virtual int TextHeight(const tNotationFont& font) const = 0;
};

// Deterministic metrics without any font file: every character has a fixed advance in thousandths of the
// em, close to Arial's, and the line height is 1.15 em. Used by the tests and the command-line tool, so
// layouts come out the same on every machine.
class tFixedFontMetrics final : public tFontMetrics {
  public:
    int TextWidth(const tNotationFont& font, std::string_view text) const override;
    int TextHeight(const tNotationFont& font) const override;
    // Advance of one code point in thousandths of the em.
    static int Advance(char32_t c);
};
