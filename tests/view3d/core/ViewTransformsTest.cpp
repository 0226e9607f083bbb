// Placement of meshes by scale, direction and position, the frame's projection and view, and pixel rays.
#include "TavikMath.h"
#include "TavikRandom.h"
#include "TavikViewTransforms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Compares each of the three components on its own against the same tolerance, so a failure names
// the component that is off.
void ExpectVectorNear(const tVector3f& expected, const tVector3f& actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// The expected results show that the length of the direction does not matter, and that scene x and
// y trade places in view coordinates: scene x points along view y and scene y along view x.
TEST(WorldTransform, TurnsMeshZOntoTheSceneDirection) {
    struct {
        const char* name;
        tVector3f direction;
        tVector3f expectedView; // where mesh +z ends up, in view coordinates
    } cases[] = {
        {"scene z", {0, 0, 1}, {0, 0, 1}},
        {"scene -z", {0, 0, -3}, {0, 0, -1}},
        {"scene x is view y", {2, 0, 0}, {0, 1, 0}},
        {"scene -x", {-1, 0, 0}, {0, -1, 0}},
        {"scene y (nudged off the pole)", {0, 5, 0}, {1, 0, 0}},
        {"scene -y", {0, -1, 0}, {-1, 0, 0}},
        {"zero direction looks along view x", {0, 0, 0}, {1, 0, 0}},
        {"diagonal", {1, 2, 3}, SceneToView(NormalizeVector({1, 2, 3}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Unit scale and a position at the origin leave only the turn, so the transformed +z is a
        // unit vector.
        const tMatrix4f w = WorldTransform({1, 1, 1}, c.direction, {0, 0, 0});
        // Vec3TransformNormal leaves out the translation, so only the turn of local +z is
        // compared.
        ExpectVectorNear(c.expectedView, Vec3TransformNormal({0, 0, 1}, w), 1e-3f);
    }
}

TEST(WorldTransform, RandomDirectionsScalesAndPositions) {
    // A fixed seed makes every run draw the same 500 cases.
    tRandomGenerator rng(20240611);
    for (int i = 0; i < 500; ++i) {
        // Each component is drawn from [-10, 10).
        const tVector3f d{float(rng.UniformReal() * 20 - 10), float(rng.UniformReal() * 20 - 10),
                          float(rng.UniformReal() * 20 - 10)};
        // A direction this short is skipped; the zero direction has its own fallback, tested
        // above.
        if (VectorLength(d) < 0.01f) continue;
        const tVector3f p{float(rng.UniformInt(-50, 50)), float(rng.UniformInt(-50, 50)),
                          float(rng.UniformInt(-50, 50))};
        // The length along the axis is drawn from [1, 10), so it is never zero.
        const float length = float(rng.UniformReal() * 9 + 1);
        const tMatrix4f w = WorldTransform({2, 2, length}, d, p);
        SCOPED_TRACE(i);
        // Local origin at the position; local +z reaches along the direction by the third scale.
        ExpectVectorNear(SceneToView(p), Vec3TransformCoord({0, 0, 0}, w), 1e-3f);
        // The looser 2e-3 allows for float error in ends up to about 60 units from the origin.
        ExpectVectorNear(SceneToView(AddVectors(p, ScaleVectorToLength(d, length))),
                         Vec3TransformCoord({0, 0, 1}, w), 2e-3f);
        // Across the axis the mesh keeps its radius and stays perpendicular to it.
        const tVector3f across = Vec3TransformNormal({1, 0, 0}, w);
        // Local x is scaled by the first scale, 2, whatever the direction.
        EXPECT_NEAR(VectorLength(across), 2, 1e-3);
        EXPECT_NEAR(DotProduct(across, SceneToView(NormalizeVector(d))), 0, 1e-3);
    }
}

// With scene z as the direction there is no turn, so only the swap shows: position (4, 5, 6) lands
// at (5, 4, 6), and local x takes the second scale, 2, while local y takes the first, 1.
TEST(WorldTransform, ScaleAndPositionAreExchangedLikeEveryViewCoordinate) {
    const tMatrix4f w = WorldTransform({1, 2, 3}, {0, 0, 1}, {4, 5, 6});
    ExpectVectorNear({5, 4, 6}, Vec3TransformCoord({0, 0, 0}, w));
    ExpectVectorNear({2, 0, 0}, Vec3TransformNormal({1, 0, 0}, w));
    ExpectVectorNear({0, 1, 0}, Vec3TransformNormal({0, 1, 0}, w));
    ExpectVectorNear({0, 0, 3}, Vec3TransformNormal({0, 0, 1}, w));
}

TEST(FrameTransforms, ProjectionUsesTheViewAngleAndAspect) {
    const tMatrix4f p = FrameProjection(45, 1280, 720);
    // 2.4142136 is 1 / tan(22.5°), half of the 45° view angle.
    EXPECT_NEAR(p.m[1][1], 2.4142136, 1e-5);
    // The x scale is the y scale times height over width: 2.4142136 × 720 / 1280 ≈ 1.358.
    EXPECT_NEAR(p.m[0][0], 2.4142136 * 720 / 1280, 1e-5);
    // This equals far / (far − near) for a near plane at 1 and a far plane at 100000.
    EXPECT_NEAR(p.m[2][2], 100000.0 / 99999.0, 1e-6);
    // A height of zero must still give a finite x scale.
    const tMatrix4f collapsed = FrameProjection(45, 300, 0);
    EXPECT_TRUE(std::isfinite(collapsed.m[0][0]));
}

TEST(FrameTransforms, ViewLooksFromTheSwappedEye) {
    const tMatrix4f v = FrameView({94, 40, 61}, {0, 0, 0});
    // The eye (94, 40, 61) in scene coordinates is (40, 94, 61) in view coordinates, and the view
    // moves it to the origin.
    ExpectVectorNear({0, 0, 0}, Vec3TransformCoord({40, 94, 61}, v), 1e-3f);
    const tVector3f look = Vec3TransformCoord({0, 0, 0}, v);
    EXPECT_NEAR(look.x, 0, 1e-3);
    EXPECT_NEAR(look.y, 0, 1e-3);
    // The look point lies on the view's +z axis at the eye distance, √(94² + 40² + 61²) ≈ 119.
    EXPECT_GT(look.z, 100);
}

TEST(FrameTransforms, ViewFromStraightAboveStaysDefined) {
    // The eye stands straight above the look point, and the matrix must still be invertible.
    const tMatrix4f v = FrameView({3, 4, 50}, {3, 4, 0});
    tMatrix4f inv;
    ASSERT_TRUE(MatrixInverse(v, inv));
    // The look point (3, 4, 0) becomes (4, 3, 0) in view coordinates and lies 50 units straight
    // ahead.
    ExpectVectorNear({0, 0, 50}, Vec3TransformCoord({4, 3, 0}, v), 1e-3f);
    // Eye and look point are the same, so there is no direction at all, and the matrix must still
    // be invertible.
    const tMatrix4f same = FrameView({1, 1, 1}, {1, 1, 1});
    EXPECT_TRUE(MatrixInverse(same, inv));
}

TEST(PixelRay, CornersLieJustBeyondTheNearPlaneAndProjectBack) {
    const tViewport vp{0, 0, 640, 480, 0, 1};
    const tMatrix4f proj = FrameProjection(45, 640, 480);
    const tMatrix4f view = FrameView({94, 40, 61}, {0, 0, 0});
    // An identity world matrix makes Vec3Project use only the view and the projection.
    const tMatrix4f id = MatrixIdentity();
    // The pixels cover two corners, the centre and points next to the edges.
    const int pixels[][2] = {{0, 0}, {639, 0}, {320, 240}, {1, 479}, {468, 1}};
    for (const auto& px : pixels) {
        const tPixelRay ray = ComputePixelRay(px[0], px[1], vp, proj, view);
        // Every ray starts at the eye, given in view coordinates with x and y swapped.
        ExpectVectorNear({40, 94, 61}, ray.Origin, 1e-3f);
        const tVector3f point = AddVectors(ray.Origin, ray.Direction);
        const tVector3f screen = Vec3Project(point, vp, proj, view, id);
        // The ray reaches depth 1.001 with the unit-depth offsets, so it lands 1/1001 closer to the centre.
        EXPECT_NEAR(screen.x, 320 + (px[0] - 320) / 1.001, 0.01);
        // For pixel (0, 0) the ray lands at 240 − 240 / 1.001 ≈ 0.24 in y, not at 0.
        EXPECT_NEAR(screen.y, 240 + (px[1] - 240) / 1.001, 0.01);
        // View depth 1.001: just past the near plane.
        EXPECT_NEAR(Vec3TransformCoord(point, view).z, 1.001, 1e-4);
    }
}

} // namespace

// Only a placement that mirrors turns a mesh inside out; turning, stretching and moving never do.
TEST(WorldTransform, TurnsInsideOutOnlyWhenItMirrors) {
    struct {
        tVector3f Scale, Direction;
        bool InsideOut;
    } cases[] = {
        {{1, 1, 1}, {0, 0, 1}, false},   {{20, 20, 20}, {1, 2, 3}, false}, {{0.5f, 3, 7}, {-1, 0, 0}, false},
        {{-1, 1, 1}, {0, 0, 1}, true},   {{2, 2, -2}, {0, 1, 0}, true},    {{-1, -1, 1}, {1, 1, 1}, false},
        {{-1, -1, -1}, {0, 0, 1}, true}, {{0, 1, 1}, {0, 0, 1}, true}, // flat: no outside to speak of
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Scale.x << " " << c.Scale.y << " " << c.Scale.z);
        // In these cases an odd number of negative scale components turns the mesh inside out, two
        // negatives do not, and a zero component counts as inside out. The position is the same
        // for every case.
        EXPECT_EQ(TurnsInsideOut(WorldTransform(c.Scale, c.Direction, {3, -4, 5})), c.InsideOut);
    }
}
