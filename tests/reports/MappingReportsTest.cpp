// The reports of the translations and reflections: worked configurations with hand-computed images, the
// sentences of each kind in order, the write-back equal to the engine's, and degenerate mirrors.
#include "ReportFixture.h"

#include <limits>

namespace {

// The slot values of the input are written to slots 1, 2, … in the order listed.
struct tInput {
    std::string Category;
    std::vector<tVector3f> Slots;
};

// Expected holds only the slots that are checked. Shown is left empty when a case needs no
// particular line.
struct tMappingCase {
    const char* Name;
    const char* Description;
    const char* ResultCategory;
    std::vector<tInput> Inputs; // in the sorted order of the creation
    std::vector<int> Texts;
    std::vector<tVector3f> Expected; // the result's slots 1 … n, computed by hand
    const char* Shown = "";          // a piece of a line the report must show
};

class MappingReport : public ReportFixture, public ::testing::WithParamInterface<tMappingCase> {
  protected:
    // The report's sentences without the shared joining word "mit" inside formulas.
    std::vector<int> Sentences() const {
        std::vector<int> numbers;
        for (const int n : Texts())
            if (n != 2) numbers.push_back(n);
        return numbers;
    }
};

// Degenerate cases put kNaN in x of an expected slot to demand an all-NaN result there.
constexpr Single kNaN = std::numeric_limits<Single>::quiet_NaN();

// An expected NaN in x requires all three actual components to be NaN. Otherwise each component
// must lie within 1e-5 of the hand value.
bool Near(const tVector3f& a, const tVector3f& b) {
    if (std::isnan(b.x)) return AllNaN(a);
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f && std::fabs(a.z - b.z) < 1e-5f;
}

TEST_P(MappingReport, PrintsItsStepsAndWritesTheHandComputedImage) {
    const tMappingCase& c = GetParam();
    std::vector<std::string> names;
    for (const tInput& input : c.Inputs) {
        const std::string name = Session.Objects.CreateNewObject("i", input.Category);
        int slot = 1;
        for (const tVector3f& v : input.Slots) Session.Objects.SetVector(name, slot++, v, false);
        names.push_back(name);
    }
    const std::string s = Construct(c.Description, c.ResultCategory, {names[0], names[1]});
    // Slots 1 through 5 get the sentinel, so every checked slot of any result category must have
    // been written by the report.
    for (int slot = 1; slot <= 5; ++slot) Session.Objects.SetVector(s, slot, {123, 456, 789}, false);

    const tReportOutcome outcome = Report(s);
    EXPECT_EQ(Sentences(), c.Texts) << testing::PrintToString(Lines());
    for (size_t i = 0; i < c.Expected.size(); ++i)
        EXPECT_TRUE(Near(Slot(s, static_cast<int>(i) + 1), c.Expected[i]))
            << "slot " << i + 1 << ": " << testing::PrintToString(Slot(s, static_cast<int>(i) + 1));
    // An empty Shown skips the check, since its first character is the terminator.
    if (*c.Shown) {
        EXPECT_TRUE(AnyLineContains(c.Shown)) << LinearText(Image);
    }
    EXPECT_FALSE(AnyLineContains("Error translating"));
    EXPECT_TRUE(outcome.Errors.empty());

    // The write-back is the engine's, bit for bit.
    ASSERT_FALSE(outcome.WriteBack.empty());
    for (const tWrittenSlot& written : outcome.WriteBack) {
        Session.Objects.SetVector(s, written.Slot, {123, 456, 789}, false);
        Session.Constructions.UpdateObjectConstruction(s, c.Description);
        EXPECT_TRUE(SameBits(Slot(s, written.Slot), written.Value)) << written.Slot;
    }
}

// Some hand values, traced. (1,2,3) + (1,1,1) = (2,3,4). The plane with coefficients 1, 1, 1 and k
// = 1, moved by (1,0,0), gets k = 1 + 1 = 2. At the origin, (1,2,3) maps to (−1,−2,−3). The sphere
// centre (1,0,0) reflected at (1,1,1) is 2·(1,1,1) − (1,0,0) = (1,2,2), and its radius 2 is kept.
// At (1,0,0), the base (0,0,1) maps to (2,0,−1) and both spans flip sign. About the x axis,
// (1,1,0) has foot (1,0,0) and image (1,−1,0). In the plane x = 2, the base (0,0,0) maps to
// (4,0,0) and (1,0,0) flips to (−1,0,0).
const std::vector<tMappingCase> kCases = {
    {"PointTranslated",
     "CONSTRUCTION:TRANSLATION_POINT_BY_VECTOR",
     "POINT",
     {{"POINT", {{1, 2, 3}}}, {"VECTOR", {{1, 1, 1}, {0, 0, 0}}}},
     {3000, 3038, 3039, 3019},
     {{2, 3, 4}}},
    {"LineTranslated",
     "CONSTRUCTION:TRANSLATION_LINE_(POINT_VECTOR)_BY_VECTOR",
     "LINE:POINT_VECTOR",
     {{"VECTOR", {{1, 2, 3}, {0, 0, 0}}}, {"LINE:POINT_VECTOR", {{1, 0, 0}, {0, 1, 0}}}},
     {3001, 3038, 3039, 3040, 3020},
     {{2, 2, 3}, {0, 1, 0}}},
    {"CoordinatePlaneTranslated",
     "CONSTRUCTION:TRANSLATION_PLANE_(COORDINATES)_BY_VECTOR",
     "PLANE:COORDINATES",
     {{"VECTOR", {{1, 0, 0}, {0, 0, 0}}},
      {"PLANE:COORDINATES", {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}}},
     {3008, 3038, 3042, 3043, 3027},
     {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
    {"CylinderTranslated",
     "CONSTRUCTION:TRANSLATION_CYLINDER_(POINT_VECTOR_RADIUS)_BY_VECTOR",
     "CYLINDER:POINT_VECTOR_RADIUS",
     {{"VECTOR", {{1, 1, 1}, {0, 0, 0}}},
      {"CYLINDER:POINT_VECTOR_RADIUS", {{0, 0, 0}, {0, 0, 2}, {1, 0, 0}}}},
     {3018, 3038, 3039, 3040, 3041, 3037},
     {{1, 1, 1}, {0, 0, 2}, {1, 0, 0}}},
    {"PointAtOrigin",
     "CONSTRUCTION:REFLECTION_POINT_AT_POINT",
     "POINT",
     {{"POINT", {{1, 2, 3}}}, {"POINT", {{0, 0, 0}}}},
     {3100, 3139, 3119},
     {{-1, -2, -3}}},
    {"SphereAtPoint",
     "CONSTRUCTION:REFLECTION_SPHERE_(POINT_RADIUS)_AT_POINT",
     "SPHERE:POINT_RADIUS",
     {{"POINT", {{1, 1, 1}}}, {"SPHERE:POINT_RADIUS", {{1, 0, 0}, {2, 0, 0}}}},
     {3109, 3138, 3139, 3141, 3128},
     {{1, 2, 2}, {2, 0, 0}}},
    {"PlaneSpansAtPoint",
     "CONSTRUCTION:REFLECTION_PLANE_(POINT_VECTOR_VECTOR)_AT_POINT",
     "PLANE:POINT_VECTOR_VECTOR",
     {{"POINT", {{1, 0, 0}}}, {"PLANE:POINT_VECTOR_VECTOR", {{0, 0, 1}, {1, 2, 0}, {0, 1, 1}}}},
     {3105, 3138, 3139, 3140, 3124},
     {{2, 0, -1}, {-1, -2, 0}, {0, -1, -1}}},
    {"CoordinatePlaneAtOrigin",
     "CONSTRUCTION:REFLECTION_PLANE_(COORDINATES)_AT_POINT",
     "PLANE:COORDINATES",
     {{"POINT", {{0, 0, 0}}}, {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}},
     {3108, 3138, 3142, 3143, 3144, 3127},
     {{0, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {2, 0, 0}}},
    {"PointAboutLine",
     "CONSTRUCTION:REFLECTION_POINT_ABOUT_LINE",
     "POINT",
     {{"POINT", {{1, 1, 0}}}, {"LINE:POINT_VECTOR", {{0, 0, 0}, {2, 0, 0}}}},
     {3200, 3201, 3239, 3220},
     {{1, -1, 0}}},
    // A direction along the axis is kept, not reversed: R(B + v) − R(B).
    {"LineAlongTheAxisKeepsItsDirection",
     "CONSTRUCTION:REFLECTION_LINE_(POINT_VECTOR)_ABOUT_LINE",
     "LINE:POINT_VECTOR",
     {{"LINE:POINT_VECTOR", {{0, 1, 0}, {1, 0, 0}}}, {"LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}}}},
     {3200, 3202, 3239, 3240, 3221},
     {{0, -1, 0}, {1, 0, 0}}},
    {"SegmentAboutTwoPointAxis",
     "CONSTRUCTION:REFLECTION_SEGMENT_(POINT_POINT)_ABOUT_LINE",
     "SEGMENT:POINT_POINT",
     {{"LINE:POINT_POINT", {{0, 0, 0}, {0, 0, 5}}}, {"SEGMENT:POINT_POINT", {{1, 0, 0}, {2, 3, 4}}}},
     {3200, 3205, 3239, 3224},
     {{-1, 0, 0}, {-2, -3, 4}}},
    {"ConeAboutLine",
     "CONSTRUCTION:REFLECTION_CONE_(POINT_VECTOR_LENGTH_RADIUS_RADIUS)_ABOUT_LINE",
     "CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS",
     {{"LINE:POINT_VECTOR", {{0, 0, 0}, {0, 0, 1}}},
      {"CONE:POINT_VECTOR_LENGTH_RADIUS_RADIUS", {{1, 0, 0}, {1, 0, 1}, {2, 0, 0}, {1, 0, 0}, {0.5f, 0, 0}}}},
     {3200, 3213, 3239, 3240, 3241, 3232},
     {{-1, 0, 0}, {-1, 0, 1}, {2, 0, 0}, {1, 0, 0}, {0.5f, 0, 0}}},
    {"CoordinatePlaneAboutLine",
     "CONSTRUCTION:REFLECTION_PLANE_(COORDINATES)_ABOUT_LINE",
     "PLANE:COORDINATES",
     {{"LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}}},
      {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}},
     {3200, 3209, 3242, 3243, 3244, 3228},
     {{0, 0, 0}, {0, 0, 0}, {-1, 0, 0}, {2, 0, 0}}},
    {"PointAboutCoordinatePlane",
     "CONSTRUCTION:REFLECTION_POINT_ABOUT_PLANE",
     "POINT",
     {{"POINT", {{1, 1, 1}}}, {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}}},
     {3300, 3301, 3343, 3320},
     {{1, 1, -1}}},
    {"PlaneSpansAboutNormalFormPlane",
     "CONSTRUCTION:REFLECTION_PLANE_(POINT_VECTOR_VECTOR)_ABOUT_PLANE",
     "PLANE:POINT_VECTOR_VECTOR",
     {{"PLANE:POINT_VECTOR_VECTOR", {{0, 1, 0}, {1, 1, 0}, {0, 0, 1}}},
      {"PLANE:POINT_VECTOR", {{0, 0, 0}, {0, 1, 0}}}},
     {3300, 3341, 3342, 3306, 3343, 3344, 3325},
     {{0, -1, 0}, {1, -1, 0}, {0, 0, 1}},
     "n⃗_E = (0.000 | 1.000 | 0.000)"},
    {"TriangleAboutSpannedPlane",
     "CONSTRUCTION:REFLECTION_TRIANGLE_(POINT_POINT_POINT)_ABOUT_PLANE",
     "TRIANGLE:POINT_POINT_POINT",
     {{"PLANE:POINT_VECTOR_VECTOR", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
      {"TRIANGLE:POINT_POINT_POINT", {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}}}},
     {3300, 3339, 3342, 3314, 3343, 3333},
     {{0, 0, -1}, {1, 0, -2}, {0, 1, -3}},
     "E: (0.000 | 0.000 | 1.000) · [(x | y | z) − (0.000 | 0.000 | 0.000)] = 0"},
    {"QuadrangleAboutThreePointPlane",
     "CONSTRUCTION:REFLECTION_QUADRANGLE_(POINT_VECTOR_VECTOR_VECTOR)_ABOUT_PLANE",
     "QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR",
     {{"PLANE:POINT_POINT_POINT", {{2, 0, 0}, {2, 1, 0}, {2, 0, 1}}},
      {"QUADRANGLE:POINT_VECTOR_VECTOR_VECTOR", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}},
     {3300, 3340, 3342, 3317, 3343, 3344, 3336},
     {{4, 0, 0}, {-1, 0, 0}, {-1, 1, 0}, {0, 1, 0}}},
    {"CircleAboutCoordinatePlane",
     "CONSTRUCTION:REFLECTION_CIRCLE_(POINT_VECTOR_RADIUS)_ABOUT_PLANE",
     "CIRCLE:POINT_VECTOR_RADIUS",
     {{"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}},
      {"CIRCLE:POINT_VECTOR_RADIUS", {{0, 0, 1}, {1, 0, 1}, {3, 0, 0}}}},
     {3300, 3318, 3343, 3344, 3345, 3337},
     {{0, 0, -1}, {1, 0, -1}, {3, 0, 0}}},
    {"CoordinatePlaneAboutCoordinatePlane",
     "CONSTRUCTION:REFLECTION_PLANE_(COORDINATES)_ABOUT_PLANE",
     "PLANE:COORDINATES",
     {{"PLANE:COORDINATES", {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
      {"PLANE:COORDINATES", {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}},
     {3300, 3309, 3346, 3347, 3348, 3328},
     {{-1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
    // Degenerate mirrors: the report says why and shows the engine's invalid result.
    {"AxisThroughTwoEqualPoints",
     "CONSTRUCTION:REFLECTION_POINT_ABOUT_LINE",
     "POINT",
     {{"POINT", {{1, 1, 0}}}, {"LINE:POINT_POINT", {{2, 2, 2}, {2, 2, 2}}}},
     {3200, 3201, 3245, 3220},
     {{kNaN, kNaN, kNaN}}},
    {"AxisWithNaNPrintsTheOrdinaryDerivation",
     "CONSTRUCTION:REFLECTION_POINT_ABOUT_LINE",
     "POINT",
     {{"POINT", {{1, 1, 0}}}, {"LINE:POINT_VECTOR", {{0, 0, 0}, {kNaN, 0, 0}}}},
     {3200, 3201, 3239, 3220},
     {{kNaN, kNaN, kNaN}},
     "NAN"},
    {"PlaneWithParallelSpans",
     "CONSTRUCTION:REFLECTION_SPHERE_(POINT_RADIUS)_ABOUT_PLANE",
     "SPHERE:POINT_RADIUS",
     {{"PLANE:POINT_VECTOR_VECTOR", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
      {"SPHERE:POINT_RADIUS", {{1, 1, 1}, {2, 0, 0}}}},
     {3300, 3339, 3342, 3310, 3349, 3329},
     {{kNaN, kNaN, kNaN}, {2, 0, 0}}},
};

// Each case is named by its Name field, so a failure names the configuration rather than an index.
INSTANTIATE_TEST_SUITE_P(Worked, MappingReport, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

class MappingReportDetails : public ReportFixture {};

// p = (3,4,0) is reflected about the x axis written as (0,0,0) + λ(2,0,0).
TEST_F(MappingReportDetails, ReflectionAboutALineShowsTheFootAndTheImage) {
    const std::string p = Make("p", "POINT", {{3, 4, 0}});
    const std::string g = Make("g", "LINE:POINT_VECTOR", {{0, 0, 0}, {2, 0, 0}});
    Report(Construct("CONSTRUCTION:REFLECTION_POINT_ABOUT_LINE", "POINT", {p, g}));
    // λ = ((3, 4, 0) · (2, 0, 0)) / 4 = 6/4, the foot (3, 0, 0), the image (3, −4, 0).
    EXPECT_TRUE(AnyLineContains("(6.000)/(4.000) = 1.500")) << testing::PrintToString(Lines());
    EXPECT_TRUE(AnyLineContains("= (3.000 | 0.000 | 0.000)"));
    EXPECT_TRUE(AnyLineContains("= (3.000 | −4.000 | 0.000)"));
    // The joining word, which the parametrized test filters out, must still appear in this
    // derivation.
    EXPECT_TRUE(AnyLineContains("mit"));
}

TEST_F(MappingReportDetails, FractionModePrintsTheFootScalarAsAFraction) {
    const std::string p = Make("p", "POINT", {{1, 0, 0}});
    // The x components give 2x + 0y + 0z = 1, the plane x = 1/2. So n = (2,0,0), k = 1, and the
    // image of (1,0,0) is 2·(1/2,0,0) − (1,0,0) = (0,0,0).
    const std::string e = Make("e", "PLANE:COORDINATES", {{2, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    const std::string s = Construct("CONSTRUCTION:REFLECTION_POINT_ABOUT_PLANE", "POINT", {p, e});
    Report(s, true);
    // λ = (1 − 2) / 4, the foot (1/2, 0, 0), the image the origin.
    EXPECT_TRUE(AnyLineContains("(−1)/(4) = −1/4")) << LinearText(Image);
    EXPECT_TRUE(AnyLineContains("= (1/2 | 0 | 0)"));
    EXPECT_TRUE(AnyLineContains("p⃗' = (0 | 0 | 0)"));
    EXPECT_TRUE(AnyLineContains("n⃗_E = (2 | 0 | 0); k_E = 1"));
    // The origin must be written exactly, with no rounding residue.
    EXPECT_TRUE(SameBits(Slot(s, 1), {0, 0, 0}));
}

} // namespace
