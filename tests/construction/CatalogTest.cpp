// The description catalog as a table test: every string exactly once, with its creation type, inputs and
// result; the systematic translation and reflection strings are derived from the object tokens here.
#include "CatalogListedEntries.h"
#include "TavikConstructionCatalog.h"
#include "TavikConstructionFamilies.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Token is the object's spelling inside a description string; Category is the full "SHORT:FORM"
// category the object carries. They differ in punctuation, for example "LINE_(POINT_POINT)"
// against "LINE:POINT_POINT", and for texts, where "TEXT2D" stands for "TEXT:2D".
struct tToken {
    std::string Token, Category;
};

// The 26 object forms the transformation families act on, built once on the first call. Their
// order fixes the order of the derived entries. Every family uses this list, so the 26
// translations, 24 reflections at a point, 24 about a line and 23 about a plane expected by
// CountsPerConstructionType all come from it.
const std::vector<tToken>& Tokens() {
    static const std::vector<tToken> tokens{
        {"POINT", "POINT"},
        {"VECTOR", "VECTOR"},
        {"LINE_(POINT_VECTOR)", "LINE:POINT_VECTOR"},
        {"LINE_(POINT_POINT)", "LINE:POINT_POINT"},
        {"SEGMENT_(POINT_VECTOR)", "SEGMENT:POINT_VECTOR"},
        {"SEGMENT_(POINT_POINT)", "SEGMENT:POINT_POINT"},
        {"PLANE_(POINT_VECTOR_VECTOR)", "PLANE:POINT_VECTOR_VECTOR"},
        {"PLANE_(POINT_POINT_POINT)", "PLANE:POINT_POINT_POINT"},
        {"PLANE_(POINT_VECTOR)", "PLANE:POINT_VECTOR"},
        {"PLANE_(COORDINATES)", "PLANE:COORDINATES"},
        {"SPHERE_(POINT_RADIUS)", "SPHERE:POINT_RADIUS"},
        {"SPHERE_(POINT_VECTOR)", "SPHERE:POINT_VECTOR"},
        {"SPHERE_(POINT_POINT)", "SPHERE:POINT_POINT"},
        {"CONE_(POINT_VECTOR_LENGTH_RADIUS_RADIUS)", "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS"},
        {"CONE_(POINT_VECTOR_ANGLE)", "CONE:POINT_VECTOR_ANGLE"},
        {"DOUBLECONE_(POINT_VECTOR_ANGLE)", "DOUBLECONE:POINT_VECTOR_ANGLE"},
        {"CUBOID_(POINT_VECTOR_DIMENSION)", "CUBOID:POINT_VECTOR_DIMENSION"},
        {"CUBOID_(POINT_POINT)", "CUBOID:POINT_POINT"},
        {"TEXT2D", "TEXT:2D"},
        {"TEXT3D", "TEXT:3D"},
        {"TRIANGLE_(POINT_POINT_POINT)", "TRIANGLE:POINT_POINT_POINT"},
        {"TRIANGLE_(POINT_VECTOR_VECTOR)", "TRIANGLE:POINT_VECTOR_VECTOR"},
        {"QUADRANGLE_(POINT_POINT_POINT_POINT)", "QUADRANGLE:POINT_POINT_POINT_POINT"},
        {"QUADRANGLE_(POINT_VECTOR_VECTOR_VECTOR)", "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR"},
        {"CIRCLE_(POINT_VECTOR_RADIUS)", "CIRCLE:POINT_VECTOR_RADIUS"},
        {"CYLINDER_(POINT_VECTOR_RADIUS)", "CYLINDER:POINT_VECTOR_RADIUS"},
    };
    return tokens;
}

// Takes the part before the first colon. A category without a colon comes back whole, because find
// returns npos and substr then takes the rest: "LINE:POINT_POINT" gives "LINE" and "POINT" gives
// "POINT".
std::string ShortOf(const std::string& category) {
    return category.substr(0, category.find(':'));
}

// An exact, case-sensitive string comparison against each entry. An empty set never matches.
bool IsOneOf(const std::string& value, std::initializer_list<const char*> set) {
    for (const char* s : set)
        if (value == s) return true;
    return false;
}

