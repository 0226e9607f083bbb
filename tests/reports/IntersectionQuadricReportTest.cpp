// The reports of a line or segment meeting a sphere or a cylinder and of the intersection circles: no,
// touching and two points (in and out of [0; 1] for segments), each twin writing only its own root, and
// every case of the plane–sphere and sphere–sphere circles, with the results worked out by hand.
#include "IntersectionReportCases.h"

namespace {

class QuadricIntersectionReport : public IntersectionReportFixture,
                                  public ::testing::WithParamInterface<tIntersectionCase> {};

TEST_P(QuadricIntersectionReport, PrintsItsCaseAndWritesTheHandWorkedResult) {
    RunCase(GetParam());
}

constexpr char kLineSphere1[] = "CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE_1";
constexpr char kLineSphere2[] = "CONSTRUCTION:INTERSECTION_BY_LINE_SPHERE_2";
constexpr char kLineCylinder1[] = "CONSTRUCTION:INTERSECTION_BY_LINE_CYLINDER_1";
constexpr char kLineCylinder2[] = "CONSTRUCTION:INTERSECTION_BY_LINE_CYLINDER_2";
constexpr char kSegmentSphere1[] = "CONSTRUCTION:INTERSECTION_BY_SEGMENT_SPHERE_1";
constexpr char kSegmentSphere2[] = "CONSTRUCTION:INTERSECTION_BY_SEGMENT_SPHERE_2";
constexpr char kSegmentCylinder1[] = "CONSTRUCTION:INTERSECTION_BY_SEGMENT_CYLINDER_1";
constexpr char kSegmentCylinder2[] = "CONSTRUCTION:INTERSECTION_BY_SEGMENT_CYLINDER_2";
constexpr char kPlaneSphere[] = "CONSTRUCTION:INTERSECTION_BY_PLANE_SPHERE";
constexpr char kSphereSphere[] = "CONSTRUCTION:INTERSECTION_BY_SPHERE_SPHERE";
constexpr char kCircle[] = "CIRCLE:POINT_VECTOR_RADIUS";

tInputObject Line(tVector3f P, tVector3f v) {
    return {"LINE:POINT_VECTOR", {P, v}};
}
tInputObject Segment(tVector3f P, tVector3f v) {
    return {"SEGMENT:POINT_VECTOR", {P, v}};
}
tInputObject Sphere(tVector3f C, float r) {
    return {"SPHERE:POINT_RADIUS", {C, {r, 0, 0}}};
}
// The z axis as the cylinder's axis, radius 2.
tInputObject Cylinder() {
    return {"CYLINDER:POINT_VECTOR_RADIUS", {{0, 0, 0}, {0, 0, 1}, {2, 0, 0}}};
}

// The derivation up to the solution formula (block + 4), then the case.
std::vector<int> Solved(int block, std::initializer_list<int> closing) {
    std::vector<int> texts = {block, block + 1, block + 2, block + 3, 2, block + 4};
    texts.insert(texts.end(), closing);
    return texts;
}
std::vector<int> Unsolvable(int block) {
    return {block, block + 1, block + 2, block + 5};
}

// Sphere around the origin, radius 5. The x axis from (−10, 0, 0): λ² − 20λ + 75 = 0, λ = 10 ± 5, so root 1
// (λ = 15) is (5, 0, 0) and root 2 (λ = 5) is (−5, 0, 0). From (−10, 5, 0): λ² − 20λ + 100 = 0, touching at
// λ = 10. From (−10, 6, 0): D = 100 − 111 < 0.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    LineSphere, QuadricIntersectionReport,
    ::testing::Values(
        tIntersectionCase{"TwoPointsRoot1", kLineSphere1, "POINT",
                          {Line({-10, 0, 0}, {1, 0, 0}), Sphere({0, 0, 0}, 5)}, Solved(3700, {3708}), {{5, 0, 0}}},
        tIntersectionCase{"TwoPointsRoot2", kLineSphere2, "POINT",
                          {Line({-10, 0, 0}, {1, 0, 0}), Sphere({0, 0, 0}, 5)}, Solved(3700, {3708}), {{-5, 0, 0}}},
        tIntersectionCase{"SphereFirstGivenByVector", kLineSphere1, "POINT",
                          {{"SPHERE:POINT_VECTOR", {{0, 0, 0}, {3, 4, 0}}}, Line({-10, 0, 0}, {1, 0, 0})},
                          Solved(3700, {3708}), {{5, 0, 0}}},
        tIntersectionCase{"Touching", kLineSphere2, "POINT",
                          {Line({-10, 5, 0}, {1, 0, 0}), Sphere({0, 0, 0}, 5)}, Solved(3700, {3707}), {{0, 5, 0}}},
        tIntersectionCase{"Missing", kLineSphere1, "POINT",
                          {Line({-10, 6, 0}, {1, 0, 0}), Sphere({0, 0, 0}, 5)}, Solved(3700, {3706}), {}},
        tIntersectionCase{"ZeroDirection", kLineSphere1, "POINT",
                          {Line({1, 1, 1}, {0, 0, 0}), Sphere({0, 0, 0}, 5)}, Unsolvable(3700), {}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// Cylinder around the z axis, radius 2. The line (−5, 0, 3) + λ(1, 0, 0): a⃗ × v⃗ = (0, 1, 0),
// a⃗ × w⃗ = (0, −5, 0), λ² − 10λ + 21 = 0, λ = 5 ± 2: (2, 0, 3) and (−2, 0, 3).
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    LineCylinder, QuadricIntersectionReport,
    ::testing::Values(
        tIntersectionCase{"TwoPointsRoot1", kLineCylinder1, "POINT", {Line({-5, 0, 3}, {1, 0, 0}), Cylinder()},
                          Solved(3800, {3808}), {{2, 0, 3}}},
        tIntersectionCase{"TwoPointsRoot2CylinderFirst", kLineCylinder2, "POINT",
                          {Cylinder(), Line({-5, 0, 3}, {1, 0, 0})}, Solved(3800, {3808}), {{-2, 0, 3}}},
        // (−5, 2, 3): a⃗ × w⃗ = (−2, −5, 0), λ² − 10λ + 25 = 0.
        tIntersectionCase{"Touching", kLineCylinder1, "POINT", {Line({-5, 2, 3}, {1, 0, 0}), Cylinder()},
                          Solved(3800, {3807}), {{0, 2, 3}}},
        tIntersectionCase{"Missing", kLineCylinder1, "POINT", {Line({-5, 3, 3}, {1, 0, 0}), Cylinder()},
                          Solved(3800, {3806}), {}},
        tIntersectionCase{"AlongTheAxis", kLineCylinder1, "POINT", {Line({5, 0, 0}, {0, 0, 1}), Cylinder()},
                          Unsolvable(3800), {}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// Segments and the sphere of radius 5: (−10, 0, 0) + λ(20, 0, 0) gives λ = 0.5 ± 0.25, both inside;
// (0, 0, 0) + λ(10, 0, 0) gives λ = ±0.5, only root 1 inside; (−10, 0, 0) + λ(2, 0, 0) gives λ = 5 ± 2.5.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SegmentSphere, QuadricIntersectionReport,
    ::testing::Values(
        tIntersectionCase{"BothInsideRoot1", kSegmentSphere1, "POINT",
                          {Segment({-10, 0, 0}, {20, 0, 0}), Sphere({0, 0, 0}, 5)}, Solved(4200, {4207, 4210}),
                          {{5, 0, 0}}},
        tIntersectionCase{"BothInsideRoot2", kSegmentSphere2, "POINT",
                          {Segment({-10, 0, 0}, {20, 0, 0}), Sphere({0, 0, 0}, 5)}, Solved(4200, {4207, 4210}),
                          {{-5, 0, 0}}},
        tIntersectionCase{"OneInsideRoot1", kSegmentSphere1, "POINT",
                          {Segment({0, 0, 0}, {10, 0, 0}), Sphere({0, 0, 0}, 5)}, Solved(4200, {4207, 4209}),
                          {{5, 0, 0}}},
        tIntersectionCase{"OneInsideRoot2IsOutside", kSegmentSphere2, "POINT",
                          {Sphere({0, 0, 0}, 5), Segment({0, 0, 0}, {10, 0, 0})}, Solved(4200, {4207, 4209}), {}},
        tIntersectionCase{"NoneInside", kSegmentSphere1, "POINT",
                          {Segment({-10, 0, 0}, {2, 0, 0}), Sphere({0, 0, 0}, 5)}, Solved(4200, {4207, 4208}), {}},
        tIntersectionCase{"Missing", kSegmentSphere2, "POINT",
                          {Segment({-10, 6, 0}, {20, 0, 0}), Sphere({0, 0, 0}, 5)}, Solved(4200, {4206}), {}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// (−5, 0, 3) + λ(10, 0, 0): λ² − λ + 0.21 = 0, λ = 0.5 ± 0.2; (0, 0, 3) + λ(4, 0, 0): λ = ±0.5.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SegmentCylinder, QuadricIntersectionReport,
    ::testing::Values(
        tIntersectionCase{"BothInsideRoot1", kSegmentCylinder1, "POINT", {Segment({-5, 0, 3}, {10, 0, 0}), Cylinder()},
                          Solved(4300, {4307, 4310}), {{2, 0, 3}}},
        tIntersectionCase{"BothInsideRoot2", kSegmentCylinder2, "POINT", {Segment({-5, 0, 3}, {10, 0, 0}), Cylinder()},
                          Solved(4300, {4307, 4310}), {{-2, 0, 3}}},
        tIntersectionCase{"OneInside", kSegmentCylinder1, "POINT", {Segment({0, 0, 3}, {4, 0, 0}), Cylinder()},
                          Solved(4300, {4307, 4309}), {{2, 0, 3}}},
        tIntersectionCase{"NoneInside", kSegmentCylinder2, "POINT", {Segment({-5, 0, 3}, {1, 0, 0}), Cylinder()},
                          Solved(4300, {4307, 4308}), {}},
        tIntersectionCase{"AlongTheAxis", kSegmentCylinder2, "POINT", {Segment({5, 0, 0}, {0, 0, 1}), Cylinder()},
                          Unsolvable(4300), {}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// The sphere of radius 5 around the origin and planes z = c: e = |c|, radius √(25 − c²).
std::vector<int> PS(std::initializer_list<int> closing) {
    std::vector<int> texts = TextRuns({{4600, 4603}});
    texts.insert(texts.end(), closing);
    return texts;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    PlaneSphere, QuadricIntersectionReport,
    ::testing::Values(
        tIntersectionCase{"Circle", kPlaneSphere, kCircle,
                          {{"PLANE:POINT_VECTOR", {{0, 0, 3}, {0, 0, 2}}}, Sphere({0, 0, 0}, 5)},
                          PS({4606, 4607, 4608}), {{0, 0, 3}, {0, 0, 2}, {4, 0, 0}}},
        tIntersectionCase{"CircleSphereFirstSpans", kPlaneSphere, kCircle,
                          {Sphere({0, 0, 0}, 5), {"PLANE:POINT_VECTOR_VECTOR", {{0, 0, -3}, {2, 0, 0}, {0, 1, 0}}}},
                          PS({4606, 4607, 4608}), {{0, 0, -3}, {0, 0, 2}, {4, 0, 0}}},
        tIntersectionCase{"Touching", kPlaneSphere, kCircle,
                          {{"PLANE:POINT_VECTOR", {{0, 0, 5}, {0, 0, 1}}}, Sphere({0, 0, 0}, 5)}, PS({4605, 4608}),
                          {{0, 0, 5}, {0, 0, 1}, {0, 0, 0}}},
        tIntersectionCase{"Apart", kPlaneSphere, kCircle,
                          {{"PLANE:POINT_VECTOR", {{0, 0, 6}, {0, 0, 1}}}, Sphere({0, 0, 0}, 5)}, PS({4604}), {}},
        tIntersectionCase{"NoNormal", kPlaneSphere, kCircle,
                          {{"PLANE:POINT_VECTOR_VECTOR", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}, Sphere({0, 0, 0}, 5)},
                          PS({4609}), {}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

std::vector<int> SS(std::initializer_list<int> closing) {
    std::vector<int> texts = TextRuns({{4700, 4706}});
    texts.push_back(3);
    texts.insert(texts.end(), closing);
    return texts;
}

// Radii 5 and 5 at distance 8: λ = (25 − 25 + 64)/16 = 4, radius √(25 − 16) = 3.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SphereSphere, QuadricIntersectionReport,
    ::testing::Values(
        tIntersectionCase{"Circle", kSphereSphere, kCircle, {Sphere({0, 0, 0}, 5), Sphere({8, 0, 0}, 5)},
                          SS({4710, 4711, 4712, 4713, 4714, 4715}), {{4, 0, 0}, {8, 0, 0}, {3, 0, 0}}},
        tIntersectionCase{"TouchingOutside", kSphereSphere, kCircle, {Sphere({0, 0, 0}, 5), Sphere({0, 10, 0}, 5)},
                          SS({4709, 4711, 4712, 4713, 4714, 4715}), {{0, 5, 0}, {0, 10, 0}, {0, 0, 0}}},
        // e = 2 = 5 − 3: λ = (25 − 9 + 4)/4 = 5.
        tIntersectionCase{"TouchingInside", kSphereSphere, kCircle, {Sphere({0, 0, 0}, 5), Sphere({2, 0, 0}, 3)},
                          SS({4709, 4711, 4712, 4713, 4714, 4715}), {{5, 0, 0}, {2, 0, 0}, {0, 0, 0}}},
        tIntersectionCase{"Apart", kSphereSphere, kCircle, {Sphere({0, 0, 0}, 5), Sphere({20, 0, 0}, 5)},
                          SS({4707}), {}},
        tIntersectionCase{"Inside", kSphereSphere, kCircle, {Sphere({0, 0, 0}, 5), Sphere({1, 0, 0}, 1)},
                          SS({4707}), {}},
        tIntersectionCase{"Identical", kSphereSphere, kCircle, {Sphere({1, 2, 3}, 4), Sphere({1, 2, 3}, 4)},
                          SS({4708}), {}}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

// Each twin writes only its own object: reporting root 1 leaves the object of root 2 as it stood.
TEST_F(IntersectionReportFixture, ATwinWritesOnlyItsOwnObject) {
    const std::string line = Make("g", "LINE:POINT_VECTOR", {{-10, 0, 0}, {1, 0, 0}});
    const std::string sphere = Make("k", "SPHERE:POINT_RADIUS", {{0, 0, 0}, {5, 0, 0}});
    const std::string first = Construct(kLineSphere1, "POINT", {line, sphere});
    const std::string second = Construct(kLineSphere2, "POINT", {line, sphere});
    Session.Objects.SetVector(first, 1, {7, 7, 7}, false);
    Session.Objects.SetVector(second, 1, {7, 7, 7}, false);
    const tReportOutcome outcome = Report(first);
    ASSERT_EQ(outcome.WriteBack.size(), 1u);
    EXPECT_TRUE(SameBits(Slot(first, 1), tVector3f{5, 0, 0}));
    EXPECT_TRUE(SameBits(Slot(second, 1), tVector3f{7, 7, 7}));
    // Both points are printed, the first root's from the object's own slot.
    EXPECT_TRUE(AnyLineContains("λ₁ = 15.000")) << testing::PrintToString(Lines());
    EXPECT_TRUE(AnyLineContains("λ₂ = 5.000"));
    EXPECT_TRUE(AnyLineContains("= (5.000 | 0.000 | 0.000)"));
    EXPECT_TRUE(AnyLineContains("= (−5.000 | 0.000 | 0.000)"));
}

// Lines typed as tangents of the unit sphere at (0.6, 0.8, 0) and (0.8, 0.6, 0): the single-precision inputs
// leave a radicand of 5e-15 and of 3e-7, residues of its terms, and the report takes the touching case with
// the touching point. A residue below zero is no point for the engine, and the report says so.
TEST_F(IntersectionReportFixture, NearlyTangentLinesTakeTheCaseOfTheirRadicand) {
    const tInputObject unitSphere = Sphere({0, 0, 0}, 1);
    RunCase({"ResidueAboveZero",
             kLineSphere1,
             "POINT",
             {Line({1.4f, 0.2f, 0}, {-0.8f, 0.6f, 0}), unitSphere},
             Solved(3700, {3707}),
             {{0.6f, 0.8f, 0}}});
    RunCase({"LargerResidue",
             kLineSphere2,
             "POINT",
             {Line({1.4f, -0.2f, 0}, {-0.6f, 0.8f, 0}), unitSphere},
             Solved(3700, {3707}),
             {{0.8f, 0.6f, 0}},
             1e-3f});
}

TEST_F(IntersectionReportFixture, ATangentResidueBelowZeroHasNoPoint) {
    RunCase({"ResidueBelowZero",
             kLineSphere1,
             "POINT",
             {Line({2.2f, -0.4f, 0}, {-0.8f, 0.6f, 0}), Sphere({0, 0, 0}, 1)},
             Solved(3700, {3706}),
             {}});
}

} // namespace
