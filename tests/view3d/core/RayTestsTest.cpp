// Ray tests against single triangles (both sides, barycentric coordinates, distance) and whole meshes.
#include "TavikRayTests.h"

#include <gtest/gtest.h>

namespace {

TEST(RayTests, TriangleFromBothSidesWithBarycentricsAndDistance) {
    // A right triangle in the plane z = 0 with legs of 4 along x and y, so u and v come out as the
    // hit's x and y divided by 4.
    const tVector3f a{0, 0, 0}, b{4, 0, 0}, c{0, 4, 0};
    Single u = 0, v = 0, t = 0;
    // Straight down from (1, 2, 5) the ray meets (1, 2, 0), giving u = 1/4 and v = 2/4; t = 5
    // because the direction has length 1.
    ASSERT_TRUE(IntersectTriangle(a, b, c, {1, 2, 5}, {0, 0, -1}, u, v, t));
    EXPECT_FLOAT_EQ(u, 0.25f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    EXPECT_FLOAT_EQ(t, 5);
    // t counts in direction lengths: the plane is 3 away from z = −3, and a direction of length 2
    // gives t = 1.5.
    ASSERT_TRUE(IntersectTriangle(a, b, c, {1, 2, -3}, {0, 0, 2}, u, v, t)); // from behind, unnormalised
    EXPECT_FLOAT_EQ(t, 1.5f);
}

TEST(RayTests, TriangleMisses) {
    const tVector3f a{0, 0, 0}, b{4, 0, 0}, c{0, 4, 0};
    Single u = 0, v = 0, t = 0;
    struct {
        const char* name;
        tVector3f origin, direction;
    } cases[] = {
        {"beside", {3, 3, 5}, {0, 0, -1}},
        {"pointing away", {1, 1, 5}, {0, 0, 1}},
        {"parallel", {1, 1, 1}, {1, 0, 0}},
        {"zero direction", {1, 1, 1}, {0, 0, 0}},
    };
    // "beside" lands at (3, 3), where u + v = 1.5 > 1; "pointing away" would meet the plane only
    // at a negative t.
    for (const auto& c_ : cases)
        EXPECT_FALSE(IntersectTriangle(a, b, c, c_.origin, c_.direction, u, v, t)) << c_.name;
}

TEST(RayTests, MeshReportsNearestHitAndEveryFaceMet) {
    const tMesh sphere = CreateSphereMesh();
    // Close to the centre line the ray enters and leaves the surface; the nearer crossing lies
    // about 9 along from z = 10.
    const tMeshHit hit = IntersectMesh(sphere, {0.1f, 0.05f, 10}, {0, 0, -1});
    ASSERT_TRUE(hit.Hit);
    EXPECT_EQ(hit.CountOfHits, 2u); // in and out
    EXPECT_NEAR(hit.Distance, 9, 0.02);
    const tMeshHit miss = IntersectMesh(sphere, {2, 0, 10}, {0, 0, -1});
    EXPECT_FALSE(miss.Hit);
    EXPECT_EQ(miss.CountOfHits, 0u);
    // From inside only the way out counts.
    const tMeshHit inside = IntersectMesh(sphere, {0.01f, 0.02f, 0}, {1, 0, 0});
    EXPECT_EQ(inside.CountOfHits, 1u);
    EXPECT_NEAR(inside.Distance, 1, 0.02);
}

} // namespace