// The four transformation families: the object keeps its category (a point-point cuboid reflected about a
// line becomes a point-vector-dimension cuboid); inputs follow the category sort.
std::vector<tExpectedEntry> TransformationEntries() {
    // The entries are collected family by family, so translations come first, then reflections at
    // a point, about a line and about a plane.
    std::vector<tExpectedEntry> entries;
    // Each form, texts included, gets one translation of the form
    // "CONSTRUCTION:TRANSLATION_<token>_BY_VECTOR". Its inputs are listed with the vector before
    // the object, and the result keeps the object's category.
    for (const tToken& t : Tokens()) {
        std::vector<std::string> inputs{"VECTOR", t.Category};
        // A point is the only object that sorts before a vector, so a translated point lists its
        // inputs as point, then vector.
        if (t.Category == "POINT") inputs = {"POINT", "VECTOR"};
        entries.push_back(
            {"CONSTRUCTION:TRANSLATION_" + t.Token + "_BY_VECTOR", "TRANSLATION", inputs, t.Category});
    }
    for (const tToken& t : Tokens()) {
        // Texts have no reflection at a point, which leaves 24 of the 26 forms. The mirror point
        // always comes first in the inputs.
        if (ShortOf(t.Category) == "TEXT") continue;
        entries.push_back({"CONSTRUCTION:REFLECTION_" + t.Token + "_AT_POINT",
                           "REFLECTION_AT_POINT",
                           {"POINT", t.Category},
                           t.Category});
    }
    for (const tToken& t : Tokens()) {
        if (ShortOf(t.Category) == "TEXT") continue;
        // Inputs follow the category sort. Points, vectors and lines are listed before the mirror
        // line "*LINE" (any line form), and every other object after it.
        const bool objectFirst = IsOneOf(ShortOf(t.Category), {"POINT", "VECTOR", "LINE"});
        const std::vector<std::string> inputs = objectFirst ? std::vector<std::string>{t.Category, "*LINE"}
                                                            : std::vector<std::string>{"*LINE", t.Category};
        // Reflecting a point-point cuboid about a line does not keep its form, so its expected
        // result is the point-vector-dimension cuboid.
        const std::string result =
            t.Category == "CUBOID:POINT_POINT" ? "CUBOID:POINT_VECTOR_DIMENSION" : t.Category;
        entries.push_back(
            {"CONSTRUCTION:REFLECTION_" + t.Token + "_ABOUT_LINE", "REFLECTION_ABOUT_LINE", inputs, result});
    }
    for (const tToken& t : Tokens()) {
        // Texts and the point-point cuboid have no reflection about a plane, which leaves 23
        // entries.
        if (ShortOf(t.Category) == "TEXT" || t.Category == "CUBOID:POINT_POINT") continue;
        // Points, vectors, lines, segments and planes sort before the mirror plane "*PLANE"; the
        // other objects are listed after it.
        const bool objectFirst =
            IsOneOf(ShortOf(t.Category), {"POINT", "VECTOR", "LINE", "SEGMENT", "PLANE"});
        const std::vector<std::string> inputs = objectFirst ? std::vector<std::string>{t.Category, "*PLANE"}
                                                            : std::vector<std::string>{"*PLANE", t.Category};
        entries.push_back({"CONSTRUCTION:REFLECTION_" + t.Token + "_ABOUT_PLANE", "REFLECTION_ABOUT_PLANE",
                           inputs, t.Category});
    }
    return entries;
}

std::vector<tExpectedEntry> AllExpectedEntries() {
    // The hand-listed rows come first, followed by the 97 derived transformation rows. The derived
    // rows are moved out of a temporary vector.
    std::vector<tExpectedEntry> all = ListedEntries();
    for (tExpectedEntry& e : TransformationEntries()) all.push_back(std::move(e));
    return all;
}

// Rewrites a catalog entry's inputs in the notation tExpectedEntry uses, so the two can be
// compared as plain string vectors.
std::vector<std::string> InputNotation(const tConstructionCatalogEntry& entry) {
    std::vector<std::string> inputs;
    // Only the first InputCount() inputs are read, and they keep their catalog order.
    for (int k = 0; k < entry.InputCount(); ++k) {
        const tConstructionInput& input = entry.Inputs[static_cast<std::size_t>(k)];
        switch (input.Match) {
        case tInputMatch::Category:
            inputs.emplace_back(input.Category);
            break;
        case tInputMatch::ShortCategory:
            // A short-category input matches every form of that category; it gets the "*" prefix,
            // for example "*LINE".
            inputs.push_back("*" + std::string(input.Category));
            break;
        case tInputMatch::Number:
            inputs.emplace_back("#");
            break;
        case tInputMatch::Figure:
            inputs.emplace_back("?");
            break;
        // An input slot with no match adds nothing to the notation.
        case tInputMatch::None:
            break;
        }
    }
    return inputs;
}

