// Angles with planes on hand-picked configurations: the plane rule with projected (and, for a perpendicular
// direction, nudged) arms, the arcsine rule of the line around its piercing point, the plane–plane quarter
// turn of the normals, and the reports of a missing normal and of a line parallel to its plane.
#include "AngleTestSupport.h"

#include <functional>
#include <vector>

namespace {

// One hand-picked configuration: Build creates the inputs and the angle, and the other fields are
// what IsAngle compares with the result.
struct tAngleCase {
    const char* Name;
    std::function<std::string()> Build; // returns the computed angle
    double Degrees;
    tVector3f Vertex, Arm1, Arm2;
};

const std::string kPrefix = "CALCULATION:ANGLE_";
const tVector3f O{0, 0, 0}, X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
// The expected vertex when the calculation leaves it NaN because a line never pierces its plane.
const tVector3f kNoVertex{kMeasureNaN, kMeasureNaN, kMeasureNaN};

class AnglePlanesExact : public AngleFixture {
  protected:
    std::string Angle(const std::string& kind, std::initializer_list<std::string> inputs) {
        return Compute(kPrefix + kind, inputs);
    }
    void Check(const std::vector<tAngleCase>& cases) {
        for (const tAngleCase& c : cases) {
            SCOPED_TRACE(c.Name);
            EXPECT_TRUE(IsAngle(c.Build(), c.Degrees, c.Vertex, c.Arm1, c.Arm2));
        }
    }
    // The plane z = 0, spanned by X and Y with its point at the origin.
    std::string Ground() { return PlanePVV(O, X, Y); }
};

TEST_F(AnglePlanesExact, DirectionsWithPlanes) {
    Check({
        {"vector (1, 0, 1) and the plane z = 0",
         [&] {
             // (1, 0, 1) projects onto z = 0 as X, and the angle between (1, 0, 1) and X is 45°.
             // The projection is the second arm.
             return Angle("VECTOR_PLANE", {Vector("u", {1, 0, 1}), Ground()});
         },
         45,
         O,
         {1, 0, 1},
         X},
        {"vector perpendicular to the plane: the arm is nudged off the zero vector",
         [&] {
             // Z projects to the zero vector, so 1e-4 is added to its x and z first: (1e-4, 0,
             // 1.0001) projects to (1e-4, 0, 0).
             return Angle("VECTOR_PLANE", {Vector("u", Z), Ground()});
         },
         90,
         O,
         Z,
         {1e-4f, 0, 0}},
        {"vector in a plane given by coordinates",
         [&] {
             // The vertex (0, 0, 3) is the plane's own point in the coordinate form. (2, 0, 0)
             // lies in the plane, so the projection equals it and the angle is 0°.
             return Angle("VECTOR_PLANE", {Vector("u", {2, 0, 0}), PlaneCoordinates(0, 0, 1, 3)});
         },
         0,
         {0, 0, 3},
         {2, 0, 0},
         {2, 0, 0}},
        {"segment piercing the plane inside",
         [&] {
             // (0, 0, -1) + t(2, 0, 2) reaches z = 0 at t = 0.5, which is (1, 0, 0) inside the
             // segment. The normal's length 5 does not change the angle.
             return Angle("SEGMENT_PLANE", {SegmentPV({0, 0, -1}, {2, 0, 2}), PlanePV(O, {0, 0, 5})});
         },
         45,
         X,
         {2, 0, 2},
         {2, 0, 0}},
        {"segment ending before the plane",
         [&] {
             // The segment runs from z = 1 to z = 2 and never reaches z = 0, so the vertex is the
             // plane's point O.
             return Angle("SEGMENT_PLANE", {SegmentPP(Z, {1, 0, 2}), Ground()});
         },
         45,
         O,
         {1, 0, 1},
         X},
        {"segment perpendicular to the plane: the arm starts from the segment's x and z",
         [&] {
             // Here the nudge starts from the segment's base point: x = 3 + 1e-4 - 0. Projecting
             // out z then leaves the arm (3.0001, 0, 0).
             return Angle("SEGMENT_PLANE", {SegmentPV({3, 4, 5}, {0, 0, 2}), Ground()});
         },
         90,
         O,
         {0, 0, 2},
         {3.0001f, 0, 0}},
        {"cylinder axis piercing the plane",
         [&] {
             // (1, 1, 3) + t(1, 0, -1) reaches z = 0 at t = 3, which is (4, 1, 0). The axis
             // direction is the first arm even though the plane is listed first.
             return Angle("PLANE_CYLINDER",
                          {PlaneCoordinates(0, 0, 1, 0), Cylinder({1, 1, 3}, {1, 0, -1}, 1)});
         },
         45,
         {4, 1, 0},
         {1, 0, -1},
         X},
        {"cylinder axis parallel to the plane",
         [&] {
             // An axis parallel to the plane has no piercing point, so the vertex is the plane's
             // point O and the angle is 0°.
             return Angle("PLANE_CYLINDER", {Ground(), Cylinder({0, 0, 4}, {1, 1, 0}, 1)});
         },
         0,
         O,
         {1, 1, 0},
         {1, 1, 0}},
        {"cylinder axis perpendicular to the plane",
         [&] {
             // The axis pierces at (2, 3, 0). The nudged arm starts from the base x 2 + 1e-4,
             // giving (2.0001, 0, 0) after projection.
             return Angle("PLANE_CYLINDER", {Ground(), Cylinder({2, 3, 4}, Z, 1)});
         },
         90,
         {2, 3, 0},
         Z,
         {2.0001f, 0, 0}},
    });
}

TEST_F(AnglePlanesExact, LineWithPlane) {
    Check({
        {"line along (1, 0, 1) through (0, 0, 2)",
         [&] {
             // (0, 0, 2) + t(1, 0, 1) reaches z = 0 at t = -2. A line is unbounded, so the point
             // (-2, 0, 0) behind the base point counts.
             return Angle("LINE_PLANE", {LinePV({0, 0, 2}, {1, 0, 1}), Ground()});
         },
         45,
         {-2, 0, 0},
         {1, 0, 1},
         X},
        {"line perpendicular to the plane: the arm is nudged",
         [&] {
             // For a line the nudge is added to the direction (0, 0, 2) itself, not to a base
             // point, so the arm is (1e-4, 0, 0).
             return Angle("LINE_PLANE", {LinePP({1, 2, 3}, {1, 2, 5}), PlanePV(O, {0, 0, 5})});
         },
         90,
         {1, 2, 0},
         {0, 0, 2},
         {1e-4f, 0, 0}},
        {"line lying in the plane",
         [&] {
             // With n·d = 0 there is no piercing point, so the vertex is NaN and the angle 0°.
             return Angle("LINE_PLANE", {LinePV(O, X), Ground()});
         },
         0, kNoVertex, X, X},
    });
    // The line at z = 1 also has n·d = 0 and gives the same result as a line in the plane. The
    // failure is reported from the line–plane routine.
    const std::string parallel = Angle("LINE_PLANE", {LinePV(Z, X), Ground()});
    EXPECT_TRUE(IsAngle(parallel, 0, kNoVertex, X, X));
    EXPECT_EQ(ReportedMessage(), "Calculating S (dotproduct) failed");
    EXPECT_EQ(ReportedSource(), "UpdateCalculation_AngleLinePlane");
    // Every pass reports again while the line stays parallel.
    BugReport.DeleteErrorMessage();
    // The message was cleared before this pass, so a fresh message shows that the recomputation
    // reports again.
    Pass();
    EXPECT_EQ(ReportedMessage(), "Calculating S (dotproduct) failed");
}

TEST_F(AnglePlanesExact, TwoPlanes) {
    Check({
        {"planes z = 0 and x = 0: the arms are the normals turned into their planes",
         [&] {
             // The normals Z and X are perpendicular. The first arm X lies in z = 0 and the second
             // arm (0, 0, -1) lies in x = 0.
             return Angle("PLANE_PLANE", {PlaneCoordinates(0, 0, 1, 0), PlanePV(O, X)});
         },
         90,
         O,
         X,
         {0, 0, -1}},
        {"parallel planes: the vertex is the first plane's point",
         [&] {
             // The planes z = 0 and 2z = 6 have parallel normals. The angle is 0°, the arms stay
             // along the normals Z and (0, 0, 2), and the vertex is the first plane's point.
             return Angle("PLANE_PLANE", {Ground(), PlaneCoordinates(0, 0, 2, 6)});
         },
         0,
         O,
         Z,
         {0, 0, 2}},
    });
    // Two planes at 45 degrees: the vertex lies on both, the arms lie in their planes.
    const std::string angle = Angle("PLANE_PLANE", {Ground(), PlanePV({0, 0, 1}, {0, -1, 1})});
    // The second plane is z - y = 1 with normal (0, -1, 1), so cos = 1/√2 gives 45°. The vertex
    // must satisfy z = 0 and z - y = 1, and each arm must lie in its own plane without shrinking
    // to zero.
    EXPECT_NEAR(Slot(angle, 1).x, 45, 1e-4);
    const tVector3d vertex = Wide(angle, 3);
    EXPECT_NEAR(vertex.z, 0, 1e-6);
    EXPECT_NEAR(vertex.z - vertex.y, 1, 1e-6);
    EXPECT_NEAR(Slot(angle, 4).z, 0, 1e-6);
    const tVector3d arm2 = Wide(angle, 5);
    EXPECT_NEAR(arm2.z - arm2.y, 0, 1e-6);
    EXPECT_GT(Length(arm2), 0.5);
}

// A plane without a normal leaves the projected arm NaN and reports it, from the routine that met it.
TEST_F(AnglePlanesExact, PlaneWithoutNormal) {
    // Kind and Routine give the calculation and the routine expected to report, and PlaneFirst
    // gives the input order.
    struct tCase {
        std::string Kind, Routine;
        bool PlaneFirst;
        std::function<std::string()> Direction;
    };
    const std::vector<tCase> cases{
        {"VECTOR_PLANE", "UpdateCalculation_AngleVectorPlane", false, [&] { return Vector("u", X); }},
        {"SEGMENT_PLANE", "UpdateCalculation_AngleSegmentPlane", false, [&] { return SegmentPV(O, X); }},
        {"PLANE_CYLINDER", "UpdateCalculation_AnglePlaneCylinder", true, [&] { return Cylinder(O, X, 1); }},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        BugReport.DeleteErrorMessage();
        // PlanePV(O, O) builds a plane with a zero normal. The report was cleared just before, so
        // the message checked below comes from this case.
        const std::string plane = PlanePV(O, O), direction = c.Direction();
        const std::string angle =
            c.PlaneFirst ? Angle(c.Kind, {plane, direction}) : Angle(c.Kind, {direction, plane});
        // The angle is exactly 90 while the projected arm is NaN in every coordinate.
        EXPECT_EQ(Slot(angle, 1).x, 90);
        EXPECT_TRUE(AllNaN(Slot(angle, 5)));
        EXPECT_EQ(ReportedMessage(), "Calculating dotproduct failed");
        EXPECT_EQ(ReportedSource(), c.Routine);
    }
}

} // namespace
