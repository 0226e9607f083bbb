// Matrix and vector arithmetic against hand-computed results of the row-vector, left-handed conventions.
#include "TavikD3DXMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Single-precision pi, so angle arguments such as kPi / 6 stay float and match the values the
// expectations use.
constexpr float kPi = std::numbers::pi_v<float>;

// Fills m[i][j] row by row in the order given; every call here passes four rows of four, and
// nothing guards against more.
tMatrix4f Rows(std::initializer_list<std::initializer_list<float>> rows) {
    tMatrix4f m;
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (float v : row) m.m[i][j++] = v;
        ++i;
    }
    return m;
}

// Checks all sixteen elements against one absolute tolerance and names the failing element;
// builders match to 1e-5, while products of a matrix with its inverse are checked at 1e-4.
void ExpectMatrixNear(const tMatrix4f& expected, const tMatrix4f& actual, float tolerance = 1e-5f) {
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(expected.m[i][j], actual.m[i][j], tolerance) << "element [" << i << "][" << j << "]";
}

// Component-wise with an absolute tolerance of 1e-4 by default; results with coordinates near a
// hundred are checked at 1e-3.
void ExpectVectorNear(const tVector3f& expected, const tVector3f& actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Pairs a builder's result with its hand-written matrix, so one loop checks every case and the
// name tells which one failed.
struct tMatrixCase {
    const char* name;
    tMatrix4f actual;
    tMatrix4f expected;
};

TEST(D3DXMath, BuildersMatchHandComputedMatrices) {
    // With row vectors each row is the image of a basis vector: rotation about x maps y to (0,
    // c30, s30), and about y the sine moves to [0][2] = −s30 and [2][0] = s30.
    const float c30 = std::cos(kPi / 6), s30 = std::sin(kPi / 6);
    // Second perspective: cot 45° = 1 gives y scale 1, x scale 1 / (4/3) = 0.75 and depth 100/99 =
    // 1.0101010. MatrixMultiply(A, B) applies A first: scale then translate keeps the offset (1,
    // 2, 3), while translate then scale grows it to (2·1, 3·2, 4·3) = (2, 6, 12). The axis (0, 0,
    // 7) gives the same matrix as a unit z, so the axis is normalised before use.
    const tMatrixCase cases[] = {
        {"identity", MatrixIdentity(), Rows({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}})},
        // cot(22.5°) = 2.4142136, x scale = that / aspect, depth rows f/(f-n) and -n·f/(f-n).
        {"perspective 45° aspect 2 near 1 far 100000", MatrixPerspectiveFovLH(kPi / 4, 2, 1, 100000),
         Rows({{1.2071068f, 0, 0, 0}, {0, 2.4142136f, 0, 0}, {0, 0, 1.0000100f, 1}, {0, 0, -1.0000100f, 0}})},
        {"perspective 90° aspect 4/3 near 1 far 100", MatrixPerspectiveFovLH(kPi / 2, 4.f / 3, 1, 100),
         Rows({{0.75f, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1.0101010f, 1}, {0, 0, -1.0101010f, 0}})},
        {"look-at along +z", MatrixLookAtLH({0, 0, -10}, {0, 0, 0}, {0, 1, 0}),
         Rows({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 10, 1}})},
        // Looking from +x towards the origin with z up: view x = -y (right), view y = z, view z = -x.
        {"look-at from +x, z up", MatrixLookAtLH({5, 0, 0}, {0, 0, 0}, {0, 0, 1}),
         Rows({{0, 0, -1, 0}, {-1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 5, 1}})},
        {"scaling", MatrixScaling(2, 3, 4), Rows({{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {0, 0, 0, 1}})},
        {"translation", MatrixTranslation(1, -2, 3),
         Rows({{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {1, -2, 3, 1}})},
        {"rotation 30° about x", MatrixRotationAxis({1, 0, 0}, kPi / 6),
         Rows({{1, 0, 0, 0}, {0, c30, s30, 0}, {0, -s30, c30, 0}, {0, 0, 0, 1}})},
        {"rotation 30° about y", MatrixRotationAxis({0, 1, 0}, kPi / 6),
         Rows({{c30, 0, -s30, 0}, {0, 1, 0, 0}, {s30, 0, c30, 0}, {0, 0, 0, 1}})},
        {"rotation 30° about an unnormalised z", MatrixRotationAxis({0, 0, 7}, kPi / 6),
         Rows({{c30, s30, 0, 0}, {-s30, c30, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}})},
        // Axis (1,1,1)/√3 by 120° cycles the axes: x → y → z → x.
        {"rotation 120° about the diagonal", MatrixRotationAxis({1, 1, 1}, 2 * kPi / 3),
         Rows({{0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}})},
        {"scale then translate", MatrixMultiply(MatrixScaling(2, 3, 4), MatrixTranslation(1, 2, 3)),
         Rows({{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {1, 2, 3, 1}})},
        {"translate then scale", MatrixMultiply(MatrixTranslation(1, 2, 3), MatrixScaling(2, 3, 4)),
         Rows({{2, 0, 0, 0}, {0, 3, 0, 0}, {0, 0, 4, 0}, {2, 6, 12, 1}})},
    };
    for (const auto& c : cases) {
        // Attaches the case name to every element failure reported inside ExpectMatrixNear.
        SCOPED_TRACE(c.name);
        ExpectMatrixNear(c.expected, c.actual);
    }
}

TEST(D3DXMath, InverseUndoesAndRefusesSingularMatrices) {
    tMatrix4f inv;
    // ASSERT stops the test if the inverse is refused, since inv would then hold nothing to
    // compare. Scale (2, 3, 4) then translate (1, 2, 3) inverts to the diagonal 1/2, 1/3, 1/4 with
    // last row −t/s = (−0.5, −2/3, −0.75).
    ASSERT_TRUE(MatrixInverse(MatrixMultiply(MatrixScaling(2, 3, 4), MatrixTranslation(1, 2, 3)), inv));
    ExpectMatrixNear(
        Rows({{0.5f, 0, 0, 0}, {0, 1.f / 3, 0, 0}, {0, 0, 0.25f, 0}, {-0.5f, -2.f / 3, -0.75f, 1}}), inv);

    // A view matrix: its inverse's last row is the eye.
    const tMatrix4f view = MatrixLookAtLH({40, 94, 61}, {0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(MatrixInverse(view, inv));
    // Coordinates near 100 get the looser 1e-3.
    EXPECT_NEAR(inv.m[3][0], 40, 1e-3);
    EXPECT_NEAR(inv.m[3][1], 94, 1e-3);
    EXPECT_NEAR(inv.m[3][2], 61, 1e-3);
    // view times its inverse must give the identity within 1e-4.
    ExpectMatrixNear(MatrixIdentity(), MatrixMultiply(view, inv), 1e-4f);

    // Pre-filled with a known matrix so the test can see that a refused inversion leaves the
    // output as it was.
    tMatrix4f untouched = MatrixTranslation(9, 9, 9);
    // A zero y scale makes the matrix singular.
    EXPECT_FALSE(MatrixInverse(MatrixScaling(1, 0, 1), untouched));
    EXPECT_EQ(untouched, MatrixTranslation(9, 9, 9));
    EXPECT_FALSE(MatrixInverse(tMatrix4f{}, untouched));
}

TEST(D3DXMath, LookAtPutsTheEyeAtTheOriginAndTheTargetAhead) {
    const tVector3f eye{40, 94, 61};
    const tMatrix4f view = MatrixLookAtLH(eye, {0, 0, 0}, {0, 0, 1});
    ExpectVectorNear({0, 0, 0}, Vec3TransformCoord(eye, view));
    // Eye to target: √(1600 + 8836 + 3721) = √14157 ≈ 118.98, so the target lies that far down
    // view +z.
    const float distance = std::sqrt(40.f * 40 + 94 * 94 + 61 * 61);
    ExpectVectorNear({0, 0, distance}, Vec3TransformCoord({0, 0, 0}, view), 1e-3f);
    // Up stays up on screen, and the view is left-handed: world +z ends up with positive view y.
    EXPECT_GT(Vec3TransformNormal({0, 0, 1}, view).y, 0);
}

TEST(D3DXMath, LookAtAlongTheUpDirectionDegeneratesLikeTheClassicFunction) {
    // Up is parallel to the line of sight, so there is no side axis; the x and y columns of the
    // three rotation rows must be exactly zero, which also excludes NaN because NaN never compares
    // equal.
    const tMatrix4f view = MatrixLookAtLH({0, 0, 10}, {0, 0, 0}, {0, 0, 1});
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(view.m[r][0], 0);
        EXPECT_EQ(view.m[r][1], 0);
    }
}

TEST(D3DXMath, TransformCoordDividesByWAndTransformNormalIgnoresTranslation) {
    const tMatrix4f m = MatrixMultiply(MatrixScaling(2, 2, 2), MatrixTranslation(10, 20, 30));
    // Scale 2 then translate (10, 20, 30): (1, 1, 1) becomes (2, 2, 2) + (10, 20, 30) = (12, 22,
    // 32); the normal transform drops the translation row and leaves (2, 2, 2).
    ExpectVectorNear({12, 22, 32}, Vec3TransformCoord({1, 1, 1}, m));
    ExpectVectorNear({2, 2, 2}, Vec3TransformNormal({1, 1, 1}, m));

    tMatrix4f homogeneous = MatrixIdentity();
    homogeneous.m[3][3] = 2; // w = 2 for every point
    // w comes out as 2 while x, y and z pass through, so the point is divided: (1, 2, 3) / 2 =
    // (0.5, 1, 1.5).
    ExpectVectorNear({0.5f, 1, 1.5f}, Vec3TransformCoord({1, 2, 3}, homogeneous));
}

TEST(D3DXMath, NormalizeKeepsZero) {
    ExpectVectorNear({0.6f, 0, 0.8f}, Vec3Normalize({3, 0, 4}));
    // A zero vector comes back as zero rather than NaN from a division by length 0.
    EXPECT_EQ(Vec3Normalize({0, 0, 0}), (tVector3f{0, 0, 0}));
}

TEST(D3DXMath, ProjectMapsToPixelsWithYDownwards) {
    const tViewport vp{0, 0, 800, 600, 0, 1};
    const tMatrix4f proj = MatrixPerspectiveFovLH(kPi / 2, 800.f / 600, 1, 100);
    const tMatrix4f id = MatrixIdentity();
    struct {
        const char* name;
        tVector3f point;
        tVector3f expected;
    } cases[] = {
        {"centre", {0, 0, 10}, {400, 300, 0.9090909f}},
        {"top right corner", {10 / 0.75f, 10, 10}, {800, 0, 0.9090909f}},
        {"bottom left corner", {-10 / 0.75f, -10, 10}, {0, 600, 0.9090909f}},
        {"near plane", {0, 0, 1}, {400, 300, 0}},
        {"far plane", {0, 0, 100}, {400, 300, 1}},
    };
    // The projection has x scale 0.75, y scale 1 and depth (z − 1)·(100/99) / z. Centre at z 10: 9
    // · 1.0101 / 10 = 0.9090909 at pixel (400, 300). x = 10/0.75 gives clip x 10, divided by w 10
    // to 1, which is pixel 800. y = 1 lands on pixel 0 because screen y runs downwards. z = 1
    // yields depth 0 and z = 100 yields 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectVectorNear(c.expected, Vec3Project(c.point, vp, proj, id, id), 1e-3f);
    }
    // An offset viewport shifts the pixels; the world matrix applies first.
    const tViewport shifted{10, 20, 800, 600, 0, 1};
    // The world translation (5, 5, 10) moves (−5, −5, 0) to (0, 0, 10), the centre, and the
    // viewport offset (10, 20) shifts it to (410, 320).
    ExpectVectorNear({410, 320, 0.9090909f},
                     Vec3Project({-5, -5, 0}, shifted, proj, id, MatrixTranslation(5, 5, 10)), 1e-3f);
}

TEST(D3DXMath, ClipWTellsPointsBehindTheEye) {
    // The projection's [2][3] = 1 copies view z into clip w, so w is the signed depth in front of
    // the eye.
    const tMatrix4f proj = MatrixPerspectiveFovLH(kPi / 4, 1, 1, 1000);
    const tMatrix4f view = MatrixLookAtLH({0, 0, -10}, {0, 0, 0}, {0, 1, 0});
    const tMatrix4f id = MatrixIdentity();
    // With the eye at z −10 the origin is 10 ahead, so w = 10. The point (0, 0, −20) is 10 behind
    // the eye and gives a negative w.
    EXPECT_NEAR(Vec3ClipW({0, 0, 0}, proj, view, id), 10, 1e-4);
    EXPECT_LT(Vec3ClipW({0, 0, -20}, proj, view, id), 0);
}

} // namespace
