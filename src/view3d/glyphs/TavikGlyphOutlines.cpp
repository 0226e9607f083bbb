// Glyph outlines of an outline font, read with FreeType: each character's contours flattened to polygons,
// its filled area triangulated, and its advance, all in units of the em (the font size is 1).
#include "TavikGlyphOutlines.h"

#include "TavikGlyphTessellation.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <filesystem>

// Owns the FreeType library and face. The destructor frees the face before the library it was made
// from, and because Open fills a fresh tFace, an early return there frees whatever was already
// initialised.
struct tGlyphOutlineFont::tFace {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    double UnitsPerEm = 1;

    ~tFace() {
        if (Face) FT_Done_Face(Face);
        if (Library) FT_Done_FreeType(Library);
    }
};

namespace {

// Collects the flattened contours of one outline (font units scaled to the em).
struct tFlattener {
    // Set by ShapeOf to 1 / units per em, so every point lands in em units.
    double Scale = 1;
    std::vector<std::vector<tGlyphPoint>> Contours;
    // End of the last segment; conic and cubic pieces start from it.
    tGlyphPoint Pen;

    tGlyphPoint At(const FT_Vector* v) const { return {double(v->x) * Scale, double(v->y) * Scale}; }
    // Drops a point within 1e-9 of the previous one, so zero-length segments add nothing. A
    // contour must already have been opened by MoveTo.
    void Add(const tGlyphPoint& p) {
        std::vector<tGlyphPoint>& c = Contours.back();
        if (!c.empty() && std::fabs(c.back().x - p.x) < 1e-9 && std::fabs(c.back().y - p.y) < 1e-9) return;
        c.push_back(p);
    }
    // Enough straight pieces that none strays further than kFlatness from the curve: n chords of a curve
    // whose second derivative stays below B'' stray at most B'' / (8 n²).
    static int Pieces(double SecondDerivative) {
        // Example: a second derivative of 0.5 em gives sqrt(0.5 / 0.024) ≈ 4.56, so 5 pieces. A
        // straight curve (0) still gets one piece, and very tight curves are capped at 64.
        const double n = std::ceil(std::sqrt(SecondDerivative / (8 * tGlyphOutlineFont::kFlatness)));
        return std::clamp(int(n), 1, 64);
    }
};

int MoveTo(const FT_Vector* To, void* User) {
    auto* f = static_cast<tFlattener*>(User);
    f->Contours.emplace_back();
    f->Pen = f->At(To);
    f->Add(f->Pen);
    return 0;
}

int LineTo(const FT_Vector* To, void* User) {
    auto* f = static_cast<tFlattener*>(User);
    f->Pen = f->At(To);
    f->Add(f->Pen);
    return 0;
}

int ConicTo(const FT_Vector* Control, const FT_Vector* To, void* User) {
    auto* f = static_cast<tFlattener*>(User);
    const tGlyphPoint p0 = f->Pen, p1 = f->At(Control), p2 = f->At(To);
    // A quadratic Bézier has the constant second derivative 2(p0 − 2p1 + p2).
    const int n = tFlattener::Pieces(2 * std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y));
    // Points at t = i/n for i from 1 to n; t = 0 is the pen, already added, and the last point is
    // exactly p2.
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        f->Add({u * u * p0.x + 2 * u * t * p1.x + t * t * p2.x, u * u * p0.y + 2 * u * t * p1.y + t * t * p2.y});
    }
    f->Pen = p2;
    return 0;
}

int CubicTo(const FT_Vector* Control1, const FT_Vector* Control2, const FT_Vector* To, void* User) {
    auto* f = static_cast<tFlattener*>(User);
    const tGlyphPoint p0 = f->Pen, p1 = f->At(Control1), p2 = f->At(Control2), p3 = f->At(To);
    // The cubic's second derivative runs linearly between 6(p0 − 2p1 + p2) and 6(p1 − 2p2 + p3),
    // so six times the larger difference bounds it.
    const double d = std::max(std::hypot(p0.x - 2 * p1.x + p2.x, p0.y - 2 * p1.y + p2.y),
                              std::hypot(p1.x - 2 * p2.x + p3.x, p1.y - 2 * p2.y + p3.y));
    const int n = tFlattener::Pieces(6 * d);
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, e = t * t * t;
        f->Add({a * p0.x + b * p1.x + c * p2.x + e * p3.x, a * p0.y + b * p1.y + c * p2.y + e * p3.y});
    }
    f->Pen = p3;
    return 0;
}

