// The reports of the constructions of objects on worked configurations with whole numbers: the sentences in
// order, the numbers the derivation prints, and the slots written back against values computed by hand.
#include "ReportFixture.h"

#include <limits>
#include <utility>

namespace {

// An input object: a category for CreateNewObject and the values of its slots from slot 1 on.
struct tInput {
    const char* Category;
    std::vector<tVector3f> Slots;
};

// One worked construction: its inputs, the description and result category of the object built
// over them, and what its report must print and write back.
struct tConstructionCase {
    const char* Name;
    const char* Description;
    const char* ResultCategory;
    std::vector<tInput> Inputs;
    // Set after the involved names and before the report; in these tables slot 3 holds λ and slot
    // 5 holds μ for a point on a plane, while a point on a sphere takes its angles in slots 2 and
    // 3.
    std::vector<std::pair<int, tVector3f>> Parameters; // the point's own parameter slots
    // Compared with Texts() as a whole ordered list; the lone {1} is what the cylinder and cuboid
    // cases expect, the cylinder printing "Keine Rechnung darstellbar." yet still writing its
    // point.
    std::vector<int> Texts;
    // Each slot listed here is first overwritten with {123, 456, 789}, so a slot the report leaves
    // alone cannot pass by keeping an earlier value.
    std::vector<std::pair<int, tVector3f>> Result; // hand values; a NaN component expects NaN
    // Matched with AnyLineContains, so a piece may be any part of a line and the pieces need no
    // order.
    std::vector<std::string> Printed;              // pieces some line of the report contains
};

// Used as a hand value where the construction has no finite result, as for four points in one
// plane.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Each tConstructionCase in the four tables below becomes one test of this fixture, named after
// its Name field.
class ConstructionReport : public ReportFixture, public ::testing::WithParamInterface<tConstructionCase> {};

// Builds the inputs and the object slot by slot rather than through Construct, so that the
// parameter slots and the marks are in place before the report runs.
TEST_P(ConstructionReport, PrintsItsSentencesAndDerivationAndWritesTheHandValues) {
    const tConstructionCase& c = GetParam();
    std::vector<std::string> names;
    // Inputs are created in table order, and their returned names fill the involved names in that
    // same order.
    for (const tInput& input : c.Inputs) {
        const std::string name = Session.Objects.CreateNewObject("in", input.Category);
        int slot = 1;
        for (const tVector3f& v : input.Slots) Session.Objects.SetVector(name, slot++, v, false);
        names.push_back(name);
    }
    // The result object gets only its category, description and involved names; it is not passed
    // through Construct here.
    const std::string object = Session.Objects.CreateNewObject("c", c.ResultCategory);
    Session.Objects.SetConstructionDescription(object, c.Description);
    // Value-initialised, so entries beyond the inputs stay empty.
    tInvolvedObjectNames involved{};
    for (size_t i = 0; i < names.size(); ++i) involved[i] = names[i];
    Session.Objects.SetConstructionNames(object, involved);
    // Parameters are written after the names are set and before Report reads them.
    for (const auto& [slot, value] : c.Parameters) Session.Objects.SetVector(object, slot, value, false);
    // The mark differs from every hand value in the tables, so a slot holding it afterwards was
    // never written.
    for (const auto& [slot, value] : c.Result)
        Session.Objects.SetVector(object, slot, {123, 456, 789}, false);

    // Plain decimal mode; fraction mode is tested separately below.
    const tReportOutcome outcome = Report(object);
    EXPECT_EQ(Texts(), c.Texts) << testing::PrintToString(Lines());
    for (const std::string& piece : c.Printed)
        EXPECT_TRUE(AnyLineContains(piece)) << piece << "\n" << testing::PrintToString(Lines());
    EXPECT_FALSE(AnyLineContains("Error translating"));
    // This holds even for the coplanar sphere case, whose written values are NaN.
    EXPECT_TRUE(outcome.Errors.empty());
    // Checked one component at a time: a NaN expectation needs NaN, any other value must lie
    // within 1e-5, which takes up float rounding such as 0.6 and 0.8 in the unit vector of (3, 0,
    // 4).
    for (const auto& [slot, expected] : c.Result) {
        const tVector3f got = Slot(object, slot);
        // The components are copied into arrays so one loop can handle x, y and z alike.
        const float e[3] = {expected.x, expected.y, expected.z}, g[3] = {got.x, got.y, got.z};
        for (int i = 0; i < 3; ++i) {
            if (std::isnan(e[i]))
                EXPECT_TRUE(std::isnan(g[i])) << "slot " << slot;
            else
                EXPECT_NEAR(g[i], e[i], 1e-5) << "slot " << slot << " component " << i;
        }
        // A point's further slots (its parameters and the copies of its object) lie outside the slots of
        // the category "POINT" the outcome lists; their values are checked above all the same.
        if (slot > 1 && std::string_view(c.ResultCategory) == "POINT") continue;
        // The slot must also appear in WriteBack, so a correct value that is not listed as written
        // still fails.
        bool reported = false;
        for (const tWrittenSlot& written : outcome.WriteBack) reported |= written.Slot == slot;
        EXPECT_TRUE(reported) << "slot " << slot << " is not listed as written";
    }
}

// clang-format off
const tConstructionCase kPointsOnObjects[] = {
    {"LineByPointAndDirection", "CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", "POINT",
     {{"LINE:POINT_VECTOR", {{1, 2, 3}, {2, 0, -2}}}}, {{3, {0.5f, 0, 0}}}, {1000, 1002},
     {{1, {2, 2, 2}}, {2, {1, 2, 3}}, {4, {2, 0, -2}}}, {"λ = 0.500", "= (2.000 | 2.000 | 2.000)"}},
    {"LineByTwoPoints", "CONSTRUCTION:POINT_BY_LINE_(POINT_POINT)", "POINT",
     {{"LINE:POINT_POINT", {{0, 0, 0}, {2, 0, 0}}}}, {{3, {0.5f, 0, 0}}}, {1000, 1002},
     {{1, {1, 0, 0}}, {4, {2, 0, 0}}}, {"λ · (2.000 | 0.000 | 0.000)", "= (1.000 | 0.000 | 0.000)"}},
    {"SegmentEndAtOne", "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_POINT)", "POINT",
     {{"SEGMENT:POINT_POINT", {{1, 1, 1}, {3, 5, 1}}}}, {{3, {1, 0, 0}}}, {1003, 1004},
     {{1, {3, 5, 1}}}, {"0 ≤ λ ≤ 1", "= (3.000 | 5.000 | 1.000)"}},
    {"SegmentByPointAndDirection", "CONSTRUCTION:POINT_BY_SEGMENT_(POINT_VECTOR)", "POINT",
     {{"SEGMENT:POINT_VECTOR", {{1, 0, 0}, {0, 4, 0}}}}, {{3, {0.25f, 0, 0}}}, {1003, 1004},
     {{1, {1, 1, 0}}}, {"λ = 0.250"}},
    {"PlaneByThreePoints", "CONSTRUCTION:POINT_BY_PLANE_(POINT_POINT_POINT)", "POINT",
     {{"PLANE:POINT_POINT_POINT", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}}, {{3, {2, 0, 0}}, {5, {3, 0, 0}}}, {1005, 1007},
     {{1, {2, 3, 0}}, {6, {0, 1, 0}}}, {"μ = 3.000", "= (2.000 | 3.000 | 0.000)"}},
    {"PlaneByPointAndDirections", "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR_VECTOR)", "POINT",
     {{"PLANE:POINT_VECTOR_VECTOR", {{1, 1, 1}, {1, 0, 0}, {0, 0, 2}}}}, {{3, {-1, 0, 0}}, {5, {0.5f, 0, 0}}},
     {1005, 1007}, {{1, {0, 1, 2}}}, {"λ = −1.000", "= (0.000 | 1.000 | 2.000)"}},
    {"PlaneInNormalForm", "CONSTRUCTION:POINT_BY_PLANE_(POINT_VECTOR)", "POINT",
     {{"PLANE:POINT_VECTOR", {{4, 5, 6}, {0, 0, 1}}}}, {}, {1008, 1009},
     {{1, {4, 5, 6}}}, {"P (4.000 | 5.000 | 6.000)"}},
    {"PlaneInCoordinatesFootFromOrigin", "CONSTRUCTION:POINT_BY_PLANE_(COORDINATES)", "POINT",
     {{"PLANE:COORDINATES", {{1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {9, 0, 0}}}}, {}, {1010, 1011, 1012, 1013, 1014},
     {{1, {1, 2, 2}}}, {"E: 1.000·x + 2.000·y + 2.000·z = 9.000", "n⃗ = (1.000 | 2.000 | 2.000)",
                        "(1.000 | 2.000 | 2.000)²) = 1.000", "= (1.000 | 2.000 | 2.000)"}},
    {"SphereByRadius", "CONSTRUCTION:POINT_BY_SPHERE_(POINT_RADIUS)", "POINT",
     {{"SPHERE:POINT_RADIUS", {{1, 1, 1}, {2, 0, 0}}}}, {{2, {0, 0, 0}}, {3, {90, 0, 0}}},
     {1015, 1016, 1017, 2, 3, 1019, 1018}, {{1, {3, 1, 1}}, {4, {1, 1, 1}}, {5, {2, 0, 0}}},
     {"r = 2.000", "ϕ = 0.000°", "ϑ = 90.000°", "= (3.000 | 1.000 | 1.000)"}},
    {"SphereByVectorTop", "CONSTRUCTION:POINT_BY_SPHERE_(POINT_VECTOR)", "POINT",
     {{"SPHERE:POINT_VECTOR", {{0, 0, 0}, {0, 3, 4}}}}, {{2, {0, 0, 0}}, {3, {0, 0, 0}}},
     {1015, 1016, 1017, 2, 3, 1019, 1018}, {{1, {0, 0, 5}}, {5, {5, 0, 0}}}, {"r = | v⃗ | = 5.000"}},
    {"SphereByPointBottom", "CONSTRUCTION:POINT_BY_SPHERE_(POINT_POINT)", "POINT",
     {{"SPHERE:POINT_POINT", {{1, 0, 0}, {1, 0, 3}}}}, {{2, {0, 0, 0}}, {3, {180, 0, 0}}},
     {1015, 1016, 1017, 2, 3, 1019, 1018}, {{1, {1, 0, -3}}, {5, {3, 0, 0}}}, {"r = | p⃗ − m⃗ | = 3.000"}},
    {"CylinderPrintsTextOneAndStillWrites", "CONSTRUCTION:POINT_BY_CYLINDER", "POINT",
     {{"CYLINDER:POINT_VECTOR_RADIUS", {{0, 0, 0}, {0, 0, 5}, {1, 0, 0}}}}, {{2, {90, 0, 0}}, {3, {2, 0, 0}}}, {1},
     {{1, {0, 1, 2}}}, {"Keine Rechnung darstellbar."}},
};

// Examples: PQ⃗ = (4, 5, 1) − (1, 1, 1) = (3, 4, 0), with the start point in slot 2; a third plane
// point p⃗₁ + v⃗ = (1, 0, 0) + (0, 2, 0) = (1, 2, 0); a quadrangle's fourth direction q⃗ − p⃗ =
// (3, 4, 0) − (1, 1, 0) = (2, 3, 0); corner d⃗ = (5, 5, 5) + (1, 0, 0) = (6, 5, 5).
const tConstructionCase kObjectsThroughObjects[] = {
    {"VectorByTwoPoints", "CONSTRUCTION:VECTOR_BY_POINT_&_POINT", "VECTOR",
     {{"POINT", {{1, 1, 1}}}, {"POINT", {{4, 5, 1}}}}, {}, {1100, 1101},
     {{1, {3, 4, 0}}, {2, {1, 1, 1}}}, {"PQ⃗ = (3.000 | 4.000 | 0.000)"}},
    {"LineByTwoPoints", "CONSTRUCTION:LINE_BY_POINT_&_POINT", "LINE:POINT_POINT",
     {{"POINT", {{1, 2, 3}}}, {"POINT", {{4, 6, 3}}}}, {}, {1200, 1201},
     {{1, {1, 2, 3}}, {2, {4, 6, 3}}}, {"⇔ G: x⃗ = (1.000 | 2.000 | 3.000) + λ · (3.000 | 4.000 | 0.000)"}},
    {"LineByPointAndVector", "CONSTRUCTION:LINE_BY_POINT_&_VECTOR", "LINE:POINT_VECTOR",
     {{"POINT", {{1, 2, 3}}}, {"VECTOR", {{0, 0, 1}}}}, {}, {1202, 1201},
     {{1, {1, 2, 3}}, {2, {0, 0, 1}}}, {"G: x⃗ = (1.000 | 2.000 | 3.000) + λ · (0.000 | 0.000 | 1.000)"}},
    {"SegmentByTwoPoints", "CONSTRUCTION:SEGMENT_BY_POINT_&_POINT", "SEGMENT:POINT_POINT",
     {{"POINT", {{0, 0, 0}}}, {"POINT", {{2, 2, 0}}}}, {}, {1300, 1301},
     {{1, {0, 0, 0}}, {2, {2, 2, 0}}}, {"λ · (2.000 | 2.000 | 0.000); 0 ≤ λ ≤ 1"}},
    {"SegmentByPointAndVector", "CONSTRUCTION:SEGMENT_BY_POINT_&_VECTOR", "SEGMENT:POINT_VECTOR",
     {{"POINT", {{0, 0, 0}}}, {"VECTOR", {{1, 1, 1}}}}, {}, {1302, 1301},
     {{1, {0, 0, 0}}, {2, {1, 1, 1}}}, {"0 ≤ λ ≤ 1"}},
    {"PlaneByThreePoints", "CONSTRUCTION:PLANE_BY_POINT_&_POINT_&_POINT", "PLANE:POINT_POINT_POINT",
     {{"POINT", {{0, 0, 0}}}, {"POINT", {{1, 0, 0}}}, {"POINT", {{0, 1, 0}}}}, {}, {1400, 1401},
     {{1, {0, 0, 0}}, {2, {1, 0, 0}}, {3, {0, 1, 0}}}, {"E: x⃗ = p⃗₁ + λ · (p⃗₂ − p⃗₁) + μ · (p⃗₃ − p⃗₁)"}},
    {"PlaneByPointAndDirections", "CONSTRUCTION:PLANE_BY_POINT_&_VECTOR_&_VECTOR", "PLANE:POINT_VECTOR_VECTOR",
     {{"POINT", {{1, 1, 1}}}, {"VECTOR", {{1, 0, 0}}}, {"VECTOR", {{0, 1, 0}}}}, {}, {1402, 1401},
     {{1, {1, 1, 1}}, {2, {1, 0, 0}}, {3, {0, 1, 0}}}, {"μ · (0.000 | 1.000 | 0.000)"}},
    {"PlaneByPointAndNormal", "CONSTRUCTION:PLANE_BY_POINT_&_VECTOR", "PLANE:POINT_VECTOR",
     {{"POINT", {{1, 2, 3}}}, {"VECTOR", {{0, 0, 1}}}}, {}, {1403, 1405},
     {{1, {1, 2, 3}}, {2, {0, 0, 1}}}, {"(0.000 | 0.000 | 1.000) · [(x | y | z) − (1.000 | 2.000 | 3.000)] = 0"}},
    {"PlaneByPointAndLineWithDirection", "CONSTRUCTION:PLANE_BY_POINT_&_LINE_(POINT_VECTOR)", "PLANE:POINT_VECTOR_VECTOR",
     {{"POINT", {{1, 1, 1}}}, {"LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}}}}, {}, {1404, 1406, 1401},
     {{1, {0, 0, 0}}, {2, {1, 0, 0}}, {3, {1, 1, 1}}}, {"v⃗₂ = q⃗ − p⃗₁", "= (1.000 | 1.000 | 1.000)"}},
    {"PlaneByPointAndLineThroughTwoPoints", "CONSTRUCTION:PLANE_BY_POINT_&_LINE_(POINT_POINT)", "PLANE:POINT_POINT_POINT",
     {{"POINT", {{0, 1, 0}}}, {"LINE:POINT_POINT", {{0, 0, 0}, {1, 0, 0}}}}, {}, {1404, 1407},
     {{1, {0, 0, 0}}, {2, {1, 0, 0}}, {3, {0, 1, 0}}}, {"p⃗₃ = (0.000 | 1.000 | 0.000)"}},
    {"PlaneByVectorAndLineWithDirection", "CONSTRUCTION:PLANE_BY_VECTOR_&_LINE_(POINT_VECTOR)", "PLANE:POINT_VECTOR_VECTOR",
     {{"VECTOR", {{0, 2, 0}}}, {"LINE:POINT_VECTOR", {{1, 0, 0}, {0, 0, 1}}}}, {}, {1408, 1409},
     {{1, {1, 0, 0}}, {2, {0, 0, 1}}, {3, {0, 2, 0}}}, {"v⃗₂ = (0.000 | 2.000 | 0.000)"}},
    {"PlaneByVectorAndLineThroughTwoPoints", "CONSTRUCTION:PLANE_BY_VECTOR_&_LINE_(POINT_POINT)", "PLANE:POINT_POINT_POINT",
     {{"VECTOR", {{0, 2, 0}}}, {"LINE:POINT_POINT", {{1, 0, 0}, {1, 0, 5}}}}, {}, {1410, 1411},
     {{1, {1, 0, 0}}, {2, {1, 0, 5}}, {3, {1, 2, 0}}},
     {"Es soll eine Ebene über die folgende Gerade und einen zusätzlichen Richtungsvektor erstellt werden:",
      "p⃗₃ = p⃗₁ + v⃗ = (1.000 | 0.000 | 0.000) + (0.000 | 2.000 | 0.000) = (1.000 | 2.000 | 0.000)"}},
    {"PlaneFromVariablesAndADistance", "CONSTRUCTION:PLANE_BY_VARIABLE_&_VARIABLE_&_VARIABLE_&_DISTANCE", "PLANE:COORDINATES",
     {{"VARIABLE", {{1, 0, 0}}}, {"VARIABLE", {{2, 0, 0}}}, {"VARIABLE", {{3, 0, 0}}}, {"DISTANCE", {{6, 0, 0}}}}, {},
     {1412, 1413}, {{1, {1, 0, 0}}, {2, {2, 0, 0}}, {3, {3, 0, 0}}, {4, {6, 0, 0}}},
     {"d = 6.000", "E: 1.000·x + 2.000·y + 3.000·z = 6.000"}},
    {"TriangleByThreePoints", "CONSTRUCTION:TRIANGLE_BY_POINT_&_POINT_&_POINT", "TRIANGLE:POINT_POINT_POINT",
     {{"POINT", {{0, 0, 0}}}, {"POINT", {{3, 0, 0}}}, {"POINT", {{0, 3, 0}}}}, {}, {1500},
     {{1, {0, 0, 0}}, {2, {3, 0, 0}}, {3, {0, 3, 0}}}, {"C (0.000 | 3.000 | 0.000)"}},
    {"TriangleByPointAndDirections", "CONSTRUCTION:TRIANGLE_BY_POINT_&_VECTOR_&_VECTOR", "TRIANGLE:POINT_VECTOR_VECTOR",
     {{"POINT", {{1, 1, 1}}}, {"VECTOR", {{2, 0, 0}}}, {"VECTOR", {{0, 2, 0}}}}, {}, {1501, 1502},
     {{1, {1, 1, 1}}, {2, {2, 0, 0}}, {3, {0, 2, 0}}}, {"v⃗₂ = (0.000 | 2.000 | 0.000)"}},
    {"TriangleByPointAndSegmentOfTwoPoints", "CONSTRUCTION:TRIANGLE_BY_POINT_&_SEGMENT_(POINT_POINT)", "TRIANGLE:POINT_POINT_POINT",
     {{"POINT", {{0, 0, 0}}}, {"SEGMENT:POINT_POINT", {{1, 0, 0}, {1, 2, 0}}}}, {}, {1503, 1504, 1506},
     {{1, {0, 0, 0}}, {2, {1, 0, 0}}, {3, {1, 2, 0}}}, {"C (1.000 | 2.000 | 0.000)"}},
    {"TriangleByPointAndSegmentWithDirection", "CONSTRUCTION:TRIANGLE_BY_POINT_&_SEGMENT_(POINT_VECTOR)", "TRIANGLE:POINT_POINT_POINT",
     {{"POINT", {{0, 0, 0}}}, {"SEGMENT:POINT_VECTOR", {{1, 0, 0}, {0, 2, 0}}}}, {}, {1503, 1505, 1506},
     {{1, {0, 0, 0}}, {2, {1, 0, 0}}, {3, {1, 2, 0}}}, {"c⃗ = p⃗ + v⃗", "= (1.000 | 2.000 | 0.000)"}},
    {"QuadrangleByFourPoints", "CONSTRUCTION:QUADRANGLE_BY_POINT_&_POINT_&_POINT_&_POINT", "QUADRANGLE:POINT_POINT_POINT_POINT",
     {{"POINT", {{0, 0, 0}}}, {"POINT", {{4, 0, 0}}}, {"POINT", {{4, 4, 0}}}, {"POINT", {{0, 4, 0}}}}, {}, {1600},
     {{1, {0, 0, 0}}, {2, {4, 0, 0}}, {3, {4, 4, 0}}, {4, {0, 4, 0}}}, {"D (0.000 | 4.000 | 0.000)"}},
    {"QuadrangleByPointAndDirections", "CONSTRUCTION:QUADRANGLE_BY_POINT_&_VECTOR_&_VECTOR_&_VECTOR", "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR",
     {{"POINT", {{0, 0, 0}}}, {"VECTOR", {{4, 0, 0}}}, {"VECTOR", {{4, 4, 0}}}, {"VECTOR", {{0, 4, 0}}}}, {}, {1601, 1602},
     {{1, {0, 0, 0}}, {2, {4, 0, 0}}, {3, {4, 4, 0}}, {4, {0, 4, 0}}}, {"v⃗₃ = (0.000 | 4.000 | 0.000)"}},
    {"QuadrangleByPointAndTriangleOfPoints", "CONSTRUCTION:QUADRANGLE_BY_POINT_&_TRIANGLE_(POINT_POINT_POINT)", "QUADRANGLE:POINT_POINT_POINT_POINT",
     {{"POINT", {{0, 4, 0}}}, {"TRIANGLE:POINT_POINT_POINT", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}}}, {}, {1603, 1604, 1602},
     {{1, {0, 0, 0}}, {2, {4, 0, 0}}, {3, {4, 4, 0}}, {4, {0, 4, 0}}}, {"D (0.000 | 4.000 | 0.000)"}},
    {"QuadrangleByPointAndTriangleWithDirections", "CONSTRUCTION:QUADRANGLE_BY_POINT_&_TRIANGLE_(POINT_VECTOR_VECTOR)", "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR",
     {{"POINT", {{3, 4, 0}}}, {"TRIANGLE:POINT_VECTOR_VECTOR", {{1, 1, 0}, {2, 0, 0}, {0, 2, 0}}}}, {}, {1603, 1605, 1602},
     {{1, {1, 1, 0}}, {2, {2, 0, 0}}, {3, {0, 2, 0}}, {4, {2, 3, 0}}}, {"v⃗₃ = q⃗ − p⃗", "= (2.000 | 3.000 | 0.000)"}},
    {"QuadrangleByTwoPointsAndASegment", "CONSTRUCTION:QUADRANGLE_BY_POINT_&_POINT_&_SEGMENT", "QUADRANGLE:POINT_POINT_POINT_POINT",
     {{"POINT", {{0, 0, 0}}}, {"POINT", {{1, 0, 0}}}, {"SEGMENT:POINT_VECTOR", {{5, 5, 5}, {1, 0, 0}}}}, {},
     {1607, 1608, 1606, 1602}, {{1, {0, 0, 0}}, {2, {1, 0, 0}}, {3, {5, 5, 5}}, {4, {6, 5, 5}}},
     {"d⃗ = p⃗ + v⃗ = (5.000 | 5.000 | 5.000) + (1.000 | 0.000 | 0.000) = (6.000 | 5.000 | 5.000)"}},
    {"QuadrangleByTwoSegments", "CONSTRUCTION:QUADRANGLE_BY_SEGMENT_&_SEGMENT", "QUADRANGLE:POINT_POINT_POINT_POINT",
     {{"SEGMENT:POINT_POINT", {{0, 0, 0}, {1, 0, 0}}}, {"SEGMENT:POINT_VECTOR", {{0, 1, 0}, {2, 0, 0}}}}, {},
     {1609, 1606, 1602}, {{1, {0, 0, 0}}, {2, {1, 0, 0}}, {3, {0, 1, 0}}, {4, {2, 1, 0}}},
     {"B (1.000 | 0.000 | 0.000)", "d⃗ = p⃗₂ + v⃗₂"}},
};

// Through (±1, 0, 0), (0, 1, 0) and (0, 0, 1), the equation x² + y² + z² + A·x + B·y + C·z + D = 0
// gives A = B = C = 0 and D = −1, so m⃗ = −½ · (A | B | C) is the origin and r = √(0 − (−1)) = 1.
// Four points in z = 0 leave no unique sphere: the ids end differently and both slots must be NaN.
const tConstructionCase kSolids[] = {
    {"SphereByCentreAndPoint", "CONSTRUCTION:SPHERE_BY_POINT_&_POINT", "SPHERE:POINT_POINT",
     {{"POINT", {{1, 1, 1}}}, {"POINT", {{1, 1, 4}}}}, {}, {1700, 1701, 1706, 2},
     {{1, {1, 1, 1}}, {2, {1, 1, 4}}}, {"r = | p⃗ − m⃗ | = |(0.000 | 0.000 | 3.000)| = √(0.000² + 0.000² + 3.000²) = 3.000"}},
    {"SphereByCentreAndVector", "CONSTRUCTION:SPHERE_BY_POINT_&_VECTOR", "SPHERE:POINT_VECTOR",
     {{"POINT", {{0, 0, 0}}}, {"VECTOR", {{0, 3, 4}}}}, {}, {1702, 1705, 1706, 2},
     {{1, {0, 0, 0}}, {2, {0, 3, 4}}}, {"= 5.000"}},
    {"SphereByCentreAndVariable", "CONSTRUCTION:SPHERE_BY_POINT_&_VARIABLE", "SPHERE:POINT_RADIUS",
     {{"POINT", {{1, 2, 3}}}, {"VARIABLE", {{2.5f, 0, 0}}}}, {}, {1703, 1706},
     {{1, {1, 2, 3}}, {2, {2.5f, 0, 0}}}, {"r = 2.500", "= 2.500²"}},
    {"SphereByCentreAndDistance", "CONSTRUCTION:SPHERE_BY_POINT_&_DISTANCE", "SPHERE:POINT_RADIUS",
     {{"POINT", {{1, 2, 3}}}, {"DISTANCE", {{4, 0, 0}}}}, {}, {1703, 1706},
     {{1, {1, 2, 3}}, {2, {4, 0, 0}}}, {"= 4.000²"}},
    {"SphereThroughFourPoints", "CONSTRUCTION:SPHERE_BY_POINT_&_POINT_&_POINT_&_POINT", "SPHERE:POINT_RADIUS",
     {{"POINT", {{1, 0, 0}}}, {"POINT", {{-1, 0, 0}}}, {"POINT", {{0, 1, 0}}}, {"POINT", {{0, 0, 1}}}}, {},
     {1704, 1707, 1708, 1709, 1710, 1706}, {{1, {0, 0, 0}}, {2, {1, 0, 0}}},
     {"A = 0.000", "D = −1.000", "= (0.000 | 0.000 | 0.000)", "r = √(m⃗² − D) = √(1.000) = 1.000", "m⃗ = − (1)/(2) · (A | B | C)"}},
    {"SphereThroughFourPointsInOnePlane", "CONSTRUCTION:SPHERE_BY_POINT_&_POINT_&_POINT_&_POINT", "SPHERE:POINT_RADIUS",
     {{"POINT", {{0, 0, 0}}}, {"POINT", {{1, 0, 0}}}, {"POINT", {{0, 1, 0}}}, {"POINT", {{1, 1, 0}}}}, {},
     {1704, 1707, 1708, 1711}, {{1, {kNaN, kNaN, kNaN}}, {2, {kNaN, kNaN, kNaN}}}, {}},
    {"CylinderByPointVectorAndVariable", "CONSTRUCTION:CYLINDER_BY_POINT_&_VECTOR_&_VARIABLE", "CYLINDER:POINT_VECTOR_RADIUS",
     {{"POINT", {{0, 0, 0}}}, {"VECTOR", {{0, 0, 1}}}, {"VARIABLE", {{2, 0, 0}}}}, {}, {1800, 1801},
     {{1, {0, 0, 0}}, {2, {0, 0, 1}}, {3, {2, 0, 0}}}, {"= 2.000 · |(0.000 | 0.000 | 1.000)|"}},
    {"CylinderByPointVectorAndDistance", "CONSTRUCTION:CYLINDER_BY_POINT_&_VECTOR_&_DISTANCE", "CYLINDER:POINT_VECTOR_RADIUS",
     {{"POINT", {{1, 0, 0}}}, {"VECTOR", {{0, 1, 0}}}, {"DISTANCE", {{3, 0, 0}}}}, {}, {1800, 1801},
     {{3, {3, 0, 0}}}, {"r = 3.000"}},
    {"CircleByPointVectorAndVariable", "CONSTRUCTION:CIRCLE_BY_POINT_&_VECTOR_&_VARIABLE", "CIRCLE:POINT_VECTOR_RADIUS",
     {{"POINT", {{1, 2, 3}}}, {"VECTOR", {{0, 0, 1}}}, {"VARIABLE", {{2, 0, 0}}}}, {}, {1900, 1901, 1903},
     {{1, {1, 2, 3}}, {2, {0, 0, 1}}, {3, {2, 0, 0}}}, {"E: (0.000 | 0.000 | 1.000) · [(x | y | z) − (1.000 | 2.000 | 3.000)] = 0"}},
    {"CircleByPointVectorAndDistance", "CONSTRUCTION:CIRCLE_BY_POINT_&_VECTOR_&_DISTANCE", "CIRCLE:POINT_VECTOR_RADIUS",
     {{"POINT", {{1, 2, 3}}}, {"VECTOR", {{0, 0, 1}}}, {"DISTANCE", {{5, 0, 0}}}}, {}, {1902, 1901, 1903},
     {{3, {5, 0, 0}}}, {"r = 5.000"}},
};

// Examples: the midpoint of (0, 0, 0) and (4, 2, 0) is (2, 1, 0); a zero direction leaves the
// centre at the start (1, 0, 0); (1, 0, 0) + ½ · (0, 4, 2) = (1, 2, 1); the centroid (1, 1, 1) + ⅓
// · ((3, 0, 0) + (0, 3, 0)) = (2, 2, 1); the cuboid from (0, 0, 0) to (2, 4, 6) still gets its
// centre (1, 2, 3) with only id 1 printed.
const tConstructionCase kCentresAndVectors[] = {
    {"CentreOfSegmentOfTwoPoints", "CONSTRUCTION:CENTER_OF_SEGMENT_(POINT_POINT)", "POINT",
     {{"SEGMENT:POINT_POINT", {{0, 0, 0}, {4, 2, 0}}}}, {}, {2100, 2101, 2102}, {{1, {2, 1, 0}}}, {"M (2.000 | 1.000 | 0.000)"}},
    {"CentreOfZeroSegment", "CONSTRUCTION:CENTER_OF_SEGMENT_(POINT_VECTOR)", "POINT",
     {{"SEGMENT:POINT_VECTOR", {{1, 0, 0}, {0, 0, 0}}}}, {}, {2103, 2104, 2102}, {{1, {1, 0, 0}}}, {"M (1.000 | 0.000 | 0.000)"}},
    {"CentreOfSegmentWithDirection", "CONSTRUCTION:CENTER_OF_SEGMENT_(POINT_VECTOR)", "POINT",
     {{"SEGMENT:POINT_VECTOR", {{1, 0, 0}, {0, 4, 2}}}}, {}, {2103, 2104, 2102}, {{1, {1, 2, 1}}}, {}},
    {"CentroidOfTriangleOfPoints", "CONSTRUCTION:CENTER_OF_TRIANGLE_(POINT_POINT_POINT)", "POINT",
     {{"TRIANGLE:POINT_POINT_POINT", {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}}}, {}, {2105, 2106, 2102}, {{1, {1, 1, 0}}},
     {"M (1.000 | 1.000 | 0.000)"}},
    {"CentroidOfTriangleWithDirections", "CONSTRUCTION:CENTER_OF_TRIANGLE_(POINT_VECTOR_VECTOR)", "POINT",
     {{"TRIANGLE:POINT_VECTOR_VECTOR", {{1, 1, 1}, {3, 0, 0}, {0, 3, 0}}}}, {}, {2107, 2106, 2102}, {{1, {2, 2, 1}}}, {}},
    {"CentreOfQuadrangleOfPoints", "CONSTRUCTION:CENTER_OF_QUADRANGLE_(POINT_POINT_POINT_POINT)", "POINT",
     {{"QUADRANGLE:POINT_POINT_POINT_POINT", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}}}, {}, {2108, 2109, 2102},
     {{1, {2, 2, 0}}}, {}},
    {"CentreOfQuadrangleWithDirections", "CONSTRUCTION:CENTER_OF_QUADRANGLE_(POINT_VECTOR_VECTOR_VECTOR)", "POINT",
     {{"QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}}}, {}, {2110, 2111, 2102},
     {{1, {2, 2, 0}}}, {}},
    {"CentreOfSphere", "CONSTRUCTION:CENTER_OF_SPHERE_(POINT_RADIUS)", "POINT",
     {{"SPHERE:POINT_RADIUS", {{1, 2, 3}, {2, 0, 0}}}}, {}, {2112, 2113}, {{1, {1, 2, 3}}}, {"M (1.000 | 2.000 | 3.000)"}},
    {"CentreOfSphereByPoint", "CONSTRUCTION:CENTER_OF_SPHERE_(POINT_POINT)", "POINT",
     {{"SPHERE:POINT_POINT", {{1, 2, 3}, {1, 2, 5}}}}, {}, {2112, 2113}, {{1, {1, 2, 3}}}, {}},
    {"CentreOfCircle", "CONSTRUCTION:CENTER_OF_CIRCLE_(POINT_VECTOR_RADIUS)", "POINT",
     {{"CIRCLE:POINT_VECTOR_RADIUS", {{1, 2, 3}, {0, 0, 1}, {2, 0, 0}}}}, {}, {2112, 2113}, {{1, {1, 2, 3}}}, {}},
    {"CentreOfCuboidPrintsTextOne", "CONSTRUCTION:CENTER_OF_CUBOID_(POINT_POINT)", "POINT",
     {{"CUBOID:POINT_POINT", {{0, 0, 0}, {2, 4, 6}}}}, {}, {1}, {{1, {1, 2, 3}}}, {}},
    {"NormVector", "CONSTRUCTION:NORMVECTOR", "VECTOR",
     {{"VECTOR", {{3, 0, 4}, {7, 7, 7}}}}, {}, {2200, 2201}, {{1, {0.6f, 0, 0.8f}}},
     {"√(3.000² + 0.000² + 4.000²)", "= (0.600 | 0.000 | 0.800)"}},
    {"NormOfTheZeroVector", "CONSTRUCTION:NORMVECTOR", "VECTOR",
     {{"VECTOR", {{0, 0, 0}}}}, {}, {2200, 2201}, {{1, {0, 0, 0}}}, {}},
    {"ScaledVector", "CONSTRUCTION:SCALEVECTOR", "VECTOR",
     {{"VECTOR", {{1, -2, 3}}}, {"VARIABLE", {{-2, 0, 0}}}}, {}, {2300, 2301}, {{1, {-2, 4, -6}}},
     {"s · v⃗ = (−2.000) · (1.000 | −2.000 | 3.000) = (−2.000 | 4.000 | −6.000)"}},
    {"ArrowApex", "CONSTRUCTION:ARROWAPEX", "POINT",
     {{"VECTOR", {{1, 2, 3}, {1, 1, 1}}}}, {}, {2400, 2401}, {{1, {2, 3, 4}}},
     {"x⃗ = p⃗ + v⃗ = (1.000 | 1.000 | 1.000) + (1.000 | 2.000 | 3.000) = (2.000 | 3.000 | 4.000)"}},
    {"VectorSum", "CONSTRUCTION:VECTORADDITION", "VECTOR",
     {{"VECTOR", {{1, 2, 3}}}, {"VECTOR", {{4, 5, 6}}}}, {}, {2500, 2501}, {{1, {5, 7, 9}}, {2, {0, 0, 0}}},
     {"= (5.000 | 7.000 | 9.000)"}},
    {"CrossProduct", "CONSTRUCTION:CROSSPRODUCT", "VECTOR",
     {{"VECTOR", {{1, 0, 0}}}, {"VECTOR", {{0, 1, 0}}}}, {}, {2600, 2601}, {{1, {0, 0, 1}}, {2, {0, 0, 0}}},
     {"= (0.000 | 0.000 | 1.000)"}},
    {"CrossProductTheOtherWayRound", "CONSTRUCTION:CROSSPRODUCT", "VECTOR",
     {{"VECTOR", {{0, 1, 0}}}, {"VECTOR", {{1, 0, 0}}}}, {}, {2600, 2601}, {{1, {0, 0, -1}}},
     {"= (0.000 | 0.000 | −1.000)"}},
    {"CrossProductWithNumbers", "CONSTRUCTION:CROSSPRODUCT", "VECTOR",
     {{"VECTOR", {{1, 2, 3}}}, {"VECTOR", {{4, 5, 6}}}}, {}, {2600, 2601}, {{1, {-3, 6, -3}}},
     {"(2.000 · 6.000 − 3.000 · 5.000 | 3.000 · 4.000 − 1.000 · 6.000 | 1.000 · 5.000 − 2.000 · 4.000)"}},
};
// clang-format on

const auto kName = [](const auto& info) { return std::string(info.param.Name); };
// Examples: λ = 0.5 on p⃗ = (1, 2, 3), v⃗ = (2, 0, −2) gives (2, 2, 2), with p⃗ and v⃗ copied to
// slots 2 and 4; the foot of x + 2y + 2z = 9 is 9/9 · (1, 2, 2); on centre (1, 1, 1) with r = 2, ϕ
// = 0° and ϑ = 90° give (3, 1, 1); on centre (1, 0, 0) with r = 3, ϑ = 180° gives (1, 0, −3).
INSTANTIATE_TEST_SUITE_P(PointsOnObjects, ConstructionReport, ::testing::ValuesIn(kPointsOnObjects), kName);
// Also λ = 2, μ = 3 on (0, 0, 0), (1, 0, 0), (0, 1, 0) gives (2, 3, 0), and (1, 1, 1) − 1 · (1, 0,
// 0) + 0.5 · (0, 0, 2) gives (0, 1, 2).
INSTANTIATE_TEST_SUITE_P(ObjectsThroughObjects, ConstructionReport,
                         ::testing::ValuesIn(kObjectsThroughObjects), kName);
// Radii come from the x component of a VARIABLE or DISTANCE input into slot 3 for cylinders and
// circles and slot 2 for spheres; |(0, 3, 4)| = 5 and |(0, 0, 3)| = 3 for the spheres by vector
// and by point.
INSTANTIATE_TEST_SUITE_P(Solids, ConstructionReport, ::testing::ValuesIn(kSolids), kName);
// Examples: (3, 0, 4)/√25 = (0.6, 0, 0.8), with the input's slot 2 value playing no part; the zero
// vector's norm is written as (0, 0, 0), not NaN; (1, 2, 3) × (4, 5, 6) = (12 − 15, 12 − 6, 5 − 8)
// = (−3, 6, −3); swapping x and y flips the cross product to (0, 0, −1).
INSTANTIATE_TEST_SUITE_P(CentresAndVectors, ConstructionReport, ::testing::ValuesIn(kCentresAndVectors),
                         kName);

using ConstructionReportDetails = ReportFixture;

// One case outside the tables because it needs fraction mode and exact text in the output.
TEST_F(ConstructionReportDetails, FractionModePrintsTheParameterAndTheHalfAsFractions) {
    const std::string line = Make("g", "LINE:POINT_VECTOR", {{0, 0, 0}, {3, 0, 0}});
    const std::string point = Construct("CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", "POINT", {line});
    // λ is set after Construct and before Report; (0, 0, 0) + ½ · (3, 0, 0) = (3/2, 0, 0), which
    // fraction mode prints as the mixed number 1 1/2.
    Session.Objects.SetVector(point, 3, {0.5f, 0, 0}, false);
    // The true argument selects fraction mode.
    Report(point, true);
    EXPECT_TRUE(AnyLineContains("λ = 1/2")) << testing::PrintToString(Lines());
    EXPECT_TRUE(AnyLineContains("= (1 1/2 | 0 | 0)")) << testing::PrintToString(Lines());
}

// A NaN in the line's point must show up in both the printed numbers and the written point.
TEST_F(ConstructionReportDetails, APointOnAnObjectWithNaNPrintsItsValuesAndWritesNaN) {
    const std::string line = Make("g", "LINE:POINT_VECTOR", {{kNaN, 0, 0}, {1, 0, 0}});
    const std::string point = Construct("CONSTRUCTION:POINT_BY_LINE_(POINT_VECTOR)", "POINT", {line});
    Session.Objects.SetVector(point, 3, {2, 0, 0}, false);
    Report(point);
    // The same two ids as for a finite line: the NaN changes the numbers, not the sentences.
    EXPECT_EQ(Texts(), (std::vector<int>{1000, 1002}));
    EXPECT_TRUE(AnyLineContains("NAN")) << testing::PrintToString(Lines());
    // x = NaN + 2 · 1 stays NaN.
    EXPECT_TRUE(std::isnan(Slot(point, 1).x));
    // y = 0 + 2 · 0 is exactly 0, so the NaN does not spread from x into the other components.
    EXPECT_EQ(Slot(point, 1).y, 0.0f);
}

TEST_F(ConstructionReportDetails, AZeroNormalGivesANaNPointOnACoordinatePlane) {
    // Every coefficient of the normal is zero while d = 4.
    const std::string plane = Make("e", "PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {4, 0, 0}});
    const std::string point = Construct("CONSTRUCTION:POINT_BY_PLANE_(COORDINATES)", "POINT", {plane});
    Report(point);
    // All five ids still appear: the derivation prints in full even though its result has no
    // value.
    EXPECT_EQ(Texts(), (std::vector<int>{1010, 1011, 1012, 1013, 1014}));
    // With n⃗ = (0, 0, 0), |n⃗|² is 0 and the quotient with d = 4 is not finite, so all three
    // components must be NaN.
    EXPECT_TRUE(AllNaN(Slot(point, 1)));
}

} // namespace