TEST(ConstructionCatalog, HoldsExactlyTheExpectedDescriptionsOnce) {
    const std::vector<tExpectedEntry> expected = AllExpectedEntries();
    // 244 expected rows are the 147 listed rows plus the 97 derived ones (26 + 24 + 24 + 23).
    ASSERT_EQ(expected.size(), 244u);
    const auto entries = AllConstructionEntries();
    ASSERT_EQ(entries.size(), 244u);

    // set::insert reports false in .second when the description is already present, so any
    // duplicate description fails here.
    std::set<std::string> listed;
    int constructions = 0, calculations = 0;
    for (const tConstructionCatalogEntry& entry : entries) {
        EXPECT_TRUE(listed.insert(std::string(entry.Description)).second) << entry.Description << " twice";
        (entry.Description.starts_with("CONSTRUCTION:") ? constructions : calculations)++;
    }
    // Any description that does not start with "CONSTRUCTION:" counts as a calculation. 206 + 38
    // gives the 244 rows.
    EXPECT_EQ(constructions, 206);
    EXPECT_EQ(calculations, 38);

    for (const tExpectedEntry& e : expected) {
        // The trace names the expected description on every failure inside this iteration.
        SCOPED_TRACE(e.Description);
        const tConstructionCatalogEntry* entry = FindConstructionEntry(e.Description);
        // An ASSERT returns from the test, so the first description the catalog lacks ends the
        // comparison.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Description, e.Description);
        EXPECT_EQ(ConstructionTypeName(entry->Type), e.Type);
        EXPECT_EQ(InputNotation(*entry), e.Inputs);
        EXPECT_EQ(entry->ResultCategory, e.Result);
        EXPECT_NE(entry->Routine, nullptr);
        // Looking an entry up by its Kind must give back the same catalog row, not an equal copy,
        // so the address is compared.
        EXPECT_EQ(&GetConstructionEntry(entry->Kind), entry);
    }
}

TEST(ConstructionCatalog, CountsPerConstructionType) {
    // The per-type counts add up to 244, the whole catalog. A type the catalog lacks or has extra
    // makes the two maps differ.
    const std::map<std::string, int> expected{{"POINT", 15},
                                              {"VECTOR", 1},
                                              {"LINE", 2},
                                              {"SEGMENT", 2},
                                              {"PLANE", 12},
                                              {"TRIANGLE", 4},
                                              {"QUADRANGLE", 6},
                                              {"SPHERE", 5},
                                              {"CYLINDER", 2},
                                              {"CIRCLE", 2},
                                              {"TEXT", 1},
                                              {"CENTER", 12},
                                              {"NORM_VECTOR", 1},
                                              {"SCALE_VECTOR", 1},
                                              {"APEX", 1},
                                              {"VECTORADDITION", 1},
                                              {"CROSSPRODUCT", 1},
                                              {"PARALLEL", 7},
                                              {"PERPENDICULAR_LINE", 8},
                                              {"PERPENDICULAR_PLANE", 4},
                                              {"TRANSLATION", 26},
                                              {"REFLECTION_AT_POINT", 24},
                                              {"REFLECTION_ABOUT_LINE", 24},
                                              {"REFLECTION_ABOUT_PLANE", 23},
                                              {"INTERSECTION", 20},
                                              {"DISTANCE", 23},
                                              {"DOTPRODUCT", 1},
                                              {"ANGLE", 15}};
    // operator[] starts a new type at zero before incrementing it.
    std::map<std::string, int> counted;
    for (const tConstructionCatalogEntry& entry : AllConstructionEntries())
        counted[std::string(ConstructionTypeName(entry.Type))]++;
    EXPECT_EQ(counted, expected);
}