// Shoelace formula with the closing edge from the last point to the first; positive for
// counter-clockwise contours.
double SignedArea(const std::vector<tGlyphPoint>& c) {
    double area = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        const tGlyphPoint& a = c[i];
        const tGlyphPoint& b = c[(i + 1) % c.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

tGlyphShape ShapeOf(FT_Face Face, FT_UInt Index, double UnitsPerEm) {
    tGlyphShape shape;
    // Unscaled and unhinted: the outlines as designed, scaled to the em here.
    if (FT_Load_Glyph(Face, Index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return shape;
    // NO_SCALE leaves the advance in font units; for example, 1139 units in a 2048-unit em give
    // about 0.556 em.
    shape.Advance = double(Face->glyph->advance.x) / UnitsPerEm;
    if (Face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return shape;
    FT_Outline& outline = Face->glyph->outline;
    tFlattener f;
    f.Scale = 1 / UnitsPerEm;
    FT_Outline_Funcs funcs{};
    funcs.move_to = MoveTo;
    funcs.line_to = LineTo;
    funcs.conic_to = ConicTo;
    funcs.cubic_to = CubicTo;
    // On a failed load, a non-outline glyph or a failed decomposition, the shape keeps whatever
    // advance it has and no contours.
    if (FT_Outline_Decompose(&outline, &funcs, &f) != 0) return shape;
    // TrueType fills to the right of a contour's direction, PostScript to the left; make it the left.
    const bool fillRight = FT_Outline_Get_Orientation(&outline) == FT_ORIENTATION_TRUETYPE;
    for (auto& c : f.Contours) {
        // The closing point repeats the first.
        while (c.size() > 1 && std::fabs(c.back().x - c.front().x) < 1e-9 && std::fabs(c.back().y - c.front().y) < 1e-9)
            c.pop_back();
        // Contours with fewer than three points or no area are dropped before orientation and
        // triangulation.
        if (c.size() < 3 || std::fabs(SignedArea(c)) < 1e-12) continue;
        if (fillRight) std::reverse(c.begin(), c.end());
        shape.Contours.push_back(std::move(c));
    }
    // Only kept contours count; with none, Min and Max stay zero.
    bool first = true;
    for (const auto& c : shape.Contours)
        for (const tGlyphPoint& p : c) {
            shape.Min = first ? p : tGlyphPoint{std::min(shape.Min.x, p.x), std::min(shape.Min.y, p.y)};
            shape.Max = first ? p : tGlyphPoint{std::max(shape.Max.x, p.x), std::max(shape.Max.y, p.y)};
            first = false;
        }
    shape.Triangles = TriangulateContours(shape.Contours);
    return shape;
}

} // namespace

tGlyphOutlineFont::tGlyphOutlineFont() = default;
tGlyphOutlineFont::~tGlyphOutlineFont() = default;

// Clears the old face and cache first, so a failed Open leaves no font open and no shapes from the
// previous font.
bool tGlyphOutlineFont::Open(const std::string& FontFile, std::string& Error) {
    Face.reset();
    Shapes.clear();
    auto face = std::make_unique<tFace>();
    if (FT_Init_FreeType(&face->Library) != 0) {
        Error = "FreeType cannot be initialised";
        return false;
    }
    if (FontFile.empty() || FT_New_Face(face->Library, FontFile.c_str(), 0, &face->Face) != 0) {
        Error = "cannot open the font file \"" + FontFile + "\"";
        return false;
    }
    // A zero units-per-em would make every scale a division by zero.
    if (!FT_IS_SCALABLE(face->Face) || face->Face->units_per_EM == 0) {
        Error = "\"" + FontFile + "\" is no outline font";
        return false;
    }
    // The result is ignored; a font without a Unicode charmap keeps its default one.
    FT_Select_Charmap(face->Face, FT_ENCODING_UNICODE);
    face->UnitsPerEm = face->Face->units_per_EM;
    Face = std::move(face);
    return true;
}

bool tGlyphOutlineFont::IsOpen() const {
    return Face != nullptr;
}

// Shapes are made once per character, failed ones included. The returned pointer stays valid while
// the map keeps its node, which lasts until the next Open clears it.
const tGlyphShape* tGlyphOutlineFont::Glyph(char32_t Character) {
    if (!Face) return nullptr;
    auto it = Shapes.find(Character);
    if (it == Shapes.end()) {
        // Index 0 is the font's missing-glyph shape.
        const FT_UInt index = FT_Get_Char_Index(Face->Face, FT_ULong(Character));
        it = Shapes.emplace(Character, ShapeOf(Face->Face, index, Face->UnitsPerEm)).first;
    }
    return &it->second;
}

double tGlyphOutlineFont::Ascender() const {
    return Face ? double(Face->Face->ascender) / Face->UnitsPerEm : 0;
}

// FreeType gives the descender below the baseline as a negative value, so this is normally
// negative.
double tGlyphOutlineFont::Descender() const {
    return Face ? double(Face->Face->descender) / Face->UnitsPerEm : 0;
}

// Returns the first candidate that exists as a regular file. The error_code overload makes a
// failing check count as absent instead of throwing.
std::string FindTextFontFile() {
    // Debian's fonts-liberation, then fonts-liberation2, then other common places.
    static const char* const kCandidates[] = {
        "/usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf",
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
        "/usr/share/fonts/liberation-sans/LiberationSans-Italic.ttf",
        "/usr/share/fonts/liberation/LiberationSans-Italic.ttf",
        "/usr/share/fonts/TTF/LiberationSans-Italic.ttf",
    };
    std::error_code ec;
    for (const char* path : kCandidates)
        if (std::filesystem::is_regular_file(path, ec)) return path;
    return {};
}

// The lead byte's high bits give the length (1 to 4), and each following byte must have the form
// 10xxxxxx. For example, C3 A9 gives (0x03 << 6) | 0x29 = U+00E9. A bad sequence yields one U+FFFD
// and moves on by a single byte, so its stray continuation bytes each yield U+FFFD too.
std::u32string DecodeUtf8(std::string_view Text) {
    std::u32string out;
    out.reserve(Text.size());
    size_t i = 0;
    while (i < Text.size()) {
        const auto b0 = static_cast<unsigned char>(Text[i]);
        int length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? b0 : length == 2 ? (b0 & 0x1F) : length == 3 ? (b0 & 0x0F) : (b0 & 0x07);
        bool valid = length > 0 && i + size_t(length) <= Text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto b = static_cast<unsigned char>(Text[i + size_t(k)]);
            valid = (b & 0xC0) == 0x80;
            c = (c << 6) | (b & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are no characters either.
        static constexpr char32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
        // Indexed by length, so C0 80 (zero written in two bytes) falls below 0x80 and is
        // rejected. Length 0 never reaches this test because valid is already false.
        if (valid && (c < kSmallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)) valid = false;
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += size_t(length);
    }
    return out;
}
