// Every distance and angle created from a selection (given in reverse order, so the category sort decides the
// inputs): the matching description, the result category and the value computed at once.
#include "AngleTestSupport.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// One measurement to create: the description the engine should give it, and a function that builds
// the objects and returns their names, called anew for each check.
struct tCreationCase {
    const char* Description;
    std::function<std::vector<std::string>()> Selection; // in the order the objects are clicked
};

// XY and XZ each make 45 degrees with X; XZ also makes 45 degrees with the ground plane z = 0.
const tVector3f O{0, 0, 0}, X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1}, XY{1, 1, 0}, XZ{1, 0, 1};
// Five units above the origin; most distance scenes place their second object at this height.
const tVector3f Up5{0, 0, 5};

// Fixture step shared by both tests: build a case's objects, select them in reverse click order,
// create one measurement of the given type, and compare its description, category and value with
// what the case expects.
class MeasurementCreation : public AngleFixture {
  protected:
    // Creates from the selection in reverse order and checks the description and the value at once.
    void Check(const std::string& type, const std::vector<tCreationCase>& cases, const std::string& category,
               double value) {
        // Cases run one after another in the same scene, each creating exactly one measurement
        // from its own freshly built objects.
        for (const tCreationCase& c : cases) {
            SCOPED_TRACE(c.Description);
            std::vector<std::string> selection = c.Selection();
            // Reversing the click order means the inputs are right only if the engine's category
            // sort picks them; for example, point then line is selected as line then point.
            std::reverse(selection.begin(), selection.end());
            Select(selection);
            // A successful creation appends one name to SelectedByDialog, so the size before is
            // the reference for the check below.
            const std::size_t before = SelectedByDialog.size();
            Engine.CreateConstruction(type);
            // ASSERT returns from Check on failure, skipping the remaining cases and the error-box
            // check.
            ASSERT_EQ(SelectedByDialog.size(), before + 1) << "nothing created";
            // The newest entry is the measurement just created.
            const std::string name = SelectedByDialog.back();
            EXPECT_EQ(Objects.GetConstructionDescription(name), c.Description);
            EXPECT_EQ(Objects.GetCategory(name), category);
            // The measured value is the x component of slot 1; 1e-4 allows for float storage of 5
            // or 45.
            EXPECT_NEAR(Slot(name, 1).x, value, 1e-4);
        }
        // Checked once after all cases: no creation may have raised an error box.
        EXPECT_TRUE(ErrorBoxes.empty());
    }
    // The plane z = 0 through the origin, spanned by X and Y.
    std::string Ground() { return PlanePVV(O, X, Y); }
};

// Every distance of the scene below is 5.
TEST_F(MeasurementCreation, Distances) {
    std::vector<tCreationCase> cases{
        {"CALCULATION:DISTANCE_VECTOR",
         [&] {
             // The vector (3, 4, 0) has length sqrt(9 + 16) = 5.
             return std::vector{Vector("v", {3, 4, 0})};
         }},
        {"CALCULATION:DISTANCE_SEGMENT",
         [&] {
             return std::vector{SegmentPP(O, {3, 4, 0})};
         }},
        {"CALCULATION:DISTANCE_POINT_POINT",
         [&] {
             return std::vector{Point("P", O), Point("Q", {3, 4, 0})};
         }},
        {"CALCULATION:DISTANCE_POINT_LINE",
         [&] {
             // The point (0, 5, 0) lies 5 from the x-axis.
             return std::vector{Point("P", {0, 5, 0}), LinePV(O, X)};
         }},
        {"CALCULATION:DISTANCE_POINT_SEGMENT",
         [&] {
             // The segment runs from O to (2, 0, 0); the nearest point to (0, 5, 0) is its end O,
             // at distance 5.
             return std::vector{Point("P", {0, 5, 0}), SegmentPV(O, {2, 0, 0})};
         }},
        {"CALCULATION:DISTANCE_POINT_PLANE",
         [&] {
             return std::vector{Point("P", Up5), Ground()};
         }},
        {"CALCULATION:DISTANCE_POINT_SPHERE",
         [&] {
             return std::vector{Point("P", Up5), SphereRadius(O, 1)};
         }},
        {"CALCULATION:DISTANCE_POINT_CYLINDER",
         [&] {
             return std::vector{Point("P", {5, 0, 0}), Cylinder(O, Z, 1)};
         }},
        {"CALCULATION:DISTANCE_LINE_LINE",
         [&] {
             // The x-axis and a line along Y at height 5 are skew; their common perpendicular runs
             // along Z with length 5.
             return std::vector{LinePV(O, X), LinePV(Up5, Y)};
         }},
        {"CALCULATION:DISTANCE_LINE_SEGMENT",
         [&] {
             return std::vector{LinePV(O, X), SegmentPV(Up5, Y)};
         }},
        {"CALCULATION:DISTANCE_LINE_PLANE",
         [&] {
             return std::vector{LinePV(Up5, X), Ground()};
         }},
        {"CALCULATION:DISTANCE_LINE_SPHERE",
         [&] {
             return std::vector{LinePV(O, X), SphereRadius(Up5, 1)};
         }},
        {"CALCULATION:DISTANCE_LINE_CYLINDER",
         [&] {
             return std::vector{LinePV(O, X), Cylinder(Up5, Y, 1)};
         }},
        {"CALCULATION:DISTANCE_SEGMENT_SEGMENT",
         [&] {
             return std::vector{SegmentPV(O, X), SegmentPV(Up5, X)};
         }},
        {"CALCULATION:DISTANCE_SEGMENT_PLANE",
         [&] {
             return std::vector{SegmentPV(Up5, X), Ground()};
         }},
        {"CALCULATION:DISTANCE_SEGMENT_SPHERE",
         [&] {
             return std::vector{SegmentPV(O, X), SphereRadius(Up5, 1)};
         }},
        {"CALCULATION:DISTANCE_SEGMENT_CYLINDER",
         [&] {
             return std::vector{SegmentPV(Up5, X), Cylinder(O, Y, 1)};
         }},
        {"CALCULATION:DISTANCE_PLANE_PLANE",
         [&] {
             // Both planes have normal Z, with constants 0 and 5, so they are parallel and 5
             // apart.
             return std::vector{Ground(), PlaneCoordinates(0, 0, 1, 5)};
         }},
        {"CALCULATION:DISTANCE_PLANE_SPHERE",
         [&] {
             return std::vector{Ground(), SphereRadius(Up5, 1)};
         }},
        {"CALCULATION:DISTANCE_PLANE_CYLINDER",
         [&] {
             return std::vector{Ground(), Cylinder(Up5, X, 1)};
         }},
        {"CALCULATION:DISTANCE_SPHERE_SPHERE",
         [&] {
             return std::vector{SphereRadius(O, 1), SphereRadius(Up5, 1)};
         }},
        {"CALCULATION:DISTANCE_SPHERE_CYLINDER",
         [&] {
             return std::vector{SphereRadius(Up5, 1), Cylinder(O, X, 1)};
         }},
        {"CALCULATION:DISTANCE_CYLINDER_CYLINDER",
         [&] {
             return std::vector{Cylinder(O, X, 1), Cylinder(Up5, Y, 1)};
         }},
    };
    // Guards the list length, so a dropped or added distance case fails the test.
    EXPECT_EQ(cases.size(), 23u);
    Check("DISTANCE", cases, "DISTANCE", 5);
}

