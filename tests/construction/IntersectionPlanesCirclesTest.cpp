// Intersection lines of two planes (both solver paths) and intersection circles of a plane or a sphere with a
// sphere, as tables of named cases; creation from a selection and the report of unknown input categories.
#include "IntersectionFixture.h"

#include <functional>
#include <vector>

namespace {

const std::string kPlanePlane = "CONSTRUCTION:INTERSECTION_BY_PLANE_PLANE";
const std::string kPlaneSphere = "CONSTRUCTION:INTERSECTION_BY_PLANE_SPHERE";
const std::string kSphereSphere = "CONSTRUCTION:INTERSECTION_BY_SPHERE_SPHERE";

// Build creates the inputs and computes the line; when Exists is false Direction and Point are not
// read.
struct tLineCase {
    const char* Name;
    std::function<std::string()> Build;
    bool Exists;
    tVector3d Direction; // the expected direction up to its length and sign
    tVector3f Point;     // a point the line must pass through
};

// Slot 1 holds the centre, slot 2 the normal and the x of slot 3 the radius; the normal is
// compared exactly as given, length included.
struct tCircleCase {
    const char* Name;
    std::function<std::string()> Build;
    bool Exists;
    tVector3f Centre, Normal;
    Single Radius;
};

class IntersectionPlanesCircles : public IntersectionFixture {};

TEST_F(IntersectionPlanesCircles, PlanePlaneLines) {
    const tVector3f o{0, 0, 0};
    const std::vector<tLineCase> cases{
        {"two parametric planes crossing",
         [&] {
             // z = 0 and y = 0 meet in the x axis, through (5, 0, 0).
             return Compute(kPlanePlane,
                            {PlanePVV(o, {1, 0, 0}, {0, 1, 0}), PlanePVV({0, 0, 0}, {2, 0, 0}, {0, 0, 3})});
         },
         true,
         {1, 0, 0},
         {5, 0, 0}},
        {"three-point plane and parametric plane",
         [&] {
             return Compute(kPlanePlane, {PlanePPP({0, 0, 2}, {1, 0, 2}, {0, 1, 2}),
                                          PlanePVV({4, 0, 0}, {0, 1, 0}, {0, 0, 1})});
         },
         true,
         {0, 1, 0},
         {4, 0, 2}},
        {"two parallel parametric planes",
         [&] {
             // The second plane is z = 2, parallel to z = 0.
             return Compute(kPlanePlane,
                            {PlanePVV(o, {1, 0, 0}, {0, 1, 0}), PlanePVV({0, 0, 2}, {1, 1, 0}, {1, -1, 0})});
         },
         false,
         {},
         {}},
        {"two identical parametric planes",
         [&] {
             // All three points have z = 0, so both planes are z = 0 and no single line results.
             return Compute(kPlanePlane,
                            {PlanePVV(o, {1, 0, 0}, {0, 1, 0}), PlanePPP({1, 1, 0}, {2, 3, 0}, {-4, 1, 0})});
         },
         false,
         {},
         {}},
        {"coordinate planes x = 1 and y = 2",
         [&] {
             return Compute(kPlanePlane, {PlaneCoordinates(1, 0, 0, 1), PlaneCoordinates(0, 1, 0, 2)});
         },
         true,
         {0, 0, 1},
         {1, 2, 0}},
        {"coordinate planes z = 1 and z = 3 (parallel)",
         [&] {
             return Compute(kPlanePlane, {PlaneCoordinates(0, 0, 1, 1), PlaneCoordinates(0, 0, 1, 3)});
         },
         false,
         {},
         {}},
        {"coordinate planes z = 1 and 2z = 2 (identical)",
         [&] {
             return Compute(kPlanePlane, {PlaneCoordinates(0, 0, 1, 1), PlaneCoordinates(0, 0, 2, 2)});
         },
         false,
         {},
         {}},
        {"normal-form plane and parametric plane",
         [&] {
             return Compute(kPlanePlane,
                            {PlanePV({0, 0, 3}, {0, 0, 1}), PlanePVV({1, 0, 0}, {0, 1, 0}, {0, 0, 1})});
         },
         true,
         {0, 1, 0},
         {1, 0, 3}},
        {"normal-form planes x + y = 2 and x - y = 0",
         [&] {
             return Compute(kPlanePlane, {PlanePV({1, 1, 0}, {1, 1, 0}), PlanePV({0, 0, 0}, {1, -1, 0})});
         },
         true,
         {0, 0, 1},
         {1, 1, 0}},
        {"parallel normal-form planes",
         [&] {
             return Compute(kPlanePlane, {PlanePV({1, 1, 1}, {1, 2, 3}), PlanePV({0, 0, 0}, {-2, -4, -6})});
         },
         false,
         {},
         {}},
        {"oblique coordinate planes",
         [&] {
             // x + y + z = 3 and x − y + 2z = 2: direction (1,1,1) × (1,−1,2) = (3,−1,−2), and
             // (1,1,1) satisfies both.
             return Compute(kPlanePlane, {PlaneCoordinates(1, 1, 1, 3), PlaneCoordinates(1, -1, 2, 2)});
         },
         true,
         {3, -1, -2},
         {1, 1, 1}},
    };
    for (const tLineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string line = c.Build();
        if (!c.Exists) {
            EXPECT_TRUE(AllNaN(Slot(line, 1)));
            EXPECT_TRUE(AllNaN(Slot(line, 2)));
            continue;
        }
        const tVector3d point = Wide(line, 1), direction = Wide(line, 2);
        // A near-zero direction would make the two checks below divide by almost zero.
        ASSERT_GT(Length(direction), 1e-6);
        // |D × expected| / |D| vanishes only for parallel vectors, so length and sign of the
        // computed direction do not matter.
        EXPECT_LT(Length(Cross(direction, c.Direction)) / Length(direction), 1e-5);
        // The expected point must lie on the computed line, wherever the solver placed its own
        // point.
        EXPECT_LT(DistanceToLine(Widen(c.Point), point, direction), 1e-4);
    }
}

TEST_F(IntersectionPlanesCircles, CrossingPlanesKeepTheSolversDirection) {
    // x = 1 and y = 2: the solver's line point (1, 2, 0) and direction (0, 0, 1), as they come.
    const std::string line =
        Compute(kPlanePlane, {PlaneCoordinates(1, 0, 0, 1), PlaneCoordinates(0, 1, 0, 2)});
    EXPECT_TRUE(Near(Slot(line, 1), {1, 2, 0}));
    EXPECT_TRUE(Near(Slot(line, 2), {0, 0, 1}));
    // Two parametric planes: the direction is f1·u1 + f2·w1, not normalised (here a multiple of u1 = (4, 0,
    // 0)).
    const std::string parametric = Compute(
        kPlanePlane, {PlanePVV({0, 0, 0}, {4, 0, 0}, {0, 4, 0}), PlanePVV({0, 1, 1}, {1, 0, 0}, {0, 1, 1})});
    // The planes are z = 0 and y = z, meeting in the x axis: the point's y and z must be zero, its
    // x may be anything.
    EXPECT_TRUE(Near(Slot(parametric, 1), {Slot(parametric, 1).x, 0, 0}));
    EXPECT_EQ(Slot(parametric, 2).y, 0);
    EXPECT_EQ(Slot(parametric, 2).z, 0);
    EXPECT_NE(Slot(parametric, 2).x, 0);
}

// Each radius follows from √(R² − d²) with d the centre's distance to the plane or to the circle's
// centre.
TEST_F(IntersectionPlanesCircles, Circles) {
    const tVector3f o{0, 0, 0};
    const std::vector<tCircleCase> cases{
        {"plane z = 1 through a sphere of radius 2",
         [&] {
             // Distance 1 from the centre: radius √(4 − 1) = √3, centre (0, 0, 1).
             return Compute(kPlaneSphere, {PlaneCoordinates(0, 0, 1, 1), SphereRadius(o, 2)});
         },
         true,
         {0, 0, 1},
         {0, 0, 1},
         Single(std::sqrt(3.0))},
        {"normal-form plane keeps its normal's length",
         [&] {
             // The plane is z = 1 as before, but the normal comes out as the given (0, 0, 3), not
             // normalised.
             return Compute(kPlaneSphere, {PlanePV({7, 7, 1}, {0, 0, 3}), SphereRadius(o, 2)});
         },
         true,
         {0, 0, 1},
         {0, 0, 3},
         Single(std::sqrt(3.0))},
        {"parametric plane through the centre",
         [&] {
             // Normal (0,2,0) × (0,0,2) = (4,0,0); the sphere's radius is |(0,3,4)| = 5 and the
             // plane passes its centre, so the circle radius is 5.
             return Compute(kPlaneSphere,
                            {PlanePVV({1, 2, 3}, {0, 2, 0}, {0, 0, 2}), SphereVector({1, 2, 3}, {0, 3, 4})});
         },
         true,
         {1, 2, 3},
         {4, 0, 0},
         5},
        {"three-point plane and sphere by a point",
         [&] {
             // Normal (1,0,0) × (0,0,1) = (0,−1,0) on the plane y = 3; sphere radius 5 gives √(25
             // − 9) = 4.
             return Compute(kPlaneSphere,
                            {PlanePPP({0, 3, 0}, {1, 3, 0}, {0, 3, 1}), SpherePoint(o, {0, 0, 5})});
         },
         true,
         {0, 3, 0},
         {0, -1, 0},
         4},
        {"plane touching the sphere",
         [&] {
             // A touching plane yields radius 0 with the centre at the touching point.
             return Compute(kPlaneSphere, {PlaneCoordinates(0, 0, 1, 2), SphereRadius(o, 2)});
         },
         true,
         {0, 0, 2},
         {0, 0, 1},
         0},
        {"plane missing the sphere",
         [&] {
             return Compute(kPlaneSphere, {PlaneCoordinates(0, 0, 1, 3), SphereRadius(o, 2)});
         },
         false,
         {},
         {},
         0},
        {"sphere as entry 1, plane as entry 2",
         [&] {
             // The entries are swapped; x = 3 cuts the radius-5 sphere about (0,0,1) at distance
             // 3, radius 4, centre (3, 0, 1).
             return Compute(kPlaneSphere, {SphereRadius({0, 0, 1}, 5), PlaneCoordinates(1, 0, 0, 3)});
         },
         true,
         {3, 0, 1},
         {1, 0, 0},
         4},
        {"spheres crossing",
         [&] {
             // Centres 8 apart with radius 5 each: the circle lies at the midpoint (4, 0, 0) with
             // radius √(25 − 16) = 3, and its normal is the centre difference (8, 0, 0).
             return Compute(kSphereSphere, {SphereRadius(o, 5), SphereRadius({8, 0, 0}, 5)});
         },
         true,
         {4, 0, 0},
         {8, 0, 0},
         3},
        {"spheres touching from outside",
         [&] {
             // The second radius is |(5,3,0) − (5,0,0)| = 3; 2 + 3 = 5 is the centre distance, so
             // they touch at (2, 0, 0).
             return Compute(kSphereSphere, {SphereRadius(o, 2), SpherePoint({5, 0, 0}, {5, 3, 0})});
         },
         true,
         {2, 0, 0},
         {5, 0, 0},
         0},
        {"spheres touching from inside",
         [&] {
             // Radius |(3,0,0)| = 3 at distance 2 inside radius 5: 2 + 3 = 5, touching at (0, 0,
             // 5).
             return Compute(kSphereSphere, {SphereRadius(o, 5), SphereVector({0, 0, 2}, {3, 0, 0})});
         },
         true,
         {0, 0, 5},
         {0, 0, 2},
         0},
        {"spheres apart",
         [&] {
             // 2 + 3 < 6, so the spheres are apart.
             return Compute(kSphereSphere, {SphereRadius(o, 2), SphereRadius({6, 0, 0}, 3)});
         },
         false,
         {},
         {},
         0},
        {"sphere inside the other",
         [&] {
             // Distance 1 < 5 − 1, so the small sphere lies wholly inside.
             return Compute(kSphereSphere, {SphereRadius(o, 5), SphereRadius({1, 0, 0}, 1)});
         },
         false,
         {},
         {},
         0},
    };
    for (const tCircleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string circle = c.Build();
        if (!c.Exists) {
            for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(AllNaN(Slot(circle, slot)));
            continue;
        }
        EXPECT_TRUE(Near(Slot(circle, 1), c.Centre, 1e-5));
        EXPECT_TRUE(Near(Slot(circle, 2), c.Normal, 1e-5));
        EXPECT_TRUE(Near(Slot(circle, 3), {c.Radius, 0, 0}, 1e-5));
    }
}

// Same centre and both radii 2 (the vector (0,2,0) has length 2): the spheres coincide, yet centre
// and radius must be NaN.
TEST_F(IntersectionPlanesCircles, IdenticalSpheresGiveNoCircle) {
    const std::string circle =
        Compute(kSphereSphere, {SphereRadius({1, 1, 1}, 2), SphereVector({1, 1, 1}, {0, 2, 0})});
    EXPECT_TRUE(AllNaN(Slot(circle, 1)));
    EXPECT_TRUE(AllNaN(Slot(circle, 3)));
}

TEST_F(IntersectionPlanesCircles, IntersectionFromASelectionCreatesBothRoots) {
    const std::string sphere = SphereRadius({0, 0, 0}, 2);
    const std::string line = LinePV({0, 0, -5}, {0, 0, 1});
    // The line enters the radius-2 sphere from z = −5, so the selected object is the _2 root at
    // (0, 0, −2).
    const std::string selected = Create("INTERSECTION", {sphere, line});
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(Objects.GetConstructionDescription(selected), "CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE_2");
    EXPECT_TRUE(Near(Slot(selected, 1), {0, 0, -2}));
    EXPECT_FALSE(Objects.IsEditable(selected));
    EXPECT_FALSE(Objects.IsTextureAllowed(selected));
    // The line comes first among the involved objects although it was selected second.
    EXPECT_EQ(Objects.GetInvolvedObjectNames(selected)[0], line);
    // The first root follows in the next pass.
    const std::string first = Objects.GetObjectData(Objects.GetObjectsCount() - 2).Name;
    EXPECT_EQ(Objects.GetConstructionDescription(first), "CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE_1");
    Pass();
    EXPECT_TRUE(Near(Slot(first, 1), {0, 0, 2}));

    const std::string circle =
        Create("INTERSECTION", {SphereRadius({0, 0, 0}, 2), PlaneCoordinates(0, 0, 1, 0)});
    EXPECT_EQ(Objects.GetCategory(circle), "CIRCLE:POINT_VECTOR_RADIUS");
    EXPECT_TRUE(Near(Slot(circle, 3), {2, 0, 0}));
    const std::string cut =
        Create("INTERSECTION", {PlaneCoordinates(1, 0, 0, 1), PlaneCoordinates(0, 1, 0, 2)});
    EXPECT_EQ(Objects.GetCategory(cut), "LINE:POINT_VECTOR");
    EXPECT_TRUE(Near(Slot(cut, 1), {1, 2, 0}));
}

// Routine is the expected error source and message suffix; First and Second build the inputs in
// entry order.
struct tReportCase {
    const char* Routine;
    std::string Description;
    std::function<std::string()> First, Second;
};

TEST_F(IntersectionPlanesCircles, UnknownInputCategoryIsReportedAndComputesWithZeros) {
    // A category written in lower case (only possible through a broken project file) still has the short
    // category LINE, SEGMENT, PLANE or SPHERE, so the description dispatches, but no form is recognised.
    auto bad = [&](const std::string& category) {
        return Make("x", category, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 1, 1}});
    };
    const std::vector<tReportCase> cases{
        {"UpdateConstruction_IntersectionLineLine", "CONSTRUCTION:INTERSECTION_BY_LINE_LINE",
         [&] { return bad("line:point_vector"); },
         [&] {
             return LinePV({0, 0, 0}, {1, 0, 0});
         }},
        {"UpdateConstruction_IntersectionLineSegment", "CONSTRUCTION:INTERSECTION_BY_LINE_SEGMENT",
         [&] {
             return LinePV({0, 0, 0}, {1, 0, 0});
         },
         [&] { return bad("segment:point_point"); }},
        {"UpdateConstruction_IntersectionSegmentSegment", "CONSTRUCTION:INTERSECTION_BY_SEGMENT_SEGMENT",
         [&] { return bad("segment:point_point"); },
         [&] {
             return SegmentPV({0, 0, 0}, {1, 0, 0});
         }},
        {"UpdateConstruction_IntersectionLinePlane", "CONSTRUCTION:INTERSECTION_BY_LINE_PLANE",
         [&] {
             return LinePV({0, 0, 0}, {1, 0, 0});
         },
         [&] { return bad("plane:coordinates"); }},
        {"UpdateConstruction_IntersectionSegmentPlane", "CONSTRUCTION:INTERSECTION_BY_SEGMENT_PLANE",
         [&] { return bad("segment:point_vector"); }, [&] { return PlaneCoordinates(1, 0, 0, 0); }},
        {"UpdateConstruction_IntersectionPlanePlane", "CONSTRUCTION:INTERSECTION_BY_PLANE_PLANE",
         [&] { return bad("plane:point_vector"); }, [&] { return PlaneCoordinates(1, 0, 0, 0); }},
        {"UpdateConstruction_IntersectionLineSphere", "CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE_1",
         [&] {
             return LinePV({0, 1, 0}, {1, 0, 0});
         },
         [&] { return bad("sphere:point_radius"); }},
        {"UpdateConstruction_IntersectionSegmentCylinder", "CONSTRUCTION:INTERSECTION_BY_SEGMENT_CYLINDER_2",
         [&] { return bad("segment:point_point"); },
         [&] {
             return Cylinder({0, 0, 0}, {0, 0, 1}, 1);
         }},
        {"UpdateConstruction_IntersectionLineCone", "CONSTRUCTION:INTERSECTION_BY_LINE_CONE_1",
         [&] {
             return LinePV({0, 0, 0}, {1, 0, 0});
         },
         [&] { return bad("DOUBLECONE:POINT_VECTOR_ANGLE"); }},
        {"UpdateConstruction_IntersectionPlaneSphere", "CONSTRUCTION:INTERSECTION_BY_PLANE_SPHERE",
         [&] { return bad("plane:coordinates"); },
         [&] {
             return SphereRadius({0, 0, 0}, 1);
         }},
        {"UpdateConstruction_IntersectionSphereSphere", "CONSTRUCTION:INTERSECTION_BY_SPHERE_SPHERE",
         [&] {
             return SphereRadius({0, 0, 0}, 1);
         },
         [&] { return bad("sphere:point_point"); }},
    };
    for (const tReportCase& c : cases) {
        SCOPED_TRACE(c.Routine);
        // Clearing the report before each case makes HasError reflect only this computation.
        BugReport.DeleteErrorMessage();
        const std::string result = Compute(c.Description, {c.First(), c.Second()});
        ASSERT_TRUE(BugReport.HasError());
        EXPECT_EQ(BugReport.GetErrorType(), c.Routine);
        // The message must end with "SolutionError in Modul " followed by the routine's name.
        EXPECT_TRUE(BugReport.GetErrorMessage().ends_with(std::string("SolutionError in Modul ") + c.Routine))
            << BugReport.GetErrorMessage();
        // Zero vectors in place of the unknown input: nothing meets them here.
        EXPECT_TRUE(AnyNaN(Slot(result, 1)));
    }
}

TEST_F(IntersectionPlanesCircles, KnownCategoriesReportNothing) {
    // Every form used here, including the cone with length and two radii, must compute without any
    // report.
    Compute("CONSTRUCTION:INTERSECTION_BY_LINE_LINE",
            {LinePV({0, 0, 0}, {1, 0, 0}), LinePP({0, 0, 1}, {0, 1, 1})});
    Compute(kPlanePlane, {PlanePV({0, 0, 0}, {0, 0, 1}), PlanePPP({0, 0, 0}, {1, 0, 0}, {0, 0, 1})});
    Compute("CONSTRUCTION:INTERSECTION_BY_LINE_CONE_2",
            {LinePV({0, 0, 0}, {1, 0, 0}), Cone({0, 0, 0}, {0, 0, 1}, 30)});
    Compute("CONSTRUCTION:INTERSECTION_BY_LINE_CONE_2",
            {LinePV({0, 0, 0}, {1, 0, 0}),
             Make("C", "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS", {{0, 0, 0}, {0, 0, 1}, {30, 0, 0}})});
    EXPECT_FALSE(BugReport.HasError()) << BugReport.GetErrorMessage();
}

} // namespace
