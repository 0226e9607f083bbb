// The distance reports between lines, segments and cylinder axes: the 3 × 3 system decides whether the
// lines meet, run parallel or are skew; skew lines get the system of their common perpendicular, and a
// segment whose nearest point would lie outside it is measured from its nearer end.
#include "ReportsDistances.h"
#include "ReportsDistancesSteps.h"

#include "TavikConstructionSystems.h"

#include <cmath>

namespace {

// The text numbers of one report block: the shared steps sit at fixed offsets from the block's start.
struct tBlock {
    // The number of the block's opening text. Each step's text is Start plus an enum offset, for
    // example tBlock{5700}(kSegSkew) = 5711.
    int Start;
    int operator()(int offset) const { return Start + offset; }
};

// Offsets shared by the line pairs (line–line, line–cylinder, cylinder–cylinder).
enum tLinePairText : int {
    // These offsets must line up with the catalogue texts of blocks 5600, 6000 and 7000. LinePair
    // reads all of them except kPairAxes.
    kPairEquate = 1,
    kPairSystem = 2,
    kPairIdentical = 3,
    kPairIntersecting = 4,
    kPairParallel = 5,
    kPairParallelFoot = 6,
    kPairParallelPoint = 7,
    kPairParallelLength = 8,
    kPairSkew = 9,
    kPairNormal = 10,
    kPairPerpendicularSystem = 11,
    kPairSolutions = 12,
    kPairFeet = 13,
    kPairLength = 14,
    kPairUnsolved = 15,
    // Not used inside LinePair. The two cylinder callers print Start + 16 (6016 or 7016) before
    // the axis lines.
    kPairAxes = 16,
};

// Offsets of a line and a segment (line–segment, segment–cylinder).
enum tLineSegmentText : int {
    // Used by blocks 5700 and 6400. The end offsets (18 to 22) belong to FromNearerEnd, and
    // kSegAxis only to the segment–cylinder caller (6424).
    kSegEquate = 1,
    kSegSystem = 2,
    kSegOnLine = 3,
    kSegParallel = 4,
    kSegParallelFoot = 5,
    kSegParallelPoint = 6,
    kSegParallelLength = 7,
    kSegIntersecting = 8,
    kSegIntersectingInside = 9,
    kSegIntersectingOutside = 10,
    kSegSkew = 11,
    kSegNormal = 12,
    kSegPerpendicularSystem = 13,
    kSegSolutions = 14,
    kSegSkewInside = 15,
    kSegSkewLength = 16,
    kSegSkewOutside = 17,
    kSegStart = 18,
    kSegEnd = 19,
    kSegEndFoot = 20,
    kSegEndPoint = 21,
    kSegEndLength = 22,
    kSegUnsolved = 23,
    kSegAxis = 24,
};

// λ · v⃗₁ − μ · v⃗₂ = p⃗₂ − p⃗₁ in symbols and with numbers.
void EquatedLines(tReportContext& report, const tMeasuredLine& g, const tMeasuredLine& h) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Line(tLineKind::EQNSingle);
    c.PrintLambda();
    c.PrintDot();
    c.PrintVectorLetter("v");
    c.PrintIndex("1");
    c.PrintFormulaText(" - ");
    c.PrintMu();
    c.PrintDot();
    c.PrintVectorLetter("v");
    c.PrintIndex("2");
    c.PrintFormulaText("  =  ");
    c.PrintVectorLetter("p");
    c.PrintIndex("2");
    c.PrintFormulaText(" - ");
    c.PrintVectorLetter("p");
    c.PrintIndex("1");
    report.Line(tLineKind::EQN);
    c.PrintEquivalent();
    c.PrintLambda();
    c.PrintDot();
    c.PrintVector(Narrow(g.d));
    c.PrintFormulaText(" - ");
    c.PrintMu();
    c.PrintDot();
    c.PrintVector(Narrow(h.d));
    c.PrintFormulaText("  =  ");
    // p⃗₂ − p⃗₁ is formed in double and narrowed only for printing. For example, p⃗₁ = (1, 0, 0)
    // and p⃗₂ = (3, 2, 0) print as (2, 2, 0).
    c.PrintVector(Narrow(h.P - g.P));
}

