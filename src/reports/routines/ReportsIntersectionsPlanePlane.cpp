// The report of the intersection of two planes: two parametric planes as the 3 × 5 system in λ, μ, σ, ϕ with
// the relations of the scalars put into both plane equations; any other pair in coordinate form as the
// 2 × 4 system in x, y, z.
#include "ReportsIntersections.h"
#include "ReportsIntersectionsGiven.h"
#include "TavikConstructionDistancesInputs.h"
#include "TavikConstructionSystems.h"

using namespace intersection_reports;

namespace {

constexpr int kInCoordinates = 4501;
constexpr int kInvalid = 4523;

// n·x = k of the plane in entry k, as the engine forms it.
tMeasuredPlaneCoordinates CoordinateFormOf(const tReportContext& report, int entry) {
    return PlaneCoordinatesOfSlots(report.InputCategory(entry), report.Input(entry, 1), report.Input(entry, 2),
                                   report.Input(entry, 3), report.Input(entry, 4));
}

// a⃗₁ + λ · u⃗₁ + μ · v⃗₁ = a⃗₂ + σ · u⃗₂ + ϕ · v⃗₂, rearranged into the system's form.
void Equated(tReportContext& report, const tPlaneForm& e1, const tPlaneForm& e2) {
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f A1 = Narrow(e1.A), u1 = Narrow(e1.u), w1 = Narrow(e1.w);
    const tVector3f A2 = Narrow(e2.A), u2 = Narrow(e2.u), w2 = Narrow(e2.w);
    report.Line(tLineKind::EQN);
    c.PrintVector(A1);
    c.PrintFormulaText("+ ");
    ParameterTimes(c, "lambda", u1);
    c.PrintFormulaText("+ ");
    ParameterTimes(c, "mu", w1);
    c.PrintFormulaText("  =  ");
    c.PrintVector(A2);
    c.PrintFormulaText("+ ");
    ParameterTimes(c, "sigma", u2);
    c.PrintFormulaText("+ ");
    ParameterTimes(c, "phi", w2);
    report.Line(tLineKind::EQN);
    c.PrintEquivalent();
    ParameterTimes(c, "lambda", u1);
    c.PrintFormulaText(" + ");
    ParameterTimes(c, "mu", w1);
    c.PrintFormulaText(" + ");
    ParameterTimes(c, "sigma", ScaleVector(u2, -1));
    c.PrintFormulaText(" + ");
    ParameterTimes(c, "phi", ScaleVector(w2, -1));
    c.PrintFormulaText("  =  ");
    c.PrintVector(SubtractVectors(A2, A1));
}

// "<greek> = c + f · <free>", or "<greek> = c" when the scalar does not depend on the free one.
void Relation(tReportContext& report, std::string_view greek, double constant, double factor,
              std::string_view free) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Line(tLineKind::EQNSingle);
    c.PrintGreekLetter(greek);
    c.PrintFormulaText(" = ");
    c.PrintNumber(constant);
    if (factor == 0) return;
    c.PrintFormulaText(" ");
    c.PrintNumberWithSign(factor);
    c.PrintFormulaText(" ");
    c.PrintDot();
    c.PrintGreekLetter(free);
}

// The relations put into the plane A + s·u + t·w: x⃗ = A + (c₁ + f₁·τ) u⃗ + (c₂ + f₂·τ) w⃗ = P + τ · d⃗.
void IntoPlane(tReportContext& report, std::string_view label, const tPlaneForm& plane, double c1, double f1,
               double c2, double f2) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Line(tLineKind::EQN);
    c.PrintFormulaText(std::string(label) + ":  ");
    c.PrintEquation_PLANE_PointScalarVectorScalarVector(Narrow(plane.A), c1, Narrow(plane.u), c2,
                                                        Narrow(plane.w));
    c.PrintFormulaText(" + ");
    c.PrintGreekLetter("tau");
    c.PrintDot();
    c.PrintLeftSquareBracket();
    c.PrintNumber(f1);
    c.PrintDot();
    c.PrintVector(Narrow(plane.u));
    c.PrintFormulaText(" + ");
    c.PrintNumberWithBracketsIfNegative(f2);
    c.PrintDot();
    c.PrintVector(Narrow(plane.w));
    c.PrintRightSquareBracket();
    report.Line(tLineKind::EQN);
    c.PrintEquivalent();
    c.PrintFormulaText(std::string(label) + ":  ");
    c.PrintEquation_LINE_PointVector(Narrow(plane.A + c1 * plane.u + c2 * plane.w),
                                     Narrow(f1 * plane.u + f2 * plane.w), "tau");
}

bool LineWritten(const tReportContext& report) {
    return !NotFinite(report.Own(1)) && !NotFinite(report.Own(2));
}

