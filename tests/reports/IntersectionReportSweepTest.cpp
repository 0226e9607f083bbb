// Every intersection report on many random inputs of every kind, in either order, with zero vectors, NaN
// components and inputs that no longer exist: it prints its opening (or text 1 for the cones), no sentence is
// missing from the table, and what it writes back is the engine's result to the bit.
#include "IntersectionReportCases.h"
#include "TavikReportTable.h"

#include <map>
#include <random>

namespace {

const std::map<std::string, std::vector<const char*>> kKinds = {
    {"LINE", {"LINE:POINT_VECTOR", "LINE:POINT_POINT"}},
    {"SEGMENT", {"SEGMENT:POINT_VECTOR", "SEGMENT:POINT_POINT"}},
    {"PLANE",
     {"PLANE:POINT_VECTOR_VECTOR", "PLANE:POINT_POINT_POINT", "PLANE:POINT_VECTOR", "PLANE:COORDINATES"}},
    {"SPHERE", {"SPHERE:POINT_RADIUS", "SPHERE:POINT_VECTOR", "SPHERE:POINT_POINT"}},
    {"CYLINDER", {"CYLINDER:POINT_VECTOR_RADIUS"}},
    {"CONE", {"CONE:POINT_VECTOR_ANGLE", "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS"}},
};

// The opening sentence of each description's report (1: the single sentence of a kind without one).
const std::map<std::string, int> kOpenings = {
    {"LINE_LINE", 3400},        {"LINE_SEGMENT", 3500},       {"LINE_PLANE", 3600},
    {"LINE_SPHERE_1", 3700},    {"LINE_SPHERE_2", 3700},      {"LINE_CYLINDER_1", 3800},
    {"LINE_CYLINDER_2", 3800},  {"LINE_CONE_1", 1},           {"LINE_CONE_2", 1},
    {"SEGMENT_SEGMENT", 4000},  {"SEGMENT_PLANE", 4100},      {"SEGMENT_SPHERE_1", 4200},
    {"SEGMENT_SPHERE_2", 4200}, {"SEGMENT_CYLINDER_1", 4300}, {"SEGMENT_CYLINDER_2", 4300},
    {"SEGMENT_CONE_1", 1},      {"SEGMENT_CONE_2", 1},        {"PLANE_PLANE", 4500},
    {"PLANE_SPHERE", 4600},     {"SPHERE_SPHERE", 4700},
};

constexpr char kPrefix[] = "CONSTRUCTION:INTERSECTION_BY_";

class IntersectionReportSweep : public IntersectionReportFixture {
  protected:
    std::mt19937 Random{20261217};

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }
    // Small whole numbers meet often in every class; now and then a zero vector or a NaN component.
    tVector3f RandomSlot() {
        const int dice = Between(0, 19);
        if (dice == 0) return {0, 0, 0};
        tVector3f v{float(Between(-4, 4)), float(Between(-4, 4)), float(Between(-4, 4))};
        if (dice == 1) v.y = kNaNComponent;
        return v;
    }
    std::string RandomInput(const std::string& shortCategory) {
        const std::vector<const char*>& kinds = kKinds.at(shortCategory);
        const std::string name =
            Session.Objects.CreateNewObject("in", kinds[size_t(Between(0, int(kinds.size()) - 1))]);
        for (int slot = 1; slot <= 4; ++slot) Session.Objects.SetVector(name, slot, RandomSlot(), false);
        return name;
    }
};

// The two short categories of a description, and the category of its result.
struct tPair {
    std::string First, Second, Result;
};
tPair PairOf(const std::string& description) {
    std::string rest = description.substr(sizeof kPrefix - 1);
    if (rest.ends_with("_1") || rest.ends_with("_2")) rest.resize(rest.size() - 2);
    const size_t cut = rest.find('_');
    tPair pair{rest.substr(0, cut), rest.substr(cut + 1), "POINT"};
    if (rest == "PLANE_PLANE") pair.Result = "LINE:POINT_VECTOR";
    if (rest == "PLANE_SPHERE" || rest == "SPHERE_SPHERE") pair.Result = "CIRCLE:POINT_VECTOR_RADIUS";
    return pair;
}

