// Intersections with spheres, cylinders and cones, and the intersection circles, on seeded random
// whole-number inputs: valid points lie on the line (inside the segment) and on the surface, root 1 is the
// larger line parameter, missing points are explained by an independent discriminant, and circles lie in
// their plane and on their sphere(s).
#include "IntersectionFixture.h"
#include "TavikMath.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// The tests fill the slots of a few reusable objects with whole numbers from the fixture's seeded
// generator, run one construction through Compute, and check the point or circle it writes against
// conditions recomputed here in long double or exact double arithmetic. tSurface holds the values
// written into a solid's slots, so Quadratic, SurfaceResidual and Describe work from the same
// numbers without reading the object back. In each round Randomise and the line slots must be set
// before Compute, from the same P and d used in the independent quadratic. Each test also requires
// a minimum count of results, so the random inputs cannot pass by returning nothing.
constexpr int kRounds = 1500;
// This single tolerance serves both the distance to the line, scaled by max(1, |x|), and the
// relative residual on the surface.
constexpr double kRelative = 1e-4;

using Real = long double;

// Squared is kept apart from Size because for vector and point spheres Size is |v|, a square root,
// while Dot(v, v) stays exact.
struct tSurface {
    std::string Object;
    std::string Kind; // SPHERE, CYLINDER or CONE
    tVector3d Base, Axis;
    double Size = 0;    // radius, or half opening angle in degrees
    double Squared = 0; // the radius squared, exact for whole-number inputs
};

// The quadratic of the line P + t·d and the surface, recomputed here in long double from the definitions
// (|X − C| = r, distance from the axis = r, angle with the axis = α).
struct tIndependent {
    // The coefficients of q2·t² + q1·t + q0 = 0 in the line parameter t.
    Real q2 = 0, q1 = 0, q0 = 0;
};
tIndependent Quadratic(const tSurface& s, const tVector3d& P, const tVector3d& d) {
    auto dot = [](const tVector3d& a, const tVector3d& b) {
        return Real(a.x) * b.x + Real(a.y) * b.y + Real(a.z) * b.z;
    };
    const tVector3d w = P - s.Base;
    // |w + t·d|² = r² expands to |d|²·t² + 2(d·w)·t + |w|² − r².
    if (s.Kind == "SPHERE") return {dot(d, d), 2 * dot(d, w), dot(w, w) - Real(s.Squared)};
    const Real aa = dot(s.Axis, s.Axis);
    if (s.Kind == "CYLINDER") {
        // |w + t·d|² − ((w + t·d)·a)²/|a|² = r²
        const Real da = dot(d, s.Axis), wa = dot(w, s.Axis);
        return {dot(d, d) - da * da / aa, 2 * (dot(d, w) - da * wa / aa),
                dot(w, w) - wa * wa / aa - Real(s.Squared)};
    }
    // Cosine squared of the half-angle, taken in long double with a long double pi so the
    // independent result does not share the construction's float rounding.
    const Real cos2 = std::cos(Real(s.Size) * 3.14159265358979323846L / 180) *
                      std::cos(Real(s.Size) * 3.14159265358979323846L / 180);
    const Real da = dot(d, s.Axis), wa = dot(w, s.Axis);
    // ((w + t·d)·a)² = cos²α·|a|²·|w + t·d|², expanded in t. Squaring drops the sign of (w +
    // t·d)·a, so both nappes satisfy it, which is why the line below the apex has roots.
    return {da * da - cos2 * aa * dot(d, d), 2 * (da * wa - cos2 * aa * dot(d, w)),
            wa * wa - cos2 * aa * dot(w, w)};
}

// How far X is off the surface, relative to the size of the terms.
double SurfaceResidual(const tSurface& s, const tVector3d& X) {
    const tVector3d w = X - s.Base;
    // The difference |w|² − r² is divided by the size of its terms, plus 1 so the denominator
    // stays positive.
    if (s.Kind == "SPHERE") return std::fabs(Dot(w, w) - s.Squared) / (Dot(w, w) + s.Squared + 1);
    const double aa = Dot(s.Axis, s.Axis);
    if (s.Kind == "CYLINDER") {
        const tVector3d c = Cross(s.Axis, w);
        // |a × w|² = |a|²·dist², so comparing it with r²·|a|² tests dist = r without dividing by
        // |a|.
        return std::fabs(Dot(c, c) - s.Squared * aa) / (Dot(c, c) + s.Squared * aa + aa);
    }
    const double c = std::cos(s.Size * kDegToRad);
    const double wa = Dot(w, s.Axis);
    // This is the cone equation with cos²α, divided by |a|²(|w|² + 1) so the result is relative.
    return std::fabs(wa * wa - c * c * aa * Dot(w, w)) / (aa * Dot(w, w) + aa);
}

