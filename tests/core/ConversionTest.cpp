// Equation-form conversions: spanning directions, foot points, degenerate input, scalars and aliasing.
#include "TavikConversionProcedures.h"
#include "TavikMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {
// A quiet NaN in Single, used to show that NaN spreads through the arithmetic instead of being
// caught.
const Single kNaN = std::numeric_limits<Single>::quiet_NaN();

// A scalar input lives in x with y = z = 0, the way the coordinates and radius slots carry it.
tVector3f S(Single value) {
    return {value, 0, 0};
}

void ExpectVectorNear(const tVector3f& actual, const tVector3f& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
} // namespace

// --- Spanning rule ----------------------------------------------------------------------------------

struct SpanningCase {
    std::string name;
    tVector3f n, u, v;
    // Lets failure output show the case name instead of raw bytes.
    friend void PrintTo(const SpanningCase& c, std::ostream* os) { *os << c.name; }
};

class SpanningTable : public testing::TestWithParam<SpanningCase> {};

// The point passes through unchanged, and u and v must match the table exactly. For a nonzero
// normal both directions must also be perpendicular to it within a relative tolerance.
TEST_P(SpanningTable, PointNormalToPointVectorVector) {
    const SpanningCase& c = GetParam();
    tVector3f P1, u, v;
    ConvertPlanePointVectorToPointVectorVector({1, 2, 3}, c.n, P1, u, v);
    EXPECT_EQ(P1, MakeVector3f(1, 2, 3));
    EXPECT_EQ(u, c.u); // -0 equals 0 here
    EXPECT_EQ(v, c.v);
    if (!IsZeroVector(c.n)) {
        EXPECT_NEAR(DotProduct(u, c.n), 0, 1e-6 * VectorLength(u) * VectorLength(c.n));
        EXPECT_NEAR(DotProduct(v, c.n), 0, 1e-6 * VectorLength(v) * VectorLength(c.n));
    }
}

// The table shows the rule. With z nonzero, u = (10, 0, -10 nx/nz) and v = (0, 10, -10 ny/nz); for
// (2,-3,-4), u.z = -10*2/-4 = 5 and v.z = -10*-3/-4 = -7.5. With z zero or -0, u = (0,0,10) and v
// = (ny, -nx, 0); (1,2,0) gives (2,-1,0) and (3,-4,-0) gives (-4,-3,0).
INSTANTIATE_TEST_SUITE_P(
    Conversion, SpanningTable,
    testing::Values(SpanningCase{"NormalAlongZ", {0, 0, 2}, {10, 0, 0}, {0, 10, 0}},
                    SpanningCase{"NormalInXYPlane", {1, 2, 0}, {0, 0, 10}, {2, -1, 0}},
                    SpanningCase{"NormalNegativeZeroZ", {3, -4, -0.0f}, {0, 0, 10}, {-4, -3, 0}},
                    SpanningCase{"Diagonal", {1, 1, 1}, {10, 0, -10}, {0, 10, -10}},
                    SpanningCase{"NegativeZ", {2, -3, -4}, {10, 0, 5}, {0, 10, -7.5f}},
                    SpanningCase{"ZeroNormal", {0, 0, 0}, {0, 0, 10}, {0, 0, 0}},
                    SpanningCase{"TinyZStillDivides", {1, 0, 1e-6f}, {10, 0, -1e7f}, {0, 10, 0}},
                    // (-10 * 16777215) / 11 rounds to -15252013 when the product is first rounded to Single.
                    SpanningCase{
                        "QuotientFormedInDouble", {16777215, 0, 11}, {10, 0, -15252014}, {0, 10, 0}}),
    [](const auto& info) { return info.param.name; });

// (0,5,0) takes the zero-z branch exactly, so u lies along z and v = (ny, -nx, 0) = (5,0,0).
TEST(SpanningRule, ZeroNormalComponentsAreNotReplacedFirst) {
    // With 1e-9 in place of the zero z the first branch would give a huge u.z.
    const tPlaneDirections d = SpanPlaneDirections({0, 5, 0});
    EXPECT_EQ(d.u, MakeVector3f(0, 0, 10));
    EXPECT_EQ(d.v, MakeVector3f(5, 0, 0));
}