TEST(ConstructionCatalog, OnlyTheListedBranchesRequireEmptyEntries) {
    // Maps each description to the slot numbers for which RequiresEmptyEntry holds. Any
    // description not listed here must require no empty slot at all.
    const std::map<std::string, std::set<int>> expected{
        {"CONSTRUCTION:PLANE_BY_POINT_&_POINT_&_POINT", {4}},
        {"CONSTRUCTION:PLANE_BY_POINT_&_VECTOR_&_VECTOR", {4}},
        {"CONSTRUCTION:PLANE_BY_POINT_&_VECTOR", {3, 4}},
        {"CONSTRUCTION:PLANE_BY_POINT_&_LINE_(POINT_VECTOR)", {3, 4}},
        {"CONSTRUCTION:PLANE_BY_POINT_&_LINE_(POINT_POINT)", {3, 4}},
        {"CONSTRUCTION:PLANE_BY_VECTOR_&_LINE_(POINT_VECTOR)", {3, 4}},
        {"CONSTRUCTION:PLANE_BY_VECTOR_&_LINE_(POINT_POINT)", {3, 4}},
        {"CONSTRUCTION:TRIANGLE_BY_POINT_&_SEGMENT_(POINT_POINT)", {3}},
        {"CONSTRUCTION:TRIANGLE_BY_POINT_&_SEGMENT_(POINT_VECTOR)", {3}},
        {"CONSTRUCTION:QUADRANGLE_BY_POINT_&_TRIANGLE_(POINT_POINT_POINT)", {3, 4}},
        {"CONSTRUCTION:QUADRANGLE_BY_POINT_&_TRIANGLE_(POINT_VECTOR_VECTOR)", {3, 4}},
        {"CONSTRUCTION:QUADRANGLE_BY_SEGMENT_&_SEGMENT", {3, 4}},
        {"CONSTRUCTION:QUADRANGLE_BY_POINT_&_POINT_&_SEGMENT", {4}},
        {"CONSTRUCTION:SPHERE_BY_POINT_&_POINT", {3, 4}},
        {"CONSTRUCTION:SPHERE_BY_POINT_&_VECTOR", {3, 4}},
        {"CONSTRUCTION:SPHERE_BY_POINT_&_VARIABLE", {3, 4}},
        {"CONSTRUCTION:SPHERE_BY_POINT_&_DISTANCE", {3, 4}},
        {"CONSTRUCTION:PARALLEL_PLANE_BY_POINT_&_PLANE_(POINT_VECTOR_VECTOR)", {3}},
        {"CONSTRUCTION:PARALLEL_PLANE_BY_POINT_&_PLANE_(POINT_POINT_POINT)", {3}},
        {"CONSTRUCTION:PARALLEL_PLANE_BY_POINT_&_PLANE_(POINT_VECTOR)", {3}},
        {"CONSTRUCTION:PARALLEL_PLANE_BY_POINT_&_PLANE_(COORDINATES)", {3}},
        {"CALCULATION:DISTANCE_VECTOR", {2}},
        {"CALCULATION:DISTANCE_SEGMENT", {2}},
    };
    for (const tConstructionCatalogEntry& entry : AllConstructionEntries()) {
        std::set<int> empty;
        // Slots 1 through 10 are probed for every entry.
        for (int k = 1; k <= 10; ++k)
            if (entry.RequiresEmptyEntry(k)) empty.insert(k);
        const auto found = expected.find(std::string(entry.Description));
        // Descriptions missing from the map are compared against an empty set.
        EXPECT_EQ(empty, found == expected.end() ? std::set<int>{} : found->second) << entry.Description;
    }
}