// The text goes into the scoped trace, so a failing random round prints its base, axis, size and
// line in full and can be rebuilt by hand.
std::string Describe(const tSurface& s, const tVector3d& P, const tVector3d& d) {
    auto v = [](const tVector3d& a) {
        return "(" + std::to_string(a.x) + ", " + std::to_string(a.y) + ", " + std::to_string(a.z) + ")";
    };
    return ": base " + v(s.Base) + ", axis " + v(s.Axis) + ", size " + std::to_string(s.Size) + ", line " +
           v(P) + " + t" + v(d);
}

class IntersectionQuadricProperties : public IntersectionFixture {
  protected:
    double Whole(int range) { return Rng.UniformInt(-range, range); }
    tVector3d RandomPoint(int range) {
        const double x = Whole(range), y = Whole(range);
        return {x, y, Whole(range)};
    }
    tVector3d NonZero(int range) {
        tVector3d v;
        // A zero vector is drawn again, so a sphere's v and every axis stay nonzero.
        do v = RandomPoint(range);
        while (v.x == 0 && v.y == 0 && v.z == 0);
        return v;
    }

    // Random whole-number slots for the surface object, in its own form.
    void Randomise(tSurface& s) {
        const std::string category = Objects.GetCategory(s.Object);
        s.Base = RandomPoint(5);
        SetSlot(s.Object, 1, Narrow(s.Base));
        if (s.Kind == "SPHERE") {
            const tVector3d v = NonZero(4);
            // The radius form stores r in slot 2's x; the other forms store v itself or the
            // surface point Base + v, and either way the radius is |v|.
            if (category == "SPHERE:POINT_RADIUS") {
                s.Size = Rng.UniformInt(1, 6);
                s.Squared = s.Size * s.Size;
                SetSlot(s.Object, 2, {Single(s.Size), 0, 0});
            } else {
                s.Size = Length(v);
                s.Squared = Dot(v, v);
                SetSlot(s.Object, 2, Narrow(category == "SPHERE:POINT_VECTOR" ? v : s.Base + v));
            }
            return;
        }
        s.Axis = NonZero(3);
        // Cylinder radii run from 1 to 5 and cone half-angles from 5° to 80°. Squared only matters
        // for cylinders, since the cone paths of Quadratic, SurfaceResidual and the scale below do
        // not read it.
        s.Size = s.Kind == "CYLINDER" ? Rng.UniformInt(1, 5) : Rng.UniformInt(5, 80);
        s.Squared = s.Size * s.Size;
        SetSlot(s.Object, 2, Narrow(s.Axis));
        SetSlot(s.Object, 3, {Single(s.Size), 0, 0});
    }
};

