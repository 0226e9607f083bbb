// The reports of the parallels and perpendiculars through a point: worked configurations with hand-computed
// results, the sentences of each kind in order, and the write-back equal to the engine's.
#include "ReportFixture.h"

namespace {

// The category of the given object and the values for its slots 1, 2, … in order.
struct tObject {
    std::string Category;
    std::vector<tVector3f> Slots;
};

// Point is the point the result must pass through. Expected lists only the slots that are checked,
// and an empty Shown skips the line check.
struct tThroughPointCase {
    const char* Name;
    const char* Description;
    const char* ResultCategory;
    tVector3f Point;
    tObject Given;
    std::vector<int> Texts;          // without the joining word "mit"
    std::vector<tVector3f> Expected; // the result's slots 1 … n, by hand
    const char* Shown = "";          // a piece of a line the report must show
};

class ThroughPointReport : public ReportFixture, public ::testing::WithParamInterface<tThroughPointCase> {};

TEST_P(ThroughPointReport, PrintsItsStepsAndWritesTheHandComputedResult) {
    const tThroughPointCase& c = GetParam();
    // The point is created before the given object, and the construction receives the two inputs
    // in that order.
    const std::string p = Make("p", "POINT", {c.Point});
    const std::string g = Session.Objects.CreateNewObject("g", c.Given.Category);
    int slot = 1;
    for (const tVector3f& v : c.Given.Slots) Session.Objects.SetVector(g, slot++, v, false);
    const std::string s = Construct(c.Description, c.ResultCategory, {p, g});
    // Slots 1 through 4 get the sentinel, so each checked slot must come from the report's
    // write-back.
    for (int k = 1; k <= 4; ++k) Session.Objects.SetVector(s, k, {123, 456, 789}, false);

    const tReportOutcome outcome = Report(s);
    // Number 2, the joining word "mit", is dropped here as well, so Texts in a case lists only the
    // sentences.
    std::vector<int> sentences;
    for (const int n : Texts())
        if (n != 2) sentences.push_back(n);
    EXPECT_EQ(sentences, c.Texts) << LinearText(Image);
    for (size_t i = 0; i < c.Expected.size(); ++i) {
        const tVector3f v = Slot(s, static_cast<int>(i) + 1);
        // A 1e-5 tolerance per component absorbs float rounding in the hand-computed feet and
        // normals.
        EXPECT_NEAR(v.x, c.Expected[i].x, 1e-5) << "slot " << i + 1;
        EXPECT_NEAR(v.y, c.Expected[i].y, 1e-5) << "slot " << i + 1;
        EXPECT_NEAR(v.z, c.Expected[i].z, 1e-5) << "slot " << i + 1;
    }
    if (*c.Shown) {
        EXPECT_TRUE(AnyLineContains(c.Shown)) << LinearText(Image);
    }
    EXPECT_FALSE(AnyLineContains("Error translating"));
    EXPECT_TRUE(outcome.Errors.empty());
    // An empty write-back fails here, so the bit comparison that follows cannot pass without any
    // slot written.
    ASSERT_FALSE(outcome.WriteBack.empty());
    for (const tWrittenSlot& written : outcome.WriteBack) {
        Session.Objects.SetVector(s, written.Slot, {123, 456, 789}, false);
        Session.Constructions.UpdateObjectConstruction(s, c.Description);
        EXPECT_TRUE(SameBits(Slot(s, written.Slot), written.Value)) << written.Slot;
    }
}

// All four forms describe the x axis through the origin, with (2,0,0) either as the direction or
// as the second point. Each foot computation therefore reuses the same numbers, for example
// (3,2,0) gives λ = 6/4.
const tObject kXAxis{"LINE:POINT_VECTOR", {{0, 0, 0}, {2, 0, 0}}};
const tObject kXAxisByPoints{"LINE:POINT_POINT", {{0, 0, 0}, {2, 0, 0}}};
const tObject kXSegment{"SEGMENT:POINT_VECTOR", {{0, 0, 0}, {2, 0, 0}}};
const tObject kXSegmentByPoints{"SEGMENT:POINT_POINT", {{0, 0, 0}, {2, 0, 0}}};

// Hand values, traced. By two points, the second point is (1,1,1) + ((1,2,3) − (0,0,0)) = (2,3,4).
// The plane x + y + z = 0 through (1,1,1) gets k = 3. The segment case (5,1,0) gives λ = 10/4,
// foot (5,0,0) and direction (0,1,0). A point on the axis has foot equal to itself, a zero
// direction and the extra sentence 2809. The spans (2,0,0) and (0,3,0) give the normal (0,0,6).
// The coefficients 2, 0, −1 give the direction (2,0,−1). For (5,2,0), the perpendicular plane has
// base (5,0,0) and the axis direction (2,0,0) as its normal.
const std::vector<tThroughPointCase> kCases = {
    {"ParallelLine",
     "CONSTRUCTION:PARALLEL_LINE_BY_POINT_&_LINE_(POINT_VECTOR)",
     "LINE:POINT_VECTOR",
     {1, 1, 1},
     {"LINE:POINT_VECTOR", {{0, 0, 0}, {1, 2, 3}}},
     {2700, 2701, 2702, 2704},
     {{1, 1, 1}, {1, 2, 3}}},
    {"ParallelLineByPoints",
     "CONSTRUCTION:PARALLEL_LINE_BY_POINT_&_LINE_(POINT_POINT)",
     "LINE:POINT_POINT",
     {1, 1, 1},
     {"LINE:POINT_POINT", {{0, 0, 0}, {1, 2, 3}}},
     {2700, 2701, 2703, 2704},
     {{1, 1, 1}, {2, 3, 4}},
     "= (2.000 | 3.000 | 4.000)"},
    {"ParallelPlaneSpans",
     "CONSTRUCTION:PARALLEL_PLANE_BY_POINT_&_PLANE_(POINT_VECTOR_VECTOR)",
     "PLANE:POINT_VECTOR_VECTOR",
     {1, 0, 0},
     {"PLANE:POINT_VECTOR_VECTOR", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
     {2705, 2706, 2707, 2710},
     {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
    {"ParallelPlaneThreePoints",
     "CONSTRUCTION:PARALLEL_PLANE_BY_POINT_&_PLANE_(POINT_POINT_POINT)",
     "PLANE:POINT_POINT_POINT",
     {5, 5, 5},
     {"PLANE:POINT_POINT_POINT", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
     {2705, 2706, 2708, 2710},
     {{5, 5, 5}, {6, 5, 5}, {5, 6, 5}}},
    {"ParallelPlaneNormalForm",
     "CONSTRUCTION:PARALLEL_PLANE_BY_POINT_&_PLANE_(POINT_VECTOR)",
     "PLANE:POINT_VECTOR",
     {1, 2, 3},
     {"PLANE:POINT_VECTOR", {{0, 0, 0}, {0, 0, 1}}},
     {2705, 2706, 2709, 2710},
     {{1, 2, 3}, {0, 0, 1}}},
    {"ParallelPlaneCoordinates",
     "CONSTRUCTION:PARALLEL_PLANE_BY_POINT_&_PLANE_(COORDINATES)",
     "PLANE:COORDINATES",
     {1, 1, 1},
     {"PLANE:COORDINATES", {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
     {2711, 2706, 2712, 2713, 2714},
     {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {3, 0, 0}},
     "1.000 · 1.000 + 1.000 · 1.000 + 1.000 · 1.000 = 3.000"},
    // The foot of (3, 2, 0) on the x axis: λ = 6/4, F = (3, 0, 0).
    {"PerpendicularToLine",
     "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_LINE_(POINT_VECTOR)",
     "LINE:POINT_VECTOR",
     {3, 2, 0},
     kXAxis,
     {2800, 2801, 2802, 2803, 2804, 2805},
     {{3, 0, 0}, {0, 2, 0}},
     "(6.000)/(4.000) = 1.500"},
    {"PerpendicularToLineByPoints",
     "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_LINE_(POINT_POINT)",
     "LINE:POINT_POINT",
     {3, 2, 0},
     kXAxisByPoints,
     {2800, 2801, 2802, 2803, 2804, 2806},
     {{3, 2, 0}, {3, 0, 0}}},
    {"PerpendicularToSegment",
     "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_SEGMENT_(POINT_VECTOR)",
     "LINE:POINT_VECTOR",
     {5, 1, 0},
     kXSegment,
     {2807, 2801, 2808, 2802, 2803, 2804, 2805},
     {{5, 0, 0}, {0, 1, 0}},
     "λ = 2.500"},
    {"PerpendicularToSegmentByPoints",
     "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_SEGMENT_(POINT_POINT)",
     "LINE:POINT_POINT",
     {5, 1, 0},
     kXSegmentByPoints,
     {2807, 2801, 2808, 2802, 2803, 2804, 2806},
     {{5, 1, 0}, {5, 0, 0}}},
    {"PerpendicularFromAPointOnTheLine",
     "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_LINE_(POINT_VECTOR)",
     "LINE:POINT_VECTOR",
     {1, 0, 0},
     kXAxis,
     {2800, 2801, 2802, 2803, 2804, 2809, 2805},
     {{1, 0, 0}, {0, 0, 0}}},
    {"PerpendicularToPlaneSpans",
     "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_PLANE_(POINT_VECTOR_VECTOR)",
     "LINE:POINT_VECTOR",
     {1, 1, 1},
     {"PLANE:POINT_VECTOR_VECTOR", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
     {2810, 2801, 2811, 2816},
     {{1, 1, 1}, {0, 0, 1}}},
    {"PerpendicularToPlaneThreePoints",
     "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_PLANE_(POINT_POINT_POINT)",
     "LINE:POINT_VECTOR",
     {1, 1, 1},
     {"PLANE:POINT_POINT_POINT", {{1, 1, 0}, {3, 1, 0}, {1, 4, 0}}},
     {2810, 2801, 2812, 2813, 2816},
     {{1, 1, 1}, {0, 0, 6}},
     "u⃗ = p⃗₂ − p⃗₁ = (3.000 | 1.000 | 0.000)"},
    {"PerpendicularToPlaneNormalForm",
     "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_PLANE_(POINT_VECTOR)",
     "LINE:POINT_VECTOR",
     {1, 1, 1},
     {"PLANE:POINT_VECTOR", {{0, 0, 0}, {1, 2, 3}}},
     {2810, 2801, 2814, 2816},
     {{1, 1, 1}, {1, 2, 3}},
     "n⃗ = (1.000 | 2.000 | 3.000)"},
    {"PerpendicularToPlaneCoordinates",
     "CONSTRUCTION:PERPENDICULAR_LINE_BY_POINT_&_PLANE_(COORDINATES)",
     "LINE:POINT_VECTOR",
     {1, 1, 1},
     {"PLANE:COORDINATES", {{2, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {4, 0, 0}}},
     {2810, 2801, 2815, 2816},
     {{1, 1, 1}, {2, 0, -1}}},
    {"PerpendicularPlaneToLine",
     "CONSTRUCTION:PERPENDICULAR_PLANE_BY_POINT_&_LINE_(POINT_VECTOR)",
     "PLANE:POINT_VECTOR",
     {5, 2, 0},
     kXAxis,
     {2900, 2901, 2902, 2903, 2904, 2905, 2908},
     {{5, 0, 0}, {2, 0, 0}},
     "(10.000)/(4.000) = 2.500"},
    {"PerpendicularPlaneToLineByPoints",
     "CONSTRUCTION:PERPENDICULAR_PLANE_BY_POINT_&_LINE_(POINT_POINT)",
     "PLANE:POINT_VECTOR",
     {5, 2, 0},
     kXAxisByPoints,
     {2900, 2901, 2902, 2903, 2904, 2905, 2908},
     {{5, 0, 0}, {2, 0, 0}}},
    {"PerpendicularPlaneToSegment",
     "CONSTRUCTION:PERPENDICULAR_PLANE_BY_POINT_&_SEGMENT_(POINT_VECTOR)",
     "PLANE:POINT_VECTOR",
     {5, 2, 0},
     kXSegment,
     {2906, 2901, 2907, 2902, 2903, 2904, 2905, 2908},
     {{5, 0, 0}, {2, 0, 0}}},
    {"PerpendicularPlaneToSegmentByPoints",
     "CONSTRUCTION:PERPENDICULAR_PLANE_BY_POINT_&_SEGMENT_(POINT_POINT)",
     "PLANE:POINT_VECTOR",
     {5, 2, 0},
     kXSegmentByPoints,
     {2906, 2901, 2907, 2902, 2903, 2904, 2905, 2908},
     {{5, 0, 0}, {2, 0, 0}}},
};

// Each case is named by its Name field, so a failing configuration is reported by name.
INSTANTIATE_TEST_SUITE_P(Worked, ThroughPointReport, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
