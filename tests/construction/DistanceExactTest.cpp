// Distances on hand-picked configurations, one table per family of descriptions: feet of perpendiculars,
// segment ends, parallel, meeting and skew lines, planes, sphere centres and cylinder axes, degenerate and
// unexpected inputs.
#include "DistanceTestSupport.h"
#include "TavikMath.h"

#include <cmath>
#include <functional>
#include <vector>

namespace {

struct tDistanceCase {
    const char* Name;
    std::function<std::string()> Build; // returns the computed distance
    bool NoConnection = false;
    tVector3f E1{}, E2{};
    double d = 0;
};

const std::string kPrefix = "CALCULATION:DISTANCE_";
const tVector3f O{0, 0, 0}, X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
const double kSqrt2 = std::sqrt(2.0);

tDistanceCase Meets(const char* name, std::function<std::string()> build) {
    return {name, std::move(build), true};
}

class DistanceExact : public MeasurementFixture {
  protected:
    std::string Distance(const std::string& kind, std::initializer_list<std::string> inputs) {
        return Compute(kPrefix + kind, inputs);
    }
    void Check(const std::vector<tDistanceCase>& cases) {
        for (const tDistanceCase& c : cases) {
            SCOPED_TRACE(c.Name);
            const std::string name = c.Build();
            if (c.NoConnection)
                EXPECT_TRUE(IsNoConnection(name));
            else
                EXPECT_TRUE(IsDistance(name, c.E1, c.E2, c.d));
        }
    }
};

TEST_F(DistanceExact, LengthsAndPoints) {
    Check({
        {"vector (3, 4, 0) starting at (1, 1, 1)",
         [&] {
             return Distance("VECTOR", {Vector("v", {3, 4, 0}, {1, 1, 1})});
         },
         false,
         {1, 1, 1},
         {4, 5, 1},
         5},
        {"segment by point and vector",
         [&] {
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
             return Distance("POINT_LINE", {Point("P", {0, 5, 0}), LinePP({1, 0, 0}, {3, 0, 0})});
         },
         false,
         {0, 5, 0},
         O,
         5},
        {"point to segment before its start",
         [&] {
             return Distance("POINT_SEGMENT", {Point("P", {-1, 1, 0}), SegmentPP(O, {2, 0, 0})});
         },
         false,
         {-1, 1, 0},
         O,
         kSqrt2},
        {"point to segment inside",
         [&] {
             return Distance("POINT_SEGMENT", {Point("P", {1, 3, 0}), SegmentPV(O, {2, 0, 0})});
         },
         false,
         {1, 3, 0},
         {1, 0, 0},
         3},
        {"point to segment beyond its end",
         [&] {
             return Distance("POINT_SEGMENT", {Point("P", {5, 0, 4}), SegmentPV(O, {2, 0, 0})});
         },
         false,
         {5, 0, 4},
         {2, 0, 0},
         5},
        {"point to plane in coordinates 2z = 6",
         [&] {
             return Distance("POINT_PLANE", {Point("P", {1, 2, 7}), PlaneCoordinates(0, 0, 2, 6)});
         },
         false,
         {1, 2, 7},
         {1, 2, 3},
         4},
        {"point to parametric plane z = 3",
         [&] {
             return Distance("POINT_PLANE", {Point("P", {1, 2, -1}), PlanePVV({5, 5, 3}, X, {1, 1, 0})});
         },
         false,
         {1, 2, -1},
         {1, 2, 3},
         4},
        {"point to the centre of a sphere, not its surface",
         [&] {
             return Distance("POINT_SPHERE", {Point("P", {0, 0, 5}), SphereRadius(O, 2)});
         },
         false,
         {0, 0, 5},
         O,
         5},
        {"point to the axis of a cylinder",
         [&] {
             return Distance("POINT_CYLINDER", {Point("P", {3, 0, 7}), Cylinder(O, Z, 1)});
         },
         false,
         {3, 0, 7},
         {0, 0, 7},
         3},
        {"sphere centre to line",
         [&] {
             return Distance("LINE_SPHERE", {LinePV(O, X), SpherePoint({3, 4, 0}, {3, 4, 9})});
         },
         false,
         {3, 4, 0},
         {3, 0, 0},
         4},
        {"sphere centre to segment end",
         [&] {
             return Distance("SEGMENT_SPHERE", {SegmentPP(O, {2, 0, 0}), SphereVector({5, 4, 0}, X)});
         },
         false,
         {5, 4, 0},
         {2, 0, 0},
         5},
        {"sphere centre to plane",
         [&] {
             return Distance("PLANE_SPHERE", {PlanePV(O, {0, 0, 3}), SphereRadius({1, 2, 5}, 1)});
         },
         false,
         {1, 2, 5},
         {1, 2, 0},
         5},
        {"sphere centre to sphere centre",
         [&] {
             return Distance("SPHERE_SPHERE", {SphereRadius({1, 1, 1}, 9), SphereRadius({4, 5, 1}, 9)});
         },
         false,
         {1, 1, 1},
         {4, 5, 1},
         5},
        {"sphere centre to cylinder axis",
         [&] {
             return Distance("SPHERE_CYLINDER", {SphereRadius({3, 0, 7}, 1), Cylinder(O, Z, 5)});
         },
         false,
         {3, 0, 7},
         {0, 0, 7},
         3},
    });
}

TEST_F(DistanceExact, LinesAndAxes) {
    Check({
        {"parallel lines",
         [&] {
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
             return Distance("LINE_LINE", {LinePP({1, 1, 0}, {2, 1, 0}), LinePV({0, 0, 3}, {0, 1, 1})});
         },
         false,
         {0, 1, 0},
         {0, -1, 2},
         std::sqrt(8.0)},
        Meets("lines that meet",
              [&] {
                  return Distance("LINE_LINE", {LinePV(O, X), LinePV({2, -1, 0}, Y)});
              }),
        Meets("identical lines",
              [&] {
                  return Distance("LINE_LINE", {LinePV(O, X), LinePP({5, 0, 0}, {7, 0, 0})});
              }),
        {"line and cylinder axis, skew",
         [&] {
             return Distance("LINE_CYLINDER", {LinePV(O, X), Cylinder(Z, Y, 4)});
         },
         false, O, Z, 1},
        Meets("line through the cylinder axis",
              [&] {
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
    Check({
        {"skew, nearest point inside the segment",
         [&] {
             return Distance("LINE_SEGMENT", {LinePV(O, X), SegmentPV({5, 1, -1}, {0, 0, 2})});
         },
         false,
         {5, 0, 0},
         {5, 1, 0},
         1},
        {"skew, nearest point before the segment",
         [&] {
             return Distance("LINE_SEGMENT", {LinePV(O, X), SegmentPV({5, 1, 1}, {0, 0, 2})});
         },
         false,
         {5, 1, 1},
         {5, 0, 0},
         kSqrt2},
        {"skew, nearest point beyond the segment",
         [&] {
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
             return Distance("LINE_SEGMENT", {LinePV(O, X), SegmentPP({5, 1, 0}, {5, 3, 0})});
         },
         false,
         {5, 1, 0},
         {5, 0, 0},
         1},
        {"segment parallel to the line",
         [&] {
             return Distance("LINE_SEGMENT", {LinePV(O, X), SegmentPV({0, 2, 0}, X)});
         },
         false,
         {0, 2, 0},
         O,
         2},
        Meets("segment on the line",
              [&] {
                  return Distance("LINE_SEGMENT", {LinePV(O, X), SegmentPV({3, 0, 0}, X)});
              }),
        {"segment and cylinder axis, skew inside",
         [&] {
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
             return Distance("SEGMENT_CYLINDER", {SegmentPV({0, 2, 0}, X), Cylinder(O, {2, 0, 0}, 3)});
         },
         false,
         {0, 2, 0},
         O,
         2},
    });
}

TEST_F(DistanceExact, SegmentAndSegment) {
    Check({
        {"crossing segments give 0 with both ends at the crossing",
         [&] {
             return Distance("SEGMENT_SEGMENT", {SegmentPP(O, {2, 0, 0}), SegmentPP({1, -1, 0}, {1, 1, 0})});
         },
         false, X, X, 0},
        {"parallel segments (the small-denominator branch)",
         [&] {
             return Distance("SEGMENT_SEGMENT", {SegmentPP(O, X), SegmentPP({2, 1, 0}, {3, 1, 0})});
         },
         false,
         X,
         {2, 1, 0},
         kSqrt2},
        {"skew, both parameters inside",
         [&] {
             return Distance("SEGMENT_SEGMENT", {SegmentPV(O, {2, 0, 0}), SegmentPV({1, -1, 3}, {0, 2, 0})});
         },
         false,
         X,
         {1, 0, 3},
         3},
        {"end of the first to the inside of the second",
         [&] {
             return Distance("SEGMENT_SEGMENT", {SegmentPV(O, X), SegmentPP({3, -1, 0}, {3, 1, 0})});
         },
         false,
         X,
         {3, 0, 0},
         2},
        {"end to end",
         [&] {
             return Distance("SEGMENT_SEGMENT", {SegmentPV(O, X), SegmentPV({3, 2, 0}, {1, 1, 0})});
         },
         false,
         X,
         {3, 2, 0},
         std::sqrt(8.0)},
        {"inside of the first to the start of the second",
         [&] {
             return Distance("SEGMENT_SEGMENT", {SegmentPV(O, {4, 0, 0}), SegmentPV({2, 0, 3}, {0, 1, 1})});
         },
         false,
         {2, 0, 0},
         {2, 0, 3},
         3},
    });
}

TEST_F(DistanceExact, Planes) {
    const tVector3f replaced = NormalizeVector({1e-9f, 1e-9f, 1});
    Check({
        {"line parallel to the plane",
         [&] {
             return Distance("LINE_PLANE", {LinePV({0, 0, 3}, {1, 1, 0}), PlaneCoordinates(0, 0, 1, 0)});
         },
         false,
         {0, 0, 3},
         O,
         3},
        {"line lying in the plane",
         [&] {
             return Distance("LINE_PLANE", {LinePV({1, 2, 0}, X), PlanePV(O, Z)});
         },
         false,
         {1, 2, 0},
         {1, 2, 0},
         0},
        Meets("line piercing the plane",
              [&] {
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
                  return Distance("SEGMENT_PLANE", {SegmentPP({0, 0, -1}, {0, 0, 1}), PlanePV(O, Z)});
              }),
        {"segment parallel to the plane",
         [&] {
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
             return Distance("PLANE_PLANE", {PlaneCoordinates(0, 0, 1, 0), PlaneCoordinates(0, 0, 1, 4)});
         },
         false,
         ScaleVector(replaced, 1e-9f),
         {0, 0, 4},
         4},
        {"planes z = 2 and -2z = 2 in different forms",
         [&] {
             return Distance("PLANE_PLANE", {PlanePV({5, 5, 2}, Z), PlaneCoordinates(0, 0, -2, 2)});
         },
         false,
         {0, 0, 2},
         {0, 0, -1},
         3},
        Meets("crossing planes",
              [&] {
                  return Distance("PLANE_PLANE", {PlanePV(O, Z), PlaneCoordinates(1, 0, 0, 2)});
              }),
        Meets("a first plane without a normal",
              [&] {
                  return Distance("PLANE_PLANE", {PlaneCoordinates(0, 0, 0, 1), PlanePV(O, Z)});
              }),
    });
}

// Degenerate inputs give NaN through the arithmetic; an input of an unexpected category (or a name the store
// does not know) counts as (0, 0, 0).
TEST_F(DistanceExact, DegenerateAndUnexpectedInputs) {
    const std::string zeroLine = Distance("POINT_LINE", {Point("P", {1, 2, 3}), LinePV({0, 0, 0}, O)});
    EXPECT_TRUE(std::isnan(Slot(zeroLine, 1).x));
    EXPECT_TRUE(Near(Slot(zeroLine, 2), {1, 2, 3}));
    EXPECT_TRUE(AllNaN(Slot(zeroLine, 3)));

    const std::string noNormal =
        Distance("POINT_PLANE", {Point("P", {1, 2, 3}), PlaneCoordinates(0, 0, 0, 1)});
    EXPECT_TRUE(std::isnan(Slot(noNormal, 1).x));
    EXPECT_TRUE(AllNaN(Slot(noNormal, 3)));

    const std::string variableAsSphere = Distance("POINT_SPHERE", {Point("P", {3, 4, 0}), Number("a", 7)});
    EXPECT_TRUE(IsDistance(variableAsSphere, {3, 4, 0}, O, 5));
    const std::string missingPoint = Distance("POINT_SPHERE", {"nobody", SphereRadius({3, 4, 0}, 2)});
    EXPECT_TRUE(IsDistance(missingPoint, O, {3, 4, 0}, 5));
    const std::string pointAsLine = Distance("POINT_LINE", {Point("P", {0, 3, 4}), Point("Q", {7, 7, 7})});
    // A line of zero direction: the foot is 0/0.
    EXPECT_TRUE(AllNaN(Slot(pointAsLine, 3)));
}

// The update pass keeps a distance current and lets it recover from an invalid input.
TEST_F(DistanceExact, FollowsItsInputsInEveryPass) {
    const std::string P = Point("P", {0, 0, 5});
    const std::string line = LinePV(O, X);
    const std::string distance = Distance("POINT_LINE", {P, line});
    EXPECT_TRUE(IsDistance(distance, {0, 0, 5}, O, 5));

    SetSlot(P, 1, {2, 3, 0});
    Pass();
    EXPECT_TRUE(IsDistance(distance, {2, 3, 0}, {2, 0, 0}, 3));

    SetSlot(P, 1, {kMeasureNaN, 0, 0});
    Pass();
    EXPECT_TRUE(std::isnan(Slot(distance, 1).x));
    SetSlot(P, 1, {1, 0, 1});
    Pass();
    EXPECT_TRUE(IsDistance(distance, {1, 0, 1}, X, 1));

    // A meeting configuration is no connection, and the next pass with separate lines measures again.
    const std::string other = LinePV({2, -1, 0}, Y);
    const std::string lines = Distance("LINE_LINE", {line, other});
    EXPECT_TRUE(IsNoConnection(lines));
    SetSlot(other, 1, {2, -1, 3});
    Pass();
    EXPECT_TRUE(IsDistance(lines, {2, 0, 0}, {2, 0, 3}, 3));
}

} // namespace