// n⃗ = v⃗₁ × v⃗₂ in symbols and with numbers, and the system of the common perpendicular with its solutions.
tLinePairSolution CommonPerpendicular(tReportContext& report, const tMeasuredLine& g, const tMeasuredLine& h,
                                      int normalText, int systemText, int solutionsText) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Text(normalText);
    report.Line(tLineKind::EQN);
    c.PrintVectorLetter("n");
    c.PrintFormulaText(" = ");
    c.PrintCrossProduct("v", "v", "1", "2");
    // The numbers on a line of their own: three wide columns do not fit beside the symbols.
    report.Line(tLineKind::EQN);
    c.PrintVectorLetter("n");
    c.PrintFormulaText(" = ");
    c.PrintCrossProduct(Narrow(g.d), Narrow(h.d));
    c.PrintFormulaText("  =  ");
    // The cross product of the two directions. For example, (1, 0, 0) × (0, 1, 0) prints as (0, 0,
    // 1).
    c.PrintVector(Narrow(Cross(g.d, h.d)));

    report.Text(systemText);
    // Three equations in the unknowns λ, μ and σ, plus the right-hand column, make the 3 × 4
    // matrix.
    report.LinearSystem(CommonPerpendicularSystem(g.P, g.d, h.P, h.d), 3, 4, {"lambda", "mu", "sigma"});
    // The returned feet are what the callers use to place the perpendicular's end points, so the
    // printed λ and μ are the ones the points are built from.
    const tLinePairSolution feet = SolveCommonPerpendicular(g, h);
    report.Text(solutionsText);
    ScalarLine(report, "lambda", feet.Lambda);
    ScalarLine(report, "mu", feet.Mu);
    return feet;
}

// The distance of two lines (axes count as lines); the opening and the given lines are printed already.
void LinePair(tReportContext& report, tBlock text, const tDistanceEngine& engine, const tMeasuredLine& g,
              const tMeasuredLine& h, const tDistanceResult& result) {
    report.Text(text(kPairEquate));
    EquatedLines(report, g, h);
    report.Text(text(kPairSystem));
    // Three coordinate equations in λ and μ, plus the right-hand column, make the 3 × 3 matrix
    // shown. The solver call below decides which case follows.
    report.LinearSystem(LineLineSystem(g.P, g.d, h.P, h.d), 3, 3, {"lambda", "mu"});
    const tLinePairSolution solution = SolveLinePair(engine.Call(), g, h);
    switch (solution.Type) {
    case SOLUTION_LINE_EQUAL:
        report.Text(text(kPairIdentical));
        ZeroLength(report, result);
        break;
    case SOLUTION_INTERSECTION_POINT:
        report.Text(text(kPairIntersecting));
        ZeroLength(report, result);
        break;
    case SOLUTION_LINE_PARALLEL: {
        report.Text(text(kPairParallel));
        report.Text(text(kPairParallelFoot));
        // The lines are parallel, so the distance from p⃗₁ to line H stands for the whole pair. μ
        // is its foot on H, printed with index "2".
        const double mu = FootParameter(report, "mu", {"p", "1"}, "2", g.P, h, true);
        report.Text(text(kPairParallelPoint));
        PointOnLine(report, "H", h, mu, result.E2);
        report.Text(text(kPairParallelLength));
        LengthLines(report, result);
        break;
    }
    case SOLUTION_LINE_SKEW: {
        report.Text(text(kPairSkew));
        const tLinePairSolution feet = CommonPerpendicular(
            report, g, h, text(kPairNormal), text(kPairPerpendicularSystem), text(kPairSolutions));
        report.Text(text(kPairFeet));
        // The two feet go into E1 and E2, the two end points of the result that LengthLines then
        // measures.
        PointOnLine(report, "G", g, feet.Lambda, result.E1);
        PointOnLine(report, "H", h, feet.Mu, result.E2);
        report.Text(text(kPairLength));
        LengthLines(report, result);
        break;
    }
    // Any other solution type is reported as unsolved, with a zero length.
    default:
        report.Text(text(kPairUnsolved));
        ZeroLength(report, result);
        break;
    }
}