TEST_F(IntersectionReportSweep, EveryDescriptionPrintsAndWritesTheEnginesResult) {
    int rows = 0;
    for (const tReportRow& row : ReportRowsIntersections()) {
        const std::string description(row.Description);
        ASSERT_NE(row.State, tReportState::NotYet) << description;
        const int opening = kOpenings.at(description.substr(sizeof kPrefix - 1));
        const tPair pair = PairOf(description);
        ++rows;
        for (int run = 0; run < 150; ++run) {
            std::string first = RandomInput(pair.First), second = RandomInput(pair.Second);
            if (Between(0, 1) == 1) std::swap(first, second);
            const bool gone = Between(0, 24) == 0;
            if (gone) (Between(0, 1) == 0 ? first : second) = "gone";
            const std::string object = Session.Objects.CreateNewObject("c", pair.Result);
            Session.Objects.SetConstructionDescription(object, description);
            tInvolvedObjectNames involved{};
            involved[0] = first;
            involved[1] = second;
            Session.Objects.SetConstructionNames(object, involved);
            SCOPED_TRACE(description + " run " + std::to_string(run));

            const tReportOutcome outcome = Report(object, Between(0, 3) == 0);
            ExpectNoMissingText();
            const std::vector<int> texts = Texts();
            if (gone && opening != 1) {
                EXPECT_TRUE(texts.empty());
                EXPECT_FALSE(outcome.Errors.empty()); // the engine's entry for an input it cannot read
            } else {
                ASSERT_FALSE(texts.empty());
                EXPECT_EQ(texts.front(), opening);
                if (opening == 1) {
                    EXPECT_EQ(texts.size(), 1u);
                }
            }
            ASSERT_FALSE(outcome.WriteBack.empty());
            ExpectEnginesResult(object, outcome);
        }
    }
    EXPECT_EQ(rows, 20);
}

} // namespace

namespace {

// An input of a kind the routine has no branch for (a point in place of its second input) prints nothing,
// writes NaN and leaves the engine's entry naming its routine in the error report.
TEST_F(IntersectionReportSweep, AnInputOfAnUnknownKindPrintsNothingAndRecordsTheEnginesError) {
    const std::vector<std::pair<std::string, std::string>> routines = {
        {"LINE_SEGMENT", "UpdateConstruction_IntersectionLineSegment"},
        {"LINE_PLANE", "UpdateConstruction_IntersectionLinePlane"},
        {"LINE_SPHERE_1", "UpdateConstruction_IntersectionLineSphere"},
        {"LINE_CYLINDER_2", "UpdateConstruction_IntersectionLineCylinder"},
        {"SEGMENT_SEGMENT", "UpdateConstruction_IntersectionSegmentSegment"},
        {"SEGMENT_PLANE", "UpdateConstruction_IntersectionSegmentPlane"},
        {"SEGMENT_SPHERE_2", "UpdateConstruction_IntersectionSegmentSphere"},
        {"SEGMENT_CYLINDER_1", "UpdateConstruction_IntersectionSegmentCylinder"},
        {"PLANE_PLANE", "UpdateConstruction_IntersectionPlanePlane"},
        {"PLANE_SPHERE", "UpdateConstruction_IntersectionPlaneSphere"},
        {"SPHERE_SPHERE", "UpdateConstruction_IntersectionSphereSphere"},
    };
    for (const auto& [kind, routine] : routines) {
        const std::string description = kPrefix + kind;
        SCOPED_TRACE(description);
        const tPair pair = PairOf(description);
        const std::string first = RandomInput(pair.First);
        const std::string point = Make("p", "POINT", {{1, 2, 3}});
        const std::string object = Construct(description, pair.Result, {first, point});
        const tReportOutcome outcome = Report(object);
        EXPECT_TRUE(Lines().empty()) << testing::PrintToString(Lines());
        ASSERT_FALSE(outcome.WriteBack.empty());
        for (const tWrittenSlot& written : outcome.WriteBack) EXPECT_TRUE(AllNaN(Slot(object, written.Slot)));
        ASSERT_EQ(outcome.Errors.size(), 1u);
        EXPECT_NE(outcome.Errors[0].find("SolutionError in Modul " + routine), std::string::npos)
            << outcome.Errors[0];
    }
}

} // namespace
