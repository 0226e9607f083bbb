// The distance reports: one worked configuration per routine and per case with hand-checked values — the
// sentences in order, the key numbers of the derivation, the printed length, and the end points written
// back by the rows that write (the others leave the object as it was).
#include "ReportFixture.h"

#include <cstdlib>
#include <iostream>
#include <limits>

namespace {

// Quiet NaN fills kNone, the expected end points of rows where the objects touch and no connecting
// pair exists; Near counts two NaNs as equal, so these rows still compare.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Preset into all three slots of the distance object before the report runs; a print-only report
// must leave these exact bits in place, and SameBits tells any write apart from them.
const tVector3f kSentinel{7, 7, 7};

// One input object: the category handed to CreateNewObject, and the vectors written into its
// slots.
struct tGiven {
    const char* Category;
    // Element i goes into slot i + 1; a PLANE:COORDINATES input carries its coefficients a, b, c,
    // d in the x components of four slots, so {0,0,0},{0,0,0},{1,0,0},{3,0,0} is the plane z = 3.
    std::vector<tVector3f> Slots;
};

// One row of the table: the objects to build, the report text expected, and the engine's slot
// values worked by hand.
struct tDistanceCase {
    const char* Name;
    const char* Kind; // after "CALCULATION:DISTANCE_"
    std::vector<tGiven> Inputs;
    // Text ids in the order printed; the test compares the whole sequence, so a missing, extra or
    // reordered sentence fails the row.
    std::vector<int> Texts;
    // Substring matches only: a piece may sit anywhere within a line, and lines not named here are
    // left unchecked.
    std::vector<std::string> Pieces; // each appears in some line of the report
    // The hand-worked length: the printed result must end in it with three decimals, and it is the
    // x of slot 1 with y and z zero.
    float L;
    tVector3f E1, E2; // NaN: no connection
    // True when the report itself writes the three slots; false rows must keep the sentinel, and
    // their E1 and E2 are checked only after the engine runs.
    bool WritesBack;
};

// Componentwise match with a tolerance of 1e-5 times the expected magnitude, never less than 1e-5.
// Expected 5 allows 5e-5; expected 1e-9 allows 1e-5, so the ParallelPlanes end point (0, 0, 1e-9)
// accepts an engine value of 0.
bool Near(const tVector3f& a, const tVector3f& b) {
    const auto same = [](float x, float y) {
        // y is the expected value; every call passes the hand value as b, so the scale comes from
        // it. NaN matches only NaN, and a number never matches NaN.
        return (std::isnan(x) && std::isnan(y)) || std::fabs(x - y) <= 1e-5f * std::max(1.0f, std::fabs(y));
    };
    return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}

// Formats a vector as a gtest list for failure messages.
std::string Show(const tVector3f& v) {
    return testing::PrintToString(std::vector<float>{v.x, v.y, v.z});
}

// Each row of WorkedCases runs once through this fixture; the report helpers come from
// ReportFixture.
class DistanceReport : public ReportFixture, public ::testing::WithParamInterface<tDistanceCase> {
  protected:
    // Creates the inputs in row order, then the DISTANCE object. The first input becomes the first
    // involved name, so swapping the inputs in a row changes which object the routine sees as
    // first. The result is the distance object's name.
    std::string Build(const tDistanceCase& c) {
        std::vector<std::string> names;
        for (const tGiven& given : c.Inputs) {
            // The returned name, not the "o" prefix, is what the slot writes and the involved list
            // use.
            const std::string name = Session.Objects.CreateNewObject("o", given.Category);
            int slot = 1;
            // Slots are numbered from 1 in the order listed in the row.
            for (const tVector3f& v : given.Slots) Session.Objects.SetVector(name, slot++, v, false);
            names.push_back(name);
        }
        const std::string d = Session.Objects.CreateNewObject("d", "DISTANCE");
        Session.Objects.SetConstructionDescription(d, std::string("CALCULATION:DISTANCE_") + c.Kind);
        // Value-initialized, so entries beyond the row's inputs stay default-constructed.
        tInvolvedObjectNames involved{};
        for (size_t i = 0; i < names.size(); ++i) involved[i] = names[i];
        Session.Objects.SetConstructionNames(d, involved);
        // The sentinels go in after the construction is set, so the report starts from known slot
        // contents whatever the setup wrote before.
        for (int slot = 1; slot <= 3; ++slot) Session.Objects.SetVector(d, slot, kSentinel, false);
        return d;
    }
};

// Checks one row against its hand-worked values. It first checks the report's text and layout,
// then what the report wrote or left alone, and last what the engine computes on its own.
TEST_P(DistanceReport, PrintsItsCaseAndTheHandCheckedResult) {
    const tDistanceCase& c = GetParam();
    const std::string d = Build(c);
    const tReportOutcome outcome = Report(d);
    // One snapshot of all lines, attached to every failure message below.
    const std::string all = testing::PrintToString(Lines());

    EXPECT_EQ(Texts(), c.Texts) << all;
    for (const std::string& piece : c.Pieces) EXPECT_TRUE(AnyLineContains(piece)) << piece << "\n" << all;
    // Setting K3D_SHOW_REPORTS prints each row's report for reading by eye; the test's outcome
    // does not change.
    if (std::getenv("K3D_SHOW_REPORTS")) std::cout << c.Name << "\n" << all << "\n";
    // No line may contain the "Error translating" marker.
    EXPECT_FALSE(AnyLineContains("Error translating")) << all;
    int widest = 0;
    // The right edge of the widest layout item must fit inside the report image.
    for (const tLayoutItem& item : Image.Items()) widest = std::max(widest, int(item.Right));
    EXPECT_LE(widest, kReportImageWidth) << "a line runs out of the report";
    EXPECT_TRUE(outcome.Errors.empty()) << testing::PrintToString(outcome.Errors);

    char length[32];
    // The length uses three decimals, as the report prints it: L = 1.41421356 gives "= 1.414", L =
    // 0 gives "= 0.000", and the last line must end with that text.
    std::snprintf(length, sizeof length, "= %.3f", static_cast<double>(c.L));
    EXPECT_TRUE(Lines().back().ends_with(length)) << Lines().back() << " / " << length;

    // Slot 1 holds the length in x; slots 2 and 3 hold the two end points of the shortest
    // connection.
    const tVector3f hand[3] = {{c.L, 0, 0}, c.E1, c.E2};
    if (c.WritesBack) {
        // ASSERT ends the test when the count differs, so the indexing into WriteBack below stays
        // in range.
        ASSERT_EQ(outcome.WriteBack.size(), 3u);
        for (int slot = 1; slot <= 3; ++slot) {
            // The stored slot must match the hand value.
            EXPECT_TRUE(Near(Slot(d, slot), hand[slot - 1]))
                << "slot " << slot << ": " << Show(Slot(d, slot));
            // The write-back record must carry the bits now stored in the slot, so the record and
            // the object agree.
            EXPECT_TRUE(SameBits(outcome.WriteBack[static_cast<size_t>(slot - 1)].Value, Slot(d, slot)));
        }
    } else {
        // Print-only rows: nothing recorded and every sentinel bit untouched.
        EXPECT_TRUE(outcome.WriteBack.empty());
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_TRUE(SameBits(Slot(d, slot), kSentinel)) << "a print-only report changed slot " << slot;
    }
    // The engine on its own agrees with the hand values, so the printed length is the engine's.
    Session.Constructions.UpdateObjectConstruction(d, std::string("CALCULATION:DISTANCE_") + c.Kind);
    // This check also covers the print-only rows, whose E1, E2 and L were not yet compared with
    // anything; kNone rows expect NaN end points from the engine.
    for (int slot = 1; slot <= 3; ++slot)
        EXPECT_TRUE(Near(Slot(d, slot), hand[slot - 1]))
            << "engine slot " << slot << ": " << Show(Slot(d, slot));
}

// All-NaN end points for rows where the objects meet or coincide.
const tVector3f kNone{kNaN, kNaN, kNaN};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, DistanceReport,
    ::testing::Values(
        // ---- The rows that write back
        tDistanceCase{"Vector", "VECTOR", {{"VECTOR", {{3, 4, 0}, {1, 1, 1}}}}, {4800, 4801},
                      {"v⃗ = (3.000 | 4.000 | 0.000)", "√(3.000² + 4.000² + 0.000²)"}, 5, {1, 1, 1}, {4, 5, 1}, true},
        tDistanceCase{"SegmentTwoPoints", "SEGMENT", {{"SEGMENT:POINT_POINT", {{1, 2, 3}, {3, 5, 9}}}}, {4900, 4901},
                      {"L = |(2.000 | 3.000 | 6.000)|"}, 7, {1, 2, 3}, {3, 5, 9}, true},
        tDistanceCase{"PointLine", "POINT_LINE",
                      {{"POINT", {{5, 3, 4}}}, {"LINE:POINT_VECTOR", {{1, 0, 0}, {2, 0, 0}}}},
                      {5100, 5101, 5102, 5103},
                      {"λ = ((p⃗ − p⃗₁) · v⃗₁)/(v⃗₁ · v⃗₁)", "λ = (8.000)/(4.000) = 2.000",
                       "G: x⃗ = (1.000 | 0.000 | 0.000) + 2.000 · (2.000 | 0.000 | 0.000) = (5.000 | 0.000 | 0.000)"},
                      5, {5, 3, 4}, {5, 0, 0}, true},
        tDistanceCase{"PointSegmentBeforeItsStart", "POINT_SEGMENT",
                      {{"POINT", {{-1, 1, 0}}}, {"SEGMENT:POINT_POINT", {{0, 0, 0}, {2, 0, 0}}}},
                      {5200, 5201, 5202, 5205}, {"= −0.500", "λ = 0.000"},
                      1.41421356f, {-1, 1, 0}, {0, 0, 0}, true},
        tDistanceCase{"PointSegmentBeyondItsEnd", "POINT_SEGMENT",
                      {{"POINT", {{4, 1, 0}}}, {"SEGMENT:POINT_POINT", {{0, 0, 0}, {2, 0, 0}}}},
                      {5200, 5201, 5203, 5205}, {"λ = (8.000)/(4.000) = 2.000", "λ = 1.000"},
                      2.23606798f, {4, 1, 0}, {2, 0, 0}, true},
        tDistanceCase{"PointSegmentFootInside", "POINT_SEGMENT",
                      {{"POINT", {{1, 3, 0}}}, {"SEGMENT:POINT_VECTOR", {{0, 0, 0}, {2, 0, 0}}}},
                      {5200, 5201, 5204, 5205}, {"= 0.500"}, 3, {1, 3, 0}, {1, 0, 0}, true},
        tDistanceCase{"PointPlaneCoordinates", "POINT_PLANE",
                      {{"POINT", {{1, 2, 7}}}, {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {3, 0, 0}}}},
                      {5300, 5302, 5303, 5304, 5305},
                      {"n⃗ = (0.000 | 0.000 | 1.000)", "= −4.000", "λ = (d − n⃗ · p⃗)/(n⃗²)"},
                      4, {1, 2, 7}, {1, 2, 3}, true},
        tDistanceCase{"PointPlaneSpanned", "POINT_PLANE",
                      {{"POINT", {{0, 0, 5}}}, {"PLANE:POINT_VECTOR_VECTOR", {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}}},
                      {5300, 5301, 5302, 5303, 5304, 5305}, {"E: 0.000·x + 0.000·y + 1.000·z = 1.000", "= −4.000"},
                      4, {0, 0, 5}, {0, 0, 1}, true},
        tDistanceCase{"PointSphereMeasuresToTheCentre", "POINT_SPHERE",
                      {{"POINT", {{0, 0, 5}}}, {"SPHERE:POINT_RADIUS", {{0, 0, 0}, {2, 0, 0}}}},
                      {5400, 5401}, {"m⃗ = (0.000 | 0.000 | 0.000)"}, 5, {0, 0, 5}, {0, 0, 0}, true},
        tDistanceCase{"PointCylinderMeasuresToTheAxis", "POINT_CYLINDER",
                      {{"POINT", {{3, 0, 7}}}, {"CYLINDER:POINT_VECTOR_RADIUS", {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}}},
                      {5500, 5501, 5502, 5503, 5504}, {"λ = (7.000)/(1.000) = 7.000"},
                      3, {3, 0, 7}, {0, 0, 7}, true},
        // ---- Lines and axes
        tDistanceCase{"SkewLinesWithAKnownCommonPerpendicular", "LINE_LINE",
                      {{"LINE:POINT_VECTOR", {{2, 0, 0}, {1, 0, 0}}}, {"LINE:POINT_VECTOR", {{0, 3, 4}, {0, 1, 0}}}},
                      {5600, 5601, 5602, 5609, 5610, 5611, 5612, 5613, 5614},
                      {"= (0.000 | 0.000 | 1.000)", "λ = −2.000", "μ = −3.000",
                       "= (0.000 | 0.000 | 0.000)", "= (0.000 | 0.000 | 4.000)"},
                      4, {0, 0, 0}, {0, 0, 4}, false},
        tDistanceCase{"ParallelLines", "LINE_LINE",
                      {{"LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}}}, {"LINE:POINT_VECTOR", {{0, 2, 0}, {3, 0, 0}}}},
                      {5600, 5601, 5602, 5605, 5606, 5607, 5608}, {"μ = ((p⃗₁ − p⃗₂) · v⃗₂)/(v⃗₂ · v⃗₂)"},
                      2, {0, 0, 0}, {0, 2, 0}, false},
        tDistanceCase{"IntersectingLines", "LINE_LINE",
                      {{"LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}}}, {"LINE:POINT_VECTOR", {{5, -1, 0}, {0, 1, 0}}}},
                      {5600, 5601, 5602, 5604}, {"L = 0.000"}, 0, kNone, kNone, false},
        tDistanceCase{"IdenticalLines", "LINE_LINE",
                      {{"LINE:POINT_POINT", {{0, 0, 0}, {1, 2, 3}}}, {"LINE:POINT_VECTOR", {{2, 4, 6}, {-1, -2, -3}}}},
                      {5600, 5601, 5602, 5603}, {}, 0, kNone, kNone, false},
        tDistanceCase{"LineSegmentSkewWithinTheSegment", "LINE_SEGMENT",
                      {{"LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}}}, {"SEGMENT:POINT_VECTOR", {{5, 1, -1}, {0, 0, 2}}}},
                      {5700, 5701, 5702, 5711, 5712, 5713, 5714, 5715, 5716}, {"λ = 5.000", "μ = 0.500"},
                      1, {5, 0, 0}, {5, 1, 0}, false},
        tDistanceCase{"LineSegmentSkewBeforeTheSegment", "LINE_SEGMENT",
                      {{"LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}}}, {"SEGMENT:POINT_VECTOR", {{5, 1, 1}, {0, 0, 2}}}},
                      {5700, 5701, 5702, 5711, 5712, 5713, 5714, 5717, 5718, 5720, 5721, 5722},
                      {"μ = −0.500", "q⃗ = (5.000 | 1.000 | 1.000)"}, 1.41421356f, {5, 1, 1}, {5, 0, 0}, false},
        tDistanceCase{"LineSegmentMeetingBeyondTheSegment", "LINE_SEGMENT",
                      {{"LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}}}, {"SEGMENT:POINT_VECTOR", {{3, 1, 0}, {0, 1, 0}}}},
                      {5700, 5701, 5702, 5708, 5710, 5718, 5720, 5721, 5722}, {"μ = −1.000"},
                      1, {3, 1, 0}, {3, 0, 0}, false},
        tDistanceCase{"LineSegmentMeetingInside", "LINE_SEGMENT",
                      {{"LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}}}, {"SEGMENT:POINT_VECTOR", {{3, -1, 0}, {0, 2, 0}}}},
                      {5700, 5701, 5702, 5708, 5709}, {"μ = 0.500"}, 0, kNone, kNone, false},
        tDistanceCase{"LineSegmentParallel", "LINE_SEGMENT",
                      {{"LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}}}, {"SEGMENT:POINT_VECTOR", {{0, 2, 0}, {3, 0, 0}}}},
                      {5700, 5701, 5702, 5704, 5705, 5706, 5707}, {}, 2, {0, 2, 0}, {0, 0, 0}, false},
        tDistanceCase{"LineParallelToAPlane", "LINE_PLANE",
                      {{"LINE:POINT_VECTOR", {{0, 0, 5}, {1, 1, 0}}}, {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}},
                      {5800, 5802, 5803, 5804, 5805, 5806, 5807}, {"v⃗₁ · n⃗ = (1.000 | 1.000 | 0.000) · (0.000 | 0.000 | 1.000) = 0.000", "= −3.000"},
                      3, {0, 0, 5}, {0, 0, 2}, false},
        tDistanceCase{"LinePiercingAPlane", "LINE_PLANE",
                      {{"LINE:POINT_VECTOR", {{0, 0, 5}, {1, 0, 2}}}, {"PLANE:POINT_VECTOR", {{0, 0, 2}, {0, 0, 1}}}},
                      {5800, 5801, 5802, 5809}, {"= 2.000"}, 0, kNone, kNone, false},
        tDistanceCase{"LineSphere", "LINE_SPHERE",
                      {{"LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}}}, {"SPHERE:POINT_POINT", {{2, 3, 4}, {2, 3, 5}}}},
                      {5900, 5901, 5902, 5903}, {"λ = (2.000)/(1.000) = 2.000"}, 5, {2, 3, 4}, {2, 0, 0}, false},
        tDistanceCase{"LineCylinderSkewAxis", "LINE_CYLINDER",
                      {{"LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}}}, {"CYLINDER:POINT_VECTOR_RADIUS", {{0, 0, 3}, {0, 1, 0}, {1, 0, 0}}}},
                      {6000, 6016, 6001, 6002, 6009, 6010, 6011, 6012, 6013, 6014}, {"λ = 0.000", "μ = 0.000"},
                      3, {0, 0, 0}, {0, 0, 3}, false},
        tDistanceCase{"SegmentBeforeAPlane", "SEGMENT_PLANE",
                      {{"SEGMENT:POINT_POINT", {{0, 0, 1}, {0, 0, 3}}}, {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}}},
                      {6200, 6202, 6209, 6210, 6213, 6214, 6215, 6216}, {"= −0.500"}, 1, {0, 0, 1}, {0, 0, 0}, false},
        tDistanceCase{"SegmentEndingBeforeAPlane", "SEGMENT_PLANE",
                      {{"SEGMENT:POINT_POINT", {{0, 0, -5}, {0, 0, -2}}}, {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}}},
                      {6200, 6202, 6209, 6211, 6213, 6214, 6215, 6216}, {"= 1.667", "q⃗ = (0.000 | 0.000 | −2.000)"},
                      2, {0, 0, -2}, {0, 0, 0}, false},
        tDistanceCase{"SegmentThroughAPlane", "SEGMENT_PLANE",
                      {{"SEGMENT:POINT_POINT", {{0, 0, -1}, {0, 0, 3}}}, {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}}},
                      {6200, 6202, 6209, 6212}, {"= 0.250"}, 0, kNone, kNone, false},
        tDistanceCase{"SegmentParallelToAPlane", "SEGMENT_PLANE",
                      {{"SEGMENT:POINT_VECTOR", {{0, 0, 2}, {1, 0, 0}}}, {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}}},
                      {6200, 6202, 6204, 6205, 6206, 6207, 6208}, {}, 2, {0, 0, 2}, {0, 0, 0}, false},
        tDistanceCase{"SegmentInAPlane", "SEGMENT_PLANE",
                      {{"SEGMENT:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}}}, {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}}},
                      {6200, 6202, 6203}, {}, 0, kNone, kNone, false},
        tDistanceCase{"SegmentSphereBeyondTheEnd", "SEGMENT_SPHERE",
                      {{"SEGMENT:POINT_POINT", {{0, 0, 0}, {2, 0, 0}}}, {"SPHERE:POINT_RADIUS", {{4, 1, 0}, {1, 0, 0}}}},
                      {6300, 6301, 6303, 6305}, {"λ = 1.000"}, 2.23606798f, {4, 1, 0}, {2, 0, 0}, false},
        tDistanceCase{"SegmentCylinderSkewWithinTheSegment", "SEGMENT_CYLINDER",
                      {{"SEGMENT:POINT_VECTOR", {{5, 1, -1}, {0, 0, 2}}}, {"CYLINDER:POINT_VECTOR_RADIUS", {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}}}},
                      {6400, 6424, 6401, 6402, 6411, 6412, 6413, 6414, 6415, 6416}, {"μ = 0.500"},
                      1, {5, 0, 0}, {5, 1, 0}, false},
        tDistanceCase{"ParallelPlanes", "PLANE_PLANE",
                      {{"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}}, {"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {4, 0, 0}}}},
                      {6500, 6502, 6504, 6505, 6506, 6507, 6508}, {"= (0.000 | 0.000 | 0.000)"},
                      4, {0, 0, 1e-9f}, {0, 0, 4}, false},
        tDistanceCase{"CrossingPlanes", "PLANE_PLANE",
                      {{"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}}, {"PLANE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}}}},
                      {6500, 6501, 6502, 6503}, {"= (0.000 | 1.000 | 0.000)"}, 0, kNone, kNone, false},
        tDistanceCase{"PlaneSphere", "PLANE_SPHERE",
                      {{"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}}}, {"SPHERE:POINT_VECTOR", {{2, 3, 6}, {0, 0, 1}}}},
                      {6600, 6602, 6603, 6604, 6605}, {"= −5.000"}, 5, {2, 3, 6}, {2, 3, 1}, false},
        tDistanceCase{"PlaneCylinderParallelAxis", "PLANE_CYLINDER",
                      {{"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}}, {"CYLINDER:POINT_VECTOR_RADIUS", {{1, 2, 3}, {1, 0, 0}, {1, 0, 0}}}},
                      {6700, 6708, 6702, 6703, 6704, 6705, 6706, 6707}, {}, 3, {1, 2, 3}, {1, 2, 0}, false},
        tDistanceCase{"PlaneCylinderPiercingAxis", "PLANE_CYLINDER",
                      {{"PLANE:COORDINATES", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}}}, {"CYLINDER:POINT_VECTOR_RADIUS", {{1, 2, 3}, {0, 0, 1}, {1, 0, 0}}}},
                      {6700, 6708, 6702, 6709}, {}, 0, kNone, kNone, false},
        tDistanceCase{"SphereSphere", "SPHERE_SPHERE",
                      {{"SPHERE:POINT_RADIUS", {{1, 2, 3}, {1, 0, 0}}}, {"SPHERE:POINT_RADIUS", {{4, 6, 3}, {2, 0, 0}}}},
                      {6800, 6801}, {"m⃗₂ = (4.000 | 6.000 | 3.000)"}, 5, {1, 2, 3}, {4, 6, 3}, false},
        tDistanceCase{"SphereCylinder", "SPHERE_CYLINDER",
                      {{"SPHERE:POINT_RADIUS", {{3, 4, 9}, {1, 0, 0}}}, {"CYLINDER:POINT_VECTOR_RADIUS", {{0, 0, 0}, {0, 0, 2}, {1, 0, 0}}}},
                      {6900, 6901, 6902, 6903}, {"λ = (18.000)/(4.000) = 4.500"}, 5, {3, 4, 9}, {0, 0, 9}, false},
        tDistanceCase{"ParallelCylinders", "CYLINDER_CYLINDER",
                      {{"CYLINDER:POINT_VECTOR_RADIUS", {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}}, {"CYLINDER:POINT_VECTOR_RADIUS", {{3, 4, 0}, {0, 0, 2}, {1, 0, 0}}}},
                      {7000, 7016, 7001, 7002, 7005, 7006, 7007, 7008}, {}, 5, {0, 0, 0}, {3, 4, 0}, false}),
    [](const auto& info) { return std::string(info.param.Name); });
// clang-format on

using DistanceReportDetails = ReportFixture;

// Two parallel segments along x have no worked report, so only text 1 is printed and the object
// keeps its slots, while the engine still measures them.
TEST_F(DistanceReportDetails, TwoSegmentsPrintOnlyTextOneAndKeepTheirObject) {
    const std::string a = Make("a", "SEGMENT:POINT_POINT", {{0, 0, 0}, {1, 0, 0}});
    const std::string b = Make("b", "SEGMENT:POINT_POINT", {{2, 1, 0}, {3, 1, 0}});
    const std::string d = Construct("CALCULATION:DISTANCE_SEGMENT_SEGMENT", "DISTANCE", {a, b});
    // Construct sets up the object; the sentinels go in afterwards so any write by the report
    // shows.
    for (int slot = 1; slot <= 3; ++slot) Session.Objects.SetVector(d, slot, kSentinel, false);
    const tReportOutcome outcome = Report(d);
    EXPECT_EQ(Texts(), std::vector<int>{1});
    // The single line is compared exactly, so no result line follows it.
    EXPECT_EQ(Lines(), std::vector<std::string>{"Keine Rechnung darstellbar."});
    EXPECT_TRUE(outcome.WriteBack.empty());
    for (int slot = 1; slot <= 3; ++slot) EXPECT_TRUE(SameBits(Slot(d, slot), kSentinel)) << slot;
    // Parallel segments: the engine still measures √2 between (1, 0, 0) and (2, 1, 0).
    Session.Constructions.UpdateObjectConstruction(d, "CALCULATION:DISTANCE_SEGMENT_SEGMENT");
    EXPECT_TRUE(Near(Slot(d, 1), {1.41421356f, 0, 0}));
    // Slot 2 is the end (1, 0, 0) of a and slot 3 the start (2, 1, 0) of b, the nearest pair the
    // engine picks between the two parallel segments.
    EXPECT_TRUE(Near(Slot(d, 2), {1, 0, 0}));
    EXPECT_TRUE(Near(Slot(d, 3), {2, 1, 0}));
}

// Point (1, 3, 0) against the segment from the origin along (2, 0, 0): (p − p₁)·v = 2 and v·v = 4,
// so λ = 1/2, the foot is (1, 0, 0) and the length is 3.
TEST_F(DistanceReportDetails, FractionModePrintsTheFootParameterAsAFraction) {
    const std::string p = Make("p", "POINT", {{1, 3, 0}});
    const std::string s = Make("s", "SEGMENT:POINT_VECTOR", {{0, 0, 0}, {2, 0, 0}});
    const std::string d = Construct("CALCULATION:DISTANCE_POINT_SEGMENT", "DISTANCE", {p, s});
    // The second argument turns on fraction mode, which is what the λ line and the whole-number
    // ending below depend on.
    Report(d, true);
    EXPECT_TRUE(AnyLineContains("λ = (2)/(4) = 1/2")) << testing::PrintToString(Lines());
    // In fraction mode the whole-number length prints without decimals, so the line ends in "= 3"
    // rather than "= 3.000".
    EXPECT_TRUE(Lines().back().ends_with("= 3")) << Lines().back();
}

// Coordinates near ±99999 give six-digit numbers in every vector the point–line derivation prints,
// which tests the line widths and not the values.
TEST_F(DistanceReportDetails, LargeCoordinatesStayInsideTheReport) {
    const std::string p = Make("p", "POINT", {{-99999, 99999, -99999}});
    // The two points differ by (−199997, 199997, −199996), so the printed direction also carries
    // six-digit components.
    const std::string g = Make("g", "LINE:POINT_POINT", {{99999, -99999, 99999}, {-99998, 99998, -99997}});
    Report(Construct("CALCULATION:DISTANCE_POINT_LINE", "DISTANCE", {p, g}));
    int widest = 0;
    // Same width bound as the table rows; only layout is checked here, not the text or the slots.
    for (const tLayoutItem& item : Image.Items()) widest = std::max(widest, int(item.Right));
    EXPECT_LE(widest, kReportImageWidth) << testing::PrintToString(Lines());
}

} // namespace