// A NaN z does not compare equal to zero, so the dividing branch runs. The fixed 10s in x and y
// stay, while both z components become NaN.
TEST(SpanningRule, NaNZTakesTheDividingBranch) {
    const tPlaneDirections d = SpanPlaneDirections({1, 2, kNaN});
    EXPECT_EQ(d.u.x, 10);
    EXPECT_EQ(d.v.y, 10);
    EXPECT_TRUE(std::isnan(d.u.z));
    EXPECT_TRUE(std::isnan(d.v.z));
}

// --- Foot-point rule --------------------------------------------------------------------------------

TEST(FootPoint, ZeroComponentsOfTheNormalBecomeTiny) {
    tVector3f F, n;
    ConvertPlaneCoordinatesToPointVector(S(0), S(0), S(2), S(4), F, n);
    EXPECT_EQ(n, MakeVector3f(0, 0, 2)) << "the normal is passed on unchanged";
    EXPECT_NEAR(F.z, 2, 1e-6);
    EXPECT_GT(F.x, 0) << "x leans towards the replaced 1e-9, it is not 0";
    EXPECT_NEAR(F.x, 1e-9, 1e-15);
    EXPECT_NEAR(F.y, 1e-9, 1e-15);
}

TEST(FootPoint, IsThePerpendicularFootForNonZeroD) {
    tVector3f F, n;
    // For (0,-3,4) with d = -10, |n|^2 = 25 and the foot is n * -0.4 = (0, 1.2, -1.6). x is only
    // about -4e-10, so it is not exactly 0.
    ConvertPlaneCoordinatesToPointVector(S(1), S(2), S(2), S(9), F, n); // n d / |n|^2 = (1, 2, 2)
    ExpectVectorNear(F, {1, 2, 2}, 1e-6);
    ConvertPlaneCoordinatesToPointVector(S(0), S(-3), S(4), S(-10), F, n); // (0, 1.2, -1.6)
    ExpectVectorNear(F, {0, 1.2f, -1.6f}, 1e-6);
    EXPECT_NE(F.x, 0);
}

struct ZeroDFootCase {
    std::string name;
    tVector3f n;
    Single d;
    friend void PrintTo(const ZeroDFootCase& c, std::ostream* os) { *os << c.name; }
};

class ZeroDFootTable : public testing::TestWithParam<ZeroDFootCase> {};

// With d = 0 or -0 the foot is not the origin but 1e-9 along the normalised, zero-replaced normal.
// For example, (0,0,5) first becomes (1e-9, 1e-9, 5) before normalising.
TEST_P(ZeroDFootTable, LiesOneBillionthFromTheOriginAlongTheNormal) {
    const ZeroDFootCase& c = GetParam();
    tVector3f F, n;
    ConvertPlaneCoordinatesToPointVector(S(c.n.x), S(c.n.y), S(c.n.z), S(c.d), F, n);
    EXPECT_NEAR(VectorLength(F), 1e-9, 1e-15) << "not the origin itself";
    const tVector3f expected = ScaleVector(NormalizeVector(ReplaceZeroComponents(c.n)), 1e-9f);
    ExpectVectorNear(F, expected, 1e-15);
    // A positive dot product with the original normal puts the foot on the side the normal points
    // to.
    EXPECT_GT(DotProduct(F, c.n), 0) << "on the side the normal points to";
}

INSTANTIATE_TEST_SUITE_P(Conversion, ZeroDFootTable,
                         testing::Values(ZeroDFootCase{"GeneralNormal", {1, 2, 2}, 0},
                                         ZeroDFootCase{"AxisNormal", {0, 0, 5}, 0},
                                         ZeroDFootCase{"NegativeNormal", {-3, 0, -4}, 0},
                                         ZeroDFootCase{"NegativeZeroD", {2, -1, 2}, -0.0f}),
                         [](const auto& info) { return info.param.name; });

