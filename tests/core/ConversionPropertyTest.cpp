// Converting a plane, line or segment to another form and back describes the same set of points, checked
// by sampling points of each description on random whole-number objects.
#include "TavikConversionProcedures.h"
#include "TavikRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

// --- Double-precision geometry, independent of the code under test -----------------------------------

struct tPoint {
    // Double coordinates keep the checking geometry apart from the single-precision rounding of
    // the conversions under test.
    double x = 0, y = 0, z = 0;
};
// Widens each Single component to double, so the checks start from exactly the values the
// conversions produced.
tPoint P(const tVector3f& v) {
    return {v.x, v.y, v.z};
}
tPoint operator+(tPoint a, tPoint b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
tPoint operator-(tPoint a, tPoint b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
tPoint operator*(double s, tPoint a) {
    return {s * a.x, s * a.y, s * a.z};
}
double Dot(tPoint a, tPoint b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
tPoint Cross(tPoint a, tPoint b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(tPoint a) {
    return std::sqrt(Dot(a, a));
}
// The largest component magnitude, used below as a size scale for tolerances and sampling.
double MaxAbs(tPoint a) {
    return std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)});
}

// --- Planes ------------------------------------------------------------------------------------------

enum tPlaneForm { PointVectorVector, PointPointPoint, PointVector, Coordinates };
// Indexed by tPlaneForm, so the order must match the enum.
const char* const kPlaneFormNames[] = {"point-vector-vector", "three points", "point-normal", "coordinates"};
using tSlots = std::array<tVector3f, 4>;

// The key from * 4 + to is unique because both forms are 0..3. For example, PointVector (2) to
// Coordinates (3) gives 11. Slots that a target form does not use stay zero from r{}; point-normal
// fills only r[0] and r[1]. Converting a form to itself records a failure and returns all-zero
// slots.
tSlots ConvertPlane(tPlaneForm from, tPlaneForm to, const tSlots& s) {
    tSlots r{};
    switch (from * 4 + to) {
    case PointVectorVector * 4 + PointPointPoint:
        ConvertPlanePointVectorVectorToPointPointPoint(s[0], s[1], s[2], r[0], r[1], r[2]);
        break;
    case PointVectorVector * 4 + PointVector:
        ConvertPlanePointVectorVectorToPointVector(s[0], s[1], s[2], r[0], r[1]);
        break;
    case PointVectorVector * 4 + Coordinates:
        ConvertPlanePointVectorVectorToCoordinates(s[0], s[1], s[2], r[0], r[1], r[2], r[3]);
        break;
    case PointPointPoint * 4 + PointVectorVector:
        ConvertPlanePointPointPointToPointVectorVector(s[0], s[1], s[2], r[0], r[1], r[2]);
        break;
    case PointPointPoint * 4 + PointVector:
        ConvertPlanePointPointPointToPointVector(s[0], s[1], s[2], r[0], r[1]);
        break;
    case PointPointPoint * 4 + Coordinates:
        ConvertPlanePointPointPointToCoordinates(s[0], s[1], s[2], r[0], r[1], r[2], r[3]);
        break;
    case PointVector * 4 + PointVectorVector:
        ConvertPlanePointVectorToPointVectorVector(s[0], s[1], r[0], r[1], r[2]);
        break;
    case PointVector * 4 + PointPointPoint:
        ConvertPlanePointVectorToPointPointPoint(s[0], s[1], r[0], r[1], r[2]);
        break;
    case PointVector * 4 + Coordinates:
        ConvertPlanePointVectorToCoordinates(s[0], s[1], r[0], r[1], r[2], r[3]);
        break;
    case Coordinates * 4 + PointVectorVector:
        ConvertPlaneCoordinatesToPointVectorVector(s[0], s[1], s[2], s[3], r[0], r[1], r[2]);
        break;
    case Coordinates * 4 + PointPointPoint:
        ConvertPlaneCoordinatesToPointPointPoint(s[0], s[1], s[2], s[3], r[0], r[1], r[2]);
        break;
    case Coordinates * 4 + PointVector:
        ConvertPlaneCoordinatesToPointVector(s[0], s[1], s[2], s[3], r[0], r[1]);
        break;
    default:
        ADD_FAILURE() << "no conversion from a form to itself";
    }
    return r;
}

// A plane as normal N and offset D (N . X = D), read straight from the slots of a form.
struct tPlane {
    tPoint N;
    double D = 0;
};
// Builds N and D from the raw slots. Point-vector-vector crosses the two directions, and three
// points cross the two edges from the first point. Point-normal takes the normal as it stands, and
// coordinates read the x of the four slots as a, b, c and d. For example, points (0,0,0), (1,0,0)
// and (0,1,0) give N = (0,0,1) and D = 0.
tPlane PlaneOf(tPlaneForm form, const tSlots& s) {
    switch (form) {
    case PointVectorVector: {
        const tPoint N = Cross(P(s[1]), P(s[2]));
        return {N, Dot(N, P(s[0]))};
    }
    case PointPointPoint: {
        const tPoint N = Cross(P(s[1]) - P(s[0]), P(s[2]) - P(s[0]));
        return {N, Dot(N, P(s[0]))};
    }
    case PointVector:
        return {P(s[1]), Dot(P(s[1]), P(s[0]))};
    case Coordinates:
        return {{s[0].x, s[1].x, s[2].x}, s[3].x};
    }
    // Reached only for a value outside the four forms; it yields a zero normal.
    return {};
}

// Points of the plane spread over a square of the given size around its foot point.
std::array<tPoint, 6> SamplePlane(const tPlane& plane, double size) {
    const tPoint N = plane.N;
    // The foot D N / |N|^2 is the plane point closest to the origin. For N = (0,0,2) and D = 4, n2
    // is 4 and the foot is (0,0,2). A zero normal would divide by zero here.
    const double n2 = Dot(N, N);
    const tPoint foot = (plane.D / n2) * N;
    // Cross with the axis the normal leans on least gives a well-conditioned direction.
    const tPoint axis = std::fabs(N.x) <= std::fabs(N.y) && std::fabs(N.x) <= std::fabs(N.z) ? tPoint{1, 0, 0}
                        : std::fabs(N.y) <= std::fabs(N.z)                                   ? tPoint{0, 1, 0}
                                                           : tPoint{0, 0, 1};
    // Normalising both directions makes size a true distance in the plane. e2 is perpendicular to
    // both N and e1.
    tPoint e1 = Cross(N, axis);
    e1 = (1 / Length(e1)) * e1;
    tPoint e2 = Cross(N, e1);
    e2 = (1 / Length(e2)) * e2;
    // The foot, two points along each direction, a corner and two mixed points: the samples are
    // not all collinear, so they pin down the whole plane.
    return {foot,
            foot + size * e1,
            foot + (-size) * e2,
            foot + size * e1 + size * e2,
            foot + (-0.7 * size) * e1 + (0.3 * size) * e2,
            foot + (0.2 * size) * e1 + (-0.9 * size) * e2};
}

// Computes |N . X - D| / |N|, so a normal of any length measures true distance.
double DistanceToPlane(const tPlane& plane, tPoint X) {
    return std::fabs(Dot(plane.N, X) - plane.D) / Length(plane.N);
}

// Starts at 1, so small inputs still get a tolerance of at least 1e-5.
double Scale(const tSlots& s) {
    double m = 1;
    for (const tVector3f& v : s) m = std::max(m, MaxAbs(P(v)));
    return m;
}

// True when both descriptions are planes and every sample of each lies on the other.
::testing::AssertionResult SamePlane(tPlaneForm formA, const tSlots& a, tPlaneForm formB, const tSlots& b) {
    // Only the second normal is checked for zero. In the tests the first always comes from
    // RandomPlane, which rejects zero normals.
    const tPlane pa = PlaneOf(formA, a), pb = PlaneOf(formB, b);
    if (Length(pb.N) == 0) return ::testing::AssertionFailure() << "the result is no plane";
    // The same size sets the tolerance and the sampling square, so samples reach as far as the
    // largest coordinate involved.
    const double size = std::max(Scale(a), Scale(b));
    // Single-precision slots carry a relative error of about 1e-7 per operation.
    const double tolerance = 1e-5 * size;
    // Samples of each plane are measured against the other plane, so the result does not depend on
    // which description is taken as the reference.
    for (const auto& [from, to] : {std::pair{pa, pb}, std::pair{pb, pa}}) {
        for (const tPoint& X : SamplePlane(from, size)) {
            const double d = DistanceToPlane(to, X);
            // Written as a negated <=, so a NaN distance also fails.
            if (!(d <= tolerance))
                return ::testing::AssertionFailure()
                       << "sample (" << X.x << ", " << X.y << ", " << X.z << ") lies " << d << " off";
        }
    }
    return ::testing::AssertionSuccess();
}

// Whole numbers in the range given by n are exact in Single. Sums and differences of a few of them
// stay exact as well.
tVector3f RandomWhole(tRandomGenerator& rng, int n) {
    return {Single(rng.UniformInt(-n, n)), Single(rng.UniformInt(-n, n)), Single(rng.UniformInt(-n, n))};
}

// A non-degenerate plane in the given form with whole-number slots.
tSlots RandomPlane(tPlaneForm form, tRandomGenerator& rng) {
    // Draws again until the form yields a nonzero normal, for example when the points are
    // collinear, the directions are parallel or the normal is zero.
    for (;;) {
        // The fourth slot has a wider range; in coordinates form it becomes d.
        tSlots s{RandomWhole(rng, 9), RandomWhole(rng, 9), RandomWhole(rng, 9), RandomWhole(rng, 20)};
        if (form == Coordinates) {
            // Scalars with y = z = 0, as the slots hold them; d = 0 now and then on purpose.
            s = {tVector3f{s[0].x, 0, 0}, tVector3f{s[0].y, 0, 0}, tVector3f{s[0].z, 0, 0},
                 tVector3f{s[3].x, 0, 0}};
        }
        // Rejection is judged with the same PlaneOf that SamePlane uses, so every accepted plane
        // passes the zero-normal check in SamePlane.
        if (Length(PlaneOf(form, s).N) > 0) return s;
    }
}

// Used only in failure messages; it lists the form name and all four slots.
std::string Describe(tPlaneForm form, const tSlots& s) {
    std::string text = kPlaneFormNames[form];
    for (const tVector3f& v : s)
        text += " (" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
    return text;
}

} // namespace

