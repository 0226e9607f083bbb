// Every objects-through-objects, centre, vector, parallel and perpendicular description computed on fixed
// inputs: the written slots hold the expected values and every other slot is left alone.
#include "ConstructionFixture.h"

#include <map>
#include <set>

namespace {

// Each input is a category name for CreateNewObject plus the vectors that SetUp writes, in order,
// to slots 1, 2, … of that object.
struct tInputObject {
    const char* Category;
    std::vector<tVector3f> Slots;
};

// The map is a function-local static, built once and shared by every test, and std::map walks it
// in name order. Some inputs carry extra later slots with values unlike slot 1: "dc" has (4,0,0)
// in slot 1 and (9,9,9), (8,8,8) after it. A result that read slot 2 or 3 instead of slot 1 would
// therefore not match the expected 4. The "u" vector's slot 2 (7,7,7) is its arrow's start, used
// by the TEXT and ARROWAPEX cases.
const std::map<std::string, tInputObject>& InputObjects() {
    static const std::map<std::string, tInputObject> inputs{
        {"P", {"POINT", {{1, 2, 3}}}},
        {"Q", {"POINT", {{4, 6, 3}}}},
        {"R", {"POINT", {{0, 0, 5}}}},
        {"S", {"POINT", {{2, -1, 0}}}},
        {"X1", {"POINT", {{1, 0, 0}}}},
        {"X2", {"POINT", {{-1, 0, 0}}}},
        {"Y1", {"POINT", {{0, 1, 0}}}},
        {"Z1", {"POINT", {{0, 0, 1}}}},
        {"u", {"VECTOR", {{1, 0, 2}, {7, 7, 7}}}},
        {"v", {"VECTOR", {{0, 3, 0}, {1, 1, 1}}}},
        {"w", {"VECTOR", {{2, 2, 2}}}},
        {"n", {"VECTOR", {{3, 0, 4}, {5, 5, 5}}}},
        {"a", {"VARIABLE", {{2, 0, 0}}}},
        {"b", {"VARIABLE", {{3, 0, 0}}}},
        {"c", {"VARIABLE", {{4, 0, 0}}}},
        {"k", {"VARIABLE", {{5, 0, 0}}}},
        {"dc", {"DISTANCE", {{4, 0, 0}, {9, 9, 9}, {8, 8, 8}}}},
        {"dk", {"DISTANCE", {{5, 0, 0}, {9, 9, 9}, {8, 8, 8}}}},
        {"db", {"DISTANCE", {{3, 0, 0}}}},
        {"da", {"DISTANCE", {{2, 0, 0}}}},
        {"gPV", {"LINE:POINT_VECTOR", {{1, 0, 0}, {0, 1, 0}}}},
        {"gPP", {"LINE:POINT_POINT", {{1, 0, 0}, {1, 2, 0}}}},
        {"sPV", {"SEGMENT:POINT_VECTOR", {{0, 0, 1}, {4, 0, 0}}}},
        {"sPP", {"SEGMENT:POINT_POINT", {{0, 0, 1}, {4, 0, 1}}}},
        {"sPP2", {"SEGMENT:POINT_POINT", {{1, 1, 1}, {2, 2, 2}}}},
        {"ePVV", {"PLANE:POINT_VECTOR_VECTOR", {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}}},
        {"ePPP", {"PLANE:POINT_POINT_POINT", {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}}},
        {"ePV", {"PLANE:POINT_VECTOR", {{0, 0, 1}, {0, 0, 2}}}},
        {"eC", {"PLANE:COORDINATES", {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}}}},
        {"tPPP", {"TRIANGLE:POINT_POINT_POINT", {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}}},
        {"tPVV", {"TRIANGLE:POINT_VECTOR_VECTOR", {{1, 1, 1}, {3, 0, 0}, {0, 3, 0}}}},
        {"qPPPP", {"QUADRANGLE:POINT_POINT_POINT_POINT", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}}},
        {"qPVVV", {"QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", {{1, 1, 1}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}}},
        {"kPR", {"SPHERE:POINT_RADIUS", {{1, 2, 3}, {4, 0, 0}}}},
        {"kPV", {"SPHERE:POINT_VECTOR", {{1, 2, 3}, {0, 0, 4}}}},
        {"kPP", {"SPHERE:POINT_POINT", {{1, 2, 3}, {1, 2, 7}}}},
        {"circle", {"CIRCLE:POINT_VECTOR_RADIUS", {{1, 2, 3}, {0, 0, 1}, {2, 0, 0}}}},
        {"boxPVD",
         {"CUBOID:POINT_VECTOR_DIMENSION", {{1, 1, 1}, {0, 0, 10}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}}},
        {"boxPP", {"CUBOID:POINT_POINT", {{0, 0, 0}, {2, 4, 6}}}},
    };
    // Returned by reference, so every caller sees the same map.
    return inputs;
}

