// Reports of invalid, missing and deleted inputs print what they can and never crash.
#include "ReportFixture.h"

#include <limits>

namespace {

using ReportInputs = ReportFixture;

// NaN and infinity are fed in as slot values to see what the report prints for them.
constexpr Single kNaN = std::numeric_limits<Single>::quiet_NaN();
constexpr Single kInf = std::numeric_limits<Single>::infinity();

TEST_F(ReportInputs, NaNAndInfiniteInputsPrintAsTheConversionWritesThem) {
    // A NaN in the point of g spreads into the intersection, so the test expects all three result
    // coordinates to be NaN.
    const std::string g = Make("g", "LINE:POINT_VECTOR", {{kNaN, 0, 0}, {1, 0, 0}});
    const std::string h = Make("h", "LINE:POINT_VECTOR", {{0, 1, 0}, {0, kInf, 0}});
    const std::string s = Construct("CONSTRUCTION:INTERSECTION_BY_LINE_LINE", "POINT", {g, h});
    // The same report is run once with decimals and once with fractions; both must still print
    // "NAN" and write back one slot.
    for (const bool fractions : {false, true}) {
        const tReportOutcome outcome = Report(s, fractions);
        EXPECT_TRUE(AllNaN(Slot(s, 1)));
        ASSERT_FALSE(Texts().empty());
        EXPECT_EQ(Texts().front(), 3400);
        EXPECT_TRUE(AnyLineContains("NAN")) << testing::PrintToString(Lines());
        ASSERT_EQ(outcome.WriteBack.size(), 1u);
    }
    const std::string p = Make("p", "POINT", {{kNaN, kInf, -kInf}});
    const std::string q = Make("q", "POINT", {{0, 0, 0}});
    // The distance inputs hold NaN, +infinity and -infinity; the report must still print its two
    // texts and show "INF".
    Report(Construct("CALCULATION:DISTANCE_POINT_POINT", "DISTANCE", {p, q}), true);
    EXPECT_EQ(Texts(), (std::vector<int>{5000, 5001}));
    EXPECT_TRUE(AnyLineContains("INF"));
}

TEST_F(ReportInputs, DeletedAndMissingInputsGiveAReportWithoutCrash) {
    const std::string g = Make("g", "LINE:POINT_VECTOR", {{0, 0, 0}, {1, 0, 0}});
    const std::string h = Make("h", "LINE:POINT_VECTOR", {{0, 1, 0}, {0, 1, 1}});
    const std::string s = Construct("CONSTRUCTION:INTERSECTION_BY_LINE_LINE", "POINT", {g, h});
    // A second intersection with only one input, which leaves the second involved name empty.
    const std::string lonely = Construct("CONSTRUCTION:INTERSECTION_BY_LINE_LINE", "POINT", {g});
    const std::string a = Make("a", "POINT", {{1, 2, 3}});
    // The second input refers to a name that was never created.
    const std::string d = Construct("CALCULATION:DISTANCE_POINT_POINT", "DISTANCE", {a, "gone"});
    // An input whose name no longer exists, as after a rename or a deletion the binding did not follow.
    tInvolvedObjectNames names{};
    names[0] = g;
    names[1] = "gone";
    Session.Objects.SetConstructionNames(s, names);

    // With an input missing, nothing is printed, the result slot becomes NaN and exactly one error
    // is returned.
    tReportOutcome outcome = Report(s);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(AllNaN(Slot(s, 1)));
    EXPECT_EQ(outcome.Errors.size(), 1u);
    outcome = Report(lonely);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(AllNaN(Slot(lonely, 1)));
    // A distance with a missing point still prints both of its texts.
    Report(d);
    EXPECT_EQ(Texts(), (std::vector<int>{5000, 5001}));

    // Deleting an input deletes what is built on it; the report of the deleted object is empty.
    Session.Objects.DeleteObject(g);
    // lonely was built on g, so deleting g removes it too and its report no longer finds the
    // object.
    outcome = Report(lonely);
    EXPECT_FALSE(outcome.ObjectFound);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(ReportInputs, AnOlderErrorEntryStaysWhenTheReportMakesNone) {
    // An error entry set before the run must survive a report that adds no error of its own.
    Session.BugReport.SetErrorMessage("older", "SOMEWHERE");
    const std::string a = Make("a", "POINT", {{1, 2, 3}});
    const std::string b = Make("b", "POINT", {{4, 5, 6}});
    const tReportOutcome outcome = Report(Construct("CALCULATION:DISTANCE_POINT_POINT", "DISTANCE", {a, b}));
    EXPECT_TRUE(outcome.Errors.empty());
    EXPECT_TRUE(Session.BugReport.HasError());
    EXPECT_EQ(Session.BugReport.GetErrorType(), "SOMEWHERE");
}

} // namespace
