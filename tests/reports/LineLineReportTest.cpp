// The report of the intersection of two lines: the sentences of every solution class in order, the point
// written back exactly as the engine computes it, both line forms, and mixed fractions.
#include "ReportFixture.h"

namespace {

// The same description string both builds the construction and reruns the engine, so the report
// and the bare engine compute through the same entry.
constexpr char kLineLine[] = "CONSTRUCTION:INTERSECTION_BY_LINE_LINE";

// Everything up to the triangulated system is the same in every class.
const std::vector<int> kOpening = {3400, 3401, 3402, 3403, 3404, 3405, 3406};

// Appends the class-specific closing sentence numbers after the shared opening. For example,
// Opening({3407}) yields 3400 through 3406 followed by 3407.
std::vector<int> Opening(std::initializer_list<int> closing) {
    std::vector<int> texts = kOpening;
    texts.insert(texts.end(), closing);
    return texts;
}

// One solution class. There are two point-vector lines (P1 + λ·v1 and P2 + μ·v2), the sentence
// numbers the report must print in order, and Point, which is true when slot 1 must hold a real
// point rather than all NaN.
struct tLineLineCase {
    const char* Name;
    tVector3f P1, v1, P2, v2;
    std::vector<int> Texts;
    bool Point;
};

class LineLineReport : public ReportFixture, public ::testing::WithParamInterface<tLineLineCase> {};

TEST_P(LineLineReport, PrintsTheSentencesOfItsClassAndWritesTheEnginesPoint) {
    const tLineLineCase& c = GetParam();
    const std::string g = Make("g", "LINE:POINT_VECTOR", {c.P1, c.v1});
    const std::string h = Make("h", "LINE:POINT_VECTOR", {c.P2, c.v2});
    const std::string s = Construct(kLineLine, "POINT", {g, h});
    // Slot 1 is filled with the sentinel (123, 456, 789) first. Afterwards the value read back can
    // only match the write-back if the report really wrote it, and AllNaN can only hold if NaN was
    // written.
    Session.Objects.SetVector(s, 1, {123, 456, 789}, false);

    const tReportOutcome outcome = Report(s);
    EXPECT_EQ(Texts(), c.Texts);
    const tVector3f reported = Slot(s, 1);
    ASSERT_EQ(outcome.WriteBack.size(), 1u);
    EXPECT_EQ(outcome.WriteBack[0].Slot, 1);
    // SameBits compares the bit patterns, so the all-NaN result of the non-intersecting classes
    // still counts as equal, where a float == would fail.
    EXPECT_TRUE(SameBits(outcome.WriteBack[0].Value, reported));
    EXPECT_EQ(AllNaN(reported), !c.Point);

    // The engine on its own gives the very same bits.
    Session.Objects.SetVector(s, 1, {123, 456, 789}, false);
    Session.Constructions.UpdateObjectConstruction(s, kLineLine);
    EXPECT_TRUE(SameBits(Slot(s, 1), reported));
    EXPECT_TRUE(outcome.Errors.empty());
}

// g = (0,0,0) + λ(2,0,0) meets h = (5,−1,0) + μ(0,1,0) at (5,0,0). The x axis and a y-direction
// line at z = 1 are skew. (2,4,6) = 2·(1,2,3) from a point off g gives parallel lines. (2,4,6)
// lies on g, and (−1,−2,−3) is a multiple of its direction, so those lines are identical. The test
// name is taken from Name.
INSTANTIATE_TEST_SUITE_P(
    EveryClass, LineLineReport,
    ::testing::Values(
        tLineLineCase{
            "Intersecting", {0, 0, 0}, {2, 0, 0}, {5, -1, 0}, {0, 1, 0}, Opening({3410, 3411}), true},
        tLineLineCase{"Skew", {0, 0, 0}, {1, 0, 0}, {0, 1, 1}, {0, 1, 0}, Opening({3407}), false},
        tLineLineCase{"Parallel", {0, 0, 0}, {1, 2, 3}, {0, 1, 0}, {2, 4, 6}, Opening({3408}), false},
        tLineLineCase{"Identical", {0, 0, 0}, {1, 2, 3}, {2, 4, 6}, {-1, -2, -3}, Opening({3409}), false}),
    [](const auto& info) { return std::string(info.param.Name); });

class LineLineReportDetails : public ReportFixture {
  protected:
    // Both categories receive the slots (0,0,0) and (2,0,0). Read as point and vector, or as two
    // points, this is the same x axis, so the intersection with h stays (5,0,0) and only the line
    // form differs.
    std::string IntersectingPair(const std::string& firstCategory) {
        const std::string g = firstCategory == "LINE:POINT_POINT"
                                  ? Make("g", firstCategory, {{0, 0, 0}, {2, 0, 0}})
                                  : Make("g", firstCategory, {{0, 0, 0}, {2, 0, 0}});
        const std::string h = Make("h", "LINE:POINT_VECTOR", {{5, -1, 0}, {0, 1, 0}});
        return Construct(kLineLine, "POINT", {g, h});
    }
};

TEST_F(LineLineReportDetails, ShowsScalarsAndBothSubstitutionsGivingThePoint) {
    const std::string s = IntersectingPair("LINE:POINT_VECTOR");
    Report(s);
    // From the x components, 2λ = 5 gives λ = 2.5. From the y components, −1 + μ = 0 gives μ = 1.
    EXPECT_TRUE(AnyLineContains("λ = 2.500")) << testing::PrintToString(Lines());
    EXPECT_TRUE(AnyLineContains("μ = 1.000"));
    int substitutions = 0;
    // The point is counted in both spacings the report may use. One substitution comes from each
    // line, so exactly two matches are expected.
    for (const std::string& line : Lines())
        if (line.find("=   (5.000 | 0.000 | 0.000)") != std::string::npos ||
            line.find("= (5.000 | 0.000 | 0.000)") != std::string::npos)
            ++substitutions;
    EXPECT_EQ(substitutions, 2) << testing::PrintToString(Lines());
}

TEST_F(LineLineReportDetails, ALineThroughTwoPointsGetsAnExtraLineWithPointAndDirection) {
    Report(IntersectingPair("LINE:POINT_VECTOR"));
    const size_t pointVectorLines = Lines().size();
    Report(IntersectingPair("LINE:POINT_POINT"));
    // The two-point form adds exactly one line, deriving the direction from the points, while the
    // sentence numbers stay those of the intersecting class.
    EXPECT_EQ(Lines().size(), pointVectorLines + 1);
    EXPECT_EQ(Texts(), Opening({3410, 3411}));
}

TEST_F(LineLineReportDetails, FractionModePrintsMixedFractions) {
    const std::string s = IntersectingPair("LINE:POINT_VECTOR");
    Report(s, true);
    // λ = 2.5 becomes the mixed fraction 2 1/2. The second report, without fraction mode, must not
    // keep it, so the mode applies to each call.
    EXPECT_TRUE(AnyLineContains("λ = 2 1/2")) << testing::PrintToString(Lines());
    Report(s, false);
    EXPECT_FALSE(AnyLineContains("2 1/2"));
}

TEST_F(LineLineReportDetails, UnknownLineKindsPrintNothingAndRecordTheEnginesError) {
    const std::string g = Make("g", "LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}});
    const std::string p = Make("p", "POINT", {{1, 1, 1}});
    // The second input is a point, a kind the line-line update does not accept. The report prints
    // no sentence, the result is all NaN, and the one recorded error names the engine's update
    // routine.
    const std::string s = Construct(kLineLine, "POINT", {g, p});
    const tReportOutcome outcome = Report(s);
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(AllNaN(Slot(s, 1)));
    ASSERT_EQ(outcome.Errors.size(), 1u);
    EXPECT_NE(outcome.Errors[0].find("UpdateConstruction_IntersectionLineLine"), std::string::npos);
}

} // namespace
