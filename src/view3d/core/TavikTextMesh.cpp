// The extruded 3D text of text objects: the glyphs of Liberation Sans Italic, their faces triangulated and
// their outlines extruded into walls; block letters stand in when no outline font is installed.
#include "TavikTextMesh.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

// Walls meeting at a smaller angle than this share their normal (a curve); larger turns stay sharp edges.
constexpr double kSmoothTurnCos = 0.7071; // 45°

Single S(double v) {
    return static_cast<Single>(v);
}

// A glyph's mesh while it is made, with each vertex's exact distance from the pen (x).
struct tGlyphBuild {
    tMesh Mesh;
    std::vector<double> X;
};

uint32_t AddVertex(tGlyphBuild& Out, double x, double y, double z, Single u, Single v) {
    tMesh& m = Out.Mesh;
    m.Vertices.push_back({{S(x), S(y), S(z)}, {0, 0, 0}, u, v});
    Out.X.push_back(x);
    const auto index = static_cast<uint32_t>(m.Vertices.size() - 1);
    m.PointReps.push_back(index);
    return index;
}

// Both faces of a glyph at the pen position 0: the one at z = Depth as triangulated (counter-clockwise seen
// from +z, so facing +z), the one at z = 0 wound the other way round. Triangles share their corners.
void AddFaces(tGlyphBuild& Out, const tGlyphShape& g, double Depth) {
    tMesh& m = Out.Mesh;
    for (const double z : {Depth, 0.0}) {
        std::map<std::pair<double, double>, uint32_t> corners;
        auto corner = [&](const tGlyphPoint& p) {
            const auto [it, added] = corners.try_emplace({p.x, p.y}, 0);
            if (added) it->second = AddVertex(Out, p.x, p.y, z, S(p.x), S(p.y));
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
// contour's direction). Where the outline turns gently the two edges share their corner vertices (and so
// one normal); at a sharp corner each edge has its own.
void AddWalls(tGlyphBuild& Out, const tGlyphShape& g, double Depth) {
    tMesh& m = Out.Mesh;
    for (const auto& contour : g.Contours) {
        const size_t n = contour.size();
        if (n < 2) continue;
        auto dir = [&](size_t i) {
            const tGlyphPoint& a = contour[i % n];
            const tGlyphPoint& b = contour[(i + 1) % n];
            const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
            return len > 0 ? tGlyphPoint{dx / len, dy / len} : tGlyphPoint{0, 0};
        };
        // At contour point i edge i − 1 ends and edge i starts: Start[i] is the pair (low, high) edge i
        // starts from, End[i] the one edge i − 1 ends at.
        struct tPair {
            uint32_t Low, High;
        };
        std::vector<tPair> start(n), end(n);
        for (size_t i = 0; i < n; ++i) {
            const tGlyphPoint& p = contour[i];
            const tGlyphPoint d0 = dir(i + n - 1), d1 = dir(i);
            const bool gentle = d0.x * d1.x + d0.y * d1.y >= kSmoothTurnCos;
            end[i] = {AddVertex(Out, p.x, p.y, 0, 1, 0), AddVertex(Out, p.x, p.y, Depth, 1, 1)};
            start[i] = gentle ? end[i] : tPair{AddVertex(Out, p.x, p.y, 0, 0, 0), AddVertex(Out, p.x, p.y, Depth, 0, 1)};
        }
        for (size_t i = 0; i < n; ++i) {
            const tPair a = start[i], b = end[(i + 1) % n];
            m.Indices.insert(m.Indices.end(), {a.Low, b.Low, b.High, a.Low, b.High, a.High});
        }
    }
}

} // namespace

tTextMeshBuilder::tTextMeshBuilder(const std::string& FontFile) {
    std::string error;
    Font.Open(FontFile, error);
}

const tTextMeshBuilder::tGlyphMesh& tTextMeshBuilder::GlyphMesh(char32_t Character, const tGlyphShape& Glyph,
                                                                double Depth) {
    if (Depth != GlyphMeshDepth) {
        GlyphMeshes.clear();
        GlyphMeshDepth = Depth;
    }
    const auto [it, added] = GlyphMeshes.try_emplace(Character);
    tGlyphMesh& kept = it->second;
    if (!added) return kept;
    // The glyph at the pen position 0; the vertices' distances from the pen stay exact for placing it.
    tGlyphBuild b;
    AddFaces(b, Glyph, Depth);
    AddWalls(b, Glyph, Depth);
    ComputeMeshNormals(b.Mesh);
    kept.Vertices = std::move(b.Mesh.Vertices);
    kept.Indices = std::move(b.Mesh.Indices);
    kept.X = std::move(b.X);
    return kept;
}

tMesh tTextMeshBuilder::Build(const std::string& Text, Single Depth) {
    if (!Font.IsOpen()) return CreateBlockTextMesh(Text, Depth);
    // Every glyph's mesh is made once (its normals do not depend on its neighbours) and copied to its pen
    // position.
    struct tPlaced {
        const tGlyphMesh* Mesh;
        double X;
    };
    std::vector<tPlaced> placed;
    size_t vertices = 0, indices = 0;
    double x = 0;
    for (const char32_t c : DecodeUtf8(Text)) {
        const tGlyphShape* g = Font.Glyph(c);
        if (!g) continue;
        const tGlyphMesh& gm = GlyphMesh(c, *g, Depth);
        placed.push_back({&gm, x});
        vertices += gm.Vertices.size();
        indices += gm.Indices.size();
        x += g->Advance;
    }
    // Kept for picking and drawing as long as the text is shown: made to measure.
    tMesh m;
    m.Vertices.reserve(vertices);
    m.Indices.reserve(indices);
    for (const tPlaced& p : placed) {
        const auto base = static_cast<uint32_t>(m.Vertices.size());
        for (size_t i = 0; i < p.Mesh->Vertices.size(); ++i) {
            tMeshVertex v = p.Mesh->Vertices[i];
            v.Position.x = S(p.X + p.Mesh->X[i]);
            m.Vertices.push_back(v);
        }
        for (const uint32_t k : p.Mesh->Indices) m.Indices.push_back(base + k);
    }
    if (!m.Indices.empty()) m.Subsets.push_back({0, static_cast<uint32_t>(m.Indices.size())});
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
