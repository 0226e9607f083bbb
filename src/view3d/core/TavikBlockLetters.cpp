// The stand-in for the 3D text when no outline font is installed: block letters of a 5 × 7 pixel font, each
// horizontal run of pixels one box.
#include "TavikTextMesh.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstring>

namespace {

// One character of the font. Rows holds seven strings of five columns each, and only column
// indices 0 to 4 are ever read.
struct tGlyph {
    char Letter;
    std::array<const char*, 7> Rows; // top row first, '#' lit
};

// clang-format off
constexpr tGlyph kGlyphs[] = {
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"###  ", "#  # ", "#   #", "#   #", "#   #", "#  # ", "###  "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {',', {"     ", "     ", "     ", "     ", " ##  ", "  #  ", " #   "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    {'=', {"     ", "     ", "#####", "     ", "#####", "     ", "     "}},
    {'(', {"   # ", "  #  ", " #   ", " #   ", " #   ", "  #  ", "   # "}},
    {')', {" #   ", "  #  ", "   # ", "   # ", "   # ", "  #  ", " #   "}},
    {'/', {"     ", "    #", "   # ", "  #  ", " #   ", "#    ", "     "}},
    {'_', {"     ", "     ", "     ", "     ", "     ", "     ", "#####"}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
};
// clang-format on

const tGlyph* FindGlyph(char Letter) {
    // Uppercases the input so that lower-case letters use the same entries. The cast to unsigned
    // char keeps std::toupper defined for bytes above 0x7F. A character with no entry, the space
    // included, gives nullptr.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(Letter)));
    for (const tGlyph& g : kGlyphs)
        if (g.Letter == upper) return &g;
    return nullptr;
}

// One font pixel. Seven rows make a line of text exactly one unit tall.
constexpr double kPixel = 1.0 / 7.0;
constexpr double kLean = 0.2; // italic shear: x grows by this much per unit of height

// One box of x0 … x1, y0 … y1, z 0 … Depth (before the shear), with flat faces wound outwards.
void AddBox(tMesh& m, double x0, double x1, double y0, double y1, double Depth) {
    // Shears every corner, so x moves right by kLean × y. At the top of a line (y = 1) x shifts by
    // 0.2, and at the baseline it does not move. z is never sheared.
    auto p = [&](double x, double y, double z) {
        return tVector3f{static_cast<Single>(x + kLean * y), static_cast<Single>(y), static_cast<Single>(z)};
    };
    const double X[2] = {x0, x1}, Y[2] = {y0, y1}, Z[2] = {0, Depth};
    // Each face: four corners in an order whose (b − a) × (c − a) points outwards.
    struct tFace {
        // For each of the four corners, c picks index 0 or 1 into X, Y and Z.
        int c[4][3];
    };
    static const tFace kFaces[6] = {
        {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}}, // z = 0, outward −z
        {{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}}, // z = Depth, +z
        {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}}, // y0, −y
        {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}}, // y1, +y
        {{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}}, // x0, −x
        {{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}}, // x1, +x
    };
    for (const tFace& f : kFaces) {
        // Each face gets four vertices of its own instead of sharing corners with the other faces.
        // That keeps the normals flat per face, and each box adds 24 vertices and 36 indices.
        const uint32_t first = static_cast<uint32_t>(m.Vertices.size());
        tVector3f corner[4];
        for (int k = 0; k < 4; ++k) corner[k] = p(X[f.c[k][0]], Y[f.c[k][1]], Z[f.c[k][2]]);
        const tVector3f a{corner[1].x - corner[0].x, corner[1].y - corner[0].y, corner[1].z - corner[0].z};
        const tVector3f b{corner[2].x - corner[0].x, corner[2].y - corner[0].y, corner[2].z - corner[0].z};
        // The normal is (corner1 − corner0) × (corner2 − corner0), taken after the shear. It
        // therefore stands square to the sheared face and points outwards because of the corner
        // order.
        tVector3f n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        const double len = std::sqrt(double(n.x) * n.x + double(n.y) * n.y + double(n.z) * n.z);
        // A face with no area, for example with Depth 0, has len 0. Its normal then stays the zero
        // vector.
        if (len > 0) n = {Single(n.x / len), Single(n.y / len), Single(n.z / len)};
        for (int k = 0; k < 4; ++k) {
            m.Vertices.push_back({corner[k], n, 0, 0});
            // PointReps gets one entry per vertex, holding that vertex's own index.
            m.PointReps.push_back(static_cast<uint32_t>(m.Vertices.size() - 1));
        }
        // Two triangles, 0-1-2 and 0-2-3, keep the winding of the corners.
        m.Indices.insert(m.Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

} // namespace

// x is the pen position in units. It starts at 0 and grows by one cell per character.
tMesh CreateBlockTextMesh(const std::string& Text, Single Depth) {
    tMesh m;
    double x = 0;
    for (char letter : Text) {
        // A character without a glyph draws nothing but still takes up its cell.
        if (const tGlyph* g = FindGlyph(letter)) {
            for (int row = 0; row < 7; ++row) {
                const char* bits = g->Rows[size_t(row)];
                // Row 0 is the top row. It spans y from 6/7 to 1, and row 6 spans 0 to 1/7.
                const double y0 = (6 - row) * kPixel, y1 = y0 + kPixel;
                // Joins each horizontal run of lit pixels into one box. For example, a row with
                // lit columns 0, 1 and 3 gives two boxes, x to x + 2/7 and x + 3/7 to x + 4/7, not
                // three.
                for (int col = 0; col < 5;) {
                    if (bits[col] != '#') {
                        ++col;
                        continue;
                    }
                    int end = col;
                    while (end < 5 && bits[end] == '#') ++end;
                    AddBox(m, x + col * kPixel, x + end * kPixel, y0, y1, Depth);
                    col = end;
                }
            }
        }
        // Each cell is 6 pixels wide: 5 for the glyph and 1 for the gap.
        x += 6 * kPixel;
    }
    // One subset covers all the indices. Text with no drawable character gives a mesh with no
    // subsets.
    if (!m.Indices.empty()) m.Subsets.push_back({0, static_cast<uint32_t>(m.Indices.size())});
    return m;
}