// From the segment's nearer end X (S for μ < 0, S + e for μ > 1; a NaN μ ends at S + e as in the engine)
// to the line.
void FromNearerEnd(tReportContext& report, tBlock text, const tMeasuredLine& line,
                   const tMeasuredLine& segment, double mu, const tDistanceResult& result) {
    // For μ = −0.3 the start P is used. For μ = 1.4 the end P + d is used: P = (0, 0, 0) and d =
    // (2, 0, 0) give (2, 0, 0).
    const bool atEnd = mu > 1 || std::isnan(mu);
    const tVector3d X = atEnd ? segment.P + segment.d : segment.P;
    report.Text(text(atEnd ? kSegEnd : kSegStart));
    GivenVector(report, "q", "", Narrow(X));
    report.Text(text(kSegEndFoot));
    // The nearer end, printed as q, is dropped onto the line with λ and index "1". Its foot
    // becomes E2 of the result.
    const double lambda = FootParameter(report, "lambda", {"q", ""}, "1", X, line, true);
    report.Text(text(kSegEndPoint));
    PointOnLine(report, "G", line, lambda, result.E2);
    report.Text(text(kSegEndLength));
    LengthLines(report, result);
}

// The distance of a line (an axis) and a segment; the opening and the given objects are printed already.
void LineAndSegment(tReportContext& report, tBlock text, const tDistanceEngine& engine,
                    const tMeasuredLine& g, const tMeasuredLine& s, const tDistanceResult& result) {
    report.Text(text(kSegEquate));
    EquatedLines(report, g, s);
    report.Text(text(kSegSystem));
    report.LinearSystem(LineLineSystem(g.P, g.d, s.P, s.d), 3, 3, {"lambda", "mu"});
    const tLinePairSolution solution = SolveLinePair(engine.Call(), g, s);
    // A closed range, so μ = 0 and μ = 1 count as inside. A NaN fails both tests and counts as
    // outside.
    const auto inside = [](double mu) { return mu >= 0 && mu <= 1; };
    switch (solution.Type) {
    case SOLUTION_LINE_EQUAL:
        report.Text(text(kSegOnLine));
        ZeroLength(report, result);
        break;
    case SOLUTION_LINE_PARALLEL: {
        report.Text(text(kSegParallel));
        report.Text(text(kSegParallelFoot));
        // On parallel lines every point of the segment is equally far from g, so the foot of the
        // segment's start s.P is enough.
        const double lambda = FootParameter(report, "lambda", {"p", "2"}, "1", s.P, g, true);
        report.Text(text(kSegParallelPoint));
        PointOnLine(report, "G", g, lambda, result.E2);
        report.Text(text(kSegParallelLength));
        LengthLines(report, result);
        break;
    }
    case SOLUTION_INTERSECTION_POINT:
        report.Text(text(kSegIntersecting));
        ScalarLine(report, "mu", solution.Mu);
        // μ decides whether the crossing lies on the segment. μ = 0.5 gives a zero length; μ = 1.5
        // measures from the end P + d.
        if (inside(solution.Mu)) {
            report.Text(text(kSegIntersectingInside));
            ZeroLength(report, result);
        } else {
            report.Text(text(kSegIntersectingOutside));
            FromNearerEnd(report, text, g, s, solution.Mu, result);
        }
        break;
    case SOLUTION_LINE_SKEW: {
        report.Text(text(kSegSkew));
        const tLinePairSolution feet = CommonPerpendicular(
            report, g, s, text(kSegNormal), text(kSegPerpendicularSystem), text(kSegSolutions));
        // Inside, both feet of the common perpendicular are printed. Outside, the segment's nearer
        // end is dropped onto the line.
        if (inside(feet.Mu)) {
            report.Text(text(kSegSkewInside));
            PointOnLine(report, "G", g, feet.Lambda, result.E1);
            PointOnLine(report, "S", s, feet.Mu, result.E2);
            report.Text(text(kSegSkewLength));
            LengthLines(report, result);
        } else {
            report.Text(text(kSegSkewOutside));
            FromNearerEnd(report, text, g, s, feet.Mu, result);
        }
        break;
    }
    default:
        report.Text(text(kSegUnsolved));
        ZeroLength(report, result);
        break;
    }
}

} // namespace

