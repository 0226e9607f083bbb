// Distances on hand-picked configurations, one table per family: lengths, feet of perpendiculars on lines
// and segments, sphere centres and cylinder axes, and parallel, meeting and skew lines and segments.
#include "DistanceCases.h"

#include <cmath>

namespace {

// Unit axes, used both as points and as directions in the cases below.
const tVector3f O{0, 0, 0}, X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
const double kSqrt2 = std::sqrt(2.0);

// Adds nothing to DistanceCases; it gives these tables their own test name.
class DistanceExact : public DistanceCases {};

TEST_F(DistanceExact, LengthsAndPoints) {
    // In this table the expected first end point is the point, vector start or sphere centre, even
    // when the sphere is the second input. The second end point is its nearest point on the other
    // object.
    Check({
        {"vector (3, 4, 0) starting at (1, 1, 1)",
         [&] {
             // A 3-4-5 vector from (1, 1, 1) ends at (4, 5, 1).
             return Distance("VECTOR", {Vector("v", {3, 4, 0}, {1, 1, 1})});
         },
         false,
         {1, 1, 1},
         {4, 5, 1},
         5},
        {"segment by point and vector",
         [&] {
             // Direction (0, 3, 4) from (1, 0, 0) ends at (1, 3, 4), and its length is √(9 + 16) =
             // 5.
             return Distance("SEGMENT", {SegmentPV({1, 0, 0}, {0, 3, 4})});
         },
         false,
         {1, 0, 0},
         {1, 3, 4},
         5},
        {"segment by two points",
         [&] {
             return Distance("SEGMENT", {SegmentPP({1, 2, 3}, {4, 6, 3})});
         },
         false,
         {1, 2, 3},
         {4, 6, 3},
         5},
        {"point to point",
         [&] {
             return Distance("POINT_POINT", {Point("P", {1, 2, 3}), Point("Q", {4, 6, 3})});
         },
         false,
         {1, 2, 3},
         {4, 6, 3},
         5},
        {"point to line (foot)",
         [&] {
             // The two given points lie at x = 1 and x = 3, yet the foot of (0, 5, 0) is the
             // origin, so the line is unbounded and not the segment between them.
             return Distance("POINT_LINE", {Point("P", {0, 5, 0}), LinePP({1, 0, 0}, {3, 0, 0})});
         },
         false,
         {0, 5, 0},
         O,
         5},
        {"point to segment before its start",
         [&] {
             // The projection parameter t = (−1·2)/4 = −0.5 is below 0, so the foot clamps to the
             // start O and the value is √(1 + 1).
             return Distance("POINT_SEGMENT", {Point("P", {-1, 1, 0}), SegmentPP(O, {2, 0, 0})});
         },
         false,
         {-1, 1, 0},
         O,
         kSqrt2},
        {"point to segment inside",
         [&] {
             // t = 2/4 = 0.5, so the foot is the midpoint (1, 0, 0).
             return Distance("POINT_SEGMENT", {Point("P", {1, 3, 0}), SegmentPV(O, {2, 0, 0})});
         },
         false,
         {1, 3, 0},
         {1, 0, 0},
         3},
        {"point to segment beyond its end",
         [&] {
             // t = 10/4 = 2.5 clamps to the end (2, 0, 0), and |(3, 0, 4)| = 5.
             return Distance("POINT_SEGMENT", {Point("P", {5, 0, 4}), SegmentPV(O, {2, 0, 0})});
         },
         false,
         {5, 0, 4},
         {2, 0, 0},
         5},
        {"point to plane in coordinates 2z = 6",
         [&] {
             // The normal (0, 0, 2) is not of unit length: 2z = 6 is z = 3, and the value is |2·7
             // − 6|/2 = 4.
             return Distance("POINT_PLANE", {Point("P", {1, 2, 7}), PlaneCoordinates(0, 0, 2, 6)});
         },
         false,
         {1, 2, 7},
         {1, 2, 3},
         4},
        {"point to parametric plane z = 3",
         [&] {
             // X and (1, 1, 0) span the horizontal directions, so this is the plane z = 3 through
             // (5, 5, 3), and the foot keeps P's x and y.
             return Distance("POINT_PLANE", {Point("P", {1, 2, -1}), PlanePVV({5, 5, 3}, X, {1, 1, 0})});
         },
         false,
         {1, 2, -1},
         {1, 2, 3},
         4},
        {"point to the centre of a sphere, not its surface",
         [&] {
             // Radius 2 is ignored: the value is 5 to the centre, not 3 to the surface.
             return Distance("POINT_SPHERE", {Point("P", {0, 0, 5}), SphereRadius(O, 2)});
         },
         false,
         {0, 0, 5},
         O,
         5},
        {"point to the axis of a cylinder",
         [&] {
             // Radius 1 is ignored, and the foot on the z axis keeps P's height 7.
             return Distance("POINT_CYLINDER", {Point("P", {3, 0, 7}), Cylinder(O, Z, 1)});
         },
         false,
         {3, 0, 7},
         {0, 0, 7},
         3},
        {"sphere centre to line",
         [&] {
             // The sphere is the second input, yet its centre (3, 4, 0) is the expected first end
             // point.
             return Distance("LINE_SPHERE", {LinePV(O, X), SpherePoint({3, 4, 0}, {3, 4, 9})});
         },
         false,
         {3, 4, 0},
         {3, 0, 0},
         4},
        {"sphere centre to segment end",
         [&] {
             // The centre projects to t = 2.5 on the segment and clamps to its end.
             return Distance("SEGMENT_SPHERE", {SegmentPP(O, {2, 0, 0}), SphereVector({5, 4, 0}, X)});
         },
         false,
         {5, 4, 0},
         {2, 0, 0},
         5},
        {"sphere centre to plane",
         [&] {
             // The normal (0, 0, 3) has length 3, so the raw height 15 must be divided by it to
             // give 5.
             return Distance("PLANE_SPHERE", {PlanePV(O, {0, 0, 3}), SphereRadius({1, 2, 5}, 1)});
         },
         false,
         {1, 2, 5},
         {1, 2, 0},
         5},
        {"sphere centre to sphere centre",
         [&] {
             // Overlapping radii do not make the value 0, because only the centres count.
             return Distance("SPHERE_SPHERE", {SphereRadius({1, 1, 1}, 9), SphereRadius({4, 5, 1}, 9)});
         },
         false,
         {1, 1, 1},
         {4, 5, 1},
         5},
        {"sphere centre to cylinder axis",
         [&] {
             // The sphere centre lies inside the radius-5 cylinder, yet the value is 3 to the
             // axis.
             return Distance("SPHERE_CYLINDER", {SphereRadius({3, 0, 7}, 1), Cylinder(O, Z, 5)});
         },
         false,
         {3, 0, 7},
         {0, 0, 7},
         3},
    });
}

TEST_F(DistanceExact, LinesAndAxes) {
    // Parallel and skew pairs of lines and axes are measured, while meeting or identical ones
    // expect the no-connection form.
    Check({
        {"parallel lines",
         [&] {
             // Parallel lines have no unique closest pair. The expected pair runs from the first
             // line's support point O to its foot on the second, and the direction lengths 1 and 3
             // differ.
             return Distance("LINE_LINE", {LinePV(O, X), LinePV({0, 2, 0}, {3, 0, 0})});
         },
         false,
         O,
         {0, 2, 0},
         2},
        {"skew lines along the axes",
         [&] {
             return Distance("LINE_LINE", {LinePV(O, X), LinePV(Z, Y)});
         },
         false, O, Z, 1},
        {"skew lines, common perpendicular off the support points",
         [&] {
             // With a(s) = (1 + s, 1, 0) and b(t) = (0, t, 3 + t), being perpendicular to both
             // directions gives s = −1 and t = −1. The end points are then (0, 1, 0) and (0, −1,
             // 2), and the value is |(0, 2, −2)| = √8.
             return Distance("LINE_LINE", {LinePP({1, 1, 0}, {2, 1, 0}), LinePV({0, 0, 3}, {0, 1, 1})});
         },
         false,
         {0, 1, 0},
         {0, -1, 2},
         std::sqrt(8.0)},
        Meets("lines that meet",
              [&] {
                  // The second line passes through (2, 0, 0), which lies on the x axis.
                  return Distance("LINE_LINE", {LinePV(O, X), LinePV({2, -1, 0}, Y)});
              }),
        Meets("identical lines",
              [&] {
                  // This is the x axis again, given by two points, and infinitely many common
                  // points also give no connection.
                  return Distance("LINE_LINE", {LinePV(O, X), LinePP({5, 0, 0}, {7, 0, 0})});
              }),
        {"line and cylinder axis, skew",
         [&] {
             // Only the axis counts: it runs along y through (0, 0, 1), one unit above the x axis,
             // and radius 4 is ignored.
             return Distance("LINE_CYLINDER", {LinePV(O, X), Cylinder(Z, Y, 4)});
         },
         false, O, Z, 1},
        Meets("line through the cylinder axis",
              [&] {
                  // The line at height 5 crosses the z axis at (0, 0, 5).
                  return Distance("LINE_CYLINDER", {LinePV({0, 0, 5}, X), Cylinder(O, Z, 1)});
              }),
        {"parallel cylinder axes",
         [&] {
             return Distance("CYLINDER_CYLINDER", {Cylinder(O, X, 1), Cylinder({0, 2, 0}, {3, 0, 0}, 1)});
         },
         false,
         O,
         {0, 2, 0},
         2},
        {"skew cylinder axes",
         [&] {
             return Distance("CYLINDER_CYLINDER", {Cylinder(O, X, 1), Cylinder(Z, Y, 1)});
         },
         false, O, Z, 1},
    });
}

TEST_F(DistanceExact, LineAndSegment) {
    // When the nearest point is clamped to a segment end, the expected first end point is that
    // segment end rather than the line's point.
    Check({
        {"skew, nearest point inside the segment",
         [&] {
             // The segment runs z from −1 to 1 at x = 5, y = 1. Its parameter 0.5 gives (5, 1, 0),
             // one unit from the line's foot (5, 0, 0).
             return Distance("LINE_SEGMENT", {LinePV(O, X), SegmentPV({5, 1, -1}, {0, 0, 2})});
         },
         false,
         {5, 0, 0},
         {5, 1, 0},
         1},
        {"skew, nearest point before the segment",
         [&] {
             // From z = 1 to 3 the free parameter is −0.5, so the start (5, 1, 1) is used and the
             // value is √(1 + 1).
             return Distance("LINE_SEGMENT", {LinePV(O, X), SegmentPV({5, 1, 1}, {0, 0, 2})});
         },
         false,
         {5, 1, 1},
         {5, 0, 0},
         kSqrt2},
        {"skew, nearest point beyond the segment",
         [&] {
             // From z = −3 to −1 the free parameter is 1.5, so the end (5, 1, −1) is used.
             return Distance("LINE_SEGMENT", {LinePV(O, X), SegmentPP({5, 1, -3}, {5, 1, -1})});
         },
         false,
         {5, 1, -1},
         {5, 0, 0},
         kSqrt2},
        Meets("segment crossing the line",
              [&] {
                  return Distance("LINE_SEGMENT", {LinePV(O, X), SegmentPV({5, -1, 0}, {0, 2, 0})});
              }),
        {"segment whose line crosses the line before its start",
         [&] {
             // The segment is coplanar with the x axis, and its line would meet it at (5, 0, 0),
             // below its start. The segment itself does not meet it, so it is measured from (5, 1,
             // 0).
             return Distance("LINE_SEGMENT", {LinePV(O, X), SegmentPP({5, 1, 0}, {5, 3, 0})});
         },
         false,
         {5, 1, 0},
         {5, 0, 0},
         1},
        {"segment parallel to the line",
         [&] {
             // For a parallel segment the expected pair runs from the segment start to its foot O.
             return Distance("LINE_SEGMENT", {LinePV(O, X), SegmentPV({0, 2, 0}, X)});
         },
         false,
         {0, 2, 0},
         O,
         2},
        Meets("segment on the line",
              [&] {
                  // A segment collinear with the line gives no connection, as identical lines do.
                  return Distance("LINE_SEGMENT", {LinePV(O, X), SegmentPV({3, 0, 0}, X)});
              }),
        {"segment and cylinder axis, skew inside",
         [&] {
             // These repeat the configurations above with the x axis as a cylinder axis; radius 3
             // is at least every value here and is ignored.
             return Distance("SEGMENT_CYLINDER", {SegmentPV({5, 1, -1}, {0, 0, 2}), Cylinder(O, X, 3)});
         },
         false,
         {5, 0, 0},
         {5, 1, 0},
         1},
        {"segment and cylinder axis, skew before the segment",
         [&] {
             return Distance("SEGMENT_CYLINDER", {SegmentPV({5, 1, 1}, {0, 0, 2}), Cylinder(O, X, 3)});
         },
         false,
         {5, 1, 1},
         {5, 0, 0},
         kSqrt2},
        Meets("segment crossing the cylinder axis",
              [&] {
                  return Distance("SEGMENT_CYLINDER", {SegmentPV({5, -1, 0}, {0, 2, 0}), Cylinder(O, X, 3)});
              }),
        {"segment parallel to the cylinder axis",
         [&] {
             // The axis direction (2, 0, 0) is not of unit length.
             return Distance("SEGMENT_CYLINDER", {SegmentPV({0, 2, 0}, X), Cylinder(O, {2, 0, 0}, 3)});
         },
         false,
         {0, 2, 0},
         O,
         2},
    });
}

TEST_F(DistanceExact, SegmentAndSegment) {
    // Unlike lines, two segments that cross are measured, at 0.
    Check({
        {"crossing segments give 0 with both ends at the crossing",
         [&] {
             // Both segments cross at (1, 0, 0), which is X.
             return Distance("SEGMENT_SEGMENT", {SegmentPP(O, {2, 0, 0}), SegmentPP({1, -1, 0}, {1, 1, 0})});
         },
         false, X, X, 0},
        {"parallel segments (the small-denominator branch)",
         [&] {
             // The segments are parallel, and of their end pairs, X and (2, 1, 0) are the nearest
             // at √2.
             return Distance("SEGMENT_SEGMENT", {SegmentPP(O, X), SegmentPP({2, 1, 0}, {3, 1, 0})});
         },
         false,
         X,
         {2, 1, 0},
         kSqrt2},
        {"skew, both parameters inside",
         [&] {
             // The free parameters s = 0.5 and t = 0.5 both lie in [0, 1], giving (1, 0, 0) and
             // (1, 0, 3).
             return Distance("SEGMENT_SEGMENT", {SegmentPV(O, {2, 0, 0}), SegmentPV({1, -1, 3}, {0, 2, 0})});
         },
         false,
         X,
         {1, 0, 3},
         3},
        {"end of the first to the inside of the second",
         [&] {
             // The free parameter on the first segment is 3, so its end X is used against the
             // second's inside point (3, 0, 0).
             return Distance("SEGMENT_SEGMENT", {SegmentPV(O, X), SegmentPP({3, -1, 0}, {3, 1, 0})});
         },
         false,
         X,
         {3, 0, 0},
         2},
        {"end to end",
         [&] {
             // The second segment's free parameter is −2, so its start (3, 2, 0) is used against
             // X, and |(2, 2, 0)| = √8.
             return Distance("SEGMENT_SEGMENT", {SegmentPV(O, X), SegmentPV({3, 2, 0}, {1, 1, 0})});
         },
         false,
         X,
         {3, 2, 0},
         std::sqrt(8.0)},
        {"inside of the first to the start of the second",
         [&] {
             // The second segment's free parameter is −1.5, clamped to its start (2, 0, 3), whose
             // foot on the first segment is (2, 0, 0).
             return Distance("SEGMENT_SEGMENT", {SegmentPV(O, {4, 0, 0}), SegmentPV({2, 0, 3}, {0, 1, 1})});
         },
         false,
         {2, 0, 0},
         {2, 0, 3},
         3},
    });
}

} // namespace
