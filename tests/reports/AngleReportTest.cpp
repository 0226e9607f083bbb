// The angle reports: one worked configuration per kind with hand-checked cosine or sine, degrees and
// radians; the undefined angle of a zero or invalid direction; the locale's separator; and every kind on
// random inputs against the engine's own angle, with the object left as it was.
#include "ReportFixture.h"

#include <cstdio>
#include <limits>
#include <random>

namespace {

// A quiet NaN for an invalid direction; the worked case that uses it expects the formula line to
// end in "= NAN", not in a number.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A given object: its category and slots.
struct tGiven {
    // The category string passed to CreateNewObject; after the colon it lists what the slots hold,
    // in the order of Slots, as in "LINE:POINT_VECTOR" with {p, v}.
    std::string Category;
    // Values written into slots 1, 2, … in this order by MakeGiven; a scalar such as a plane
    // coefficient or a radius sits in the x component of its slot.
    std::vector<tVector3f> Slots;
};

// One hand-checked angle: the construction description, its two inputs, the ids Texts() must
// return and the tails of the formula, degree and radian lines.
struct tWorkedAngle {
    const char* Case;
    const char* Description;
    // Inputs in the order the description names them, so an ANGLE_VECTOR_LINE case gives the
    // vector first and the line second.
    tGiven First, Second;
    // Compared with Texts() as a whole list, so order and count both matter; a case whose plane is
    // given in normal form lists three ids, every other plane case four.
    std::vector<int> Texts;
    const char* Formula; // how the formula line ends: the cosine, or the sine's |c|
    const char* Degrees; // the ϕ line
    const char* Radians; // the b line
};

// The vector's components go in slot 1 and slot 2 is zeroed, so the vector starts at the origin.
tGiven Vector(tVector3f u) { return {"VECTOR", {u, {0, 0, 0}}}; }
tGiven LinePV(tVector3f p, tVector3f v) { return {"LINE:POINT_VECTOR", {p, v}}; }
tGiven LinePP(tVector3f p, tVector3f q) { return {"LINE:POINT_POINT", {p, q}}; }
tGiven SegmentPV(tVector3f p, tVector3f v) { return {"SEGMENT:POINT_VECTOR", {p, v}}; }
tGiven SegmentPP(tVector3f p, tVector3f q) { return {"SEGMENT:POINT_POINT", {p, q}}; }
tGiven PlaneNormal(tVector3f p, tVector3f n) { return {"PLANE:POINT_VECTOR", {p, n}}; }
// The plane a·x + b·y + c·z = d with each coefficient in the x component of its own slot;
// PlaneCoordinates(0, 0, 1, 0) is z = 0, whose normal is (0, 0, 1).
tGiven PlaneCoordinates(float a, float b, float c, float d) {
    return {"PLANE:COORDINATES", {{a, 0, 0}, {b, 0, 0}, {c, 0, 0}, {d, 0, 0}}};
}
tGiven PlaneVectors(tVector3f p, tVector3f u, tVector3f v) { return {"PLANE:POINT_VECTOR_VECTOR", {p, u, v}}; }
tGiven PlanePoints(tVector3f p, tVector3f q, tVector3f r) { return {"PLANE:POINT_POINT_POINT", {p, q, r}}; }
// Base point b and axis a, with the radius fixed at 1 in slot 3; none of the worked numbers depend
// on the radius, only on the axis.
tGiven Cylinder(tVector3f b, tVector3f a) { return {"CYLINDER:POINT_VECTOR_RADIUS", {b, a, {1, 0, 0}}}; }

class AngleReport : public ReportFixture {
  protected:
    // Creates an object from the prefix "o" and fills its slots from slot 1 upward; callers must
    // use the returned name, not the prefix.
    std::string MakeGiven(const tGiven& given) {
        const std::string name = Session.Objects.CreateNewObject("o", given.Category);
        int slot = 1;
        for (const tVector3f& v : given.Slots) Session.Objects.SetVector(name, slot++, v, false);
        return name;
    }
    // Both inputs are created first because Construct takes their names; the angle object is then
    // built over them.
    std::string MakeAngle(const std::string& description, const tGiven& first, const tGiven& second) {
        const std::string a = MakeGiven(first), b = MakeGiven(second);
        // The dot product is the one description here whose result is a number, so it is built as
        // a VARIABLE; every other description gets an ANGLE.
        const std::string category = description == "CONSTRUCTION:DOTPRODUCT" ? "VARIABLE" : "ANGLE";
        const std::string name = Construct(description, category, {a, b});
        // A mark in every result slot shows whether the report wrote into the object.
        for (int slot = 1; slot <= 5; ++slot) Session.Objects.SetVector(name, slot, {42, 43, 44}, false);
        return name;
    }
    // The line beginning with `start`; empty when there is none.
    std::string LineStarting(const std::string& start) const {
        // Returns the first match, so a prefix such as "ϕ =" must not also begin an earlier line
        // of the report.
        for (const std::string& line : Lines())
            if (line.starts_with(start)) return line;
        return {};
    }
    // False as soon as any line carries the "Error translating ID" marker; one such line is
    // enough.
    bool Translated() const {
        for (const std::string& line : Lines())
            if (line.find("Error translating ID") != std::string::npos) return false;
        return true;
    }
    // Checks that slots 1 to 5 still hold the mark MakeAngle wrote, comparing through SameBits
    // rather than ==.
    bool Unchanged(const std::string& name) const {
        for (int slot = 1; slot <= 5; ++slot)
            if (!SameBits(Slot(name, slot), {42, 43, 44})) return false;
        return true;
    }
};

// clang-format off
const tWorkedAngle kWorked[] = {
    {"two vectors at 45°", "CALCULATION:ANGLE_VECTOR_VECTOR", Vector({1, 0, 0}), Vector({1, 1, 0}),
     {7200, 7201, 7202}, "= 0.707", "ϕ = 45.000°", "b = 0.785 = 0.250 · π"},
    {"opposite vectors", "CALCULATION:ANGLE_VECTOR_VECTOR", Vector({1, 0, 0}), Vector({-3, 0, 0}),
     {7200, 7201, 7202}, "= −1.000", "ϕ = 180.000°", "b = 3.142 = 1.000 · π"},
    {"a vector across a line", "CALCULATION:ANGLE_VECTOR_LINE", Vector({0, 2, 0}), LinePV({1, 1, 1}, {3, 0, 0}),
     {7300, 7301, 7302}, "= 0.000", "ϕ = 90.000°", "b = 1.571 = 0.500 · π"},
    {"a vector and a segment through two points, obtuse", "CALCULATION:ANGLE_VECTOR_SEGMENT", Vector({1, 0, 0}),
     SegmentPP({0, 0, 0}, {-1, 1, 0}), {7400, 7401, 7402}, "= −0.707", "ϕ = 135.000°", "b = 2.356 = 0.750 · π"},
    {"a vector against a plane in normal form", "CALCULATION:ANGLE_VECTOR_PLANE", Vector({1, 0, 1}),
     PlaneNormal({0, 0, 0}, {0, 0, 1}), {7500, 7502, 7503}, "= 0.707", "ϕ = 45.000°", "b = 0.785 = 0.250 · π"},
    {"a vector along a cylinder's axis", "CALCULATION:ANGLE_VECTOR_CYLINDER", Vector({0, 0, 3}),
     Cylinder({1, 1, 0}, {0, 0, 2}), {7600, 7601, 7602}, "= 1.000", "ϕ = 0.000°", "b = 0.000 = 0.000 · π"},
    {"two lines stay obtuse", "CALCULATION:ANGLE_LINE_LINE", LinePV({0, 0, 0}, {1, 0, 0}),
     LinePP({0, 0, 0}, {-1, 1, 0}), {7700, 7701, 7702}, "= −0.707", "ϕ = 135.000°", "b = 2.356 = 0.750 · π"},
    {"a line and a segment, cosine 4/5", "CALCULATION:ANGLE_LINE_SEGMENT", LinePV({0, 0, 0}, {0, 3, 4}),
     SegmentPV({1, 0, 0}, {0, 0, 5}), {7800, 7801, 7802}, "= 0.800", "ϕ = 36.870°", "b = 0.644 = 0.205 · π"},
    {"a line through a plane at 45°", "CALCULATION:ANGLE_LINE_PLANE", LinePV({0, 0, 2}, {1, 0, 1}),
     PlaneCoordinates(0, 0, 1, 0), {7900, 7901, 7902, 7903}, "= 0.707", "ϕ = 45.000°", "b = 0.785 = 0.250 · π"},
    {"a line across a cylinder's axis", "CALCULATION:ANGLE_LINE_CYLINDER", LinePP({0, 0, 0}, {2, 0, 0}),
     Cylinder({0, 0, 0}, {0, 0, 1}), {8000, 8001, 8002}, "= 0.000", "ϕ = 90.000°", "b = 1.571 = 0.500 · π"},
    {"two segments whose lines cross outside", "CALCULATION:ANGLE_SEGMENT_SEGMENT", SegmentPP({0, 0, 0}, {1, 0, 0}),
     SegmentPP({2, -1, 0}, {2, 1, 0}), {8100, 8101, 8102}, "= 0.000", "ϕ = 90.000°", "b = 1.571 = 0.500 · π"},
    {"a segment against a plane by two vectors", "CALCULATION:ANGLE_SEGMENT_PLANE", SegmentPV({0, 0, 0}, {0, 3, 4}),
     PlaneVectors({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), {8200, 8201, 8202, 8203}, "= 0.800", "ϕ = 53.130°",
     "b = 0.927 = 0.295 · π"},
    {"a segment and a cylinder at 45°", "CALCULATION:ANGLE_SEGMENT_CYLINDER", SegmentPV({0, 0, 0}, {1, 1, 0}),
     Cylinder({0, 5, 0}, {4, 0, 0}), {8300, 8301, 8302}, "= 0.707", "ϕ = 45.000°", "b = 0.785 = 0.250 · π"},
    {"planes z = 0 and x = 0", "CALCULATION:ANGLE_PLANE_PLANE", PlaneCoordinates(0, 0, 1, 0),
     PlanePoints({0, 0, 0}, {0, 1, 0}, {0, 0, 1}), {8400, 8401, 8402, 8403}, "= 0.000", "ϕ = 90.000°",
     "b = 1.571 = 0.500 · π"},
    {"a plane in normal form and a cylinder", "CALCULATION:ANGLE_PLANE_CYLINDER", PlaneNormal({0, 0, 1}, {0, 0, 2}),
     Cylinder({0, 0, 0}, {0, 3, 4}), {8500, 8502, 8503}, "= 0.800", "ϕ = 53.130°", "b = 0.927 = 0.295 · π"},
    {"two cylinders at 45°", "CALCULATION:ANGLE_CYLINDER_CYLINDER", Cylinder({0, 0, 0}, {1, 0, 0}),
     Cylinder({0, 0, 1}, {1, 1, 0}), {8600, 8601, 8602}, "= 0.707", "ϕ = 45.000°", "b = 0.785 = 0.250 · π"},
    // A line lying in a plane: sine 0 and no piercing point.
    {"a line in a plane", "CALCULATION:ANGLE_LINE_PLANE", LinePV({0, 0, 0}, {1, 2, 0}),
     PlaneCoordinates(0, 0, 1, 0), {7900, 7901, 7902, 7903}, "= 0.000", "ϕ = 0.000°", "b = 0.000 = 0.000 · π"},
    // A zero or invalid direction leaves no quotient: the formula ends in the conversion's text for "no
    // number" instead of a cosine clamped to 1; the angle is the engine's substitute, 0° or 90°.
    {"a zero vector", "CALCULATION:ANGLE_VECTOR_VECTOR", Vector({0, 0, 0}), Vector({1, 0, 0}),
     {7200, 7201, 7202}, "= NAN", "ϕ = 0.000°", "b = 0.000 = 0.000 · π"},
    {"a vector with a NaN", "CALCULATION:ANGLE_VECTOR_LINE", Vector({kNaN, 1, 0}), LinePV({0, 0, 0}, {1, 0, 0}),
     {7300, 7301, 7302}, "= NAN", "ϕ = 0.000°", "b = 0.000 = 0.000 · π"},
    {"a segment of length zero against a plane", "CALCULATION:ANGLE_SEGMENT_PLANE", SegmentPP({1, 1, 1}, {1, 1, 1}),
     PlaneNormal({0, 0, 0}, {0, 0, 1}), {8200, 8202, 8203}, "= NAN", "ϕ = 90.000°", "b = 1.571 = 0.500 · π"},
    {"a plane with a zero normal", "CALCULATION:ANGLE_PLANE_PLANE", PlaneNormal({0, 0, 0}, {0, 0, 0}),
     PlaneNormal({0, 0, 0}, {0, 0, 1}), {8400, 8402, 8403}, "= NAN", "ϕ = 0.000°", "b = 0.000 = 0.000 · π"},
};
// clang-format on

TEST_F(AngleReport, WorkedConfigurationsPrintTheirTextsCosineOrSineAndTheAngle) {
    // Each case builds fresh objects through MakeAngle; SCOPED_TRACE tags every failure with the
    // case's name.
    for (const tWorkedAngle& worked : kWorked) {
        SCOPED_TRACE(worked.Case);
        const std::string angle = MakeAngle(worked.Description, worked.First, worked.Second);
        const tReportOutcome outcome = Report(angle);
        std::vector<int> texts = Texts();
        // Only the plane blocks show a normal form, and only for a plane not given in it.
        EXPECT_EQ(texts, worked.Texts) << testing::PrintToString(Lines());
        // The line-plane report prints "sin ϕ" (see the full report below) where others print "cos
        // ϕ"; taking whichever line exists lets one table hold both kinds.
        const std::string cosine = LineStarting("cos ϕ"), sine = LineStarting("sin ϕ");
        // If neither line exists, line is empty and the ends_with check below fails for every
        // Formula in the table.
        const std::string& line = cosine.empty() ? sine : cosine;
        // For "a line and a segment, cosine 4/5": (0, 3, 4)·(0, 0, 5) = 20 over 5 · 5 gives 0.800;
        // arccos gives 36.870°, that is 0.644 rad, and 0.644/π ≈ 0.205.
        EXPECT_TRUE(line.ends_with(worked.Formula)) << line;
        // Sine example: the plane spanned by (1, 0, 0) and (0, 1, 0) has its normal along z, so
        // sin ϕ = 4/5 for (0, 3, 4), and arcsin 0.8 = 53.130°, that is 0.927 = 0.295 · π.
        EXPECT_EQ(LineStarting("ϕ ="), worked.Degrees);
        EXPECT_EQ(LineStarting("b ="), worked.Radians);
        // An angle report stores nothing: WriteBack must stay empty, in the NaN and zero cases
        // too.
        EXPECT_TRUE(outcome.WriteBack.empty());
        EXPECT_TRUE(Unchanged(angle)) << "an angle report writes nothing into the object";
        EXPECT_TRUE(Translated());
    }
}

TEST_F(AngleReport, TwoVectorsPrintTheModelReportLineByLine) {
    // cos ϕ = (1·1 + 0·1 + 0·0)/(1 · √2) = 1/1.414 = 0.707, so ϕ = 45°, and 0.785 rad is 0.250 ·
    // π.
    Report(MakeAngle("CALCULATION:ANGLE_VECTOR_VECTOR", Vector({1, 0, 0}), Vector({1, 1, 0})));
    const std::vector<std::string> expected = {
        "Es soll der Winkel zwischen den folgenden Vektoren berechnet werden:",
        "v⃗₁ = (1.000 | 0.000 | 0.000)",
        "v⃗₂ = (1.000 | 1.000 | 0.000)",
        "Es gilt für den zu berechnenden Winkel:",
        "cos ϕ = (v⃗₁ · v⃗₂)/(| v⃗₁ | · | v⃗₂ |) = (1.000)/(1.000 · 1.414) = 0.707",
        "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:",
        "ϕ = 45.000°",
        "b = 0.785 = 0.250 · π",
    };
    // Compared as a whole vector, so an extra, missing or reordered line fails just as a changed
    // number does.
    EXPECT_EQ(Lines(), expected);
}

TEST_F(AngleReport, SineAgainstAPlaneShowsTheGivenFormsTheNormalFormAndTheBars) {
    // LinePP takes its direction as q − p = (1, 0, 3) − (0, 0, 2) = (1, 0, 1), shown first as the
    // bracketed difference and then reduced; the plane z = 0 has normal (0, 0, 1), so sin ϕ =
    // |1/(1.414 · 1)| = 0.707.
    Report(MakeAngle("CALCULATION:ANGLE_LINE_PLANE", LinePP({0, 0, 2}, {1, 0, 3}), PlaneCoordinates(0, 0, 1, 0)));
    const std::vector<std::string> expected = {
        "Es soll der Winkel zwischen der folgenden Geraden und der Ebene berechnet werden:",
        "G: x⃗ = p⃗₁ + λ · v⃗₁",
        "⇔ G: x⃗ = (0.000 | 0.000 | 2.000) + λ · [(1.000 | 0.000 | 3.000) − (0.000 | 0.000 | 2.000)]",
        "⇔ G: x⃗ = (0.000 | 0.000 | 2.000) + λ · (1.000 | 0.000 | 1.000)",
        "E: 0.000·x + 0.000·y + 1.000·z = 0.000",
        "Bzw. in der Normalenform:",
        "E: n⃗₂ · (x⃗ − p⃗₂) = 0",
        "⇔ E: (0.000 | 0.000 | 1.000) · [(x | y | z) − (0.000 | 0.000 | 0.000)] = 0",
        "Es gilt für den zu berechnenden Winkel:",
        "sin ϕ = |(v⃗₁ · n⃗₂)/(| v⃗₁ | · | n⃗₂ |)| = |(1.000)/(1.414 · 1.000)| = 0.707",
        "Es ergibt sich somit der gesuchte Winkel im Gradmaß bzw. Bogenmaß:",
        "ϕ = 45.000°",
        "b = 0.785 = 0.250 · π",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(AngleReport, NumbersUseTheLocalesSeparator) {
    // Only the printed numbers change, 0.707 becoming 0,707; the brackets, bars and symbols around
    // them stay as they are.
    Canvas.SetDecimalSeparator(",");
    Report(MakeAngle("CALCULATION:ANGLE_VECTOR_VECTOR", Vector({1, 0, 0}), Vector({1, 1, 0})));
    EXPECT_TRUE(LineStarting("cos ϕ").ends_with("= 0,707")) << LineStarting("cos ϕ");
    EXPECT_EQ(LineStarting("ϕ ="), "ϕ = 45,000°");
    EXPECT_EQ(LineStarting("b ="), "b = 0,785 = 0,250 · π");
}

TEST_F(AngleReport, FractionModePrintsTheAngleAsFractions) {
    // The true argument selects fraction mode; (2, 0, 0)·(0, 0, −1) = 0 over 2 · 1, so the
    // quotient prints as (0)/(2 · 1) = 0, ϕ as 90° with no decimals and b as 1/2 · π.
    Report(MakeAngle("CALCULATION:ANGLE_VECTOR_VECTOR", Vector({2, 0, 0}), Vector({0, 0, -1})), true);
    EXPECT_TRUE(LineStarting("cos ϕ").ends_with("= (0)/(2 · 1) = 0")) << LineStarting("cos ϕ");
    EXPECT_EQ(LineStarting("ϕ ="), "ϕ = 90°");
    EXPECT_TRUE(LineStarting("b =").ends_with("= 1/2 · π")) << LineStarting("b =");
}

TEST_F(AngleReport, SameKindsAreNumberedAndTwoLinesTakeLambdaAndMu) {
    // Two inputs of one kind get the indices ₁ and ₂, and two lines get different parameters: λ
    // for the first, μ for the second.
    Report(MakeAngle("CALCULATION:ANGLE_LINE_LINE", LinePV({0, 0, 0}, {1, 0, 0}), LinePV({0, 0, 0}, {0, 1, 0})));
    EXPECT_FALSE(LineStarting("G₁: x⃗ = p⃗₁ + λ · v⃗₁").empty()) << testing::PrintToString(Lines());
    EXPECT_FALSE(LineStarting("G₂: x⃗ = p⃗₂ + μ · v⃗₂").empty()) << testing::PrintToString(Lines());
    // Both planes are in normal form with normals (0, 0, 1) and (1, 0, 0); the first is printed
    // with its indexed normal and point, and the cosine is taken between n⃗₁ and n⃗₂.
    Report(MakeAngle("CALCULATION:ANGLE_PLANE_PLANE", PlaneNormal({0, 0, 0}, {0, 0, 1}),
                     PlaneNormal({0, 0, 0}, {1, 0, 0})));
    EXPECT_FALSE(LineStarting("E₁: n⃗₁ · (x⃗ − p⃗₁) = 0").empty()) << testing::PrintToString(Lines());
    EXPECT_TRUE(LineStarting("cos ϕ = (n⃗₁ · n⃗₂)").size() > 0) << testing::PrintToString(Lines());
}

// The engine's error entries come with the report (the angle's own routine makes them), while nothing is
// written: a line parallel to a plane has no piercing point, a zero normal no projected arm.
TEST_F(AngleReport, ErrorEntriesAreTheEnginesOwn) {
    // One case for each engine entry, plus a perpendicular vector pair that must produce none.
    struct {
        const char* Description;
        tGiven First, Second;
        const char* Entry;
    } const cases[] = {
        {"CALCULATION:ANGLE_LINE_PLANE", LinePV({0, 0, 0}, {1, 0, 0}), PlaneCoordinates(0, 0, 1, 0),
         "Calculating S (dotproduct) failed"},
        {"CALCULATION:ANGLE_VECTOR_PLANE", Vector({1, 0, 0}), PlaneNormal({0, 0, 0}, {0, 0, 0}),
         "Calculating dotproduct failed"},
        {"CALCULATION:ANGLE_VECTOR_VECTOR", Vector({1, 0, 0}), Vector({0, 1, 0}), nullptr},
    };
    // The line direction (1, 0, 0) lies in z = 0 and so is orthogonal to the normal (0, 0, 1); the
    // second plane's normal has length 0. Each of these gives exactly one entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Description);
        const std::string angle = MakeAngle(c.Description, c.First, c.Second);
        const tReportOutcome outcome = Report(angle);
        if (c.Entry == nullptr) {
            EXPECT_TRUE(outcome.Errors.empty());
        } else {
            // ASSERT ends the test before Errors[0] is read whenever the count is not exactly one.
            ASSERT_EQ(outcome.Errors.size(), 1u);
            EXPECT_NE(outcome.Errors[0].find(c.Entry), std::string::npos) << outcome.Errors[0];
        }
        // Even a case with an error entry must leave the mark in every slot.
        EXPECT_TRUE(Unchanged(angle));
    }
}

TEST_F(AngleReport, DotProductPrintsTheComponentProductsAndTheEnginesValue) {
    // Takes the VARIABLE branch of MakeAngle; 1·4 + 2·(−5) + 3·6 = 4 − 10 + 18 = 12.
    const std::string dot = MakeAngle("CONSTRUCTION:DOTPRODUCT", Vector({1, 2, 3}), Vector({4, -5, 6}));
    const tReportOutcome outcome = Report(dot);
    // A dot product report prints a single id and no degree or radian lines.
    EXPECT_EQ(Texts(), (std::vector<int>{7100}));
    const std::vector<std::string> expected = {
        "Es soll das Skalarprodukt der folgenden Vektoren berechnet werden:",
        "v⃗₁ = (1.000 | 2.000 | 3.000)",
        "v⃗₂ = (4.000 | −5.000 | 6.000)",
        "v⃗₁ · v⃗₂ = (1.000 | 2.000 | 3.000) · (4.000 | −5.000 | 6.000) = 1.000 · 4.000 + 2.000 · (−5.000) + 3.000 · 6.000",
        "v⃗₁ · v⃗₂ = 12.000",
    };
    EXPECT_EQ(Lines(), expected);
    EXPECT_TRUE(outcome.WriteBack.empty());
    EXPECT_TRUE(Unchanged(dot));

    // A negative leading factor stays plain; the later ones get brackets.
    Report(MakeAngle("CONSTRUCTION:DOTPRODUCT", Vector({-1, -2, 0}), Vector({-3, 1, 2})));
    // Lines()[3] is the line of component products; (−1)(−3) + (−2)(1) + 0·2 = 3 − 2 + 0 = 1, the
    // value the last line must show.
    EXPECT_TRUE(Lines()[3].ends_with("= −1.000 · (−3.000) + (−2.000) · 1.000 + 0.000 · 2.000")) << Lines()[3];
    EXPECT_EQ(Lines().back(), "v⃗₁ · v⃗₂ = 1.000");
}

} // namespace
