// Shapes, windings, texture coordinates and normals of the stock and generated meshes.
#include "TavikMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace {

// Starting inverted at ±1e9 lets the first vertex set both corners. An empty range leaves the box
// inverted.
struct tBounds {
    tVector3f lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
};

// Walks indices rather than vertices, so unreferenced vertices never widen the box. count = ~0u
// means the whole index list; otherwise first and count select one subset's range.
tBounds BoundsOf(const tMesh& m, uint32_t first = 0, uint32_t count = ~0u) {
    tBounds b;
    const uint32_t end = count == ~0u ? uint32_t(m.Indices.size()) : first + count;
    for (uint32_t i = first; i < end; ++i) {
        const tVector3f& p = m.Vertices[m.Indices[i]].Position;
        b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y), std::min(b.lo.z, p.z)};
        b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y), std::max(b.hi.z, p.z)};
    }
    return b;
}

void ExpectBounds(const tBounds& b, tVector3f lo, tVector3f hi, float tol = 1e-3f) {
    EXPECT_NEAR(b.lo.x, lo.x, tol);
    EXPECT_NEAR(b.lo.y, lo.y, tol);
    EXPECT_NEAR(b.lo.z, lo.z, tol);
    EXPECT_NEAR(b.hi.x, hi.x, tol);
    EXPECT_NEAR(b.hi.y, hi.y, tol);
    EXPECT_NEAR(b.hi.z, hi.z, tol);
}