// Description omits the "CONSTRUCTION:" prefix, Inputs are keys of InputObjects() passed in order
// as the construction names, and Slots lists the expected result vectors.
struct tExactCase {
    const char* Description;
    std::vector<const char*> Inputs;
    std::vector<tVector3f> Slots; // slots 1, 2, … as written; every later slot stays untouched
};

// Short description names: the "CONSTRUCTION:" prefix is added.
const std::vector<tExactCase>& ExactCases() {
    // A description may appear more than once, to try other input forms (TEXT, SCALEVECTOR,
    // QUADRANGLE_BY_POINT_&_POINT_&_SEGMENT). Worked values: CROSSPRODUCT u×v = (1,0,2)×(0,3,0) =
    // (−6,0,3); NORMVECTOR (3,0,4)/5 = (0.6,0,0.8); PERPENDICULAR_LINE with gPV drops P=(1,2,3)
    // onto the y-direction line through (1,0,0), giving foot (1,2,0) and P−F = (0,0,3). The
    // segment sPV, (0,0,1)+(4,0,0), ends at (4,0,1), so its triangle expects the same third corner
    // as sPP.
    static const std::vector<tExactCase> cases{
        {"VECTOR_BY_POINT_&_POINT", {"P", "Q"}, {{3, 4, 0}, {1, 2, 3}}},
        {"LINE_BY_POINT_&_POINT", {"P", "Q"}, {{1, 2, 3}, {4, 6, 3}}},
        {"LINE_BY_POINT_&_VECTOR", {"P", "u"}, {{1, 2, 3}, {1, 0, 2}}},
        {"SEGMENT_BY_POINT_&_POINT", {"P", "Q"}, {{1, 2, 3}, {4, 6, 3}}},
        {"SEGMENT_BY_POINT_&_VECTOR", {"P", "u"}, {{1, 2, 3}, {1, 0, 2}}},
        {"PLANE_BY_POINT_&_POINT_&_POINT", {"P", "Q", "R"}, {{1, 2, 3}, {4, 6, 3}, {0, 0, 5}}},
        {"PLANE_BY_POINT_&_VECTOR_&_VECTOR", {"P", "u", "v"}, {{1, 2, 3}, {1, 0, 2}, {0, 3, 0}}},
        {"PLANE_BY_POINT_&_VECTOR", {"P", "u"}, {{1, 2, 3}, {1, 0, 2}}},
        {"PLANE_BY_POINT_&_LINE_(POINT_VECTOR)", {"P", "gPV"}, {{1, 0, 0}, {0, 1, 0}, {0, 2, 3}}},
        {"PLANE_BY_POINT_&_LINE_(POINT_POINT)", {"P", "gPP"}, {{1, 0, 0}, {1, 2, 0}, {1, 2, 3}}},
        {"PLANE_BY_VECTOR_&_LINE_(POINT_VECTOR)", {"u", "gPV"}, {{1, 0, 0}, {0, 1, 0}, {1, 0, 2}}},
        {"PLANE_BY_VECTOR_&_LINE_(POINT_POINT)", {"u", "gPP"}, {{1, 0, 0}, {1, 2, 0}, {2, 0, 2}}},
        {"PLANE_BY_VARIABLE_&_VARIABLE_&_VARIABLE_&_VARIABLE",
         {"a", "b", "c", "k"},
         {{2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}},
        {"PLANE_BY_VARIABLE_&_VARIABLE_&_VARIABLE_&_DISTANCE",
         {"a", "b", "c", "dk"},
         {{2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}},
        {"PLANE_BY_VARIABLE_&_VARIABLE_&_DISTANCE_&_DISTANCE",
         {"a", "b", "dc", "dk"},
         {{2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}},
        {"PLANE_BY_VARIABLE_&_DISTANCE_&_DISTANCE_&_DISTANCE",
         {"a", "db", "dc", "dk"},
         {{2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}},
        {"PLANE_BY_DISTANCE_&_DISTANCE_&_DISTANCE_&_DISTANCE",
         {"da", "db", "dc", "dk"},
         {{2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}},
        {"TRIANGLE_BY_POINT_&_POINT_&_POINT", {"P", "Q", "R"}, {{1, 2, 3}, {4, 6, 3}, {0, 0, 5}}},
        {"TRIANGLE_BY_POINT_&_VECTOR_&_VECTOR", {"P", "u", "v"}, {{1, 2, 3}, {1, 0, 2}, {0, 3, 0}}},
        {"TRIANGLE_BY_POINT_&_SEGMENT_(POINT_POINT)", {"P", "sPP"}, {{1, 2, 3}, {0, 0, 1}, {4, 0, 1}}},
        {"TRIANGLE_BY_POINT_&_SEGMENT_(POINT_VECTOR)", {"P", "sPV"}, {{1, 2, 3}, {0, 0, 1}, {4, 0, 1}}},
        {"QUADRANGLE_BY_POINT_&_POINT_&_POINT_&_POINT",
         {"P", "Q", "R", "S"},
         {{1, 2, 3}, {4, 6, 3}, {0, 0, 5}, {2, -1, 0}}},
        {"QUADRANGLE_BY_POINT_&_VECTOR_&_VECTOR_&_VECTOR",
         {"P", "u", "v", "w"},
         {{1, 2, 3}, {1, 0, 2}, {0, 3, 0}, {2, 2, 2}}},
        {"QUADRANGLE_BY_POINT_&_TRIANGLE_(POINT_POINT_POINT)",
         {"P", "tPPP"},
         {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {1, 2, 3}}},
        {"QUADRANGLE_BY_POINT_&_TRIANGLE_(POINT_VECTOR_VECTOR)",
         {"P", "tPVV"},
         {{1, 1, 1}, {3, 0, 0}, {0, 3, 0}, {0, 1, 2}}},
        {"QUADRANGLE_BY_POINT_&_POINT_&_SEGMENT",
         {"P", "Q", "sPV"},
         {{1, 2, 3}, {4, 6, 3}, {0, 0, 1}, {4, 0, 1}}},
        {"QUADRANGLE_BY_POINT_&_POINT_&_SEGMENT",
         {"P", "Q", "sPP2"},
         {{1, 2, 3}, {4, 6, 3}, {1, 1, 1}, {2, 2, 2}}},
        {"QUADRANGLE_BY_SEGMENT_&_SEGMENT", {"sPV", "sPP2"}, {{0, 0, 1}, {4, 0, 1}, {1, 1, 1}, {2, 2, 2}}},
        {"SPHERE_BY_POINT_&_POINT", {"P", "Q"}, {{1, 2, 3}, {4, 6, 3}}},
        {"SPHERE_BY_POINT_&_VECTOR", {"P", "u"}, {{1, 2, 3}, {1, 0, 2}}},
        {"SPHERE_BY_POINT_&_VARIABLE", {"P", "a"}, {{1, 2, 3}, {2, 0, 0}}},
        {"SPHERE_BY_POINT_&_DISTANCE", {"P", "dc"}, {{1, 2, 3}, {4, 0, 0}}},
        {"SPHERE_BY_POINT_&_POINT_&_POINT_&_POINT", {"X1", "X2", "Y1", "Z1"}, {{0, 0, 0}, {1, 0, 0}}},
        {"CYLINDER_BY_POINT_&_VECTOR_&_VARIABLE", {"P", "u", "a"}, {{1, 2, 3}, {1, 0, 2}, {2, 0, 0}}},
        {"CYLINDER_BY_POINT_&_VECTOR_&_DISTANCE", {"P", "u", "dc"}, {{1, 2, 3}, {1, 0, 2}, {4, 0, 0}}},
        {"CIRCLE_BY_POINT_&_VECTOR_&_VARIABLE", {"P", "v", "a"}, {{1, 2, 3}, {0, 3, 0}, {2, 0, 0}}},
        {"CIRCLE_BY_POINT_&_VECTOR_&_DISTANCE", {"P", "v", "dc"}, {{1, 2, 3}, {0, 3, 0}, {4, 0, 0}}},
        {"TEXT", {"kPR"}, {{1, 2, 5}}},
        {"TEXT", {"u"}, {{7.5f, 7, 10}}}, // a vector's centre is the middle of its arrow
        {"CENTER_OF_SEGMENT_(POINT_POINT)", {"sPP"}, {{2, 0, 1}}},
        {"CENTER_OF_SEGMENT_(POINT_VECTOR)", {"sPV"}, {{2, 0, 1}}},
        {"CENTER_OF_TRIANGLE_(POINT_POINT_POINT)", {"tPPP"}, {{1, 1, 0}}},
        {"CENTER_OF_TRIANGLE_(POINT_VECTOR_VECTOR)", {"tPVV"}, {{2, 2, 1}}},
        {"CENTER_OF_QUADRANGLE_(POINT_POINT_POINT_POINT)", {"qPPPP"}, {{2, 2, 0}}},
        {"CENTER_OF_QUADRANGLE_(POINT_VECTOR_VECTOR_VECTOR)", {"qPVVV"}, {{3, 3, 1}}},
        {"CENTER_OF_SPHERE_(POINT_RADIUS)", {"kPR"}, {{1, 2, 3}}},
        {"CENTER_OF_SPHERE_(POINT_VECTOR)", {"kPV"}, {{1, 2, 3}}},
        {"CENTER_OF_SPHERE_(POINT_POINT)", {"kPP"}, {{1, 2, 3}}},
        {"CENTER_OF_CIRCLE_(POINT_VECTOR_RADIUS)", {"circle"}, {{1, 2, 3}}},
        {"CENTER_OF_CUBOID_(POINT_VECTOR_DIMENSION)", {"boxPVD"}, {{1, 1, 1}}},
        {"CENTER_OF_CUBOID_(POINT_POINT)", {"boxPP"}, {{1, 2, 3}}},
        {"NORMVECTOR", {"n"}, {{0.6f, 0, 0.8f}}},
        {"SCALEVECTOR", {"u", "a"}, {{2, 0, 4}}},
        {"SCALEVECTOR", {"u", "dc"}, {{4, 0, 8}}},
        {"ARROWAPEX", {"u"}, {{8, 7, 9}}},
        {"VECTORADDITION", {"u", "v"}, {{1, 3, 2}, {0, 0, 0}}},
        {"CROSSPRODUCT", {"u", "v"}, {{-6, 0, 3}, {0, 0, 0}}},
        {"PARALLEL_VECTOR_BY_POINT_&_VECTOR", {"P", "u"}, {{1, 0, 2}, {1, 2, 3}}},
        {"PARALLEL_LINE_BY_POINT_&_LINE_(POINT_VECTOR)", {"P", "gPV"}, {{1, 2, 3}, {0, 1, 0}}},
        {"PARALLEL_LINE_BY_POINT_&_LINE_(POINT_POINT)", {"P", "gPP"}, {{1, 2, 3}, {1, 4, 3}}},
        {"PARALLEL_PLANE_BY_POINT_&_PLANE_(POINT_VECTOR_VECTOR)",
         {"P", "ePVV"},
         {{1, 2, 3}, {1, 0, 0}, {0, 1, 0}}},
        {"PARALLEL_PLANE_BY_POINT_&_PLANE_(POINT_POINT_POINT)",
         {"P", "ePPP"},
         {{1, 2, 3}, {2, 2, 3}, {1, 3, 3}}},
        {"PARALLEL_PLANE_BY_POINT_&_PLANE_(POINT_VECTOR)", {"P", "ePV"}, {{1, 2, 3}, {0, 0, 2}}},
        {"PARALLEL_PLANE_BY_POINT_&_PLANE_(COORDINATES)",
         {"P", "eC"},
         {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {6, 0, 0}}},
        {"PERPENDICULAR_LINE_BY_POINT_&_LINE_(POINT_VECTOR)", {"P", "gPV"}, {{1, 2, 0}, {0, 0, 3}}},
        {"PERPENDICULAR_LINE_BY_POINT_&_LINE_(POINT_POINT)", {"P", "gPP"}, {{1, 2, 3}, {1, 2, 0}}},
        {"PERPENDICULAR_LINE_BY_POINT_&_SEGMENT_(POINT_VECTOR)", {"P", "sPV"}, {{1, 0, 1}, {0, 2, 2}}},
        {"PERPENDICULAR_LINE_BY_POINT_&_SEGMENT_(POINT_POINT)", {"P", "sPP"}, {{1, 2, 3}, {1, 0, 1}}},
        {"PERPENDICULAR_LINE_BY_POINT_&_PLANE_(POINT_VECTOR_VECTOR)", {"P", "ePVV"}, {{1, 2, 3}, {0, 0, 1}}},
        {"PERPENDICULAR_LINE_BY_POINT_&_PLANE_(POINT_POINT_POINT)", {"P", "ePPP"}, {{1, 2, 3}, {0, 0, 1}}},
        {"PERPENDICULAR_LINE_BY_POINT_&_PLANE_(POINT_VECTOR)", {"P", "ePV"}, {{1, 2, 3}, {0, 0, 2}}},
        {"PERPENDICULAR_LINE_BY_POINT_&_PLANE_(COORDINATES)", {"P", "eC"}, {{1, 2, 3}, {1, 1, 1}}},
        {"PERPENDICULAR_PLANE_BY_POINT_&_LINE_(POINT_VECTOR)", {"P", "gPV"}, {{1, 2, 0}, {0, 1, 0}}},
        {"PERPENDICULAR_PLANE_BY_POINT_&_LINE_(POINT_POINT)", {"P", "gPP"}, {{1, 2, 0}, {0, 2, 0}}},
        {"PERPENDICULAR_PLANE_BY_POINT_&_SEGMENT_(POINT_VECTOR)", {"P", "sPV"}, {{1, 0, 1}, {4, 0, 0}}},
        {"PERPENDICULAR_PLANE_BY_POINT_&_SEGMENT_(POINT_POINT)", {"P", "sPP"}, {{1, 0, 1}, {4, 0, 0}}},
    };
    // TEXT cases sit 2 above the centre in z: kPR's centre (1,2,3) gives (1,2,5). The arrow of u
    // runs from (7,7,7) to (8,7,9), whose middle (7.5,7,8) gives (7.5,7,10). PARALLEL_PLANE with
    // eC keeps normal (1,1,1) and sets slot 4 to 1+2+3 = 6 so P satisfies it.
    return cases;
}

// Every test on this fixture starts with all inputs of InputObjects() already in the store.
class ThroughObjects : public ConstructionFixture {
  protected:
    void SetUp() override {
        for (const auto& [name, input] : InputObjects()) {
            // ASSERT_EQ requires the store to keep the requested name, because the cases refer to
            // inputs by these exact names.
            ASSERT_EQ(Objects.CreateNewObject(name, input.Category), name);
            int slot = 1;
            // Slots are numbered from 1, so the first listed vector goes to slot 1.
            for (const tVector3f& v : input.Slots) Objects.SetVector(name, slot++, v, false);
        }
    }
};

// One loop runs every case in turn against the same store. A failure is traced to its description
// by SCOPED_TRACE and to its slot by the streamed message.
TEST_F(ThroughObjects, EveryDescriptionWritesExactlyItsSlots) {
    // Slots 1–10 of each result are filled with this sentinel before the update. Any slot the case
    // does not list must still hold it afterwards, so writes past the expected slots fail.
    const tVector3f untouched{99, -99, 99};
    // Holds the full prefixed descriptions already tested, for the completeness check after the
    // loop; repeated descriptions collapse into one entry.
    std::set<std::string> covered;
    for (const tExactCase& c : ExactCases()) {
        const std::string description = std::string("CONSTRUCTION:") + c.Description;
        SCOPED_TRACE(description);
        // ASSERT_NE ends the test at the first description the catalogue does not know, rather
        // than dereferencing null.
        const tConstructionCatalogEntry* entry = FindConstructionEntry(description);
        ASSERT_NE(entry, nullptr);
        covered.insert(description);
        // A fresh result object is created per case, in the category the catalogue gives. Only the
        // name returned by the store is used afterwards.
        const std::string name = Objects.CreateNewObject("result", std::string(entry->ResultCategory));
        Objects.SetConstructionDescription(name, description);
        tInvolvedObjectNames names{};
        // Entries of names beyond the case's inputs stay value-initialised; the loop assumes a
        // case never has more inputs than names can hold.
        for (std::size_t i = 0; i < c.Inputs.size(); ++i) names[i] = c.Inputs[i];
        Objects.SetConstructionNames(name, names);
        for (int slot = 1; slot <= 10; ++slot) Objects.SetVector(name, slot, untouched, false);

        // The evaluation reads the inputs through the names and description stored on the object
        // just above; that setup comes before this call.
        Engine.UpdateObjectConstruction(name, description);
        for (int slot = 1; slot <= 10; ++slot) {
            const std::size_t i = static_cast<std::size_t>(slot - 1);
            // Example: a case with two expected vectors compares slots 1 and 2 to them and slots
            // 3–10 to (99,−99,99).
            const tVector3f expected = i < c.Slots.size() ? c.Slots[i] : untouched;
            // Near with 1e-6 allows for float rounding, as in NORMVECTOR's 0.6 and 0.8.
            EXPECT_TRUE(Near(Slot(name, slot), expected, 1e-6)) << "slot " << slot;
        }
    }
    // Every description of these families has a case.
    for (const tConstructionCatalogEntry& entry : AllConstructionEntries()) {
        const auto type = entry.Type;
        // This relies on the order of tConstructionType. Each catalogue entry whose type lies from
        // Vector to PerpendicularPlane inclusive must have at least one case above.
        if (type < tConstructionType::Vector || type > tConstructionType::PerpendicularPlane) continue;
        // A catalogue description in this range with no case fails here, naming that description.
        EXPECT_TRUE(covered.contains(std::string(entry.Description))) << entry.Description;
    }
    // No case may have reported an error, including cases whose slot checks passed.
    EXPECT_FALSE(BugReport.HasError());
}

} // namespace