TEST_F(IntersectionQuadricProperties, PointsLieOnLineAndSurfaceOrTheDiscriminantIsNegative) {
    struct tCase {
        std::string Kind;
        std::vector<std::string> Categories;
    };
    const std::vector<tCase> solids{
        {"SPHERE", {"SPHERE:POINT_RADIUS", "SPHERE:POINT_VECTOR", "SPHERE:POINT_POINT"}},
        {"CYLINDER", {"CYLINDER:POINT_VECTOR_RADIUS"}},
        {"CONE", {"CONE:POINT_VECTOR_ANGLE", "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS"}},
    };
    for (const tCase& solid : solids) {
        for (const std::string lineKind : {"LINE", "SEGMENT"}) {
            SCOPED_TRACE(lineKind + " with " + solid.Kind);
            const bool segment = lineKind == "SEGMENT";
            std::vector<tSurface> surfaces;
            for (const std::string& category : solid.Categories)
                surfaces.push_back({Make("K", category), solid.Kind, {}, {}, 0});
            const std::array<std::string, 2> lines{Make("g", lineKind + ":POINT_VECTOR"),
                                                   Make("g", lineKind + ":POINT_POINT")};
            const std::string prefix = "CONSTRUCTION:INTERSECTION_BY_" + lineKind + "_" + solid.Kind + "_";
            std::array<int, 2> found{};
            for (int round = 0; round < kRounds; ++round) {
                // The surface cycles through its categories by round.
                tSurface& surface = surfaces[std::size_t(round) % surfaces.size()];
                Randomise(surface);
                // The line form changes every three rounds: rounds 0–2 use point-vector, 3–5
                // point-point, and so on.
                const std::string& lineObject = lines[std::size_t(round / 3 % 2)];
                const tVector3d P = RandomPoint(8), d = RandomPoint(4);
                SetSlot(lineObject, 1, Narrow(P));
                // The point-point form gets P + d as its second point, so both forms describe P +
                // t·d with the same t as the independent quadratic.
                SetSlot(lineObject, 2, Narrow(round / 3 % 2 == 1 ? P + d : d));

                const tIndependent q = Quadratic(surface, P, d);
                const Real disc = q.q1 * q.q1 - 4 * q.q2 * q.q0;
                // The size of the terms that cancel in the discriminant: a tangent line has q1 = q0 = 0.
                const tVector3d w = P - surface.Base;
                const bool cone = surface.Kind == "CONE";
                // For cones the radius squared means nothing, so |a|² carries the scale of the
                // cancelling terms instead.
                const Real terms = 4 * q.q2 * (Dot(w, w) + (cone ? 0 : surface.Squared) + 1) *
                                   (cone ? Dot(surface.Axis, surface.Axis) : 1);
                const Real scale = q.q1 * q.q1 + std::fabs(4 * q.q2 * q.q0) + terms * terms;
                // A vanishing q2 means the line runs along a cylinder or parallel to a cone's
                // generator. Such rounds never count as clearlyReal, so a missing point there is
                // accepted.
                const bool degenerate = std::fabs(q.q2) <= 1e-12L * (std::fabs(q.q1) + std::fabs(q.q0) + 1);
                // A discriminant inside the ±1e-9·scale band is left undecided: neither a point
                // nor its absence fails.
                const bool clearlyReal = !degenerate && disc > 1e-9L * scale;
                const bool clearlyComplex = disc < -1e-9L * scale;
                const Real root = clearlyReal ? std::sqrt(disc) : 0;
                // The square root takes q2's sign, so t[0] is always the larger parameter. For
                // example q2 = 1, q1 = 0, q0 = -4 gives disc = 16 and t = {2, -2}; with q2 = -1,
                // q0 = 4, the same t results.
                const std::array<Real, 2> t{(-q.q1 + (q.q2 > 0 ? root : -root)) / (2 * q.q2),
                                            (-q.q1 - (q.q2 > 0 ? root : -root)) / (2 * q.q2)};

                for (int which = 0; which < 2; ++which) {
                    SCOPED_TRACE("root " + std::to_string(which + 1) + ", round " + std::to_string(round) +
                                 ", " + Objects.GetCategory(surface.Object) + Describe(surface, P, d));
                    const std::string name = prefix + std::to_string(which + 1);
                    // Half of the rounds with the solid as entry 1.
                    const std::string result = round % 2 == 0 ? Compute(name, {lineObject, surface.Object})
                                                              : Compute(name, {surface.Object, lineObject});
                    const tVector3f X = Slot(result, 1);
                    const Real tw = t[std::size_t(which)];
                    // A root within 1e-6 of a segment end may be judged on either side by the
                    // construction, so its absence is excused.
                    const bool nearEnd = std::fabs(tw) < 1e-6L || std::fabs(tw - 1) < 1e-6L;
                    const bool outside = segment && (tw < 0 || tw > 1);
                    if (AllNaN(X)) {
                        EXPECT_TRUE(!clearlyReal || (segment && (outside || nearEnd)))
                            << "no point although the discriminant is " << double(disc);
                        continue;
                    }
                    // The index is 0 for lines and 1 for segments, matching the check after the
                    // rounds.
                    ++found[std::size_t(segment)];
                    ASSERT_TRUE(IsFiniteVector(X));
                    EXPECT_FALSE(clearlyComplex) << "a point although the discriminant is " << double(disc);
                    const tVector3d x = Widen(X);
                    EXPECT_LE(DistanceToLine(x, P, d), kRelative * std::max(1.0, Length(x)));
                    EXPECT_LE(SurfaceResidual(surface, x), kRelative);
                    // The point is compared with the independent root only when two distinct roots
                    // are clear; near-tangent rounds only have to lie on the line and on the
                    // surface.
                    if (clearlyReal) {
                        // Root 1 is the larger line parameter, root 2 the smaller.
                        const tVector3d expected = P + double(tw) * d;
                        EXPECT_LE(Length(x - expected), kRelative * std::max(1.0, Length(expected)));
                    }
                    if (segment) {
                        // Projecting x − P onto d recovers its parameter, which has to stay in [0,
                        // 1] within 1e-6 for a segment.
                        const double along = Dot(x - P, d) / Dot(d, d);
                        EXPECT_GE(along, -1e-6);
                        EXPECT_LE(along, 1 + 1e-6);
                    }
                }
            }
            // More than 75 of the 1500 rounds have to yield a point, which keeps the test from
            // passing when everything comes back NaN.
            EXPECT_GT(found[std::size_t(segment)], kRounds / 20);
        }
    }
}

