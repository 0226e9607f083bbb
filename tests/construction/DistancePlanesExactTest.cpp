// Distances to planes on hand-picked configurations (parallel lines and axes, segment ends, parallel and
// crossing planes), degenerate and unexpected inputs, and a distance kept current by the update pass.
#include "DistanceCases.h"
#include "TavikMath.h"

#include <cmath>

namespace {

const tVector3f O{0, 0, 0}, X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

class DistancePlanesExact : public DistanceCases {};

TEST_F(DistancePlanesExact, Planes) {
    // This unit vector lies a hair off the z axis. Scaled by 1e-9 below, it gives an expected
    // first end point within about 1e-9 of the origin.
    const tVector3f replaced = NormalizeVector({1e-9f, 1e-9f, 1});
    Check({
        {"line parallel to the plane",
         [&] {
             // The direction (1, 1, 0) has no z part, so the line stays at height 3 and is
             // measured from its support point to the foot O.
             return Distance("LINE_PLANE", {LinePV({0, 0, 3}, {1, 1, 0}), PlaneCoordinates(0, 0, 1, 0)});
         },
         false,
         {0, 0, 3},
         O,
         3},
        {"line lying in the plane",
         [&] {
             // A line lying in the plane is measured at 0, with both end points at its support
             // point. A segment lying in the plane (below) gives no connection instead.
             return Distance("LINE_PLANE", {LinePV({1, 2, 0}, X), PlanePV(O, Z)});
         },
         false,
         {1, 2, 0},
         {1, 2, 0},
         0},
        Meets("line piercing the plane",
              [&] {
                  // The direction (1, 0, 1) climbs, so the line meets z = 0 at (−3, 0, 0).
                  return Distance("LINE_PLANE", {LinePV({0, 0, 3}, {1, 0, 1}), PlanePV(O, Z)});
              }),
        {"cylinder axis parallel to the plane",
         [&] {
             return Distance("PLANE_CYLINDER", {PlanePVV(O, X, Y), Cylinder({0, 0, 3}, {1, 1, 0}, 1)});
         },
         false,
         {0, 0, 3},
         O,
         3},
        Meets("cylinder axis piercing the plane",
              [&] {
                  return Distance("PLANE_CYLINDER", {PlanePVV(O, X, Y), Cylinder({0, 0, 3}, Z, 1)});
              }),
        {"segment above the plane, nearer start",
         [&] {
             // The ends sit at heights 1 and 3 on the same side, so the nearer start Z is used.
             return Distance("SEGMENT_PLANE",
                             {SegmentPP({0, 0, 1}, {0, 0, 3}), PlaneCoordinates(0, 0, 1, 0)});
         },
         false, Z, O, 1},
        {"segment below the plane, nearer end",
         [&] {
             return Distance("SEGMENT_PLANE", {SegmentPP({0, 0, -3}, {0, 0, -1}), PlanePV(O, Z)});
         },
         false,
         {0, 0, -1},
         O,
         1},
        Meets("segment through the plane",
              [&] {
                  // Heights −1 and 1 have opposite signs, so the segment crosses the plane at the
                  // origin.
                  return Distance("SEGMENT_PLANE", {SegmentPP({0, 0, -1}, {0, 0, 1}), PlanePV(O, Z)});
              }),
        {"segment parallel to the plane",
         [&] {
             // PlanePPP(O, X, Y) is z = 0 again, this time given by three points.
             return Distance("SEGMENT_PLANE", {SegmentPV({0, 0, 2}, X), PlanePPP(O, X, Y)});
         },
         false,
         {0, 0, 2},
         O,
         2},
        Meets("segment lying in the plane",
              [&] {
                  return Distance("SEGMENT_PLANE", {SegmentPV({1, 1, 0}, X), PlanePPP(O, X, Y)});
              }),
        {"planes z = 0 and z = 4: the first end point next to the origin",
         [&] {
             // The expected first end point is the origin up to about 1e-9, and the second lies
             // straight above it.
             return Distance("PLANE_PLANE", {PlaneCoordinates(0, 0, 1, 0), PlaneCoordinates(0, 0, 1, 4)});
         },
         false,
         ScaleVector(replaced, 1e-9f),
         {0, 0, 4},
         4},
        {"planes z = 2 and -2z = 2 in different forms",
         [&] {
             // −2z = 2 is z = −1. The first end point is (0, 0, 2) rather than the given point (5,
             // 5, 2), and the value is 2 − (−1) = 3.
             return Distance("PLANE_PLANE", {PlanePV({5, 5, 2}, Z), PlaneCoordinates(0, 0, -2, 2)});
         },
         false,
         {0, 0, 2},
         {0, 0, -1},
         3},
        Meets("crossing planes",
              [&] {
                  // The normals Z and X are not parallel, so x = 2 crosses z = 0.
                  return Distance("PLANE_PLANE", {PlanePV(O, Z), PlaneCoordinates(1, 0, 0, 2)});
              }),
        Meets("a first plane without a normal",
              [&] {
                  // The coordinate normal (0, 0, 0) gives no connection here, while in POINT_PLANE
                  // below it gives NaN.
                  return Distance("PLANE_PLANE", {PlaneCoordinates(0, 0, 0, 1), PlanePV(O, Z)});
              }),
    });
}

// Degenerate inputs give NaN through the arithmetic; an input of an unexpected category (or a name the store
// does not know) counts as (0, 0, 0).
TEST_F(DistancePlanesExact, DegenerateAndUnexpectedInputs) {
    // Slot 1 holds the value, and slots 2 and 3 hold the end points. The zero direction makes the
    // foot parameter divide by zero, so the value and the second end point are NaN while the first
    // end point is still P.
    const std::string zeroLine = Distance("POINT_LINE", {Point("P", {1, 2, 3}), LinePV({0, 0, 0}, O)});
    EXPECT_TRUE(std::isnan(Slot(zeroLine, 1).x));
    EXPECT_TRUE(Near(Slot(zeroLine, 2), {1, 2, 3}));
    EXPECT_TRUE(AllNaN(Slot(zeroLine, 3)));

    // A zero normal also divides by zero, so the value and the foot are NaN.
    const std::string noNormal =
        Distance("POINT_PLANE", {Point("P", {1, 2, 3}), PlaneCoordinates(0, 0, 0, 1)});
    EXPECT_TRUE(std::isnan(Slot(noNormal, 1).x));
    EXPECT_TRUE(AllNaN(Slot(noNormal, 3)));

    // A number in place of the sphere counts as (0, 0, 0), so the value is |(3, 4, 0)| = 5.
    const std::string variableAsSphere = Distance("POINT_SPHERE", {Point("P", {3, 4, 0}), Number("a", 7)});
    EXPECT_TRUE(IsDistance(variableAsSphere, {3, 4, 0}, O, 5));
    // The unknown name also counts as the origin, this time as the first end point.
    const std::string missingPoint = Distance("POINT_SPHERE", {"nobody", SphereRadius({3, 4, 0}, 2)});
    EXPECT_TRUE(IsDistance(missingPoint, O, {3, 4, 0}, 5));
    const std::string pointAsLine = Distance("POINT_LINE", {Point("P", {0, 3, 4}), Point("Q", {7, 7, 7})});
    // A line of zero direction: the foot is 0/0.
    EXPECT_TRUE(AllNaN(Slot(pointAsLine, 3)));
}

// The update pass keeps a distance current and lets it recover from an invalid input.
TEST_F(DistancePlanesExact, FollowsItsInputsInEveryPass) {
    // The construction stays bound to P and the line, so rewriting P's slot and running Pass
    // updates its end points and value.
    const std::string P = Point("P", {0, 0, 5});
    const std::string line = LinePV(O, X);
    const std::string distance = Distance("POINT_LINE", {P, line});
    EXPECT_TRUE(IsDistance(distance, {0, 0, 5}, O, 5));

    // The foot of (2, 3, 0) on the x axis is (2, 0, 0), 3 away.
    SetSlot(P, 1, {2, 3, 0});
    Pass();
    EXPECT_TRUE(IsDistance(distance, {2, 3, 0}, {2, 0, 0}, 3));

    // A NaN coordinate makes the value NaN, and the next valid position must be measured again.
    SetSlot(P, 1, {kMeasureNaN, 0, 0});
    Pass();
    EXPECT_TRUE(std::isnan(Slot(distance, 1).x));
    SetSlot(P, 1, {1, 0, 1});
    Pass();
    EXPECT_TRUE(IsDistance(distance, {1, 0, 1}, X, 1));

    // A meeting configuration is no connection, and the next pass with separate lines measures again.
    const std::string other = LinePV({2, -1, 0}, Y);
    // These two lines meet at (2, 0, 0).
    const std::string lines = Distance("LINE_LINE", {line, other});
    EXPECT_TRUE(IsNoConnection(lines));
    // Lifting the support point to z = 3 makes the lines skew, with the common perpendicular
    // running from (2, 0, 0) to (2, 0, 3).
    SetSlot(other, 1, {2, -1, 3});
    Pass();
    EXPECT_TRUE(IsDistance(lines, {2, 0, 0}, {2, 0, 3}, 3));
}

} // namespace
