// The extruded 3D text of text objects: the glyphs of Liberation Sans Italic, their faces triangulated and
// their outlines extruded into walls; block letters stand in when no outline font is installed.
#pragma once

#include "TavikGlyphOutlines.h"
#include "TavikMeshes.h"

#include <map>
#include <string>
#include <vector>

// Makes text meshes from one font; the glyph shapes are kept between calls.
class tTextMeshBuilder {
  public:
    // Opens the font file (by default the system's Liberation Sans Italic). Without it the builder makes
    // block letters.
    explicit tTextMeshBuilder(const std::string& FontFile = FindTextFontFile());

    bool HasOutlineFont() const { return Font.IsOpen(); }

    // The text (UTF-8) one unit per em in the local x–y plane, reading along +x from the origin with the
    // baseline on the x axis, extruded from z = 0 to z = Depth. Each glyph's face at z = Depth looks
    // along +z, the one at z = 0 along −z; the walls follow the outlines with smooth normals around curves
    // and sharp edges at corners. A character the font lacks shows the font's missing-glyph box.
    tMesh Build(const std::string& Text, Single Depth = 1);

    // The box Build(Text, 1) fills, without building it (all zero for an empty text).
    void Bounds(const std::string& Text, tVector3f& Min, tVector3f& Max);

  private:
    // One glyph's mesh at the pen position 0, with its normals, and each vertex's exact x.
    struct tGlyphMesh {
        std::vector<tMeshVertex> Vertices;
        std::vector<uint32_t> Indices;
        std::vector<double> X;
    };
    const tGlyphMesh& GlyphMesh(char32_t Character, const tGlyphShape& Glyph, double Depth);

    tGlyphOutlineFont Font;
    // The glyph meshes made so far, all of one depth.
    std::map<char32_t, tGlyphMesh> GlyphMeshes;
    double GlyphMeshDepth = -1;
};

// Block letters of a 5 × 7 pixel font, one unit high, reading along +x and leaning like italics, from z = 0
// to z = Depth; lower-case letters are shown as capitals and characters the font lacks leave a gap.
tMesh CreateBlockTextMesh(const std::string& Text, Single Depth);
