// The reports of the linear intersections (line–segment, two segments, line or segment with a plane, two
// planes): every solution class and the segment tests, with the sentences in order and the point or line
// worked out by hand.
#include "IntersectionReportCases.h"

namespace {

class LinearIntersectionReport : public IntersectionReportFixture,
                                 public ::testing::WithParamInterface<tIntersectionCase> {};

TEST_P(LinearIntersectionReport, PrintsItsCaseAndWritesTheHandWorkedResult) {
    RunCase(GetParam());
}

constexpr char kLineSegment[] = "CONSTRUCTION:INTERSECTION_BY_LINE_SEGMENT";
constexpr char kSegmentSegment[] = "CONSTRUCTION:INTERSECTION_BY_SEGMENT_SEGMENT";
constexpr char kLinePlane[] = "CONSTRUCTION:INTERSECTION_BY_LINE_PLANE";
constexpr char kSegmentPlane[] = "CONSTRUCTION:INTERSECTION_BY_SEGMENT_PLANE";
constexpr char kPlanePlane[] = "CONSTRUCTION:INTERSECTION_BY_PLANE_PLANE";

tInputObject Line(tVector3f P, tVector3f v) {
    return {"LINE:POINT_VECTOR", {P, v}};
}
tInputObject Segment(tVector3f P, tVector3f v) {
    return {"SEGMENT:POINT_VECTOR", {P, v}};
}
tInputObject SegmentTwoPoints(tVector3f A, tVector3f B) {
    return {"SEGMENT:POINT_POINT", {A, B}};
}
tInputObject PlaneSpans(tVector3f A, tVector3f u, tVector3f w) {
    return {"PLANE:POINT_VECTOR_VECTOR", {A, u, w}};
}
tInputObject PlaneNormal(tVector3f A, tVector3f n) {
    return {"PLANE:POINT_VECTOR", {A, n}};
}
tInputObject PlaneCoordinates(float a, float b, float c, float d) {
    return {"PLANE:COORDINATES", {{a, 0, 0}, {b, 0, 0}, {c, 0, 0}, {d, 0, 0}}};
}

// Line–segment: the opening and the system, then the closing of the class.
std::vector<int> LS(std::initializer_list<int> closing) {
    std::vector<int> texts = TextRuns({{3500, 3506}});
    texts.insert(texts.end(), closing);
    return texts;
}
std::vector<int> SS(std::initializer_list<int> closing) {
    std::vector<int> texts = TextRuns({{4000, 4006}});
    texts.insert(texts.end(), closing);
    return texts;
}
// A line or segment with a parametric plane (the system) or a plane in normal form (the dot product).
std::vector<int> Parametric(int block, std::initializer_list<int> closing) {
    std::vector<int> texts = TextRuns({{block, block + 6}});
    texts.insert(texts.end(), closing);
    return texts;
}
std::vector<int> Normal(int block, std::initializer_list<int> closing) {
    std::vector<int> texts = {block, block + 15, 2, block + 11};
    texts.insert(texts.end(), closing);
    return texts;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    LineSegment, LinearIntersectionReport,
    ::testing::Values(
        // λ·(2,0,0) − μ·(0,4,0) = (5,−1,0): λ = 2.5, μ = 0.25.
        tIntersectionCase{"Inside", kLineSegment, "POINT",
                          {Line({0, 0, 0}, {2, 0, 0}), SegmentTwoPoints({5, -1, 0}, {5, 3, 0})},
                          LS({3510, 3511}), {{5, 0, 0}}},
        tIntersectionCase{"SegmentFirst", kLineSegment, "POINT",
                          {SegmentTwoPoints({5, -1, 0}, {5, 3, 0}), Line({0, 0, 0}, {2, 0, 0})},
                          LS({3510, 3511}), {{5, 0, 0}}},
        // μ = −0.5: the carrier line is met below the segment's start.
        tIntersectionCase{"Outside", kLineSegment, "POINT",
                          {Line({0, 0, 0}, {2, 0, 0}), SegmentTwoPoints({5, 1, 0}, {5, 3, 0})},
                          LS({3510, 3512}), {}},
        tIntersectionCase{"EndPoint", kLineSegment, "POINT",
                          {Line({0, 0, 0}, {1, 0, 0}), Segment({3, -2, 0}, {0, 2, 0})}, LS({3510, 3511}),
                          {{3, 0, 0}}},
        tIntersectionCase{"Skew", kLineSegment, "POINT",
                          {Line({0, 0, 0}, {1, 0, 0}), Segment({0, 1, 1}, {0, 1, 0})}, LS({3507}), {}},
        tIntersectionCase{"Parallel", kLineSegment, "POINT",
                          {Line({0, 0, 0}, {1, 0, 0}), Segment({0, 1, 0}, {2, 0, 0})}, LS({3508}), {}},
        tIntersectionCase{"OnTheLine", kLineSegment, "POINT",
                          {Line({0, 0, 0}, {1, 0, 0}), Segment({1, 0, 0}, {3, 0, 0})}, LS({3509}), {}},
        // Only λ depends on the NaN: μ = 0.5 still gives the segment's point, as the engine writes it.
        tIntersectionCase{"NaNOnlyInTheLinesScalar", kLineSegment, "POINT",
                          {Line({kNaNComponent, 0, 0}, {1, 0, 0}), Segment({1, -1, 0}, {0, 2, 0})}, LS({3510, 3511}),
                          {{1, 0, 0}}},
        tIntersectionCase{"NaNDirection", kLineSegment, "POINT",
                          {Line({0, 0, 0}, {kNaNComponent, 1, 0}), Segment({1, -1, 0}, {0, 2, 0})}, LS({3513}), {}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SegmentSegment, LinearIntersectionReport,
    ::testing::Values(
        // λ·(2,0,0) − μ·(0,2,0) = (1,−1,0): λ = μ = 0.5.
        tIntersectionCase{"Crossing", kSegmentSegment, "POINT",
                          {Segment({0, 0, 0}, {2, 0, 0}), Segment({1, -1, 0}, {0, 2, 0})}, SS({4010, 4011}),
                          {{1, 0, 0}}},
        tIntersectionCase{"FirstScalarOutside", kSegmentSegment, "POINT",
                          {Segment({0, 0, 0}, {2, 0, 0}), Segment({3, -1, 0}, {0, 2, 0})}, SS({4010, 4012}),
                          {}},
        tIntersectionCase{"SecondScalarOutside", kSegmentSegment, "POINT",
                          {Segment({0, 0, 0}, {2, 0, 0}), Segment({1, 1, 0}, {0, 2, 0})}, SS({4010, 4012}),
                          {}},
        tIntersectionCase{"EndOnEnd", kSegmentSegment, "POINT",
                          {SegmentTwoPoints({0, 0, 0}, {2, 0, 0}), SegmentTwoPoints({2, -2, 0}, {2, 0, 0})},
                          SS({4010, 4011}), {{2, 0, 0}}},
        tIntersectionCase{"Skew", kSegmentSegment, "POINT",
                          {Segment({0, 0, 0}, {1, 0, 0}), Segment({0, 1, 1}, {0, 1, 0})}, SS({4007}), {}},
        tIntersectionCase{"Parallel", kSegmentSegment, "POINT",
                          {Segment({0, 0, 0}, {1, 0, 0}), Segment({0, 1, 0}, {2, 0, 0})}, SS({4008}), {}},
        tIntersectionCase{"OnOneLine", kSegmentSegment, "POINT",
                          {Segment({0, 0, 0}, {1, 0, 0}), Segment({1, 0, 0}, {3, 0, 0})}, SS({4009}), {}},
        tIntersectionCase{"NaNDirection", kSegmentSegment, "POINT",
                          {Segment({0, 0, 0}, {2, kNaNComponent, 0}), Segment({1, -1, 0}, {0, 2, 0})}, SS({4013}), {}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    LinePlane, LinearIntersectionReport,
    ::testing::Values(
        // The plane z = 2 in every form; the line along z meets it at λ = 2.
        tIntersectionCase{"Spans", kLinePlane, "POINT",
                          {Line({0, 0, 0}, {0, 0, 1}), PlaneSpans({0, 0, 2}, {1, 0, 0}, {0, 1, 0})},
                          Parametric(3600, {3609, 3610}), {{0, 0, 2}}},
        tIntersectionCase{"ThreePointsPlaneFirst", kLinePlane, "POINT",
                          {{"PLANE:POINT_POINT_POINT", {{0, 0, 2}, {1, 0, 2}, {0, 1, 2}}},
                           Line({1, 1, 0}, {0, 0, 1})},
                          Parametric(3600, {3609, 3610}), {{1, 1, 2}}},
        tIntersectionCase{"SpansParallel", kLinePlane, "POINT",
                          {Line({0, 0, 0}, {1, 0, 0}), PlaneSpans({0, 0, 2}, {1, 0, 0}, {0, 1, 0})},
                          Parametric(3600, {3607}), {}},
        tIntersectionCase{"SpansLineInPlane", kLinePlane, "POINT",
                          {Line({0, 0, 2}, {1, 1, 0}), PlaneSpans({0, 0, 2}, {1, 0, 0}, {0, 1, 0})},
                          Parametric(3600, {3608}), {}},
        // n·v = 2, λ = (2 − 0)/2 = 1.
        tIntersectionCase{"Normal", kLinePlane, "POINT",
                          {Line({1, 1, 0}, {0, 0, 2}), PlaneNormal({0, 0, 2}, {0, 0, 1})},
                          Normal(3600, {3613, 3614}), {{1, 1, 2}}},
        tIntersectionCase{"NormalParallel", kLinePlane, "POINT",
                          {Line({1, 1, 0}, {1, 0, 0}), PlaneNormal({0, 0, 2}, {0, 0, 1})}, Normal(3600, {3612}),
                          {}},
        // x + y + z = 3 and the diagonal: n·v = 3, λ = 1.
        tIntersectionCase{"Coordinates", kLinePlane, "POINT",
                          {Line({0, 0, 0}, {1, 1, 1}), PlaneCoordinates(1, 1, 1, 3)}, Normal(3600, {3613, 3614}),
                          {{1, 1, 1}}},
        tIntersectionCase{"NaNDirection", kLinePlane, "POINT",
                          {Line({0, 0, 0}, {kNaNComponent, 1, 1}), PlaneCoordinates(1, 1, 1, 3)}, Normal(3600, {3616}),
                          {}},
        tIntersectionCase{"SpansNaN", kLinePlane, "POINT",
                          {Line({0, 0, 0}, {0, 0, kNaNComponent}), PlaneSpans({0, 0, 2}, {1, 0, 0}, {0, 1, 0})},
                          Parametric(3600, {3616}), {}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SegmentPlane, LinearIntersectionReport,
    ::testing::Values(
        tIntersectionCase{"SpansInside", kSegmentPlane, "POINT",
                          {Segment({0, 0, 0}, {0, 0, 4}), PlaneSpans({0, 0, 2}, {1, 0, 0}, {0, 1, 0})},
                          Parametric(4100, {4109, 4117}), {{0, 0, 2}}},
        tIntersectionCase{"SpansOutside", kSegmentPlane, "POINT",
                          {PlaneSpans({0, 0, 2}, {1, 0, 0}, {0, 1, 0}), Segment({0, 0, 0}, {0, 0, 1})},
                          Parametric(4100, {4109, 4118}), {}},
        tIntersectionCase{"SpansParallel", kSegmentPlane, "POINT",
                          {Segment({0, 0, 0}, {1, 0, 0}), PlaneSpans({0, 0, 2}, {1, 0, 0}, {0, 1, 0})},
                          Parametric(4100, {4107}), {}},
        // λ = 2/4 = 0.5 inside, λ = 2 outside.
        tIntersectionCase{"NormalInside", kSegmentPlane, "POINT",
                          {Segment({1, 1, 0}, {0, 0, 4}), PlaneNormal({0, 0, 2}, {0, 0, 1})},
                          Normal(4100, {4113, 4117}), {{1, 1, 2}}},
        tIntersectionCase{"NormalOutside", kSegmentPlane, "POINT",
                          {Segment({1, 1, 0}, {0, 0, 1}), PlaneNormal({0, 0, 2}, {0, 0, 1})},
                          Normal(4100, {4113, 4118}), {}},
        tIntersectionCase{"EndOnPlane", kSegmentPlane, "POINT",
                          {SegmentTwoPoints({1, 1, 0}, {1, 1, 2}), PlaneCoordinates(0, 0, 1, 2)},
                          Normal(4100, {4113, 4117}), {{1, 1, 2}}},
        tIntersectionCase{"NormalParallel", kSegmentPlane, "POINT",
                          {Segment({1, 1, 0}, {1, 0, 0}), PlaneNormal({0, 0, 2}, {0, 0, 1})}, Normal(4100, {4112}),
                          {}},
        tIntersectionCase{"NormalNaNPoint", kSegmentPlane, "POINT",
                          {Segment({kNaNComponent, 0, 0}, {0, 0, 4}), PlaneNormal({0, 0, 2}, {0, 0, 1})},
                          Normal(4100, {4116}), {}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

std::vector<int> PP(std::initializer_list<int> closing) {
    std::vector<int> texts = {4500};
    const std::vector<int> system = TextRuns({{4502, 4507}});
    texts.insert(texts.end(), system.begin(), system.end());
    texts.insert(texts.end(), closing);
    return texts;
}
std::vector<int> PPCoordinates(std::initializer_list<int> closing) {
    std::vector<int> texts = {4500, 4501};
    const std::vector<int> system = TextRuns({{4514, 4519}});
    texts.insert(texts.end(), system.begin(), system.end());
    texts.insert(texts.end(), closing);
    return texts;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PlanePlane, LinearIntersectionReport,
    ::testing::Values(
        tIntersectionCase{"SpansParallel", kPlanePlane, "LINE:POINT_VECTOR",
                          {PlaneSpans({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), PlaneSpans({0, 0, 1}, {1, 1, 0}, {1, -1, 0})},
                          PP({4508}), {}},
        tIntersectionCase{"SpansIdentical", kPlanePlane, "LINE:POINT_VECTOR",
                          {PlaneSpans({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), PlaneSpans({1, 1, 0}, {1, 1, 0}, {1, -1, 0})},
                          PP({4509}), {}},
        // z = 0 and y = 0 meet in the x axis: x = 0 is the free unknown's origin.
        tIntersectionCase{"CoordinatesLine", kPlanePlane, "LINE:POINT_VECTOR",
                          {PlaneCoordinates(0, 0, 1, 0), PlaneNormal({0, 0, 0}, {0, 1, 0})},
                          PPCoordinates({4522}), {{0, 0, 0}, {1, 0, 0}}},
        tIntersectionCase{"CoordinatesParallel", kPlanePlane, "LINE:POINT_VECTOR",
                          {PlaneCoordinates(0, 0, 1, 0), PlaneCoordinates(0, 0, 1, 1)}, PPCoordinates({4520}), {}},
        tIntersectionCase{"CoordinatesIdentical", kPlanePlane, "LINE:POINT_VECTOR",
                          {PlaneCoordinates(0, 0, 1, 0), PlaneNormal({5, 5, 0}, {0, 0, 2})},
                          PPCoordinates({4521}), {}},
        tIntersectionCase{"SpansNaN", kPlanePlane, "LINE:POINT_VECTOR",
                          {PlaneSpans({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), PlaneSpans({0, 0, 0}, {1, kNaNComponent, 0}, {0, 0, 1})},
                          PP({4523}), {}},
        tIntersectionCase{"CoordinatesNaN", kPlanePlane, "LINE:POINT_VECTOR",
                          {PlaneCoordinates(0, 0, 1, 0), PlaneCoordinates(0, kNaNComponent, 0, 1)}, PPCoordinates({4523}), {}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// Two parametric planes through the origin meeting in a line: the system's right side is zero, so every
// particular scalar is 0 and the line found in both planes starts at the origin; z = 0 and y = 0 leave the
// x axis as its direction.
TEST_F(IntersectionReportFixture, TwoParametricPlanesGiveTheLineInBothPlanes) {
    const tIntersectionCase c{
        "SpansLine",
        kPlanePlane,
        "LINE:POINT_VECTOR",
        {PlaneSpans({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), PlaneSpans({0, 0, 0}, {1, 0, 0}, {0, 0, 1})},
        PP({4510, 4511, 4512, 4513}),
        {}};
    const std::string object = Build(c);
    const tReportOutcome outcome = Report(object);
    EXPECT_EQ(Texts(), c.Texts) << testing::PrintToString(Lines());
    ExpectNoMissingText();
    const tVector3f point = Slot(object, 1), direction = Slot(object, 2);
    EXPECT_NEAR(point.x, 0, 1e-5);
    EXPECT_NEAR(point.y, 0, 1e-5);
    EXPECT_NEAR(point.z, 0, 1e-5);
    EXPECT_NEAR(direction.y, 0, 1e-5);
    EXPECT_NEAR(direction.z, 0, 1e-5);
    EXPECT_GT(std::fabs(direction.x), 1e-3);
    ExpectEnginesResult(object, outcome);
    // The line as found in both planes and as the result: three lines with the written point.
    int lines = 0;
    for (const std::string& line : Lines())
        if (line.find("g: x⃗ = (0.000 | 0.000 | 0.000) + τ") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 3) << testing::PrintToString(Lines());
}

} // namespace

namespace {

// A line typed parallel to a plane: n·v = 0.1·0.3 + 0.2·0.3 − 0.3·0.3 leaves −2.2e-9 in single precision. The
// engine counts that residue as parallel (a literal test against exact zero would put a point some 1e9 units
// away); the report takes the parallel case with it, for the line and for the segment.
TEST_F(IntersectionReportFixture, ARoundingResidueOfTheDotProductIsParallel) {
    const tInputObject plane = PlaneNormal({0, 0, 0}, {0.1f, 0.2f, 0.3f});
    RunCase({"Line",
             kLinePlane,
             "POINT",
             {Line({1, 1, 1}, {0.3f, 0.3f, -0.3f}), plane},
             Normal(3600, {3612}),
             {}});
    RunCase({"Segment",
             kSegmentPlane,
             "POINT",
             {Segment({1, 1, 1}, {0.3f, 0.3f, -0.3f}), plane},
             Normal(4100, {4112}),
             {}});
}

} // namespace

namespace {

// With the fraction toggle down the scalar λ = 1/3 of a line meeting z = 1 prints as a fraction, in the stacked
// quotient and in the substitution.
TEST_F(IntersectionReportFixture, FractionModePrintsTheScalarAsAFraction) {
    const tIntersectionCase c{"Third", kLinePlane, "POINT",
                              {Line({0, 0, 0}, {0, 0, 3}), PlaneNormal({0, 0, 1}, {0, 0, 1})},
                              Normal(3600, {3613, 3614}), {{0, 0, 1}}};
    const std::string object = Build(c);
    Report(object, true);
    EXPECT_EQ(Texts(), c.Texts);
    EXPECT_TRUE(AnyLineContains("= 1/3")) << testing::PrintToString(Lines());
    EXPECT_TRUE(AnyLineContains("+ 1/3 · (0 | 0 | 3)")) << testing::PrintToString(Lines());
    Report(object, false);
    EXPECT_TRUE(AnyLineContains("= 0.333"));
}

} // namespace
