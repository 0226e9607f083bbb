// The reports of a line or segment meeting a plane: the 3 × 4 system for a plane given by a point and two
// vectors or by three points, and the dot product of the direction with the normal for a plane in normal or
// coordinate form; a segment's scalar is tested against [0; 1] in both ways.
#include "ReportsIntersections.h"
#include "ReportsIntersectionsGiven.h"
#include "TavikConstructionSystems.h"

using namespace intersection_reports;

namespace {

// A block's sentences by their offset from the opening sentence.
enum tOffset : int {
    // Each value is added to the block number b (3600 for a line, 4100 for a segment), so a
    // segment's Outside sentence is 4100 + 18 = 4118. Inside and Outside are reached only for a
    // segment. DotProduct through NormalForm are reached only for a plane that is not parametric.
    Equate = 1,
    Cases = 2,
    CaseNone = 3,
    CaseEqual = 4,
    CasePoint = 5,
    Triangulate = 6,
    Parallel = 7,
    Equal = 8,
    Point = 9,
    Substitute = 10,
    DotProduct = 11,
    DotZero = 12,
    DotNotZero = 13,
    SubstituteNormal = 14,
    NormalForm = 15,
    Invalid = 16,
    Inside = 17,
    Outside = 18,
};
// An absolute sentence number, printed without adding b.
constexpr int kAnd = 2; // "mit"

// p⃗ + λ · v⃗ = a⃗ + μ · u⃗ + σ · w⃗, rearranged into the system's form.
void Equated(tReportContext& report, const tReportLineForm& g, const tPlaneForm& plane) {
    // Prints two lines: the equated form, then the form with every parameter moved left, u⃗ and w⃗
    // negated and a⃗ − p⃗ on the right. For p⃗ = (1, 0, 0) and a⃗ = (3, 2, 1) the right side is
    // (2, 2, 1).
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f A = Narrow(plane.A), u = Narrow(plane.u), w = Narrow(plane.w);
    report.Line(tLineKind::EQN);
    c.PrintVector(g.P);
    c.PrintFormulaText("+ ");
    ParameterTimes(c, "lambda", g.v);
    c.PrintFormulaText("  =  ");
    c.PrintVector(A);
    c.PrintFormulaText("+ ");
    ParameterTimes(c, "mu", u);
    c.PrintFormulaText("+ ");
    ParameterTimes(c, "sigma", w);
    report.Line(tLineKind::EQN);
    c.PrintEquivalent();
    ParameterTimes(c, "lambda", g.v);
    c.PrintFormulaText(" + ");
    ParameterTimes(c, "mu", ScaleVector(u, -1));
    c.PrintFormulaText(" + ");
    ParameterTimes(c, "sigma", ScaleVector(w, -1));
    c.PrintFormulaText("  =  ");
    c.PrintVector(SubtractVectors(A, g.P));
}

// The closing lines of a found scalar: a line takes its point; a segment first tests the scalar.
void Closing(tReportContext& report, int b, int substitute, bool segment, const tReportLineForm& g,
             double lambda) {
    // A segment whose λ lies outside [0; 1], e.g. λ = 1.5, gets only the Outside sentence and no
    // point. Otherwise the printed point is the object's own slot report.Own(1), not one
    // recomputed from λ here.
    if (segment && !InUnitInterval(lambda)) {
        report.Text(b + Outside);
        return;
    }
    report.Text(segment ? b + Inside : b + substitute);
    SubstitutionLine(report, segment ? "S" : "G", g.P, lambda, g.v, report.Own(1), segment);
}

void ParametricPlane(tReportContext& report, int b, bool segment, const tLineForm& line,
                     const tReportLineForm& g, const tPlaneForm& plane) {
    report.Text(b + Equate);
    Equated(report, g, plane);
    report.Text(b + Cases);
    report.EmptyLine();
    report.Texts({b + CaseNone, b + CaseEqual, b + CasePoint});
    report.EmptyLine();
    report.Text(b + Triangulate);
    // Built from line's and plane's values, not from g and the Narrow copies printed above.
    const tGaussMatrix matrix = LinePlaneSystem(line.P, line.d, plane.A, plane.u, plane.w);
    const tGaussMatrix triangulated = report.LinearSystem(matrix, 3, 4, {"lambda", "mu", "sigma"});
    const tGaussSolution solution = SolveGauss3x4(triangulated);
    // With a non-finite entry, any class but one point says nothing about the objects, so Invalid
    // replaces its paragraph.
    if (solution.SolutionType != SOLUTION_INTERSECTION_POINT && NotFinite(matrix, 3, 4)) {
        report.Text(b + Invalid);
        return;
    }
    // A true result means the class was parallel or equal and its mapped sentence ends the report.
    if (report.ClosingParagraph(solution.SolutionType,
                                {{SOLUTION_LINE_PARALLEL, b + Parallel}, {SOLUTION_LINE_EQUAL, b + Equal}}))
        return;
    // Any class left that is not one point, e.g. one the map above does not name, is reported as
    // Invalid.
    if (solution.SolutionType != SOLUTION_INTERSECTION_POINT) {
        report.Text(b + Invalid);
        return;
    }
    report.Text(b + Point);
    // The solution's r, g and b hold λ, μ and σ in the system's column order; only λ is carried on
    // to the point.
    ValueLine(report, "lambda", "", solution.SolutionConstants.r);
    ValueLine(report, "mu", "", solution.SolutionConstants.g);
    ValueLine(report, "sigma", "", solution.SolutionConstants.b);
    Closing(report, b, Substitute, segment, g, solution.SolutionConstants.r);
}

void NormalPlane(tReportContext& report, int b, bool segment, const tLineForm& line, const tReportLineForm& g,
                 const tPlaneForm& plane) {
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f n = Narrow(plane.n);
    // d is the plane's constant k. n⃗ is printed narrowed, while the dot products below use
    // plane.n itself.
    report.Text(b + NormalForm);
    report.Line(tLineKind::EQNSingle);
    c.PrintVectorLetter("n");
    c.PrintDot();
    c.PrintVectorLetter("x");
    c.PrintFormulaText(" = d");
    report.Text(kAnd);
    report.Line(tLineKind::EQN);
    c.PrintVectorLetter("n");
    c.PrintFormulaText(" = ");
    c.PrintVector(n);
    c.PrintFormulaText(";     d = ");
    c.PrintNumber(plane.k);

    const double dot = Dot(plane.n, line.d);
    report.Text(b + DotProduct);
    report.Line(tLineKind::EQN);
    c.PrintVectorLetter("v");
    c.PrintDot();
    c.PrintVectorLetter("n");
    c.PrintFormulaText(" = ");
    c.PrintVector(g.v);
    c.PrintDot();
    c.PrintVector(n);
    c.PrintFormulaText(" = ");
    c.PrintNumber(dot);
    if (NotFinite(dot) || NotFinite(plane.k)) {
        report.Text(b + Invalid);
        return;
    }
    // The engine's parallel test: n·d counts as zero when it is a rounding residue of its terms.
    if (LineRunsAlongPlane(plane.n, 0, line.P, line.d, line.ThroughTwoPoints)) {
        report.Text(b + DotZero);
        return;
    }
    // Solves n⃗·(p⃗ + λ·v⃗) = d for λ: with n⃗ = (0, 0, 1), d = 2, p⃗ = (0, 0, 0) and v⃗ = (0, 0,
    // 4), λ = (2 − 0) / 4 = 0.5.
    const double lambda = (plane.k - Dot(plane.n, line.P)) / dot;
    // A dot that passed the parallel test can still give an infinite or NaN quotient, e.g. a tiny
    // dot against a large numerator.
    if (NotFinite(lambda)) {
        report.Text(b + Invalid);
        return;
    }
    report.Text(b + DotNotZero);
    report.Line(tLineKind::EQN);
    c.PrintLambda();
    c.PrintFormulaText(" = ");
    c.BeginNumerator();
    c.PrintFormulaText("d - ");
    c.PrintVectorLetter("n");
    c.PrintDot();
    c.PrintVectorLetter("p");
    c.EndNumerator();
    c.BeginDenominator();
    c.PrintVectorLetter("n");
    c.PrintDot();
    c.PrintVectorLetter("v");
    c.EndDenominator();
    c.PrintFormulaText("  =  ");
    c.BeginNumerator();
    c.PrintNumber(plane.k);
    c.PrintFormulaText(" - ");
    // A negative n⃗·p⃗ is bracketed, so the numerator reads like 2 - (-3).
    c.PrintNumberWithBracketsIfNegative(Dot(plane.n, line.P));
    c.EndNumerator();
    c.BeginDenominator();
    c.PrintNumber(dot);
    c.EndDenominator();
    c.PrintFormulaText("  =  ");
    c.PrintNumber(lambda);
    Closing(report, b, SubstituteNormal, segment, g, lambda);
}

void ReportLinePlane(tReportContext& report, int b, bool segment) {
    report.WriteBack();
    // The plane sits in the other of the two entries, 3 − lineEntry, so entry 1 gives 2 and entry
    // 2 gives 1.
    const int lineEntry = IntersectionEntry(report, segment ? "SEGMENT" : "LINE");
    const tLineForm line = ReportLineForm(report, lineEntry);
    const tPlaneForm plane = ReportPlaneForm(report, 3 - lineEntry);
    // If either form is not recognised, nothing of the report is printed.
    if (!line.Recognised || !plane.Recognised) return;
    const tReportLineForm g = report.LineForm(lineEntry);

    report.Text(b);
    report.GivenLine(segment ? "S" : "G", g, "1", "lambda", segment);
    GivenPlane(report, "E", 3 - lineEntry, "2", "mu", "sigma");
    // A parametric plane takes the 3 × 4 system; any other form takes the dot-product path.
    if (plane.Parametric)
        ParametricPlane(report, b, segment, line, g, plane);
    else
        NormalPlane(report, b, segment, line, g, plane);
}

} // namespace

void Report_IntersectionLinePlane(tReportContext& report) {
    // Block 3600; segment = false never tests λ against [0; 1].
    ReportLinePlane(report, 3600, false);
}

void Report_IntersectionSegmentPlane(tReportContext& report) {
    // Block 4100; segment = true adds the [0; 1] test and labels the object S instead of G.
    ReportLinePlane(report, 4100, true);
}