// A random unit-free frame (e1, e2) of the plane with normal n.
void PlaneFrame(const tVector3d& n, tVector3d& e1, tVector3d& e2) {
    // The helper is the x or y axis, whichever has the smaller component of n, which keeps n ×
    // helper away from zero; for n along z the y axis is chosen.
    const tVector3d helper = std::fabs(n.x) < std::fabs(n.y) ? tVector3d{1, 0, 0} : tVector3d{0, 1, 0};
    e1 = Cross(n, helper);
    e1 = e1 * (1 / Length(e1));
    // n × e1 is perpendicular to both n and e1, so the two unit vectors span the plane with normal
    // n, and the circle points come out at the given radius.
    e2 = Cross(n, e1);
    e2 = e2 * (1 / Length(e2));
}

// Points of the circle (centre, normal, radius) that must lie on the sphere (C, r).
void ExpectCircleOnSphere(const tVector3d& centre, const tVector3d& normal, double radius, const tVector3d& C,
                          double r) {
    tVector3d e1, e2;
    PlaneFrame(normal, e1, e2);
    for (int k = 0; k < 6; ++k) {
        // k·π/3 gives six points 60° apart around the circle.
        const double psi = k * 1.0471975511965976;
        const tVector3d X = centre + radius * std::cos(psi) * e1 + radius * std::sin(psi) * e2;
        const tVector3d w = X - C;
        EXPECT_LE(std::fabs(Dot(w, w) - r * r), kRelative * (r * r + 1)) << "circle point " << k;
    }
}

TEST_F(IntersectionQuadricProperties, PlaneSphereCirclesLieInThePlaneAndOnTheSphere) {
    const std::vector<std::string> planes{Make("E", "PLANE:POINT_VECTOR_VECTOR"),
                                          Make("E", "PLANE:POINT_POINT_POINT"),
                                          Make("E", "PLANE:POINT_VECTOR"), Make("E", "PLANE:COORDINATES")};
    tSurface sphere{Make("K", "SPHERE:POINT_RADIUS"), "SPHERE", {}, {}, 0};
    int found = 0;
    for (int round = 0; round < kRounds; ++round) {
        // The four plane forms take turns in round order.
        const std::string& plane = planes[std::size_t(round % 4)];
        const std::string category = Objects.GetCategory(plane);
        Randomise(sphere);
        const tVector3d a = RandomPoint(5), b = RandomPoint(3), c = RandomPoint(3);
        // The point-vector form is the default: normal b through a, so k = b·a.
        tVector3d n = b;
        double k = Dot(b, a);
        if (category == "PLANE:POINT_VECTOR_VECTOR" || category == "PLANE:POINT_POINT_POINT") {
            const bool points = category == "PLANE:POINT_POINT_POINT";
            SetSlot(plane, 1, Narrow(a));
            SetSlot(plane, 2, Narrow(points ? a + b : b));
            SetSlot(plane, 3, Narrow(points ? a + c : c));
            // Points a + b and a + c span the same directions as the vector form, so both get
            // normal b × c and k = n·a.
            n = Cross(b, c);
            k = Dot(n, a);
        } else if (category == "PLANE:POINT_VECTOR") {
            SetSlot(plane, 1, Narrow(a));
            SetSlot(plane, 2, Narrow(b));
        } else {
            // For the coordinates form, b supplies the normal coefficients and a.x the right-hand
            // side, written into slots 1 to 4.
            k = a.x;
            SetSlot(plane, 1, {Single(b.x), 0, 0});
            SetSlot(plane, 2, {Single(b.y), 0, 0});
            SetSlot(plane, 3, {Single(b.z), 0, 0});
            SetSlot(plane, 4, {Single(k), 0, 0});
        }
        SCOPED_TRACE(category + ", round " + std::to_string(round));
        const std::string circle =
            Compute("CONSTRUCTION:INTERSECTION_BY_PLANE_SPHERE", {plane, sphere.Object});
        // Exact: (n·C − k)² against r²·|n|², all whole numbers.
        const double lhs = (Dot(n, sphere.Base) - k) * (Dot(n, sphere.Base) - k);
        const double rhs = sphere.Size * sphere.Size * Dot(n, n);
        // b and c are parallel, or b is zero, so the plane is undefined.
        const bool degenerate = Dot(n, n) == 0;
        if (AllNaN(Slot(circle, 1))) {
            EXPECT_TRUE(AllNaN(Slot(circle, 3)));
            // Equality, a tangent plane, is accepted both with and without a circle, since this
            // check uses >= and the one below uses <=.
            EXPECT_TRUE(degenerate || lhs >= rhs) << "no circle for a plane through the sphere";
            continue;
        }
        ++found;
        ASSERT_FALSE(degenerate);
        EXPECT_LE(lhs, rhs) << "a circle for a plane missing the sphere";
        // The circle's normal slot has to equal the plane normal exactly as computed here,
        // unnormalised.
        EXPECT_EQ(Slot(circle, 2), Narrow(n));
        const tVector3d M = Wide(circle, 1);
        const double radius = Slot(circle, 3).x;
        EXPECT_LE(std::fabs(Dot(n, M) - k), kRelative * (Length(n) * Length(M) + std::fabs(k) + 1));
        // M − C is parallel to n, so the centre is the foot of the perpendicular from the sphere's
        // centre.
        EXPECT_LE(Length(Cross(M - sphere.Base, n)), kRelative * Length(n) * (Length(M - sphere.Base) + 1));
        ExpectCircleOnSphere(M, n, radius, sphere.Base, sphere.Size);
    }
    EXPECT_GT(found, kRounds / 5);
}