// Each description reaches the routine of its family.
TEST(ConstructionCatalog, DescriptionsDispatchToTheirFamilyRoutine) {
    // Maps description prefixes to the routine each must dispatch to. The dot product is filed
    // under "CONSTRUCTION:" yet expects a calculation routine.
    const std::vector<std::pair<std::string, tConstructionRoutine>> prefixes{
        {"CONSTRUCTION:POINT_BY_", UpdateConstruction_PointOnObject},
        {"CONSTRUCTION:VECTOR_BY_", UpdateConstruction_VectorByPoints},
        {"CONSTRUCTION:LINE_BY_", UpdateConstruction_Line},
        {"CONSTRUCTION:SEGMENT_BY_", UpdateConstruction_Segment},
        {"CONSTRUCTION:PLANE_BY_", UpdateConstruction_Plane},
        {"CONSTRUCTION:TRIANGLE_BY_", UpdateConstruction_Triangle},
        {"CONSTRUCTION:QUADRANGLE_BY_", UpdateConstruction_Quadrangle},
        {"CONSTRUCTION:SPHERE_BY_", UpdateConstruction_Sphere},
        {"CONSTRUCTION:CYLINDER_BY_", UpdateConstruction_Cylinder},
        {"CONSTRUCTION:CIRCLE_BY_", UpdateConstruction_Circle},
        {"CONSTRUCTION:TEXT", UpdateConstruction_Text},
        {"CONSTRUCTION:CENTER_OF_", UpdateConstruction_Center},
        {"CONSTRUCTION:NORMVECTOR", UpdateConstruction_NormVector},
        {"CONSTRUCTION:SCALEVECTOR", UpdateConstruction_ScaleVector},
        {"CONSTRUCTION:ARROWAPEX", UpdateConstruction_ArrowApex},
        {"CONSTRUCTION:VECTORADDITION", UpdateConstruction_VectorAddition},
        {"CONSTRUCTION:CROSSPRODUCT", UpdateConstruction_CrossProduct},
        {"CONSTRUCTION:PARALLEL_", UpdateConstruction_Parallel},
        {"CONSTRUCTION:PERPENDICULAR_LINE_", UpdateConstruction_PerpendicularLine},
        {"CONSTRUCTION:PERPENDICULAR_PLANE_", UpdateConstruction_PerpendicularPlane},
        {"CONSTRUCTION:TRANSLATION_", UpdateConstruction_Translation},
        {"CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE_", UpdateConstruction_IntersectionLineSphere},
        {"CONSTRUCTION:INTERSECTION_BY_SEGMENT_CONE_", UpdateConstruction_IntersectionSegmentCone},
        {"CONSTRUCTION:INTERSECTION_BY_PLANE_PLANE", UpdateConstruction_IntersectionPlanePlane},
        {"CALCULATION:DISTANCE_SEGMENT_CYLINDER", UpdateCalculation_DistanceSegmentCylinder},
        {"CALCULATION:ANGLE_LINE_PLANE", UpdateCalculation_AngleLinePlane},
        {"CONSTRUCTION:DOTPRODUCT", UpdateCalculation_DotProduct},
    };
    for (const tConstructionCatalogEntry& entry : AllConstructionEntries()) {
        const std::string description(entry.Description);
        // For reflections the routine is chosen by the description's suffix, not its prefix, so
        // they are checked apart from the prefix table.
        if (description.starts_with("CONSTRUCTION:REFLECTION_")) {
            // Any reflection that ends in neither "_AT_POINT" nor "_ABOUT_LINE" must use the
            // about-plane routine.
            const tConstructionRoutine expected =
                description.ends_with("_AT_POINT")     ? UpdateConstruction_ReflectionAtPoint
                : description.ends_with("_ABOUT_LINE") ? UpdateConstruction_ReflectionAboutLine
                                                       : UpdateConstruction_ReflectionAboutPlane;
            EXPECT_EQ(entry.Routine, expected) << description;
            continue;
        }
        // Every prefix a description starts with is checked against it. A description that matches
        // no prefix is not checked here.
        for (const auto& [prefix, routine] : prefixes) {
            if (description.starts_with(prefix)) {
                EXPECT_EQ(entry.Routine, routine) << description;
            }
        }
    }
}

TEST(ConstructionCatalog, LookupIsExactAndWhole) {
    // Matching is exact and case-sensitive, with no trimming and no prefix matching.
    // "CALCULATION:DOTPRODUCT" finds nothing because the dot product is filed under
    // "CONSTRUCTION:". "CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE" is only the start of longer
    // descriptions, so it finds nothing either.
    EXPECT_NE(FindConstructionEntry("CONSTRUCTION:NORMVECTOR"), nullptr);
    for (const char* other :
         {"", "CONSTRUCTION:", "construction:normvector", "CONSTRUCTION:NORMVECTOR ",
          " CONSTRUCTION:NORMVECTOR", "CONSTRUCTION:NORMVECTOR_", "CALCULATION:DOTPRODUCT",
          "CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE", "CALCULATION:DISTANCE_CONE_CONE"}) {
        EXPECT_EQ(FindConstructionEntry(other), nullptr) << '"' << other << '"';
    }
}

