// The extruded 3D text of text objects: the glyphs of Liberation Sans Italic, their faces triangulated and
// their outlines extruded into walls; block letters stand in when no outline font is installed.
#include "TavikTextMesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

// Walls meeting at a smaller angle than this share their normal (a curve); larger turns stay sharp edges.
constexpr double kSmoothTurnCos = 0.7071; // 45°

Single S(double v) {
    return static_cast<Single>(v);
}

uint32_t AddVertex(tMesh& m, double x, double y, double z, Single u, Single v) {
    m.Vertices.push_back({{S(x), S(y), S(z)}, {0, 0, 0}, u, v});
    const auto index = static_cast<uint32_t>(m.Vertices.size() - 1);
    m.PointReps.push_back(index);
    return index;
}

// Both faces of a glyph at pen position X: the one at z = Depth as triangulated (counter-clockwise seen
// from +z, so facing +z), the one at z = 0 wound the other way round. Triangles share their corners.
void AddFaces(tMesh& m, const tGlyphShape& g, double X, double Depth) {
    for (const double z : {Depth, 0.0}) {
        std::map<std::pair<double, double>, uint32_t> corners;
        auto corner = [&](const tGlyphPoint& p) {
            const auto [it, added] = corners.try_emplace({p.x, p.y}, 0);
            if (added) it->second = AddVertex(m, X + p.x, p.y, z, S(p.x), S(p.y));
            return it->second;
        };
        for (size_t i = 0; i + 2 < g.Triangles.size(); i += 3) {
            const uint32_t a = corner(g.Triangles[i]), b = corner(g.Triangles[i + 1]), c = corner(g.Triangles[i + 2]);
            if (z > 0)
                m.Indices.insert(m.Indices.end(), {a, b, c});
            else
                m.Indices.insert(m.Indices.end(), {a, c, b});
        }
    }
}

// The walls along every contour: one quad per edge, facing away from the filled side (the right of the
// contour's direction). Corners where the outline turns gently share one normal.
void AddWalls(tMesh& m, const tGlyphShape& g, double X, double Depth) {
    for (const auto& contour : g.Contours) {
        const size_t n = contour.size();
        if (n < 2) continue;
        auto dir = [&](size_t i) {
            const tGlyphPoint& a = contour[i % n];
            const tGlyphPoint& b = contour[(i + 1) % n];
            const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
            return len > 0 ? tGlyphPoint{dx / len, dy / len} : tGlyphPoint{0, 0};
        };
        const uint32_t first = static_cast<uint32_t>(m.Vertices.size());
        // Edge i has vertices first + 4i: start low, end low, end high, start high.
        for (size_t i = 0; i < n; ++i) {
            const tGlyphPoint& a = contour[i];
            const tGlyphPoint& b = contour[(i + 1) % n];
            const uint32_t v0 = AddVertex(m, X + a.x, a.y, 0, 0, 0);
            const uint32_t v1 = AddVertex(m, X + b.x, b.y, 0, 1, 0);
            const uint32_t v2 = AddVertex(m, X + b.x, b.y, Depth, 1, 1);
            const uint32_t v3 = AddVertex(m, X + a.x, a.y, Depth, 0, 1);
            m.Indices.insert(m.Indices.end(), {v0, v1, v2, v0, v2, v3});
        }
        // At contour point i + 1 edge i ends and edge i + 1 starts: a gentle turn joins their normals (the
        // start vertices take the end vertices as representatives, which stay their own).
        for (size_t i = 0; i < n; ++i) {
            const tGlyphPoint d0 = dir(i), d1 = dir(i + 1);
            if (d0.x * d1.x + d0.y * d1.y < kSmoothTurnCos) continue;
            const uint32_t endEdge = first + uint32_t(4 * i), startEdge = first + uint32_t(4 * ((i + 1) % n));
            m.PointReps[startEdge + 0] = m.PointReps[endEdge + 1];
            m.PointReps[startEdge + 3] = m.PointReps[endEdge + 2];
        }
    }
}

} // namespace

tTextMeshBuilder::tTextMeshBuilder(const std::string& FontFile) {
    std::string error;
    Font.Open(FontFile, error);
}

tMesh tTextMeshBuilder::Build(const std::string& Text, Single Depth) {
    if (!Font.IsOpen()) return CreateBlockTextMesh(Text, Depth);
    tMesh m;
    double x = 0;
    for (const char32_t c : DecodeUtf8(Text)) {
        const tGlyphShape* g = Font.Glyph(c);
        if (!g) continue;
        AddFaces(m, *g, x, Depth);
        AddWalls(m, *g, x, Depth);
        x += g->Advance;
    }
    if (!m.Indices.empty()) m.Subsets.push_back({0, static_cast<uint32_t>(m.Indices.size())});
    ComputeMeshNormals(m);
    return m;
}

void tTextMeshBuilder::Bounds(const std::string& Text, tVector3f& Min, tVector3f& Max) {
    Min = Max = {0, 0, 0};
    if (!Font.IsOpen()) {
        const tMesh block = CreateBlockTextMesh(Text, 1);
        bool first = true;
        for (const tMeshVertex& v : block.Vertices) {
            Min = first ? v.Position : tVector3f{std::min(Min.x, v.Position.x), std::min(Min.y, v.Position.y), 0};
            Max = first ? v.Position : tVector3f{std::max(Max.x, v.Position.x), std::max(Max.y, v.Position.y), 1};
            first = false;
        }
        Min.z = 0;
        return;
    }
    double x = 0;
    bool any = false;
    double lx = 0, ly = 0, hx = 0, hy = 0;
    for (const char32_t c : DecodeUtf8(Text)) {
        const tGlyphShape* g = Font.Glyph(c);
        if (!g) continue;
        if (!g->Contours.empty()) {
            lx = any ? std::min(lx, x + g->Min.x) : x + g->Min.x;
            ly = any ? std::min(ly, g->Min.y) : g->Min.y;
            hx = any ? std::max(hx, x + g->Max.x) : x + g->Max.x;
            hy = any ? std::max(hy, g->Max.y) : g->Max.y;
            any = true;
        }
        x += g->Advance;
    }
    if (!any) return;
    Min = {S(lx), S(ly), 0};
    Max = {S(hx), S(hy), 1};
}
