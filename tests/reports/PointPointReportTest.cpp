// The report of the distance between two points: its sentences and lines, the length exactly as the
// distance object holds it, no write-back, and fractions.
#include "ReportFixture.h"

namespace {

using PointPointReport = ReportFixture;

// p₂ − p₁ = (3,4,−12) and √(9 + 16 + 144) = √169 = 13, a whole length, so every printed figure is
// exact.
TEST_F(PointPointReport, PrintsBothVectorsTheBarsAndTheRootWithTheLength) {
    const std::string a = Make("a", "POINT", {{1, 2, 2}});
    const std::string b = Make("b", "POINT", {{4, 6, -10}});
    const std::string d = Construct("CALCULATION:DISTANCE_POINT_POINT", "DISTANCE", {a, b});
    Report(d);
    EXPECT_EQ(Texts(), (std::vector<int>{5000, 5001}));
    const std::vector<std::string> expected = {
        "Es soll der Abstand zwischen zwei Punkten berechnet werden, deren Ortsvektoren wie folgt aussehen:",
        "p⃗₁ = (1.000 | 2.000 | 2.000)",
        "p⃗₂ = (4.000 | 6.000 | −10.000)",
        "Den gesuchten Abstand erhält man durch die nachstehende Rechnung:",
        "L = | p⃗₂ − p⃗₁ | = |(4.000 | 6.000 | −10.000) − (1.000 | 2.000 | 2.000)|",
        "L = |(3.000 | 4.000 | −12.000)| = √(3.000² + 4.000² + (−12.000)²) = 13.000",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(PointPointReport, WritesNothingBackAndPrintsTheEnginesLength) {
    const std::string a = Make("a", "POINT", {{0.1f, 0.2f, 0.3f}});
    const std::string b = Make("b", "POINT", {{1.7f, -2.9f, 3.3f}});
    const std::string d = Construct("CALCULATION:DISTANCE_POINT_POINT", "DISTANCE", {a, b});
    // A sentinel length of 42 in slot 1. If the report wrote into the distance, this value would
    // change.
    Session.Objects.SetVector(d, 1, {42, 0, 0}, false);
    const tReportOutcome outcome = Report(d);
    EXPECT_TRUE(outcome.WriteBack.empty());
    EXPECT_TRUE(SameBits(Slot(d, 1), {42, 0, 0})) << "the report must not write into the distance";

    // The printed length is the engine's value with three decimals.
    Session.Constructions.UpdateObjectConstruction(d, "CALCULATION:DISTANCE_POINT_POINT");
    char expected[32];
    std::snprintf(expected, sizeof expected, "= %.3f", static_cast<double>(Slot(d, 1).x));
    EXPECT_TRUE(Lines().back().ends_with(expected)) << Lines().back() << " / " << expected;
}

TEST_F(PointPointReport, FractionModePrintsMixedFractions) {
    // 0.5 prints as 1/2, and the distance |3 − 0.5| = 2.5 prints as the mixed fraction 2 1/2.
    const std::string a = Make("a", "POINT", {{0.5f, 0, 0}});
    const std::string b = Make("b", "POINT", {{3, 0, 0}});
    Report(Construct("CALCULATION:DISTANCE_POINT_POINT", "DISTANCE", {a, b}), true);
    EXPECT_TRUE(AnyLineContains("(1/2 | 0 | 0)")) << testing::PrintToString(Lines());
    EXPECT_TRUE(Lines().back().ends_with("= 2 1/2")) << Lines().back();
}

} // namespace