TEST(ConstructionCatalog, ConstructionTypeNamesRoundTrip) {
    // The names are listed in enum order: the i-th name must map to the type with value i and back
    // again.
    const std::vector<std::string> names{"POINT",
                                         "VECTOR",
                                         "LINE",
                                         "SEGMENT",
                                         "PLANE",
                                         "TRIANGLE",
                                         "QUADRANGLE",
                                         "SPHERE",
                                         "CYLINDER",
                                         "CIRCLE",
                                         "TEXT",
                                         "CENTER",
                                         "NORM_VECTOR",
                                         "SCALE_VECTOR",
                                         "APEX",
                                         "VECTORADDITION",
                                         "CROSSPRODUCT",
                                         "PARALLEL",
                                         "PERPENDICULAR_LINE",
                                         "PERPENDICULAR_PLANE",
                                         "TRANSLATION",
                                         "REFLECTION_AT_POINT",
                                         "REFLECTION_ABOUT_LINE",
                                         "REFLECTION_ABOUT_PLANE",
                                         "INTERSECTION",
                                         "DISTANCE",
                                         "DOTPRODUCT",
                                         "ANGLE"};
    // The list has to cover every type, so a type added to the enum without a name here fails.
    ASSERT_EQ(names.size(), static_cast<std::size_t>(kConstructionTypeCount));
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto type = FindConstructionType(names[i]);
        ASSERT_TRUE(type.has_value()) << names[i];
        EXPECT_EQ(static_cast<std::size_t>(*type), i);
        EXPECT_EQ(ConstructionTypeName(*type), names[i]);
    }
    // Lookup is case-sensitive and exact: "NORMVECTOR" is a description spelling, while the type
    // is "NORM_VECTOR".
    EXPECT_FALSE(FindConstructionType("point").has_value());
    EXPECT_FALSE(FindConstructionType("NORMVECTOR").has_value());
    EXPECT_FALSE(FindConstructionType("").has_value());
}

// The further slots of the points placed on objects, as the equation panel reads them by description:
// slot 1 is the point itself, parameters are editable numbers whose start value lies within their bounds,
// the copies of the carrier's vectors are not editable, and a row is editable exactly when it has a
// parameter.
TEST(ConstructionCatalog, PointsOnObjectsDescribeTheirFurtherSlots) {
    // points counts the "CONSTRUCTION:POINT_BY_" rows, and editable counts those among them marked
    // Editable.
    int points = 0, editable = 0;
    for (const tConstructionCatalogEntry& entry : AllConstructionEntries()) {
        const auto slots = entry.ResultSlots();
        const bool onObject = entry.Description.starts_with("CONSTRUCTION:POINT_BY_");
        if (!onObject) {
            // Rows other than points on objects must describe no further slots and must not be
            // editable.
            EXPECT_TRUE(slots.empty()) << entry.Description;
            EXPECT_FALSE(entry.Editable) << entry.Description;
            continue;
        }
        ++points;
        bool anyParameter = false;
        // Starting at 1 makes the first further slot come after slot 1, which holds the point
        // itself. Each later slot must then come after the one before it.
        int previous = 1;
        for (const tResultSlot& slot : slots) {
            EXPECT_GT(slot.Slot, previous) << entry.Description << ": slots in order, after the point";
            EXPECT_LE(slot.Slot, 6) << entry.Description;
            previous = slot.Slot;
            EXPECT_FALSE(slot.Meaning.empty()) << entry.Description << " slot " << slot.Slot;
            // Slots that are not editable are copies and only need a meaning, so the scalar and
            // bounds checks below are skipped for them.
            if (!slot.IsEditable) continue;
            anyParameter = true;
            EXPECT_TRUE(slot.IsScalar) << entry.Description << " slot " << slot.Slot;
            // Bounds are inclusive: the start value may equal Min or Max.
            EXPECT_LE(slot.Bounds.Min, slot.InitialValue) << entry.Description << " slot " << slot.Slot;
            EXPECT_LE(slot.InitialValue, slot.Bounds.Max) << entry.Description << " slot " << slot.Slot;
        }
        EXPECT_EQ(entry.Editable, anyParameter) << entry.Description;
        if (entry.Editable) ++editable;
        // The lookups by description give the same facts.
        EXPECT_EQ(ConstructionResultSlots(entry.Description).size(), slots.size()) << entry.Description;
        EXPECT_EQ(IsEditableConstruction(entry.Description), entry.Editable) << entry.Description;
    }
    // The 15 point-on-object rows are the 15 rows of construction type POINT counted above.
    EXPECT_EQ(points, 15);
    EXPECT_EQ(editable, 13) << "all but the points on planes given by a normal or by coordinates";
    EXPECT_FALSE(IsEditableConstruction("CONSTRUCTION:POINT_BY_PLANE_(COORDINATES)"));
    // The description lookup is case-sensitive, so a lower-case spelling finds no slots.
    EXPECT_TRUE(ConstructionResultSlots("construction:point_by_circle").empty());
    EXPECT_EQ(ConstructionResultSlots("CONSTRUCTION:POINT_BY_CIRCLE").size(), 1u);
}

} // namespace