TEST_F(IntersectionQuadricProperties, SphereSphereCirclesLieOnBothSpheres) {
    std::array<tSurface, 3> spheres{{{Make("K", "SPHERE:POINT_RADIUS"), "SPHERE", {}, {}, 0},
                                     {Make("K", "SPHERE:POINT_VECTOR"), "SPHERE", {}, {}, 0},
                                     {Make("K", "SPHERE:POINT_POINT"), "SPHERE", {}, {}, 0}}};
    int found = 0;
    for (int round = 0; round < kRounds; ++round) {
        tSurface& first = spheres[std::size_t(round % 3)];
        // The pairs cycle through the three forms; when (round / 3) % 3 is 2 this index equals
        // round % 3, so both entries are the same sphere, D = 0, and the round falls under
        // clearlyNot.
        tSurface& second = spheres[std::size_t((round / 3 + 1 + round % 3) % 3)];
        Randomise(first);
        Randomise(second);
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string circle =
            Compute("CONSTRUCTION:INTERSECTION_BY_SPHERE_SPHERE", {first.Object, second.Object});
        const Real D = std::sqrt(Real(Dot(second.Base - first.Base, second.Base - first.Base)));
        const Real r1 = first.Size, r2 = second.Size;
        const Real slack = 1e-9L * (r1 + r2 + 1);
        // Crossing spheres need |r1 − r2| < D < r1 + r2 with a margin, so near-tangent rounds are
        // left undecided.
        const bool clearlyMeet = D > 0 && D < r1 + r2 - slack && D > std::fabs(r1 - r2) + slack;
        // Concentric spheres, D = 0, count as having no circle.
        const bool clearlyNot = D == 0 || D > r1 + r2 + slack || D < std::fabs(r1 - r2) - slack;
        if (AllNaN(Slot(circle, 1))) {
            EXPECT_FALSE(clearlyMeet) << "no circle for crossing spheres";
            continue;
        }
        ++found;
        EXPECT_FALSE(clearlyNot) << "a circle for spheres that do not meet";
        // The circle's normal is expected to be the vector from the first centre to the second,
        // unnormalised.
        const tVector3d n = second.Base - first.Base;
        EXPECT_EQ(Slot(circle, 2), Narrow(n));
        const tVector3d M = Wide(circle, 1);
        // The centre has to lie on the line through both sphere centres.
        EXPECT_LE(Length(Cross(M - first.Base, n)), kRelative * Length(n) * (Length(M - first.Base) + 1));
        ExpectCircleOnSphere(M, n, Slot(circle, 3).x, first.Base, first.Size);
        ExpectCircleOnSphere(M, n, Slot(circle, 3).x, second.Base, second.Size);
    }
    // At least 150 of the 1500 random pairs have to produce a circle.
    EXPECT_GT(found, kRounds / 10);
}

} // namespace
