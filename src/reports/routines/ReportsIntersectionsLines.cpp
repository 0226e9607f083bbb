// The report of the intersection of two lines: both lines, the equated line equations, the 3 × 3 system
// before and after triangulation, and the closing paragraph of its solution class.
#include "ReportsIntersections.h"
#include "ReportsIntersectionsGiven.h"

using namespace intersection_reports;

namespace {

// "<label>:  " x⃗ = p⃗ + s · v⃗ with the scalar's number, "   =   " and the intersection point.
void Substitution(tReportContext& report, std::string_view label, const tReportLineForm& line, double scalar,
                  const tVector3f& point) {
    report.Line(tLineKind::EQN);
    report.Canvas.PrintFormulaText(std::string(label) + ":  ");
    report.Canvas.PrintEquation_LINE_PointScalarVector(line.P, scalar, line.v);
    report.Canvas.PrintFormulaText("   =   ");
    report.Canvas.PrintVector(point);
}

// "<Greek> = " and the value on a one-row line.
void ScalarValue(tReportContext& report, int (tCanvasReportProcedures::*greek)(), double value) {
    report.Line(tLineKind::EQNSingle);
    (report.Canvas.*greek)();
    report.Canvas.PrintFormulaText(" = ");
    report.Canvas.PrintNumber(value);
}

} // namespace

void Report_IntersectionLineLine(tReportContext& report) {
    // The object gets the engine's point (or NaN, and the engine's error entry for unknown line kinds).
    report.WriteBack();
    const tReportLineForm g = report.LineForm(1);
    const tReportLineForm h = report.LineForm(2);
    if (!g.Recognised || !h.Recognised) return;

    report.Text(3400);
    report.GivenLine("G", g, "1", "lambda");
    report.GivenLine("H", h, "2", "mu");
    report.Text(3401);
    EquatedLines(report, g, h);

    report.Text(3402);
    report.EmptyLine();
    report.Texts({3403, 3404, 3405});
    report.EmptyLine();
    report.Text(3406);

    const tGaussMatrix matrix =
        MakeGaussMatrix3x3FromColumns(g.v, ScaleVector(h.v, -1), SubtractVectors(h.P, g.P));
    const tGaussMatrix triangulated = report.LinearSystem(matrix, 3, 3, {"lambda", "mu"});
    // The engine has already recorded any failure of the solver; this second solution only steers the text.
    tBugReport unused;
    const tGaussSolution solution = SolveGauss3x3(triangulated, unused);
    if (report.ClosingParagraph(
            solution.SolutionType,
            {{SOLUTION_LINE_SKEW, 3407}, {SOLUTION_LINE_PARALLEL, 3408}, {SOLUTION_LINE_EQUAL, 3409}}))
        return;
    if (solution.SolutionType != SOLUTION_INTERSECTION_POINT) return;

    const double lambda = solution.SolutionConstants.r;
    const double mu = solution.SolutionConstants.g;
    report.Text(3410);
    ScalarValue(report, &tCanvasReportProcedures::PrintLambda, lambda);
    ScalarValue(report, &tCanvasReportProcedures::PrintMu, mu);
    report.Text(3411);
    // Both substitutions show the point the engine wrote, so report and object agree to the last bit.
    const tVector3f point = report.Own(1);
    Substitution(report, "G", g, lambda, point);
    Substitution(report, "H", h, mu, point);
}
