// Points placed on objects on hand-picked cases: every kind's formula and copied slots, the axis alignment
// of cylinders, circles and cones, creation from a selection (flags, bounds, starting values) and the
// failure cases (NaN input, zero axis, a bound object that changed its category).
#include "IntersectionFixture.h"
#include "TavikConstructionPointsOnObjects.h"
#include "TavikMath.h"

#include <functional>
#include <tuple>
#include <vector>

namespace {

// One hand-picked case: the name labels failures through SCOPED_TRACE, and the expected value is
// compared with slot 1 of the built point.
struct tPointCase {
    const char* Name;
    std::function<std::string()> Build; // the point, with its parameters set
    tVector3f Expected;
};

// Adds one helper to the intersection fixture so that each case can build a point on an object
// with its parameters already applied.
class PointOnObjectCases : public IntersectionFixture {
  protected:
    // A point of the description on the object with the given parameter slots, computed once.
    std::string PointOn(const std::string& description, const std::string& object,
                        std::initializer_list<std::pair<int, Single>> parameters) {
        // The description chooses the formula and the bound object is its only input; the point is
        // built in the "POINT" category.
        const std::string point = Construct(description, "POINT", {object});
        // Each parameter goes into the x component of its slot, with y and z zero, so an empty
        // list leaves every slot as Construct made it.
        for (const auto& [slot, value] : parameters) SetSlot(point, slot, {value, 0, 0});
        // Recomputing once after all slots are set means slot 1 holds the point for exactly these
        // parameters.
        Recompute(point);
        return point;
    }
};

TEST_F(PointOnObjectCases, EveryKind) {
    const std::string p = "CONSTRUCTION:POINT_BY_";
    // Each builder is a lambda, so its object and point are only created inside the loop, under
    // that case's trace.
    const std::vector<tPointCase> cases{
        {"line by two points, lambda 0.5",
         [&] {
             // A + λ(B − A) = (0,0,0) + 0.5·(2,0,0) = (1,0,0).
             return PointOn(p + "LINE_(POINT_POINT)", LinePP({0, 0, 0}, {2, 0, 0}), {{3, 0.5f}});
         },
         {1, 0, 0}},
        {"line by point and vector, lambda -2",
         [&] {
             // P + λv = (1,1,1) − 2·(1,2,3) = (−1,−3,−5).
             return PointOn(p + "LINE_(POINT_VECTOR)", LinePV({1, 1, 1}, {1, 2, 3}), {{3, -2}});
         },
         {-1, -3, -5}},
        {"segment end, lambda 1",
         [&] {
             // λ = 1 lands on B: (1,2,3) + (3,4,0) = (4,6,3).
             return PointOn(p + "SEGMENT_(POINT_POINT)", SegmentPP({1, 2, 3}, {4, 6, 3}), {{3, 1}});
         },
         {4, 6, 3}},
        {"segment by vector, lambda 0.25",
         [&] {
             // 0.25·(4,8,−4) = (1,2,−1); λ scales the stored vector itself.
             return PointOn(p + "SEGMENT_(POINT_VECTOR)", SegmentPV({0, 0, 0}, {4, 8, -4}), {{3, 0.25f}});
         },
         {1, 2, -1}},
        {"three-point plane, lambda 2 and mu 3",
         [&] {
             // λ sits in slot 3 and μ in slot 5: A + 2(B − A) + 3(C − A) = (2,3,0).
             return PointOn(p + "PLANE_(POINT_POINT_POINT)", PlanePPP({0, 0, 0}, {1, 0, 0}, {0, 1, 0}),
                            {{3, 2}, {5, 3}});
         },
         {2, 3, 0}},
        {"parametric plane, lambda 1 and mu -1",
         [&] {
             // (1,1,1) + 1·(1,0,1) − 1·(0,2,0) = (2,−1,2).
             return PointOn(p + "PLANE_(POINT_VECTOR_VECTOR)", PlanePVV({1, 1, 1}, {1, 0, 1}, {0, 2, 0}),
                            {{3, 1}, {5, -1}});
         },
         {2, -1, 2}},
        {"plane by point and normal: its point",
         [&] {
             // With no parameters, the point is the plane's own point.
             return PointOn(p + "PLANE_(POINT_VECTOR)", PlanePV({3, 4, 5}, {0, 0, 1}), {});
         },
         {3, 4, 5}},
        {"plane 2z = 4: the foot from the origin",
         [&] { return PointOn(p + "PLANE_(COORDINATES)", PlaneCoordinates(0, 0, 2, 4), {}); },
         {0, 0, 2}},
        {"plane x + y + z = 3",
         [&] { return PointOn(p + "PLANE_(COORDINATES)", PlaneCoordinates(1, 1, 1, 3), {}); },
         {1, 1, 1}},
        {"sphere, azimuth 0, polar 90",
         [&] {
             // Slot 2 is the azimuth from +x and slot 3 the polar angle from +z, in degrees:
             // centre + 2·(1,0,0) = (3,1,1).
             return PointOn(p + "SPHERE_(POINT_RADIUS)", SphereRadius({1, 1, 1}, 2), {{2, 0}, {3, 90}});
         },
         {3, 1, 1}},
        {"sphere, polar 0 is the top",
         [&] {
             // Polar 0 is straight up: (1,1,1) + (0,0,2).
             return PointOn(p + "SPHERE_(POINT_RADIUS)", SphereRadius({1, 1, 1}, 2), {{2, 0}, {3, 0}});
         },
         {1, 1, 3}},
        {"sphere by vector, azimuth 90, polar 90",
         [&] {
             // The radius is the vector's length, |(0,3,4)| = 5, so azimuth 90 and polar 90 give
             // (0,5,0).
             return PointOn(p + "SPHERE_(POINT_VECTOR)", SphereVector({0, 0, 0}, {0, 3, 4}),
                            {{2, 90}, {3, 90}});
         },
         {0, 5, 0}},
        {"sphere by point, polar 180 is the bottom",
         [&] {
             // The radius is |(1,0,3) − (1,0,0)| = 3; polar 180 ignores the azimuth of 45 and
             // gives centre − 3z.
             return PointOn(p + "SPHERE_(POINT_POINT)", SpherePoint({1, 0, 0}, {1, 0, 3}),
                            {{2, 45}, {3, 180}});
         },
         {1, 0, -3}},
        {"cylinder along z, h not scaled by |a|",
         [&] {
             // The axis (0,0,5) has length 5, yet h = 2 lands at z = 2, not 10, so h is measured
             // along the normalised axis.
             return PointOn(p + "CYLINDER", Cylinder({0, 0, 0}, {0, 0, 5}, 1), {{2, 90}, {3, 2}});
         },
         {0, 1, 2}},
        {"cylinder along x: local x goes to -z",
         [&] {
             // The alignment matrix for +x sends local x to −z, so azimuth 0 gives base +
             // 1·(0,0,−1) = (1,2,2).
             return PointOn(p + "CYLINDER", Cylinder({1, 2, 3}, {1, 0, 0}, 1), {{2, 0}, {3, 0}});
         },
         {1, 2, 2}},
        {"cylinder along x, height 4",
         [&] {
             // base + 4·(1,0,0) along the axis + 2·(0,0,−1) radially = (4,0,−2).
             return PointOn(p + "CYLINDER", Cylinder({0, 0, 0}, {3, 0, 0}, 2), {{2, 0}, {3, 4}});
         },
         {4, 0, -2}},
        {"cone, 45 degrees, h 2",
         [&] {
             // The radius at height 2 is 2·tan 45° = 2, so apex (1,1,1) + (2,0,2) = (3,1,3).
             return PointOn(p + "CONE", Cone({1, 1, 1}, {0, 0, 1}, 45), {{2, 0}, {3, 2}});
         },
         {3, 1, 3}},
        {"double cone, negative h on the other nappe",
         [&] {
             // The radial offset scales with the signed h, so it flips too: −3·((0,1,0)·tan 45° +
             // (0,0,1)) = (0,−3,−3).
             return PointOn(p + "DOUBLECONE", DoubleCone({0, 0, 0}, {0, 0, 2}, 45), {{2, 90}, {3, -3}});
         },
         {0, -3, -3}},
        {"circle with normal -z mirrors y",
         [&] {
             // For −z the matrix is the half turn about x, so local y maps to −y: (1,1,1) +
             // 2·(0,−1,0).
             return PointOn(p + "CIRCLE", Circle({1, 1, 1}, {0, 0, -1}, 2), {{2, 90}});
         },
         {1, -1, 1}},
        {"circle with normal +z",
         [&] {
             // For +z the matrix is the identity: (1,1,1) + 2·(0,1,0) = (1,3,1).
             return PointOn(p + "CIRCLE", Circle({1, 1, 1}, {0, 0, 3}, 2), {{2, 90}});
         },
         {1, 3, 1}},
        {"circle with normal +y",
         [&] {
             // Turning z onto +y keeps local x in place, so azimuth 0 gives (1,0,0).
             return PointOn(p + "CIRCLE", Circle({0, 0, 0}, {0, 4, 0}, 1), {{2, 0}});
         },
         {1, 0, 0}},
    };
    for (const tPointCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Build runs inside the trace, so a failure inside the construction also names the case;
        // the tolerance is 1e-5.
        EXPECT_TRUE(Near(Slot(c.Build(), 1), c.Expected, 1e-5));
    }
}

TEST_F(PointOnObjectCases, CopiesTheObjectDataAndKeepsTheParameters) {
    const std::string p = "CONSTRUCTION:POINT_BY_";
    const std::string line = PointOn(p + "LINE_(POINT_POINT)", LinePP({0, 0, 0}, {2, 0, 0}), {{3, 0.5f}});
    // The point copies its object's data into its own slots next to its parameters: A in 2, λ in
    // 3, and B in 4.
    EXPECT_EQ(Slot(line, 2), (tVector3f{0, 0, 0}));
    EXPECT_EQ(Slot(line, 3), (tVector3f{0.5f, 0, 0}));
    EXPECT_EQ(Slot(line, 4), (tVector3f{2, 0, 0})); // B itself, not the direction

    // A three-point plane interleaves its slots: A in 2, λ in 3, B in 4, μ in 5 and C in 6.
    const std::string plane =
        PointOn(p + "PLANE_(POINT_POINT_POINT)", PlanePPP({1, 0, 0}, {2, 0, 0}, {1, 1, 0}), {{3, 2}, {5, 3}});
    EXPECT_EQ(Slot(plane, 2), (tVector3f{1, 0, 0}));
    EXPECT_EQ(Slot(plane, 4), (tVector3f{2, 0, 0}));
    EXPECT_EQ(Slot(plane, 5), (tVector3f{3, 0, 0}));
    EXPECT_EQ(Slot(plane, 6), (tVector3f{1, 1, 0}));

    const std::string sphere =
        PointOn(p + "SPHERE_(POINT_POINT)", SpherePoint({1, 1, 1}, {1, 4, 5}), {{2, 30}, {3, 60}});
    // The sphere by two points stores a radius, not its second point: |(1,4,5) − (1,1,1)| =
    // |(0,3,4)| = 5 in slot 5.
    EXPECT_EQ(Slot(sphere, 2), (tVector3f{30, 0, 0}));
    EXPECT_EQ(Slot(sphere, 3), (tVector3f{60, 0, 0}));
    EXPECT_EQ(Slot(sphere, 4), (tVector3f{1, 1, 1}));
    EXPECT_EQ(Slot(sphere, 5), (tVector3f{5, 0, 0}));

    const std::string cylinder =
        PointOn(p + "CYLINDER", Cylinder({1, 2, 3}, {0, 1, 1}, 4), {{2, 10}, {3, -7}});
    // The cylinder keeps h in 3, base in 4, the unnormalised axis in 5 and the radius in 6.
    EXPECT_EQ(Slot(cylinder, 3), (tVector3f{-7, 0, 0}));
    EXPECT_EQ(Slot(cylinder, 4), (tVector3f{1, 2, 3}));
    EXPECT_EQ(Slot(cylinder, 5), (tVector3f{0, 1, 1}));
    EXPECT_EQ(Slot(cylinder, 6), (tVector3f{4, 0, 0}));

    const std::string circle = PointOn(p + "CIRCLE", Circle({1, 2, 3}, {0, 1, 1}, 4), {{2, 10}});
    // A circle has only an azimuth, so its centre, normal and radius start one slot earlier, at 3.
    EXPECT_EQ(Slot(circle, 3), (tVector3f{1, 2, 3}));
    EXPECT_EQ(Slot(circle, 4), (tVector3f{0, 1, 1}));
    EXPECT_EQ(Slot(circle, 5), (tVector3f{4, 0, 0}));

    const std::string cone =
        PointOn(p + "DOUBLECONE", DoubleCone({1, 2, 3}, {0, 1, 1}, 30), {{2, 10}, {3, 2}});
    // The double cone keeps its apex in 4, its axis in 5 and its angle in degrees in 6.
    EXPECT_EQ(Slot(cone, 4), (tVector3f{1, 2, 3}));
    EXPECT_EQ(Slot(cone, 5), (tVector3f{0, 1, 1}));
    EXPECT_EQ(Slot(cone, 6), (tVector3f{30, 0, 0}));

    // The normal-form planes write only slot 1.
    const std::string normal =
        Construct(p + "PLANE_(POINT_VECTOR)", "POINT", {PlanePV({3, 4, 5}, {0, 0, 1})});
    // The value 7,7,7 survives the recompute, which shows the routine leaves slot 2 alone.
    SetSlot(normal, 2, {7, 7, 7});
    Recompute(normal);
    EXPECT_EQ(Slot(normal, 2), (tVector3f{7, 7, 7}));
}

TEST_F(PointOnObjectCases, ParametersAreNotClampedByTheRoutine) {
    const std::string segment = SegmentPP({0, 0, 0}, {1, 0, 0});
    // Created from a selection rather than constructed, so the point carries the segment's bounds
    // 0 … 1 on slot 3.
    const std::string point = Create("POINT", {segment});
    SetSlot(point, 3,
            {3, 0, 0}); // beyond the bounds 0 … 1: the equation panel keeps it inside, not the routine
    Pass();
    // (0,0,0) + 3·(1,0,0) = (3,0,0), although λ lies outside the bounds.
    EXPECT_TRUE(Near(Slot(point, 1), {3, 0, 0}));
    EXPECT_EQ(Slot(point, 3).x, 3);
}

TEST_F(PointOnObjectCases, AxisAlignmentMatrixTurnsTheLocalZAxisOntoTheAxis) {
    struct tAxisCase {
        const char* Name;
        tVector3f Axis;
    };
    // The cases cover each sign of each component, the zero-x branches and an x just above the
    // 1e-4 band.
    const std::vector<tAxisCase> axes{
        {"+z", {0, 0, 3}},           {"-z", {0, 0, -1}},
        {"+x", {2, 0, 0}},           {"-x", {-1, 0, 0}},
        {"+y", {0, 1, 0}},           {"-y", {0, -5, 0}},
        {"x = 0, y > 0", {0, 2, 1}}, {"x = 0, y < 0", {0, -2, -1}},
        {"x < 0", {-3, 1, 2}},       {"x > 0, y < 0", {1, -4, -2}},
        {"oblique", {7, 3, -9}},     {"x = 1e-4", {1e-4f, 1, 1}},
    };
    for (const tAxisCase& c : axes) {
        SCOPED_TRACE(c.Name);
        const tMatrix3f m = AxisAlignmentMatrix(c.Axis);
        // Whatever the length of the input axis, local z must land on the unit axis.
        EXPECT_TRUE(Near(MultiplyMatrixVector(m, {0, 0, 1}), NormalizeVector(c.Axis), 1e-6));
        // A rotation: the images of the local axes stay orthonormal and right-handed.
        const tVector3f ex = MultiplyMatrixVector(m, {1, 0, 0}), ey = MultiplyMatrixVector(m, {0, 1, 0});
        EXPECT_NEAR(VectorLength(ex), 1, 1e-6);
        EXPECT_NEAR(VectorLength(ey), 1, 1e-6);
        EXPECT_NEAR(DotProduct(ex, ey), 0, 1e-6);
        EXPECT_TRUE(Near(CrossProduct(ex, ey), MultiplyMatrixVector(m, {0, 0, 1}), 1e-6));
    }
    // +z is the identity; -z the half turn about x.
    EXPECT_TRUE(Near(MultiplyMatrixVector(AxisAlignmentMatrix({0, 0, 1}), {1, 2, 3}), {1, 2, 3}, 1e-6));
    // The half turn about x keeps x and negates y and z: (1,2,3) becomes (1,−2,−3).
    EXPECT_TRUE(Near(MultiplyMatrixVector(AxisAlignmentMatrix({0, 0, -2}), {1, 2, 3}), {1, -2, -3}, 1e-6));
    // Inside the band 0 < |ax| < 1e-4 the rotation axis stays x; the local z axis lands next to the axis.
    const tVector3f tiny{5e-5f, -1, 1};
    EXPECT_TRUE(
        Near(MultiplyMatrixVector(AxisAlignmentMatrix(tiny), {0, 0, 1}), NormalizeVector(tiny), 1e-4));
    // A zero axis cannot be normalised, so the matrix carries NaN into its image.
    EXPECT_TRUE(AnyNaN(MultiplyMatrixVector(AxisAlignmentMatrix({0, 0, 0}), {0, 0, 1})));
}

TEST_F(PointOnObjectCases, CreationSetsFlagsBoundsAndStartingValues) {
    struct tCreationCase {
        const char* Name;
        std::function<std::string()> Object;
        std::string Description;
        bool Editable;
        tVector3f Start;
        std::vector<std::tuple<int, Single, Single>> Bounds;
    };
    // ±99999 are the bounds that stand for an unbounded parameter.
    const tValueBounds all{-99999, 99999};
    const std::vector<tCreationCase> cases{
        {"line",
         [&] {
             // The point starts at the line's own point, which is λ = 0.
             return LinePV({1, 2, 3}, {1, 0, 0});
         },
         "CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)",
         true,
         {1, 2, 3},
         {{3, all.Min, all.Max}}},
        {"segment",
         [&] {
             // A segment's point starts at A, its λ = 0 end.
             return SegmentPP({1, 2, 3}, {0, 0, 0});
         },
         "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_POINT)",
         true,
         {1, 2, 3},
         {{3, 0, 1}}},
        {"parametric plane",
         [&] {
             return PlanePVV({1, 2, 3}, {1, 0, 0}, {0, 1, 0});
         },
         "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)",
         true,
         {1, 2, 3},
         {{3, all.Min, all.Max}, {5, all.Min, all.Max}}},
        {"plane by normal",
         [&] {
             // Normal-form planes have no parameters, so they are not editable and have no bounds.
             return PlanePV({1, 2, 3}, {0, 0, 1});
         },
         "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR)",
         false,
         {1, 2, 3},
         {}},
        {"plane by coordinates",
         [&] { return PlaneCoordinates(0, 0, 1, 3); },
         "CONSTRUCTION:POINT_BY_PLANE_(COORDINATES)",
         false,
         {0, 0, 3},
         {}},
        {"sphere",
         [&] {
             // Starting at azimuth 0 and polar 90 gives centre + r·x = (1,2,3) + (2,0,0).
             return SphereRadius({1, 2, 3}, 2);
         },
         "CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)",
         true,
         {3, 2, 3},
         {{2, 0, 360}, {3, 0, 180}}},
        {"cylinder",
         [&] {
             // Starting at azimuth 0 and h 0 gives base + r·x = (2,0,0).
             return Cylinder({0, 0, 0}, {0, 0, 1}, 2);
         },
         "CONSTRUCTION:POINT_BY_CYLINDER",
         true,
         {2, 0, 0},
         {{2, 0, 360}, {3, all.Min, all.Max}}},
        {"circle",
         [&] {
             // (0,0,1) + 3·(1,0,0) = (3,0,1).
             return Circle({0, 0, 1}, {0, 0, 1}, 3);
         },
         "CONSTRUCTION:POINT_BY_CIRCLE",
         true,
         {3, 0, 1},
         {{2, 0, 360}}},
        {"cone",
         [&] {
             // h starts at 0, so the point starts at the apex, and a single cone's h is bounded
             // below by 0.
             return Cone({0, 0, 0}, {0, 0, 1}, 30);
         },
         "CONSTRUCTION:POINT_BY_CONE",
         true,
         {0, 0, 0},
         {{2, 0, 360}, {3, 0, 99999}}},
        {"double cone",
         [&] {
             // Unlike the cone, h runs over both nappes, so its bounds are ±99999.
             return DoubleCone({0, 0, 0}, {0, 0, 1}, 30);
         },
         "CONSTRUCTION:POINT_BY_DOUBLECONE",
         true,
         {0, 0, 0},
         {{2, 0, 360}, {3, all.Min, all.Max}}},
    };
    for (const tCreationCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string point = Create("POINT", {c.Object()});
        ASSERT_FALSE(point.empty());
        EXPECT_EQ(Objects.GetConstructionDescription(point), c.Description);
        EXPECT_EQ(Objects.IsEditable(point), c.Editable);
        // No created point may take a texture.
        EXPECT_FALSE(Objects.IsTextureAllowed(point));
        EXPECT_TRUE(Near(Slot(point, 1), c.Start, 1e-5));
        for (const auto& [slot, min, max] : c.Bounds) {
            EXPECT_EQ(Objects.GetVectorValueBounds(point, slot).Min, min) << "slot " << slot;
            EXPECT_EQ(Objects.GetVectorValueBounds(point, slot).Max, max) << "slot " << slot;
        }
    }
}

TEST_F(PointOnObjectCases, InvalidInputsGiveAnInvalidPoint) {
    const std::string p = "CONSTRUCTION:POINT_BY_";
    // A zero normal has no foot point, whatever d is.
    EXPECT_TRUE(AllNaN(Slot(PointOn(p + "PLANE_(COORDINATES)", PlaneCoordinates(0, 0, 0, 4), {}), 1)));
    EXPECT_TRUE(AllNaN(Slot(PointOn(p + "PLANE_(COORDINATES)", PlaneCoordinates(0, 0, 0, 0), {}), 1)));
    EXPECT_TRUE(
        AllNaN(Slot(PointOn(p + "CYLINDER", Cylinder({0, 0, 0}, {0, 0, 0}, 1), {{2, 30}, {3, 1}}), 1)));
    EXPECT_TRUE(AllNaN(Slot(PointOn(p + "CIRCLE", Circle({0, 0, 0}, {0, 0, 0}, 1), {{2, 30}}), 1)));
    const Single nan = NaNVector().x;
    // A single NaN in the axis only promises some NaN in the point, not all three.
    EXPECT_TRUE(AnyNaN(Slot(PointOn(p + "CONE", Cone({0, 0, 0}, {nan, 0, 1}, 30), {{2, 30}, {3, 1}}), 1)));
    EXPECT_TRUE(AllNaN(Slot(PointOn(p + "SPHERE_(POINT_RADIUS)", SphereRadius({nan, nan, nan}, 1), {}), 1)));

    // A point on an invalid line is invalid, and recovers in the pass in which the line does.
    const std::string line = LinePV({nan, nan, nan}, {1, 0, 0});
    const std::string point = PointOn(p + "LINE_(POINT_VECTOR)", line, {{3, 2}});
    EXPECT_TRUE(AllNaN(Slot(point, 1)));
    // Giving the line a finite point at (1,1,1) lets the next pass recompute the line, then the
    // point: (1,1,1) + 2·(1,0,0) = (3,1,1).
    SetSlot(line, 1, {1, 1, 1});
    Pass();
    EXPECT_TRUE(Near(Slot(point, 1), {3, 1, 1}));
}

TEST_F(PointOnObjectCases, BoundObjectOfAnotherCategoryWritesNothing) {
    // The description expects a sphere by radius, but the bound sphere is given by a vector.
    const std::string point = Construct("CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)", "POINT",
                                        {SphereVector({0, 0, 0}, {1, 0, 0})});
    SetSlot(point, 1, {9, 8, 7});
    SetSlot(point, 4, {6, 5, 4});
    Recompute(point);
    // Both preset slots keep their values, so a mismatched category leaves the point untouched.
    EXPECT_EQ(Slot(point, 1), (tVector3f{9, 8, 7}));
    EXPECT_EQ(Slot(point, 4), (tVector3f{6, 5, 4}));
}

} // namespace