tVector3f Sub(tVector3f a, tVector3f b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
tVector3f Cross(tVector3f a, tVector3f b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(tVector3f a, tVector3f b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
float Len(tVector3f a) {
    return std::sqrt(Dot(a, a));
}

// Every face's geometric normal (b − a) × (c − a) must point to the outside given for its centroid, and the
// vertex normals must agree with it (no face lit from behind).
void ExpectOutwardFaces(const tMesh& m, const std::function<tVector3f(tVector3f)>& outside) {
    int bad = 0, badNormals = 0;
    // Indices form a triangle list, three per face.
    for (size_t f = 0; f < m.Indices.size(); f += 3) {
        const tVector3f a = m.Vertices[m.Indices[f]].Position, b = m.Vertices[m.Indices[f + 1]].Position,
                        c = m.Vertices[m.Indices[f + 2]].Position;
        const tVector3f n = Cross(Sub(b, a), Sub(c, a));
        // A zero-area face has no direction to test, so the helper aborts.
        ASSERT_GT(Len(n), 0) << "degenerate face " << f / 3;
        const tVector3f centroid{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3, (a.z + b.z + c.z) / 3};
        // outside maps a centroid to the direction that counts as outward. For closed shapes
        // centred on the origin, that is the centroid itself.
        if (Dot(n, outside(centroid)) <= 0) ++bad;
        for (int k = 0; k < 3; ++k)
            if (Dot(m.Vertices[m.Indices[f + k]].Normal, n) <= 0) ++badNormals;
    }
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(badNormals, 0);
}

void ExpectUnitNormals(const tMesh& m) {
    for (const auto& v : m.Vertices) {
        if (Len(v.Normal) == 0) continue; // unused seam vertices
        EXPECT_NEAR(Len(v.Normal), 1, 1e-5);
    }
}

// The outward direction for faces around the z axis, ignoring height. It is used for open sides,
// where a centroid's z part would skew the test.
tVector3f Radial(tVector3f c) {
    return {c.x, c.y, 0};
}

TEST(Meshes, StockMeshesHaveTheirShapeAndFaceOutwards) {
    const tMesh cone = CreateStockMesh(tStockMesh::Cone);
    ExpectBounds(BoundsOf(cone), {-1, -1, 0}, {1, 1, 1});
    ExpectOutwardFaces(cone, Radial);

    const tMesh cube = CreateStockMesh(tStockMesh::Cube);
    ExpectBounds(BoundsOf(cube), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
    // Two triangles per face of the box.
    EXPECT_EQ(cube.TriangleCount(), 12u);
    ExpectOutwardFaces(cube, [](tVector3f c) { return c; });

    const tMesh tube = CreateStockMesh(tStockMesh::Cylinder);
    ExpectBounds(BoundsOf(tube), {-1, -1, -0.5f}, {1, 1, 0.5f});
    ExpectOutwardFaces(tube, Radial);
    // Every tube vertex lies on the unit circle, so the open tube has no centre vertices.
    for (const auto& v : tube.Vertices) EXPECT_NEAR(std::hypot(v.Position.x, v.Position.y), 1, 1e-5);

    const tMesh capped = CreateStockMesh(tStockMesh::CylinderWithCaps);
    ExpectBounds(BoundsOf(capped), {-1, -1, -0.5f}, {1, 1, 0.5f});
    ExpectOutwardFaces(capped, [](tVector3f c) { return c; });
    // Each cap adds one triangle per segment.
    EXPECT_EQ(capped.TriangleCount(), tube.TriangleCount() + 2 * kRoundMeshSegments);

    const tMesh sphere = CreateStockMesh(tStockMesh::Sphere);
    ExpectBounds(BoundsOf(sphere), {-1, -1, -1}, {1, 1, 1});
    EXPECT_GT(sphere.TriangleCount(), 900u);
    EXPECT_LT(sphere.TriangleCount(), 1100u);
    ExpectOutwardFaces(sphere, [](tVector3f c) { return c; });

    const tMesh plane = CreateStockMesh(tStockMesh::Plane);
    EXPECT_EQ(plane.Vertices.size(), 8u);
    // Eight shared corners and 12 triangles make a closed thin box.
    EXPECT_EQ(plane.TriangleCount(), 12u);
    ExpectBounds(BoundsOf(plane), {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
    ExpectOutwardFaces(plane, [](tVector3f c) { return c; });

    const tMesh point = CreateStockMesh(tStockMesh::Point);
    ExpectBounds(BoundsOf(point), {-1, -1, -1}, {1, 1, 1});
    EXPECT_EQ(point.TriangleCount(), 36u);
    for (const auto& v : point.Vertices) {
        // Every vertex lies on one of the three bars: two of its coordinates within the 0.4 thickness.
        const int thin = (std::fabs(v.Position.x) <= 0.2001f) + (std::fabs(v.Position.y) <= 0.2001f) +
                         (std::fabs(v.Position.z) <= 0.2001f);
        EXPECT_GE(thin, 2);
    }
}

// The coarse and thin twins drawn for objects a few pixels thick: the same length, the rim on the same
// circle, faces outwards, and fewer triangles the thinner the twin.
TEST(Meshes, CoarseAndThinTwinsKeepTheShapeOfTheirStockMesh) {
    for (const tStockMesh kind : {tStockMesh::Cone, tStockMesh::Cylinder, tStockMesh::CylinderWithCaps, tStockMesh::DoubleCone}) {
        SCOPED_TRACE(int(kind));
        const tMesh fine = CreateStockMesh(kind), coarse = CreateCoarseStockMesh(kind), thin = CreateThinStockMesh(kind);
        ASSERT_FALSE(thin.Vertices.empty());
        EXPECT_LT(coarse.TriangleCount(), fine.TriangleCount());
        EXPECT_LT(thin.TriangleCount(), coarse.TriangleCount());
        const tBounds whole = BoundsOf(fine);
        for (const tMesh* twin : {&coarse, &thin}) {
            // The twins keep the same subset split as the stock mesh, so they can be drawn the
            // same way.
            EXPECT_EQ(twin->Subsets.size(), fine.Subsets.size());
            const tBounds b = BoundsOf(*twin);
            EXPECT_NEAR(b.lo.z, whole.lo.z, 1e-5);
            EXPECT_NEAR(b.hi.z, whole.hi.z, 1e-5);
            // Some vertex reaches x = 1, at angle 0 on the rim.
            EXPECT_NEAR(b.hi.x, 1, 1e-5);
            double widest = 0;
            for (const auto& v : twin->Vertices) widest = std::max(widest, std::hypot(double(v.Position.x), double(v.Position.y)));
            EXPECT_NEAR(widest, 1, 1e-5) << "the rim lies on the unit circle";
            // Caps face ±z, so the capped cylinder uses the centroid as its outward direction; the
            // others use the radial test.
            ExpectOutwardFaces(*twin, kind == tStockMesh::CylinderWithCaps ? [](tVector3f c) { return c; } : Radial);
        }
    }
    // Only the round kinds have a thin twin; the others return an empty mesh.
    for (const tStockMesh kind : {tStockMesh::Cube, tStockMesh::Plane, tStockMesh::Sphere, tStockMesh::Point})
        EXPECT_TRUE(CreateThinStockMesh(kind).Vertices.empty()) << int(kind);
}

TEST(Meshes, RoundMeshesUseFortyFourSegments) {
    const tMesh cone = CreateConeMesh();
    int baseVertices = 0;
    // Base vertices are the ring at z = 1.
    for (const auto& v : cone.Vertices) baseVertices += v.Position.z == 1.0f;
    EXPECT_EQ(baseVertices, kRoundMeshSegments + 1); // the seam column repeats the first for texture u
}

TEST(Meshes, DoubleConeHasTwoSubsetsOnOppositeSides) {
    const tMesh m = CreateStockMesh(tStockMesh::DoubleCone);
    ASSERT_EQ(m.Subsets.size(), 2u);
    // The first cone spans z 0 to 1 and the second z −1 to 0. Their index counts together cover
    // the whole list, so no index is left out.
    ExpectBounds(BoundsOf(m, m.Subsets[0].FirstIndex, m.Subsets[0].IndexCount), {-1, -1, 0}, {1, 1, 1});
    ExpectBounds(BoundsOf(m, m.Subsets[1].FirstIndex, m.Subsets[1].IndexCount), {-1, -1, -1}, {1, 1, 0});
    EXPECT_EQ(m.Subsets[0].IndexCount + m.Subsets[1].IndexCount, m.Indices.size());
    ExpectOutwardFaces(m, Radial);
}

TEST(Meshes, ConeTextureRunsFromBaseToApex) {
    const tMesh m = CreateConeMesh();
    for (uint32_t i : m.Indices) {
        const tMeshVertex& v = m.Vertices[i];
        // Base (z = 1) gets v = 0 and the apex (z = 0) gets v = 1.
        EXPECT_NEAR(v.v, 1 - v.Position.z, 1e-5);
        EXPECT_GE(v.u, 0);
        EXPECT_LE(v.u, 1);
    }
}

TEST(Meshes, PlaneSlabCarriesTheInsetTextureOnTopAndBottom) {
    const tMesh m = CreatePlaneMesh();
    for (const auto& v : m.Vertices) {
        // Texture coordinates are inset 0.0005 from each edge, split by the sign of x and y.
        EXPECT_FLOAT_EQ(v.u, v.Position.x < 0 ? 0.0005f : 0.9995f);
        EXPECT_FLOAT_EQ(v.v, v.Position.y < 0 ? 0.0005f : 0.9995f);
        // Shared corners: the normals lean out of all three faces.
        EXPECT_NEAR(std::fabs(v.Normal.x), 1 / std::sqrt(3.f), 1e-4);
        EXPECT_NEAR(std::fabs(v.Normal.z), 1 / std::sqrt(3.f), 1e-4);
        EXPECT_GT(v.Normal.z * v.Position.z, 0);
    }
}

TEST(Meshes, SphereTextureCoordinatesFollowTheAngles) {
    const tMesh m = CreateSphereMesh();
    int checked = 0;
    for (const auto& v : m.Vertices) {
        // θ is the angle from +z, so the north pole gets v = 0 and the south pole v = 1.
        const double theta = std::acos(std::clamp(double(v.Position.z), -1.0, 1.0)) * 180 / std::numbers::pi;
        EXPECT_NEAR(v.v, theta / 180, 1e-5);
        // At the poles atan2 has no meaningful angle, so u and the normal are not checked there.
        if (std::hypot(v.Position.x, v.Position.y) < 1e-3) continue; // poles
        double phi = std::atan2(v.Position.y, v.Position.x) * 180 / std::numbers::pi;
        if (phi < 0) phi += 360;
        // u = 0.356 − φ/360 up to whole turns (the seam column is one turn further).
        const double diff = v.u - (0.356 - phi / 360);
        EXPECT_NEAR(diff, std::round(diff), 1e-5);
        ++checked;
        EXPECT_NEAR(Dot(v.Normal, v.Position), 1, 0.01); // smooth: the normal is the radius
    }
    // Ensures the loop really checked the ring vertices instead of skipping them all.
    EXPECT_GT(checked, 400);
}

TEST(Meshes, CylinderSideNormalsAreRadialEvenAtTheSeam) {
    const tMesh m = CreateCylinderMesh(false);
    for (const auto& v : m.Vertices) {
        // On the unit circle the radial normal equals the position's x and y, including the
        // repeated seam column.
        EXPECT_NEAR(v.Normal.x, v.Position.x, 1e-5);
        EXPECT_NEAR(v.Normal.y, v.Position.y, 1e-5);
        EXPECT_NEAR(v.Normal.z, 0, 1e-5);
    }
}

TEST(Meshes, FrustumHasItsRadiiAtTheRightEndsAndIsClosed) {
    // Radius 2 sits at z = −3, radius 0.5 at z = 3, and the height is 6, centred on the origin.
    const tMesh m = CreateFrustumMesh(2, 0.5f, 6);
    ExpectBounds(BoundsOf(m), {-2, -2, -3}, {2, 2, 3}, 1e-3f);
    for (const auto& v : m.Vertices) {
        const float r = std::hypot(v.Position.x, v.Position.y);
        if (v.Position.z == 3) {
            EXPECT_LE(r, 0.5f + 1e-5f);
        }
        if (r > 0.6f) {
            EXPECT_LT(v.Position.z, 3);
        }
    }
    ExpectOutwardFaces(m, [](tVector3f c) { return c; });
    // A cone (second radius 0) is closed only at its base.
    const tMesh cone = CreateFrustumMesh(1, 0, 2);
    // This cone runs from radius 1 at z = −1 to its apex at z = 1. A solid cone's centroid lies a
    // quarter of the height above its base: −1 + 2/4 = −0.5. So outward is measured from
    // (0,0,−0.5), not the origin.
    ExpectOutwardFaces(cone, [](tVector3f c) { return tVector3f{c.x, c.y, c.z + 0.5f}; });
}

TEST(Meshes, TorusLiesInTheXYPlane) {
    const float inner = 0.25f, outer = 3;
    const tMesh m = CreateTorusMesh(inner, outer);
    // 30 × 30 quads, each split into two triangles.
    EXPECT_EQ(m.TriangleCount(), 2u * 30 * 30);
    // 30 rings: the extreme ring angles miss ±y by half a ring step.
    ExpectBounds(BoundsOf(m), {-3.25f, -3.25f, -0.25f}, {3.25f, 3.25f, 0.25f}, 0.02f);
    // Outward means away from the nearest point on the centre circle of radius outer, that is c −
    // (c/r) · outer in x and y.
    ExpectOutwardFaces(m, [&](tVector3f c) {
        const float r = std::hypot(c.x, c.y);
        return tVector3f{c.x - c.x / r * outer, c.y - c.y / r * outer, c.z};
    });
    ExpectUnitNormals(m);
}

TEST(Meshes, NormalsAreUnitAndDegenerateMeshesReportFailure) {
    for (int k = 0; k < kStockMeshCount; ++k) {
        tMesh mesh = CreateStockMesh(static_cast<tStockMesh>(k));
        ExpectUnitNormals(mesh);
        // Recomputing succeeds on every stock mesh, as well as on the cone below.
        EXPECT_TRUE(ComputeMeshNormals(mesh)) << k;
    }
    tMesh frustum = CreateFrustumMesh(1, 0, 3);
    EXPECT_TRUE(ComputeMeshNormals(frustum));
    tMesh flat;
    flat.Vertices = {{{0, 0, 0}, {}, 0, 0}, {{1, 0, 0}, {}, 0, 0}, {{2, 0, 0}, {}, 0, 0}};
    flat.Indices = {0, 1, 2};
    // Three collinear points have no normal, so the call reports failure.
    EXPECT_FALSE(ComputeMeshNormals(flat));
    tMesh good = flat;
    good.Vertices[2].Position = {0, 1, 0};
    EXPECT_TRUE(ComputeMeshNormals(good));
    // Lifting the third vertex to (0,1,0) puts the triangle in the xy plane, so its normals are
    // ±z.
    EXPECT_NEAR(std::fabs(good.Vertices[0].Normal.z), 1, 1e-6);
}

} // namespace