// Every angle of the scene below is 45 degrees.
TEST_F(MeasurementCreation, Angles) {
    std::vector<tCreationCase> cases{
        {"CALCULATION:ANGLE_VECTOR_VECTOR",
         [&] {
             return std::vector{Vector("u", X), Vector("v", XY)};
         }},
        {"CALCULATION:ANGLE_VECTOR_LINE",
         [&] {
             return std::vector{Vector("u", X), LinePV(O, XY)};
         }},
        {"CALCULATION:ANGLE_VECTOR_SEGMENT",
         [&] {
             return std::vector{Vector("u", X), SegmentPV(O, XY)};
         }},
        {"CALCULATION:ANGLE_VECTOR_PLANE",
         [&] {
             // XZ = (1, 0, 1) rises one unit per unit along X, making 45 degrees with the ground.
             return std::vector{Vector("u", XZ), Ground()};
         }},
        {"CALCULATION:ANGLE_VECTOR_CYLINDER",
         [&] {
             return std::vector{Vector("u", X), Cylinder(O, XY, 1)};
         }},
        {"CALCULATION:ANGLE_LINE_LINE",
         [&] {
             return std::vector{LinePV(O, X), LinePP(O, XY)};
         }},
        {"CALCULATION:ANGLE_LINE_SEGMENT",
         [&] {
             return std::vector{LinePV(O, X), SegmentPP(O, XY)};
         }},
        {"CALCULATION:ANGLE_LINE_PLANE",
         [&] {
             return std::vector{LinePV(Z, XZ), Ground()};
         }},
        {"CALCULATION:ANGLE_LINE_CYLINDER",
         [&] {
             return std::vector{LinePV(O, X), Cylinder(Z, XY, 1)};
         }},
        {"CALCULATION:ANGLE_SEGMENT_SEGMENT",
         [&] {
             return std::vector{SegmentPV(O, X), SegmentPV(Z, XY)};
         }},
        {"CALCULATION:ANGLE_SEGMENT_PLANE",
         [&] {
             return std::vector{SegmentPV(Z, XZ), Ground()};
         }},
        {"CALCULATION:ANGLE_SEGMENT_CYLINDER",
         [&] {
             return std::vector{SegmentPV(O, X), Cylinder(Z, XY, 1)};
         }},
        {"CALCULATION:ANGLE_PLANE_PLANE",
         [&] {
             // Normals (0, 0, 1) and (0, −1, 1) give cos = 1/sqrt(2), so the planes meet at 45
             // degrees.
             return std::vector{Ground(), PlanePV(Z, {0, -1, 1})};
         }},
        {"CALCULATION:ANGLE_PLANE_CYLINDER",
         [&] {
             return std::vector{Ground(), Cylinder(Z, XZ, 1)};
         }},
        {"CALCULATION:ANGLE_CYLINDER_CYLINDER",
         [&] {
             return std::vector{Cylinder(O, X, 1), Cylinder(Z, XY, 1)};
         }},
    };
    // Guards the list length for the 15 angle descriptions.
    EXPECT_EQ(cases.size(), 15u);
    Check("ANGLE", cases, "ANGLE", 45);
}

// A vector measured alone needs the second entry empty; with a point beside it no distance fits.
TEST_F(MeasurementCreation, VectorWithAPointIsRefused) {
    // No distance description accepts a vector together with a point, so creation must be refused.
    Select({Vector("v", {3, 4, 0}), Point("P", O)});
    const std::size_t before = SelectedByDialog.size();
    Engine.CreateConstruction("DISTANCE");
    // Nothing is added to SelectedByDialog when creation is refused.
    EXPECT_EQ(SelectedByDialog.size(), before);
    // Exactly one error box appears, with this text.
    EXPECT_EQ(ErrorBoxes, std::vector<std::string>{"Error: can't create object!"});
}

} // namespace