void Report_DistanceLineLine(tReportContext& report) {
    tDistanceEngine engine(report);
    const tDistanceResult result = engine.Result();
    report.Text(5600);
    report.GivenLine("G", report.LineForm(1), "1", "lambda");
    report.GivenLine("H", report.LineForm(2), "2", "mu");
    // The same number serves as the opening text and as tBlock Start, so LinePair's first step
    // prints text 5601.
    LinePair(report, {5600}, engine, engine.Line(1), engine.Line(2), result);
}

void Report_DistanceLineCylinder(tReportContext& report) {
    tDistanceEngine engine(report);
    const tDistanceResult result = engine.Result();
    const tMeasuredLine axis = engine.Axis(2);
    report.Text(6000);
    report.GivenLine("G", report.LineForm(1), "1", "lambda");
    GivenCylinder(report, 2, "2");
    report.Text(6000 + kPairAxes);
    // The axis takes index "2" and μ, matching the role of the second line in LinePair.
    report.GivenLine("H", LineFormOf(axis), "2", "mu");
    LinePair(report, {6000}, engine, engine.Line(1), axis, result);
}

void Report_DistanceCylinderCylinder(tReportContext& report) {
    tDistanceEngine engine(report);
    const tDistanceResult result = engine.Result();
    const tMeasuredLine first = engine.Axis(1), second = engine.Axis(2);
    report.Text(7000);
    GivenCylinder(report, 1, "1");
    GivenCylinder(report, 2, "2");
    report.Text(7000 + kPairAxes);
    report.GivenLine("G", LineFormOf(first), "1", "lambda");
    report.GivenLine("H", LineFormOf(second), "2", "mu");
    // Both axes come from the engine. The first plays G with λ and the second H with μ.
    LinePair(report, {7000}, engine, first, second, result);
}

void Report_DistanceLineSegment(tReportContext& report) {
    tDistanceEngine engine(report);
    const tDistanceResult result = engine.Result();
    report.Text(5700);
    report.GivenLine("G", report.LineForm(1), "1", "lambda");
    report.GivenLine("S", report.LineForm(2), "2", "mu", true);
    // The segment is passed second with μ, so LineAndSegment's inside test applies to the
    // segment's parameter.
    LineAndSegment(report, {5700}, engine, engine.Line(1), engine.Line(2), result);
}

void Report_DistanceSegmentCylinder(tReportContext& report) {
    tDistanceEngine engine(report);
    const tDistanceResult result = engine.Result();
    const tMeasuredLine axis = engine.Axis(2);
    report.Text(6400);
    // The segment is object 1 but is printed with index "2" and μ. The axis passed first to
    // LineAndSegment plays the line G with index "1", so the symbols follow the roles, not the
    // object order.
    report.GivenLine("S", report.LineForm(1), "2", "mu", true);
    GivenCylinder(report, 2, "1");
    report.Text(6400 + kSegAxis);
    report.GivenLine("G", LineFormOf(axis), "1", "lambda");
    LineAndSegment(report, {6400}, engine, axis, engine.Line(1), result);
}