// An all-zero normal gives F = 0 and overwrites F's earlier 7s, so nothing of the old value
// survives.
TEST(FootPoint, NormalThatCountsAsZeroGivesTheOrigin) {
    tVector3f F{7, 7, 7}, n;
    ConvertPlaneCoordinatesToPointVector(S(0), S(0), S(0), S(5), F, n);
    EXPECT_EQ(F, ZeroVector());
    EXPECT_EQ(n, ZeroVector());
    // Components of 1e-6 already count as a zero normal: found is false and the point is the
    // origin.
    EXPECT_FALSE(PlaneFootPoint({1e-6f, 0, -2e-6f}, 3).found);
    EXPECT_EQ(PlaneFootPoint({1e-6f, 0, -2e-6f}, 3).point, ZeroVector());

    tVector3f P1, P2, P3;
    // Three points from a zero normal are the origin foot plus the zero-normal spanning
    // directions: u = (0,0,10) gives P2, and v = 0 leaves P3 at the foot.
    ConvertPlaneCoordinatesToPointPointPoint(S(0), S(0), S(0), S(5), P1, P2, P3);
    EXPECT_EQ(P1, ZeroVector());
    EXPECT_EQ(P2, MakeVector3f(0, 0, 10));
    EXPECT_EQ(P3, ZeroVector());
}

// NaN in any coefficient reaches the foot point, and from all-NaN coefficients also the spanning
// direction u.
TEST(FootPoint, NaNCoefficientsGiveNaN) {
    EXPECT_TRUE(VectorHasNaN(PlaneFootPoint({kNaN, kNaN, kNaN}, kNaN).point));
    EXPECT_TRUE(VectorHasNaN(PlaneFootPoint({1, 2, 3}, kNaN).point));
    tVector3f F, u, v;
    ConvertPlaneCoordinatesToPointVectorVector(S(kNaN), S(kNaN), S(kNaN), S(kNaN), F, u, v);
    EXPECT_TRUE(VectorHasNaN(F));
    EXPECT_TRUE(VectorHasNaN(u));
}

// --- Plane forms ------------------------------------------------------------------------------------

