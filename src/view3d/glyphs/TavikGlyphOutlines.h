// Glyph outlines of an outline font, read with FreeType: each character's contours flattened to polygons,
// its filled area triangulated, and its advance, all in units of the em (the font size is 1).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct tGlyphPoint {
    double x = 0, y = 0;
};

struct tGlyphShape {
    // Closed polygons (the last point joins the first); the filled area lies to the left of each one's
    // direction, so outer contours run counter-clockwise and holes clockwise.
    std::vector<std::vector<tGlyphPoint>> Contours;
    // The filled area, three points per triangle, each counter-clockwise.
    std::vector<tGlyphPoint> Triangles;
    // Where the next character starts.
    double Advance = 0;
    // The extent of the contours (all zero for an empty glyph such as the space).
    tGlyphPoint Min, Max;
};

class tGlyphOutlineFont {
  public:
    tGlyphOutlineFont();
    ~tGlyphOutlineFont();
    tGlyphOutlineFont(const tGlyphOutlineFont&) = delete;
    tGlyphOutlineFont& operator=(const tGlyphOutlineFont&) = delete;

    // Opens the font file; false (with the reason in Error) when it is missing or no outline font.
    bool Open(const std::string& FontFile, std::string& Error);
    bool IsOpen() const;

    // The shape of a character, made on first use and kept; a character the font lacks gets the font's
    // missing-glyph shape. nullptr while no font is open.
    const tGlyphShape* Glyph(char32_t Character);
    // Distance from the baseline to the top of the tallest and the bottom of the lowest glyph.
    double Ascender() const;
    double Descender() const;

    // Largest distance between a curve of the font and the polygon that replaces it.
    static constexpr double kFlatness = 0.003;

  private:
    struct tFace;
    std::unique_ptr<tFace> Face;
    std::map<char32_t, tGlyphShape> Shapes;
};

// The Liberation Sans Italic font file of the system (the 3D text's face), "" when none is installed.
std::string FindTextFontFile();

// The characters of UTF-8 text; a byte that starts no valid sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view Text);
