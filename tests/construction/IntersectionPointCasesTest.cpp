// Intersection points on hand-picked configurations: lines, segments and planes (parallel, identical,
// bounds of segments, the exact and the tolerant plane test) and the two roots with spheres, cylinders and
// cones, each as a table of named cases.
#include "IntersectionFixture.h"
#include "TavikMath.h"

#include <functional>
#include <limits>
#include <vector>

namespace {

// Each case pairs a name with a lambda that builds the input objects and one construction through
// the fixture and returns the construction's name, together with the point expected in slot 1 of
// that construction. Check calls the lambdas one after another, so every case builds its own
// inputs under its own trace. An expected x of NaN selects the no-result branch, which wants all
// three components of slot 1 to be NaN; any other expectation must match within 1e-4. The later
// tests leave the table to change slots with SetSlot and call Pass, then check that dependent
// constructions follow the new inputs.
constexpr Single kNaN = std::numeric_limits<Single>::quiet_NaN();
// Check reads only the x component of an expected point to choose the no-result branch, and NaN
// never equals itself, which is why it uses std::isnan rather than comparing with kNone.
constexpr tVector3f kNone{kNaN, kNaN, kNaN};

struct tPointCase {
    const char* Name;
    std::function<std::string()> Build; // returns the computed construction
    tVector3f Expected;                 // kNone: no result
};

class IntersectionPoints : public IntersectionFixture {
  protected:
    void Check(const std::vector<tPointCase>& cases) {
        for (const tPointCase& c : cases) {
            // All cases share the same two EXPECT lines, so the trace is what tells a failing case
            // apart.
            SCOPED_TRACE(c.Name);
            const std::string name = c.Build();
            const tVector3f result = Slot(name, 1);
            if (std::isnan(c.Expected.x))
                EXPECT_TRUE(AllNaN(result)) << result.x << ", " << result.y << ", " << result.z;
            else
                EXPECT_TRUE(Near(result, c.Expected, 1e-4));
        }
    }
};

TEST_F(IntersectionPoints, LinesAndSegments) {
    const std::string ll = "CONSTRUCTION:INTERSECTION_BY_LINE_LINE";
    const std::string ls = "CONSTRUCTION:INTERSECTION_BY_LINE_SEGMENT";
    const std::string ss = "CONSTRUCTION:INTERSECTION_BY_SEGMENT_SEGMENT";
    const tVector3f o{0, 0, 0}, ex{1, 0, 0}, ey{0, 1, 0};
    Check({
        {"crossing lines",
         [&] {
             // The second line, (2, -1, 0) + t·(0, 1, 0), reaches y = 0 at t = 1, which is the
             // point (2, 0, 0) on the x axis.
             return Compute(ll, {LinePV(o, ex), LinePV({2, -1, 0}, ey)});
         },
         {2, 0, 0}},
        {"crossing lines, two-point forms",
         [&] {
             // (1,1,1) + s·(2,2,2) and (0,4,0) + t·(4,-4,4) meet at s = t = 1/2, giving (2, 2, 2).
             return Compute(ll, {LinePP({1, 1, 1}, {3, 3, 3}), LinePP({0, 4, 0}, {4, 0, 4})});
         },
         {2, 2, 2}},
        {"parallel lines",
         [&] {
             // The direction (3, 0, 0) is a multiple of ex, and the offset of 1 in y keeps the two
             // lines apart.
             return Compute(ll, {LinePV(o, ex), LinePV({0, 1, 0}, {3, 0, 0})});
         },
         kNone},
        {"identical lines",
         [&] {
             // Both points (5,0,0) and (7,0,0) lie on the x axis, so the lines share every point
             // and no single point is returned.
             return Compute(ll, {LinePV(o, ex), LinePP({5, 0, 0}, {7, 0, 0})});
         },
         kNone},
        {"skew lines",
         [&] {
             // The lines are at z = 0 and z = 1 with directions x and y, so they neither cross nor
             // run parallel.
             return Compute(ll, {LinePV(o, ex), LinePV({0, 0, 1}, ey)});
         },
         kNone},
        {"segment end on the line (mu = 1)",
         [&] {
             // The segment runs from (3,2,0) down to (3,0,0), so it meets the line exactly at its
             // end, and the end bound must count as inside.
             return Compute(ls, {LinePV(o, ex), SegmentPP({3, 2, 0}, {3, 0, 0})});
         },
         {3, 0, 0}},
        {"segment start on the line (mu = 0)",
         [&] {
             // Here the meeting point is the segment's start, so the start bound must count as
             // inside as well.
             return Compute(ls, {LinePV(o, ex), SegmentPV({3, 0, 0}, {0, 2, 0})});
         },
         {3, 0, 0}},
        {"segment short of the line (mu = 2)",
         [&] {
             // The direction (0,-1,0) from (3,2,0) would reach y = 0 only at mu = 2, which is past
             // the end.
             return Compute(ls, {LinePV(o, ex), SegmentPP({3, 2, 0}, {3, 1, 0})});
         },
         kNone},
        {"segment before the line (mu < 0)",
         [&] {
             // Starting at y = 2 and moving towards +y, the segment reaches y = 0 only at mu = -2.
             return Compute(ls, {LinePV(o, ex), SegmentPV({3, 2, 0}, {0, 1, 0})});
         },
         kNone},
        {"segment as entry 1, line as entry 2",
         [&] {
             // Same crossing with the entries swapped: the segment from y = 2 to y = -2 meets the
             // x axis at mu = 1/2.
             return Compute(ls, {SegmentPP({3, 2, 0}, {3, -2, 0}), LinePV(o, ex)});
         },
         {3, 0, 0}},
        {"segments crossing",
         [&] {
             // Both segments meet at their midpoints: lambda = 1/2 on the first and mu = 1/2 on
             // (0,-1,0) + mu·(0,2,0).
             return Compute(ss, {SegmentPP({-1, 0, 0}, {1, 0, 0}), SegmentPV({0, -1, 0}, {0, 2, 0})});
         },
         {0, 0, 0}},
        {"segments touching at both ends",
         [&] {
             // The point (2,0,0) is the end of the first segment and the start of the second, so
             // both bounds are inclusive at once.
             return Compute(ss, {SegmentPP({0, 0, 0}, {2, 0, 0}), SegmentPP({2, 0, 0}, {2, 5, 0})});
         },
         {2, 0, 0}},
        {"second segment reaches the first line only beyond the first segment",
         [&] {
             // The second segment crosses y = 0 at (2,0,0) with mu = 1/2, but that point lies at
             // lambda = 2 on the first segment, which spans x from 0 to 1.
             return Compute(ss, {SegmentPP({0, 0, 0}, {1, 0, 0}), SegmentPV({2, -1, 0}, {0, 2, 0})});
         },
         kNone},
        {"first segment reaches the second only beyond the second's end",
         [&] {
             // The first segment contains (0,0,0) at lambda = 1/2, but on (0,1,0) + mu·(0,2,0)
             // that point is at mu = -1/2, outside [0, 1].
             return Compute(ss, {SegmentPP({-1, 0, 0}, {1, 0, 0}), SegmentPV({0, 1, 0}, {0, 2, 0})});
         },
         kNone},
    });
}

TEST_F(IntersectionPoints, LinesAndSegmentsWithPlanes) {
    const std::string lp = "CONSTRUCTION:INTERSECTION_BY_LINE_PLANE";
    const std::string sp = "CONSTRUCTION:INTERSECTION_BY_SEGMENT_PLANE";
    const tVector3f o{0, 0, 0};
    // n·d = 1e-7: the line meets the plane z = 1 ten million units away; a segment counts it as parallel.
    const tVector3f flat{1, 0, 1e-7f};
    // The reciprocal of the stored float is used rather than of 1e-7, so the expected x matches
    // where this exact direction reaches z = 1, about 1e7.
    const double far = 1.0 / double(flat.z);
    // kRise is exactly 2^-17, and kBelow = 1 - 2^-18 needs only 18 bits, so both are exact in
    // float; starting at kBelow and rising kRise per unit, the line reaches z = 1 at t = 2^-18 /
    // 2^-17 = 1/2.
    constexpr Single kRise = 1.0f / 131072, kBelow = 1 - kRise / 2;
    Check({
        {"line through a parametric plane",
         [&] {
             // From z = 5 moving down, the line reaches the plane z = 3 at t = 2, which is the
             // point (1, 2, 3).
             return Compute(lp, {LinePV({1, 2, 5}, {0, 0, -1}), PlanePVV({0, 0, 3}, {1, 0, 0}, {0, 1, 0})});
         },
         {1, 2, 3}},
        {"line through a three-point plane",
         [&] {
             // The plane through the three axis points is x + y + z = 3, which the line along
             // (1,1,1) reaches at t = 1.
             return Compute(lp, {LinePP({0, 0, 0}, {1, 1, 1}), PlanePPP({3, 0, 0}, {0, 3, 0}, {0, 0, 3})});
         },
         {1, 1, 1}},
        {"line parallel to a parametric plane",
         [&] {
             // The direction (1,1,0) lies in the plane's span, and the line starts at z = 1, off
             // the plane z = 0.
             return Compute(lp, {LinePV({0, 0, 1}, {1, 1, 0}), PlanePVV(o, {1, 0, 0}, {0, 1, 0})});
         },
         kNone},
        {"line inside a parametric plane",
         [&] {
             // The line lies in the plane, so there is no single crossing point.
             return Compute(lp, {LinePV({0, 0, 0}, {1, 1, 0}), PlanePVV(o, {1, 0, 0}, {0, 1, 0})});
         },
         kNone},
        {"line through a normal-form plane",
         [&] {
             // The normal form with point (0,0,4) and normal (0,0,2) is the plane z = 4, which the
             // line (2,2,0) + t·(1,0,1) reaches at t = 4, giving (6, 2, 4).
             return Compute(lp, {LinePV({2, 2, 0}, {1, 0, 1}), PlanePV({0, 0, 4}, {0, 0, 2})});
         },
         {6, 2, 4}},
        {"plane as entry 1, line as entry 2",
         [&] {
             // As the expected (1,1,1) confirms, coordinates (1, 1, 1, 3) describe the plane x + y
             // + z = 3, the same plane as the three-point case.
             return Compute(lp, {PlaneCoordinates(1, 1, 1, 3), LinePV(o, {1, 1, 1})});
         },
         {1, 1, 1}},
        {"line parallel to a coordinate plane (n·d = 0 exactly)",
         [&] {
             return Compute(lp, {LinePV(o, {1, 0, 0}), PlaneCoordinates(0, 0, 1, 1)});
         },
         kNone},
        {"line nearly parallel (n·d = 1e-7) still meets the plane",
         [&] {
             // For a line, the small but nonzero n·d must still give a point, here roughly ten
             // million units along x.
             return Compute(lp, {LinePV(o, flat), PlaneCoordinates(0, 0, 1, 1)});
         },
         {Single(far), 0, 1}},
        {"segment with the same direction counts as parallel",
         [&] {
             return Compute(sp, {SegmentPV(o, flat), PlaneCoordinates(0, 0, 1, 1)});
         },
         kNone},
        // |n·d| = 2^-17 (7.6e-6) is small, but no rounding residue of the numbers it was formed from
        // (n·d is exactly the rise): the segment crosses the plane at lambda = 1/2.
        {"line crossing with n·d = 7.6e-6",
         [&] {
             // The line form returns the crossing at t = 1/2 computed from kBelow and kRise above.
             return Compute(lp, {LinePV({0, 0, kBelow}, {1, 0, kRise}), PlaneCoordinates(0, 0, 1, 1)});
         },
         {0.5f, 0, 1}},
        {"segment crossing with n·d = 7.6e-6",
         [&] {
             // For the segment, lambda = 1/2 lies inside [0, 1], so whatever parallel threshold
             // the segment uses has to stay below |n·d| = 2^-17.
             return Compute(sp, {SegmentPV({0, 0, kBelow}, {1, 0, kRise}), PlaneCoordinates(0, 0, 1, 1)});
         },
         {0.5f, 0, 1}},
        // Typed as parallel: n·d = 0.1 + 0.2 − 0.3 is a rounding residue of about 1e-8, which would put
        // the point some 1e8 units away.
        {"line typed parallel to a coordinate plane",
         [&] {
             // The origin gives 0 ≠ 1 on x + y + z = 1, so this line is off the plane and only the
             // parallel branch can apply.
             return Compute(lp, {LinePV({0, 0, 0}, {0.1f, 0.2f, -0.3f}), PlaneCoordinates(1, 1, 1, 1)});
         },
         kNone},
        {"line typed lying in a normal-form plane",
         [&] {
             // The plane is x + y + z = 1; both typed points sum to 1, so the line lies in the
             // plane as typed, with n·d again the float residue of 0.1 + 0.2 − 0.3.
             return Compute(lp, {LinePP({0.5f, 0.2f, 0.3f}, {0.6f, 0.4f, 0}), PlanePV({1, 0, 0}, {1, 1, 1})});
         },
         kNone},
        {"segment typed parallel to a coordinate plane",
         [&] {
             // The start (0.3, 0, 0.7) also sums to 1, so this segment lies in the plane as typed,
             // and its direction gives the same float residue for n·d.
             return Compute(sp,
                            {SegmentPV({0.3f, 0, 0.7f}, {0.1f, 0.2f, -0.3f}), PlaneCoordinates(1, 1, 1, 1)});
         },
         kNone},
        {"segment through a normal-form plane",
         [&] {
             // The segment from z = -1 to z = 3 meets the plane z = 2 at lambda = 3/4.
             return Compute(sp, {SegmentPP({0, 0, -1}, {0, 0, 3}), PlanePV({0, 0, 2}, {0, 0, 1})});
         },
         {0, 0, 2}},
        {"segment ending on the plane (lambda = 1)",
         [&] {
             // The point -1 + 3 = 2 is the segment's end, so lambda = 1 must count as inside.
             return Compute(sp, {SegmentPV({0, 0, -1}, {0, 0, 3}), PlaneCoordinates(0, 0, 1, 2)});
         },
         {0, 0, 2}},
        {"segment short of the plane",
         [&] {
             // The segment ends at z = 1; the plane would need lambda = 3/2.
             return Compute(sp, {SegmentPV({0, 0, -1}, {0, 0, 2}), PlaneCoordinates(0, 0, 1, 2)});
         },
         kNone},
        {"segment through a parametric plane",
         [&] {
             // The spanned plane is z = 0, which (1,1,-1) + lambda·(0,0,4) reaches at lambda =
             // 1/4, giving (1, 1, 0).
             return Compute(sp, {SegmentPV({1, 1, -1}, {0, 0, 4}), PlanePVV(o, {2, 0, 0}, {0, 2, 0})});
         },
         {1, 1, 0}},
        {"segment short of a parametric plane",
         [&] {
             // Starting at z = 1 and moving up, the segment would need lambda = -1/4 to reach z =
             // 0.
             return Compute(sp, {SegmentPV({1, 1, 1}, {0, 0, 4}), PlanePVV(o, {2, 0, 0}, {0, 2, 0})});
         },
         kNone},
        {"plane as entry 1, segment as entry 2",
         [&] {
             // The three points span z = 0, and the segment from z = 5 to z = -5 crosses it at
             // lambda = 1/2.
             return Compute(sp, {PlanePPP(o, {1, 0, 0}, {0, 1, 0}), SegmentPP({5, 5, 5}, {5, 5, -5})});
         },
         {5, 5, 0}},
    });
}

TEST_F(IntersectionPoints, TwoRootsWithSpheresCylindersAndCones) {
    const std::string line = "CONSTRUCTION:INTERSECTION_BY_LINE_";
    const std::string segment = "CONSTRUCTION:INTERSECTION_BY_SEGMENT_";
    const tVector3f c{1, 2, 3};
    // Builds a two-case table for the constructions ending in _1 and _2. The builder lambdas are
    // copied into each case and called inside it, so each root gets freshly built inputs.
    auto pair = [&](const std::string& prefix, const std::string& solid, std::function<std::string()> first,
                    std::function<std::string()> second, const char* name1, const char* name2,
                    tVector3f root1, tVector3f root2) {
        Check({
            {name1,
             [=, this] {
                 return Compute(prefix + solid + "_1", {first(), second()});
             },
             root1},
            {name2,
             [=, this] {
                 return Compute(prefix + solid + "_2", {first(), second()});
             },
             root2},
        });
    };
    // A line through the centre meets the sphere at C ± r·d/|d|, root 1 towards +d.
    pair(
        line, "SPHERE",
        [&] {
            // The line starts at (-5,2,3) along +x through C = (1,2,3); with r = 2 the roots are C
            // ± (2,0,0), and root 1 is the one towards +d.
            return LinePV({-5, 2, 3}, {3, 0, 0});
        },
        [&] { return SphereRadius(c, 2); }, "line through the centre, root 1",
        "line through the centre, root 2", {3, 2, 3}, {-1, 2, 3});
    pair(
        line, "SPHERE",
        [&] {
            // The direction is (1,2,9) − (1,2,10) = (0,0,-1), and the radius is |(0,3,4)| = 5, so
            // the roots are at z = 3 ± 5; root 1 follows d downward to z = -2.
            return LinePP({1, 2, 10}, {1, 2, 9});
        },
        [&] {
            return SphereVector(c, {0, 3, 4});
        },
        "sphere by vector, root 1", "sphere by vector, root 2", {1, 2, -2}, {1, 2, 8});
    pair(
        line, "SPHERE",
        [&] {
            return LinePV({0, 0, 5}, {1, 0, 0});
        },
        [&] {
            // The sphere through (0,0,5) around the origin has radius 5, so the line at z = 5
            // touches it, and both roots are the same point.
            return SpherePoint({0, 0, 0}, {0, 0, 5});
        },
        "tangent line, root 1", "tangent line, root 2", {0, 0, 5}, {0, 0, 5});
    pair(
        line, "SPHERE",
        [&] {
            return LinePV({0, 0, 6}, {1, 0, 0});
        },
        [&] {
            return SphereRadius({0, 0, 0}, 5);
        },
        "line missing the sphere, root 1", "line missing the sphere, root 2", kNone, kNone);
    // A segment from inside the sphere leaves it once: t1 in [0, 1], t2 < 0.
    pair(
        segment, "SPHERE",
        [&] {
            // From C along (5,0,0), the surface is reached at t = ±2/5; t = 0.4 gives (3,2,3), and
            // t = -0.4 lies before the start.
            return SegmentPV(c, {5, 0, 0});
        },
        [&] { return SphereRadius(c, 2); }, "segment from inside, root 1", "segment from inside, root 2",
        {3, 2, 3}, kNone);
    pair(
        segment, "SPHERE",
        [&] {
            // Both ends lie on the sphere, at t = 1 and t = 0, so both bounds count as inside and
            // root 1 takes the end with the larger t.
            return SegmentPP({-1, 2, 3}, {3, 2, 3});
        },
        [&] { return SphereRadius(c, 2); }, "segment from surface to surface, root 1",
        "segment from surface to surface, root 2", {3, 2, 3}, {-1, 2, 3});
    // The cylinder is unbounded: its drawn length (the axis vector, here 5) plays no part.
    pair(
        line, "CYLINDER",
        [&] {
            // The line is at z = 20, four times the axis length, and still meets the radius-1
            // surface at x = ±1.
            return LinePV({-3, 0, 20}, {1, 0, 0});
        },
        [&] {
            return Cylinder({0, 0, 0}, {0, 0, 5}, 1);
        },
        "line beyond the cylinder's length, root 1", "line beyond the cylinder's length, root 2", {1, 0, 20},
        {-1, 0, 20});
    pair(
        line, "CYLINDER",
        [&] {
            // A line along the axis leaves the quadratic with no t² term and a negative constant,
            // so neither root exists.
            return LinePV({0, 0, 0}, {0, 0, 1});
        },
        [&] {
            return Cylinder({0, 0, 0}, {0, 0, 5}, 1);
        },
        "line along the axis, root 1", "line along the axis, root 2", kNone, kNone);
    pair(
        segment, "CYLINDER",
        [&] {
            // From the axis, the segment's direction (0,4,0) reaches radius 2 at t = 1/2, giving
            // (0,2,7) beyond the axis length; t = -1/2 is before the start.
            return SegmentPV({0, 0, 7}, {0, 4, 0});
        },
        [&] {
            return Cylinder({0, 0, 0}, {0, 0, 2}, 2);
        },
        "segment from the axis, root 1", "segment from the axis, root 2", {0, 2, 7}, kNone);
    // The double cone around the axis: a line below the apex meets only the mirror nappe.
    pair(
        line, "CONE",
        [&] {
            // At 45° the cone's radius equals |z|, so at z = -2 it crosses the line at x = ±2, and
            // root 1 is the one with the larger t.
            return LinePV({-5, 0, -2}, {1, 0, 0});
        },
        [&] {
            return Cone({0, 0, 0}, {0, 0, 1}, 45);
        },
        "mirror nappe, root 1", "mirror nappe, root 2", {2, 0, -2}, {-2, 0, -2});
    pair(
        line, "CONE",
        [&] {
            return LinePV({-5, 0, 3}, {1, 0, 0});
        },
        [&] {
            // The axis (0,0,2) has a different length, but the angle alone sets the radius, so at
            // z = 3 the roots are x = ±3.
            return Cone({0, 0, 0}, {0, 0, 2}, 45);
        },
        "upper nappe, root 1", "upper nappe, root 2", {3, 0, 3}, {-3, 0, 3});
    pair(
        segment, "CONE",
        [&] {
            // The segment starts on the axis at height 3 and reaches radius 3 at t = 3/5; the
            // other root, -3/5, lies before the start.
            return SegmentPV({0, 0, 3}, {5, 0, 0});
        },
        [&] {
            return Cone({0, 0, 0}, {0, 0, 1}, 45);
        },
        "segment from the axis, root 1", "segment from the axis, root 2", {3, 0, 3}, kNone);
    pair(
        line, "CONE",
        [&] {
            // At 20° the radius at height 3 is 3·tan 20°, about 1.09.
            return LinePV({-5, 0, 3}, {1, 0, 0});
        },
        [&] {
            return Cone({0, 0, 0}, {0, 0, 1}, 20);
        },
        "line above a narrow cone, root 1", "line above a narrow cone, root 2",
        {Single(3 * std::tan(20 * kDegToRad)), 0, 3}, {Single(-3 * std::tan(20 * kDegToRad)), 0, 3});
    pair(
        line, "CONE",
        [&] {
            // At z = 0 the cone reduces to its apex, so the line at x = 5 meets nothing.
            return LinePV({5, 0, 0}, {0, 1, 0});
        },
        [&] {
            return Cone({0, 0, 0}, {0, 0, 1}, 20);
        },
        "line beside a narrow cone, root 1", "line beside a narrow cone, root 2", kNone, kNone);
}

TEST_F(IntersectionPoints, SolidBeforeTheLineInTheEntries) {
    const std::string line = LinePV({-5, 0, 0}, {1, 0, 0});
    const std::string sphere = SphereRadius({0, 0, 0}, 1);
    // Solid first, line second: along +x from x = -5, the unit sphere's larger-t root is (1, 0,
    // 0).
    EXPECT_TRUE(
        Near(Slot(Compute("CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE_1", {sphere, line}), 1), {1, 0, 0}));
    const std::string cylinder = Cylinder({0, 0, 0}, {0, 0, 1}, 2);
    // Root 2 is the smaller t, so for the radius-2 cylinder it is the side at x = -2.
    EXPECT_TRUE(
        Near(Slot(Compute("CONSTRUCTION:INTERSECTION_BY_LINE_CYLINDER_2", {cylinder, line}), 1), {-2, 0, 0}));
    const std::string segment = SegmentPV({-9, 0, 6}, {18, 0, 0});
    // With apex (0,0,4) at 45°, the radius at z = 6 is 2, and the segment meets it at t = (9 ±
    // 2)/18, both inside [0, 1]; root 1 is (2, 0, 6).
    const std::string cone = Cone({0, 0, 4}, {0, 0, 1}, 45);
    EXPECT_TRUE(
        Near(Slot(Compute("CONSTRUCTION:INTERSECTION_BY_SEGMENT_CONE_1", {cone, segment}), 1), {2, 0, 6}));
}

TEST_F(IntersectionPoints, LineParallelToAGeneratorKeepsItsOneCrossing) {
    // x² + y² = z² and the line (1 + t, 0, t): one crossing at t = -1/2; the quadratic's leading coefficient
    // is zero up to the rounding of cos 45°, so the other root lies near infinity (or is missing).
    const std::string cone = Cone({0, 0, 0}, {0, 0, 1}, 45);
    const std::string line = LinePV({1, 0, 0}, {1, 0, 1});
    const tVector3f first = Slot(Compute("CONSTRUCTION:INTERSECTION_BY_LINE_CONE_1", {line, cone}), 1);
    const tVector3f second = Slot(Compute("CONSTRUCTION:INTERSECTION_BY_LINE_CONE_2", {line, cone}), 1);
    // Rounding decides which numbered root is the finite crossing, so either may hold (0.5, 0,
    // -0.5): (1 + t)² = t² gives t = -1/2.
    const bool firstIsNear = Near(first, {0.5f, 0, -0.5f}, 1e-5);
    EXPECT_TRUE(firstIsNear || Near(second, {0.5f, 0, -0.5f}, 1e-5));
    // Whichever root is not the crossing must be absent or very large, at least 1e10 in x.
    const tVector3f far = firstIsNear ? second : first;
    EXPECT_TRUE(AllNaN(far) || std::fabs(far.x) > 1e10f) << far.x;
}

TEST_F(IntersectionPoints, ParallelLinesRecoverInTheSamePassTheyCross) {
    const std::string first = LinePV({0, 0, 0}, {1, 0, 0});
    const std::string second = LinePV({0, 1, 0}, {1, 0, 0});
    const std::string point = Compute("CONSTRUCTION:INTERSECTION_BY_LINE_LINE", {first, second});
    EXPECT_TRUE(AllNaN(Slot(point, 1)));
    // The second line becomes (0,1,0) + t·(1,1,0), which reaches y = 0 at t = -1, that is (-1, 0,
    // 0), after one Pass.
    SetSlot(second, 2, {1, 1, 0});
    Pass();
    EXPECT_TRUE(Near(Slot(point, 1), {-1, 0, 0}));
    // (2,0,0) is parallel to the first line again, so the same point must go back to NaN on the
    // next Pass.
    SetSlot(second, 2, {2, 0, 0});
    Pass();
    EXPECT_TRUE(AllNaN(Slot(point, 1)));
}

TEST_F(IntersectionPoints, ChainOfPointOnLineLineAndPlaneFollowsInOnePass) {
    const std::string line = LinePV({0, 0, 0}, {1, 0, 0});
    const std::string p = Compute("CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", {line});
    // As the first expectation confirms, slot 3 holding 2 places p at (2,0,0) on the x axis.
    SetSlot(p, 3, {2, 0, 0});
    const std::string q = Point("Q", {2, 0, 5});
    const std::string through = Compute("CONSTRUCTION:LINE_BY_POINT_&_POINT", {p, q});
    const std::string cut =
        Compute("CONSTRUCTION:INTERSECTION_BY_LINE_PLANE", {through, PlaneCoordinates(0, 0, 1, 1)});
    Pass();
    EXPECT_TRUE(Near(Slot(cut, 1), {2, 0, 1}));
    SetSlot(line, 1, {0, 3, 0});
    Pass();
    // The shifted line puts p at (2,3,0); the line from p to Q = (2,0,5) reaches z = 1 at s = 1/5,
    // giving y = 3 − 3/5 = 2.4. The single Pass has to update p, the line through p and the cut in
    // that order.
    EXPECT_TRUE(Near(Slot(cut, 1), {2, 2.4f, 1}));
}

} // namespace
