// The extruded 3D text mesh: a closed solid whose faces all look outwards (so that the renderer may leave out
// its inside when it is opaque and seen from outside), with no vertex made twice.
#include "TavikTextMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace {

using tPoint = std::tuple<float, float, float>;

tPoint PointOf(const tMesh& m, uint32_t Index) {
    const tVector3f& p = m.Vertices[Index].Position;
    return {p.x, p.y, p.z};
}

class TextMesh : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        if (!tTextMeshBuilder().HasOutlineFont()) GTEST_SKIP() << "Liberation Sans Italic is not installed";
    }
};

// Every edge of a closed solid with consistent faces is run through once in each direction, by the two
// triangles that meet there; an open seam or a face turned inwards leaves an edge without its partner.
TEST_P(TextMesh, IsAClosedSolidWithConsistentFaces) {
    const tMesh m = tTextMeshBuilder().Build(GetParam(), 0.25f);
    ASSERT_GT(m.Indices.size(), 0u);
    std::map<std::pair<tPoint, tPoint>, int> directed;
    for (size_t t = 0; t + 2 < m.Indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            const tPoint a = PointOf(m, m.Indices[t + size_t(k)]), b = PointOf(m, m.Indices[t + size_t((k + 1) % 3)]);
            if (a != b) ++directed[{a, b}];
        }
    int unmatched = 0;
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({edge.second, edge.first});
        if (back == directed.end() || back->second != count) ++unmatched;
    }
    EXPECT_EQ(unmatched, 0) << GetParam();
}

// Walls share their corners where the outline turns gently: no two vertices have the same place and normal.
TEST_P(TextMesh, MakesNoVertexTwice) {
    const tMesh m = tTextMeshBuilder().Build(GetParam(), 0.25f);
    std::set<std::pair<tPoint, tPoint>> seen;
    for (const tMeshVertex& v : m.Vertices) {
        const tPoint p{v.Position.x, v.Position.y, v.Position.z}, n{v.Normal.x, v.Normal.y, v.Normal.z};
        EXPECT_TRUE(seen.insert({p, n}).second) << GetParam() << ": a vertex repeated";
    }
    EXPECT_EQ(m.Vertices.capacity(), m.Vertices.size()) << "the kept mesh holds no spare room";
}

// Glyph meshes are made once and reused: a builder that made other texts (and depths) before gives the
// same mesh as a fresh one, vertex for vertex.
TEST(TextMeshBuilder, ReusedGlyphsGiveTheSameMeshAsAFreshBuilder) {
    if (!tTextMeshBuilder().HasOutlineFont()) GTEST_SKIP() << "Liberation Sans Italic is not installed";
    tTextMeshBuilder used;
    used.Build("ßaM Größe", 1);
    used.Build("Maß", 0.5f);
    for (const Single depth : {1.0f, 0.25f}) {
        const tMesh a = used.Build("Maß Öl", depth), b = tTextMeshBuilder().Build("Maß Öl", depth);
        ASSERT_EQ(a.Vertices.size(), b.Vertices.size()) << depth;
        EXPECT_EQ(a.Indices, b.Indices) << depth;
        int differing = 0;
        for (size_t i = 0; i < a.Vertices.size(); ++i) {
            const tMeshVertex &p = a.Vertices[i], &q = b.Vertices[i];
            differing += p.Position.x != q.Position.x || p.Position.y != q.Position.y || p.Position.z != q.Position.z ||
                         p.Normal.x != q.Normal.x || p.Normal.y != q.Normal.y || p.Normal.z != q.Normal.z;
        }
        EXPECT_EQ(differing, 0) << depth;
        float top = 0;
        for (const tMeshVertex& v : a.Vertices) top = std::max(top, v.Position.z);
        EXPECT_FLOAT_EQ(top, depth);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextMesh, ::testing::Values("o", "L", "Größe", "ß°", "Äquator 12"));

} // namespace