void Parametric(tReportContext& report, const tPlaneForm& e1, const tPlaneForm& e2) {
    report.Text(4502);
    Equated(report, e1, e2);
    report.Text(4503);
    report.EmptyLine();
    report.Texts({4504, 4505, 4506});
    report.EmptyLine();
    report.Text(4507);
    const tGaussMatrix matrix = PlanePlaneSystem(e1.A, e1.u, e1.w, e2.A, e2.u, e2.w);
    const tGaussMatrix triangulated = report.LinearSystem(matrix, 3, 5, {"lambda", "mu", "sigma", "phi"});
    tBugReport unused; // the engine has recorded any failure of the solver already
    const tGaussSolution solution = SolveGauss3x5(triangulated, unused);
    if (solution.SolutionType != SOLUTION_INTERSECTION_LINE && NotFinite(matrix, 3, 5)) {
        report.Text(kInvalid);
        return;
    }
    if (report.ClosingParagraph(solution.SolutionType,
                                {{SOLUTION_PLANE_PARALLEL, 4508}, {SOLUTION_PLANE_EQUAL, 4509}}))
        return;
    if (solution.SolutionType != SOLUTION_INTERSECTION_LINE || !LineWritten(report)) {
        report.Text(kInvalid);
        return;
    }
    const tVector4f& k = solution.SolutionConstants;
    const tVector4f& f = solution.SolutionFactors;
    // The free scalar is ϕ when the last pivot stands in σ's column, else σ; it is renamed τ for the line.
    const std::string_view free = f.a == 1 ? "phi" : "sigma";
    report.Text(4510);
    Relation(report, "lambda", k.r, f.r, free);
    Relation(report, "mu", k.g, f.g, free);
    Relation(report, free == "phi" ? "sigma" : "phi", free == "phi" ? k.b : k.a, free == "phi" ? f.b : f.a,
             free);
    report.Line(tLineKind::EQNSingle);
    report.Canvas.PrintGreekLetter(free);
    report.Canvas.PrintFormulaText(" = ");
    report.Canvas.PrintGreekLetter("tau");
    report.Text(4511);
    IntoPlane(report, "g", e1, k.r, f.r, k.g, f.g);
    report.Text(4512);
    IntoPlane(report, "g", e2, k.b, f.b, k.a, f.a);
    report.Text(4513);
    ResultLine(report, "g", report.Own(1), report.Own(2));
}

void Coordinates(tReportContext& report) {
    tCanvasReportProcedures& c = report.Canvas;
    const tMeasuredPlaneCoordinates p1 = CoordinateFormOf(report, 1), p2 = CoordinateFormOf(report, 2);
    report.Text(kInCoordinates);
    for (const auto& [label, p] : {std::pair{"E1", &p1}, std::pair{"E2", &p2}}) {
        report.Line(tLineKind::EQNSingle);
        c.PrintFormulaText(std::string(label) + ":  ");
        c.PrintEquation_PLANE_Coordinates(p->n.x, p->n.y, p->n.z, p->k);
    }
    report.Text(4514);
    report.Text(4515);
    report.EmptyLine();
    report.Texts({4516, 4517, 4518});
    report.EmptyLine();
    report.Text(4519);
    const tGaussMatrix matrix = CoordinatePlanesSystem(p1.n, p1.k, p1.Sizes, p2.n, p2.k, p2.Sizes);
    const tGaussMatrix triangulated = report.LinearSystem(matrix, 2, 4, {"x", "y", "z"});
    const tGaussSolution solution = SolveGauss2x4(triangulated);
    if (solution.SolutionType != SOLUTION_INTERSECTION_LINE && NotFinite(matrix, 2, 4)) {
        report.Text(kInvalid);
        return;
    }
    if (report.ClosingParagraph(solution.SolutionType,
                                {{SOLUTION_PLANE_PARALLEL, 4520}, {SOLUTION_PLANE_EQUAL, 4521}}))
        return;
    if (solution.SolutionType != SOLUTION_INTERSECTION_LINE || !LineWritten(report)) {
        report.Text(kInvalid);
        return;
    }
    report.Text(4522);
    ResultLine(report, "g", report.Own(1), report.Own(2));
}

} // namespace

void Report_IntersectionPlanePlane(tReportContext& report) {
    report.WriteBack();
    const tPlaneForm e1 = ReportPlaneForm(report, 1);
    const tPlaneForm e2 = ReportPlaneForm(report, 2);
    if (!e1.Recognised || !e2.Recognised) return;
    report.Text(4500);
    GivenPlane(report, "E1", 1, "1", "lambda", "mu");
    GivenPlane(report, "E2", 2, "2", "sigma", "phi");
    if (e1.Parametric && e2.Parametric)
        Parametric(report, e1, e2);
    else
        Coordinates(report);
}