TEST(PlaneConversion, ThreePointsToCoordinates) {
    tVector3f a, b, c, d;
    ConvertPlanePointPointPointToCoordinates({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, a, b, c, d);
    EXPECT_EQ(a, S(0));
    EXPECT_EQ(b, S(0));
    EXPECT_EQ(c, S(1));
    EXPECT_EQ(d, S(0));
    // The normal is (B - A) x (C - A) = (-1,2,0) x (-1,0,3) = (6,3,2), and d = normal . A = 6.
    ConvertPlanePointPointPointToCoordinates({1, 0, 0}, {0, 2, 0}, {0, 0, 3}, a, b, c, d);
    EXPECT_EQ(a, S(6)); // 6x + 3y + 2z = 6
    EXPECT_EQ(b, S(3));
    EXPECT_EQ(c, S(2));
    EXPECT_EQ(d, S(6));
}

TEST(PlaneConversion, NormalIsTheCrossProductOfTheDirections) {
    tVector3f P, n;
    ConvertPlanePointVectorVectorToPointVector({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, P, n);
    EXPECT_EQ(n, MakeVector3f(0, 0, 1));
    ConvertPlanePointVectorVectorToPointVector({1, 2, 3}, {0, 1, 0}, {1, 0, 0}, P, n);
    EXPECT_EQ(n, MakeVector3f(0, 0, -1)) << "order of the directions decides the side";
    // B - A = (1,0,0) and C - A = (0,0,1) cross to (0,-1,0); the first point is kept.
    ConvertPlanePointPointPointToPointVector({1, 1, 1}, {2, 1, 1}, {1, 1, 2}, P, n);
    EXPECT_EQ(P, MakeVector3f(1, 1, 1));
    EXPECT_EQ(n, MakeVector3f(0, -1, 0));

    tVector3f a, b, c, d;
    ConvertPlanePointVectorVectorToCoordinates({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, a, b, c, d);
    EXPECT_EQ(d, S(3));
    // d = n . P = 2 - 2 + 12 = 12.
    ConvertPlanePointVectorToCoordinates({1, 2, 3}, {2, -1, 4}, a, b, c, d);
    EXPECT_EQ(a, S(2));
    EXPECT_EQ(b, S(-1));
    EXPECT_EQ(c, S(4));
    EXPECT_EQ(d, S(12));
}

// No error is flagged: collinear points and parallel directions give a zero normal and zero
// coefficients. A zero normal turns into three points through the zero-normal spanning rule, P +
// (0,0,10) and P + 0.
TEST(PlaneConversion, DegenerateInputPassesThroughTheArithmetic) {
    tVector3f a, b, c, d;
    ConvertPlanePointPointPointToCoordinates({1, 1, 1}, {2, 2, 2}, {4, 4, 4}, a, b, c, d); // collinear
    EXPECT_EQ(a, S(0));
    EXPECT_EQ(b, S(0));
    EXPECT_EQ(c, S(0));
    EXPECT_EQ(d, S(0));
    tVector3f P, n;
    ConvertPlanePointVectorVectorToPointVector({5, 6, 7}, {1, 2, 3}, {-2, -4, -6}, P, n); // parallel
    EXPECT_EQ(n, ZeroVector());
    tVector3f P1, P2, P3;
    ConvertPlanePointVectorToPointPointPoint({1, 2, 3}, {0, 0, 0}, P1, P2, P3);
    EXPECT_EQ(P2, MakeVector3f(1, 2, 13));
    EXPECT_EQ(P3, MakeVector3f(1, 2, 3));
    ConvertPlanePointVectorVectorToPointPointPoint({kNaN, 0, 0}, {1, 0, 0}, {0, 1, 0}, P1, P2, P3);
    EXPECT_TRUE(VectorHasNaN(P2) && VectorHasNaN(P3));
}

// In z = 2 the foot is about (1e-9, 1e-9, 2), and the other points add the spanning directions
// (10,0,0) and (0,10,0). In x + 2y = 5 the foot is (1,2,0) * 5 / 5 = (1,2,0).
TEST(PlaneConversion, CoordinatesToPointsUseFootPointAndSpanningDirections) {
    tVector3f P1, P2, P3;
    ConvertPlaneCoordinatesToPointPointPoint(S(0), S(0), S(2), S(4), P1, P2, P3); // z = 2
    EXPECT_NEAR(P1.z, 2, 1e-6);
    EXPECT_NEAR(P2.x, 10, 1e-6);
    EXPECT_NEAR(P2.z, 2, 1e-6);
    EXPECT_NEAR(P3.y, 10, 1e-6);
    EXPECT_NEAR(P3.z, 2, 1e-6);
    tVector3f F, u, v;
    ConvertPlaneCoordinatesToPointVectorVector(S(1), S(2), S(0), S(5), F, u, v); // x + 2y = 5
    ExpectVectorNear(F, {1, 2, 0}, 1e-6);
    EXPECT_EQ(u, MakeVector3f(0, 0, 10));
    EXPECT_EQ(v, MakeVector3f(2, -1, 0));
}

// Only x of each coefficient is read, so the 50, 7 and NaN in the other components change nothing.
// A radius becomes the vector (r, 0, 0).
TEST(PlaneConversion, ScalarInputsReadOnlyTheirX) {
    tVector3f F, n;
    ConvertPlaneCoordinatesToPointVector({1, 50, -3}, {2, 7, 7}, {2, kNaN, 1}, {9, 4, 4}, F, n);
    EXPECT_EQ(n, MakeVector3f(1, 2, 2));
    ExpectVectorNear(F, {1, 2, 2}, 1e-6);
    tVector3f M, V;
    ConvertSpherePointRadiusToPointVector({1, 1, 1}, {3, 7, 9}, M, V);
    EXPECT_EQ(V, S(3));
}

// --- Lines, solids and spheres ----------------------------------------------------------------------

TEST(LineConversion, PointVectorAndTwoPoints) {
    tVector3f P, Q, v;
    // P + v gives (5,-3,9), and Q - P gives v back. Segments use the same arithmetic, so the point
    // (0,0,0) gives direction -P.
    ConvertLinePointVectorToPointPoint({1, 2, 3}, {4, -5, 6}, P, Q);
    EXPECT_EQ(P, MakeVector3f(1, 2, 3));
    EXPECT_EQ(Q, MakeVector3f(5, -3, 9));
    ConvertLinePointPointToPointVector(P, Q, P, v);
    EXPECT_EQ(v, MakeVector3f(4, -5, 6));
    ConvertSegmentPointVectorToPointPoint({1, 2, 3}, {4, -5, 6}, P, Q);
    EXPECT_EQ(Q, MakeVector3f(5, -3, 9));
    ConvertSegmentPointPointToPointVector({1, 2, 3}, {0, 0, 0}, P, v);
    EXPECT_EQ(v, MakeVector3f(-1, -2, -3));
}

// 0.1, -0.2 and 0.3 are not exact in Single, so P + v0 and then Q - P round. The direction comes
// back only to within 1e-6.
TEST(LineConversion, RoundTripKeepsTheDirectionUpToRounding) {
    const tVector3f v0{0.1f, -0.2f, 0.3f};
    tVector3f P{1.7f, 2.3f, -3.1f}, Q, v;
    ConvertLinePointVectorToPointPoint(P, v0, P, Q);
    ConvertLinePointPointToPointVector(P, Q, P, v);
    ExpectVectorNear(v, v0, 1e-6);
}

// A triangle's corners are P + u and P + v. A quadrangle adds each of its three vectors to P, and
// the reverse subtracts P again.
TEST(SolidConversion, TrianglesAndQuadrangles) {
    tVector3f A, B, C, D;
    ConvertTrianglePointVectorVectorToPointPointPoint({1, 1, 1}, {1, 0, 0}, {0, 2, 0}, A, B, C);
    EXPECT_EQ(B, MakeVector3f(2, 1, 1));
    EXPECT_EQ(C, MakeVector3f(1, 3, 1));
    tVector3f P, u, v, w;
    ConvertTrianglePointPointPointToPointVectorVector(A, B, C, P, u, v);
    EXPECT_EQ(P, MakeVector3f(1, 1, 1));
    EXPECT_EQ(u, MakeVector3f(1, 0, 0));
    EXPECT_EQ(v, MakeVector3f(0, 2, 0));
    ConvertQuadranglePointVectorVectorVectorToPointPointPointPoint({0, 0, 1}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0},
                                                                   A, B, C, D);
    EXPECT_EQ(C, MakeVector3f(2, 2, 1));
    EXPECT_EQ(D, MakeVector3f(0, 2, 1));
    ConvertQuadranglePointPointPointPointToPointVectorVectorVector(A, B, C, D, P, u, v, w);
    EXPECT_EQ(P, MakeVector3f(0, 0, 1));
    EXPECT_EQ(u, MakeVector3f(2, 0, 0));
    EXPECT_EQ(v, MakeVector3f(2, 2, 0));
    EXPECT_EQ(w, MakeVector3f(0, 2, 0));
}

TEST(SphereConversion, RadiusVectorAndPoint) {
    tVector3f M, r, V, Q;
    // (4,5,1) - (1,1,1) = (3,4,0) has length 5. Going from radius to point places Q along +x at
    // (6,1,1).
    ConvertSpherePointPointToPointRadius({1, 1, 1}, {4, 5, 1}, M, r);
    EXPECT_EQ(M, MakeVector3f(1, 1, 1));
    EXPECT_EQ(r, S(5));
    ConvertSpherePointRadiusToPointPoint({1, 1, 1}, S(5), M, Q);
    EXPECT_EQ(Q, MakeVector3f(6, 1, 1));
    ConvertSpherePointVectorToPointRadius({1, 1, 1}, {0, 3, -4}, M, r);
    EXPECT_EQ(r, S(5));
    ConvertSpherePointVectorToPointPoint({1, 1, 1}, {0, 3, -4}, M, Q);
    EXPECT_EQ(Q, MakeVector3f(1, 4, -3));
    ConvertSpherePointPointToPointVector({1, 1, 1}, {1, 4, -3}, M, V);
    EXPECT_EQ(V, MakeVector3f(0, 3, -4));
    ConvertSpherePointRadiusToPointVector({1, 1, 1}, S(2.5f), M, V);
    EXPECT_EQ(V, S(2.5f));
}

// --- Outputs may be the variables that were passed as inputs -----------------------------------------

namespace {
using tSlots = std::vector<tVector3f>;
using tOutputs = std::vector<size_t>;

// inputs and outputs count the slots that call reads and writes. call takes the slot vector and
// the index of each output.
struct AliasCase {
    std::string name;
    size_t inputs, outputs;
    std::function<void(tSlots&, const tOutputs&)> call;
    friend void PrintTo(const AliasCase& c, std::ostream* os) { *os << c.name; }
};

// #fn becomes the case name. The inputs are always s[0] onwards, and each output goes to slot
// s[o[k]].
#define K3D_ALIAS_CASE(fn, nin, nout, ...)                                                                   \
    AliasCase {                                                                                              \
#fn, nin, nout, [](tSlots & s, const tOutputs& o) { fn(__VA_ARGS__); }                               \
    }

// Holds 26 entries, built once and shared by the instantiation and the count check.
const std::vector<AliasCase>& AliasCases() {
    static const std::vector<AliasCase> cases{
        K3D_ALIAS_CASE(ConvertLinePointVectorToPointPoint, 2, 2, s[0], s[1], s[o[0]], s[o[1]]),
        K3D_ALIAS_CASE(ConvertLinePointPointToPointVector, 2, 2, s[0], s[1], s[o[0]], s[o[1]]),
        K3D_ALIAS_CASE(ConvertSegmentPointVectorToPointPoint, 2, 2, s[0], s[1], s[o[0]], s[o[1]]),
        K3D_ALIAS_CASE(ConvertSegmentPointPointToPointVector, 2, 2, s[0], s[1], s[o[0]], s[o[1]]),
        K3D_ALIAS_CASE(ConvertPlanePointVectorVectorToPointPointPoint, 3, 3, s[0], s[1], s[2], s[o[0]],
                       s[o[1]], s[o[2]]),
        K3D_ALIAS_CASE(ConvertPlanePointVectorVectorToPointVector, 3, 2, s[0], s[1], s[2], s[o[0]], s[o[1]]),
        K3D_ALIAS_CASE(ConvertPlanePointVectorVectorToCoordinates, 3, 4, s[0], s[1], s[2], s[o[0]], s[o[1]],
                       s[o[2]], s[o[3]]),
        K3D_ALIAS_CASE(ConvertPlanePointPointPointToPointVectorVector, 3, 3, s[0], s[1], s[2], s[o[0]],
                       s[o[1]], s[o[2]]),
        K3D_ALIAS_CASE(ConvertPlanePointPointPointToPointVector, 3, 2, s[0], s[1], s[2], s[o[0]], s[o[1]]),
        K3D_ALIAS_CASE(ConvertPlanePointPointPointToCoordinates, 3, 4, s[0], s[1], s[2], s[o[0]], s[o[1]],
                       s[o[2]], s[o[3]]),
        K3D_ALIAS_CASE(ConvertPlanePointVectorToPointVectorVector, 2, 3, s[0], s[1], s[o[0]], s[o[1]],
                       s[o[2]]),
        K3D_ALIAS_CASE(ConvertPlanePointVectorToPointPointPoint, 2, 3, s[0], s[1], s[o[0]], s[o[1]], s[o[2]]),
        K3D_ALIAS_CASE(ConvertPlanePointVectorToCoordinates, 2, 4, s[0], s[1], s[o[0]], s[o[1]], s[o[2]],
                       s[o[3]]),
        K3D_ALIAS_CASE(ConvertPlaneCoordinatesToPointVectorVector, 4, 3, s[0], s[1], s[2], s[3], s[o[0]],
                       s[o[1]], s[o[2]]),
        K3D_ALIAS_CASE(ConvertPlaneCoordinatesToPointPointPoint, 4, 3, s[0], s[1], s[2], s[3], s[o[0]],
                       s[o[1]], s[o[2]]),
        K3D_ALIAS_CASE(ConvertPlaneCoordinatesToPointVector, 4, 2, s[0], s[1], s[2], s[3], s[o[0]], s[o[1]]),
        K3D_ALIAS_CASE(ConvertTrianglePointVectorVectorToPointPointPoint, 3, 3, s[0], s[1], s[2], s[o[0]],
                       s[o[1]], s[o[2]]),
        K3D_ALIAS_CASE(ConvertTrianglePointPointPointToPointVectorVector, 3, 3, s[0], s[1], s[2], s[o[0]],
                       s[o[1]], s[o[2]]),
        K3D_ALIAS_CASE(ConvertQuadranglePointVectorVectorVectorToPointPointPointPoint, 4, 4, s[0], s[1], s[2],
                       s[3], s[o[0]], s[o[1]], s[o[2]], s[o[3]]),
        K3D_ALIAS_CASE(ConvertQuadranglePointPointPointPointToPointVectorVectorVector, 4, 4, s[0], s[1], s[2],
                       s[3], s[o[0]], s[o[1]], s[o[2]], s[o[3]]),
        K3D_ALIAS_CASE(ConvertSpherePointRadiusToPointVector, 2, 2, s[0], s[1], s[o[0]], s[o[1]]),
        K3D_ALIAS_CASE(ConvertSpherePointRadiusToPointPoint, 2, 2, s[0], s[1], s[o[0]], s[o[1]]),
        K3D_ALIAS_CASE(ConvertSpherePointVectorToPointRadius, 2, 2, s[0], s[1], s[o[0]], s[o[1]]),
        K3D_ALIAS_CASE(ConvertSpherePointVectorToPointPoint, 2, 2, s[0], s[1], s[o[0]], s[o[1]]),
        K3D_ALIAS_CASE(ConvertSpherePointPointToPointRadius, 2, 2, s[0], s[1], s[o[0]], s[o[1]]),
        K3D_ALIAS_CASE(ConvertSpherePointPointToPointVector, 2, 2, s[0], s[1], s[o[0]], s[o[1]]),
    };
    return cases;
}
#undef K3D_ALIAS_CASE
} // namespace

class AliasTable : public testing::TestWithParam<AliasCase> {};

// A reference run writes the outputs to fresh slots after the inputs. Each rotated run must then
// match it exactly, so a function that overwrites an input before it has read it fails.
TEST_P(AliasTable, OutputsMayOverwriteTheInputs) {
    const AliasCase& c = GetParam();
    // Distinct non-zero values, so a result computed from an overwritten input shows.
    const tSlots inputs{{1.5f, -2, 3}, {0.5f, 4, -1}, {2, 2, 7}, {-3, 1, 0.25f}};

    tSlots reference(inputs.begin(), inputs.begin() + long(c.inputs));
    reference.resize(c.inputs + c.outputs);
    tOutputs fresh;
    for (size_t k = 0; k < c.outputs; ++k) fresh.push_back(c.inputs + k);
    c.call(reference, fresh);

    // Every rotation of the outputs over the slots, so each output lands on each input at least once.
    const size_t span = std::max(c.inputs, c.outputs);
    for (size_t shift = 0; shift < span; ++shift) {
        tSlots slots = reference;
        std::copy(inputs.begin(), inputs.begin() + long(c.inputs), slots.begin());
        tOutputs aliased;
        for (size_t k = 0; k < c.outputs; ++k) aliased.push_back((k + shift) % span);
        c.call(slots, aliased);
        for (size_t k = 0; k < c.outputs; ++k)
            EXPECT_EQ(slots[aliased[k]], reference[fresh[k]]) << "output " << k + 1 << ", shift " << shift;
    }
}

// substr(7) drops the seven-letter "Convert" prefix from the test name.
INSTANTIATE_TEST_SUITE_P(Conversion, AliasTable, testing::ValuesIn(AliasCases()),
                         [](const auto& info) { return info.param.name.substr(7); });

// Adding a conversion to the table without updating this count, or the reverse, makes this test
// fail.
TEST(ConversionAliasing, CoversEveryConversion) {
    EXPECT_EQ(AliasCases().size(), 26u);
}