TEST(ConversionProperty, PlaneRoundTripsDescribeTheSamePlane) {
    tRandomGenerator rng(314159);
    int checked = 0;
    // 250 rounds times 4 source forms times 3 target forms give the 3000 checks expected at the
    // end.
    for (int round = 0; round < 250; ++round) {
        for (int f = 0; f < 4; ++f) {
            const auto from = tPlaneForm(f);
            const tSlots original = RandomPlane(from, rng);
            for (int t = 0; t < 4; ++t) {
                if (t == f) continue;
                const auto to = tPlaneForm(t);
                const tSlots there = ConvertPlane(from, to, original);
                const tSlots back = ConvertPlane(to, from, there);
                // Forms are compared as point sets, not slot by slot, because the same plane has
                // many slot values. For example, N = (0,0,1) with D = 3 and N = (0,0,2) with D = 6
                // describe one plane. The converted form is checked first, then the round trip
                // back.
                ASSERT_TRUE(SamePlane(from, original, to, there))
                    << Describe(from, original) << " -> " << Describe(to, there);
                ASSERT_TRUE(SamePlane(from, original, from, back))
                    << Describe(from, original) << " -> " << Describe(to, there) << " -> "
                    << Describe(from, back);
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 3000);
}

// --- Lines and segments ------------------------------------------------------------------------------

namespace {
struct tLine {
    // start and direction are stored for lines too; only SameLine's segment flag decides whether
    // points outside 0..1 count.
    tPoint start, direction; // a segment runs from start to start + direction
};

// For two points the direction is b - a. Otherwise b already is the direction.
tLine LineOf(bool twoPoints, const tVector3f& a, const tVector3f& b) {
    return twoPoints ? tLine{P(a), P(b) - P(a)} : tLine{P(a), P(b)};
}

// Distance of X from the line, and the parameter of its foot (0 at start, 1 at start + direction).
std::pair<double, double> Locate(const tLine& line, tPoint X) {
    // The foot parameter is t = (X - start) . direction / |direction|^2. For example, start 0,
    // direction (2,0,0) and X = (1,1,0) give t = 0.5, foot (1,0,0) and distance 1. A zero
    // direction divides by zero.
    const double d2 = Dot(line.direction, line.direction);
    const double t = Dot(X - line.start, line.direction) / d2;
    return {Length(X - (line.start + t * line.direction)), t};
}

::testing::AssertionResult SameLine(const tLine& a, const tLine& b, bool segment, double size) {
    // Only b is checked for a zero direction; a always comes from the nonzero input drawn in the
    // test.
    if (Length(b.direction) == 0) return ::testing::AssertionFailure() << "the result is no line";
    const double tolerance = 1e-5 * size;
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        // Parameters 0 and 1 are the ends. -3 and 2.5 lie beyond them and are used only for lines.
        for (double t : {0.0, 1.0, 0.25, 0.6, -3.0, 2.5}) {
            if (segment && (t < 0 || t > 1)) continue;
            const tPoint X = from.start + t * from.direction;
            const auto [distance, s] = Locate(to, X);
            if (!(distance <= tolerance))
                return ::testing::AssertionFailure()
                       << "point at t = " << t << " lies " << distance << " off";
            // Dividing the distance tolerance by the direction length turns it into a parameter
            // tolerance. For example, a tolerance of 2e-4 with a direction of length 20 gives a
            // slack of 1e-5.
            const double slack = tolerance / Length(to.direction);
            // For segments, both ends must land inside the other segment, not just on its line. A
            // segment with its ends swapped still passes, since 0 and 1 only trade places.
            if (segment && !(s >= -slack && s <= 1 + slack))
                return ::testing::AssertionFailure() << "point at t = " << t << " leaves the segment";
        }
    }
    return ::testing::AssertionSuccess();
}
} // namespace

TEST(ConversionProperty, LineAndSegmentRoundTripsDescribeTheSameSet) {
    tRandomGenerator rng(271828);
    int checked = 0;
    // 500 rounds times 2 kinds times 2 starting forms give the 2000 checks expected at the end.
    for (int round = 0; round < 500; ++round) {
        for (bool segment : {false, true}) {
            for (bool startWithTwoPoints : {false, true}) {
                // b is drawn again until the line is proper: a nonzero direction, or two distinct
                // points.
                tVector3f a = RandomWhole(rng, 20), b = RandomWhole(rng, 20);
                while (!startWithTwoPoints && b == tVector3f{}) b = RandomWhole(rng, 20);
                while (startWithTwoPoints && b == a) b = RandomWhole(rng, 20);
                tVector3f c, d, e, f;
                // Converts into the other form (c, d) and then back into the starting form (e, f).
                if (startWithTwoPoints) {
                    if (segment)
                        ConvertSegmentPointPointToPointVector(a, b, c, d);
                    else
                        ConvertLinePointPointToPointVector(a, b, c, d);
                    if (segment)
                        ConvertSegmentPointVectorToPointPoint(c, d, e, f);
                    else
                        ConvertLinePointVectorToPointPoint(c, d, e, f);
                } else {
                    if (segment)
                        ConvertSegmentPointVectorToPointPoint(a, b, c, d);
                    else
                        ConvertLinePointVectorToPointPoint(a, b, c, d);
                    if (segment)
                        ConvertSegmentPointPointToPointVector(c, d, e, f);
                    else
                        ConvertLinePointPointToPointVector(c, d, e, f);
                }
                // Adding 1 keeps the tolerance at least 1e-5 even for input near the origin.
                const double size = 1 + std::max({MaxAbs(P(a)), MaxAbs(P(b)), MaxAbs(P(c)), MaxAbs(P(d))});
                const tLine original = LineOf(startWithTwoPoints, a, b);
                // c and d are in the opposite form, so LineOf reads them with the flag flipped.
                ASSERT_TRUE(SameLine(original, LineOf(!startWithTwoPoints, c, d), segment, size));
                ASSERT_TRUE(SameLine(original, LineOf(startWithTwoPoints, e, f), segment, size));
                ++checked;
            }
        }
    }
    EXPECT_EQ(checked, 2000);
}

// The triangle and quadrangle round trips on whole coordinates are compared exactly, because point
// plus vector and point minus point stay exact at these sizes.
TEST(ConversionProperty, SolidAndSphereRoundTripsKeepTheirPoints) {
    tRandomGenerator rng(161803);
    for (int round = 0; round < 500; ++round) {
        const tVector3f A = RandomWhole(rng, 20), B = RandomWhole(rng, 20), C = RandomWhole(rng, 20),
                        D = RandomWhole(rng, 20);
        tVector3f p, u, v, w, A2, B2, C2, D2;
        ConvertTrianglePointPointPointToPointVectorVector(A, B, C, p, u, v);
        ConvertTrianglePointVectorVectorToPointPointPoint(p, u, v, A2, B2, C2);
        ASSERT_TRUE(A2 == A && B2 == B && C2 == C);
        ConvertQuadranglePointPointPointPointToPointVectorVectorVector(A, B, C, D, p, u, v, w);
        ConvertQuadranglePointVectorVectorVectorToPointPointPointPoint(p, u, v, w, A2, B2, C2, D2);
        ASSERT_TRUE(A2 == A && B2 == B && C2 == C && D2 == D);

        // A sphere is its centre and radius, whichever form carries them.
        const tVector3f M = A, r{Single(rng.UniformInt(1, 20)), 0, 0};
        tVector3f M2, V, Q, r2;
        // M2 is passed as both input and output here, which relies on the aliasing guarantee that
        // AliasTable checks.
        ConvertSpherePointRadiusToPointVector(M, r, M2, V);
        ConvertSpherePointVectorToPointPoint(M2, V, M2, Q);
        ConvertSpherePointPointToPointRadius(M2, Q, M2, r2);
        ASSERT_EQ(M2, M);
        // The cycle from radius to vector to point and back to radius must return M and r exactly.
        ASSERT_EQ(r2, r);
        // Starting from the vector B, only its length survives the trip through a radius; its
        // direction is lost, so V is compared by length with a relative tolerance.
        ConvertSpherePointVectorToPointRadius(M, B, M2, r2);
        ConvertSpherePointRadiusToPointPoint(M2, r2, M2, Q);
        ConvertSpherePointPointToPointVector(M2, Q, M2, V);
        ASSERT_NEAR(Length(P(V)), Length(P(B)), 1e-5 * (1 + Length(P(B))));
        ASSERT_EQ(M2, M);
    }
}
