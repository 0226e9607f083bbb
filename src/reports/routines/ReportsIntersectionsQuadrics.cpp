// The reports of a line or segment meeting a sphere or a cylinder: the line put into the solid's equation,
// the quadratic in λ, its normal form λ² + p · λ + q = 0 and the solution formula; then no, one (touching)
// or two points, for a segment only the solutions in [0; 1]. The twins "_1" and "_2" print the same
// derivation and each writes only its own root.
#include "ReportsIntersections.h"
#include "ReportsIntersectionsGiven.h"

#include <cmath>

using namespace intersection_reports;

namespace {

// A block's sentences by their offset from the opening sentence.
enum tOffset : int {
    Substitute = 1,
    Quadratic = 2,
    NormalForm = 3,
    Formula = 4,
    Degenerate = 5,
    NoSolution = 6,
    // a line
    Touching = 7,
    TwoPoints = 8,
    // a segment
    Solutions = 7,
    NoneInside = 8,
    OneInside = 9,
    BothInside = 10,
};
constexpr int kWith = 2; // "mit"

enum class tSolid { Sphere, Cylinder };

// The line P + λ·v put into the sphere's equation, and w⃗ = p⃗ − m⃗.
void SphereSubstitution(tReportContext& report, const tReportLineForm& g, const tSphereForm& sphere) {
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f m = Narrow(sphere.C);
    report.Line(tLineKind::EQN);
    c.PrintLeftSquareBracket();
    c.PrintVector(g.P);
    c.PrintFormulaText("+ ");
    c.PrintLambda();
    c.PrintDot();
    c.PrintVector(g.v);
    c.PrintFormulaText("- ");
    c.PrintVector(m);
    c.PrintRightSquareBracket();
    c.PrintBigPower("2");
    c.PrintFormulaText(" = ");
    c.PrintNumberWithBracketsIfNegative(sphere.r);
    c.PrintPower("2");
}

// w⃗ = p⃗ − m⃗ and the quadratic in symbols.
void SphereAbbreviations(tReportContext& report, const tReportLineForm& g, const tSphereForm& sphere) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Line(tLineKind::EQN);
    c.PrintVectorLetter("w");
    c.PrintFormulaText(" = ");
    c.PrintVectorLetter("p");
    c.PrintFormulaText(" - ");
    c.PrintVectorLetter("m");
    c.PrintFormulaText(" = ");
    c.PrintVector(Narrow(Widen(g.P) - sphere.C));
    report.Line(tLineKind::EQNSingle);
    c.PrintFormulaText("( ");
    c.PrintVectorLetter("v");
    c.PrintDot();
    c.PrintVectorLetter("v");
    c.PrintFormulaText(" ) ");
    c.PrintLambda();
    c.PrintPower("2");
    c.PrintFormulaText(" + 2 ( ");
    c.PrintVectorLetter("v");
    c.PrintDot();
    c.PrintVectorLetter("w");
    c.PrintFormulaText(" ) ");
    c.PrintLambda();
    c.PrintFormulaText(" + ( ");
    c.PrintVectorLetter("w");
    c.PrintDot();
    c.PrintVectorLetter("w");
    c.PrintFormulaText(" - r");
    c.PrintPower("2");
    c.PrintFormulaText(" )  =  0");
}

// The line put into the cylinder's equation |a⃗ × (x⃗ − b⃗)| = r · |a⃗|, squared, with a⃗ × v⃗ and a⃗ × w⃗.
void CylinderSubstitution(tReportContext& report, const tLineForm& line, const tAxialSolidForm& cylinder) {
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3d w = line.P - cylinder.Base;
    const tVector3f av = Narrow(Cross(cylinder.a, line.d)), aw = Narrow(Cross(cylinder.a, w));
    const double ra = cylinder.Size * Length(cylinder.a);
    report.Line(tLineKind::EQN);
    c.PrintABS();
    c.PrintVector(Narrow(cylinder.a));
    c.PrintVecDot();
    c.PrintLeftSquareBracket();
    c.PrintVector(Narrow(line.P));
    c.PrintFormulaText("+ ");
    c.PrintLambda();
    c.PrintDot();
    c.PrintVector(Narrow(line.d));
    c.PrintFormulaText("- ");
    c.PrintVector(Narrow(cylinder.Base));
    c.PrintRightSquareBracket();
    c.PrintABS();
    c.PrintBigPower("2");
    c.PrintFormulaText(" = ( ");
    c.PrintNumber(cylinder.Size);
    c.PrintDot();
    c.PrintNumber(Length(cylinder.a));
    c.PrintFormulaText(" )");
    c.PrintPower("2");
    // The hand-built column of a⃗ × v⃗ · λ + a⃗ × w⃗, row by row.
    report.Line(tLineKind::EQN);
    c.PrintEquivalent();
    c.PrintABS();
    const float rows[2][3] = {{av.x, av.y, av.z}, {aw.x, aw.y, aw.z}};
    const int beginRow[3] = {0, 1, 2};
    for (const int row : beginRow) {
        row == 0 ? c.BeginFirstVectorRow() : row == 1 ? c.BeginSecondVectorRow() : c.BeginThirdVectorRow();
        c.PrintNumberWithBracketsIfNegative(rows[0][row]);
        c.PrintFormulaText(" ");
        c.PrintLambda();
        c.PrintFormulaText(" + ");
        c.PrintNumberWithBracketsIfNegative(rows[1][row]);
        c.EndVectorRow();
    }
    c.PrintABS();
    c.PrintBigPower("2");
    c.PrintFormulaText(" = ");
    c.PrintNumber(ra * ra);
}

// " + value" or " − value"; a NaN has no sign of its own and is added.
void SignedTerm(tCanvasReportProcedures& c, double value) {
    c.PrintFormulaText(" ");
    if (std::isnan(value)) c.PrintFormulaText("+ ");
    std::isnan(value) ? c.PrintNumber(value) : c.PrintNumberWithSign(value);
}

// q2 · λ² + q1 · λ + q0 = 0 with numbers.
void QuadraticLine(tReportContext& report, const tQuadratic& quadratic) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Line(tLineKind::EQNSingle);
    c.PrintEquivalent();
    c.PrintNumber(quadratic.q2);
    c.PrintFormulaText(" ");
    c.PrintLambda();
    c.PrintPower("2");
    SignedTerm(c, quadratic.q1);
    c.PrintFormulaText(" ");
    c.PrintLambda();
    SignedTerm(c, quadratic.q0);
    c.PrintFormulaText("  =  0");
}

// λ² + p · λ + q = 0 "mit" p and q, then the solution formula in symbols and with numbers.
void NormalFormAndFormula(tReportContext& report, int b, const tQuadraticRoots& roots) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Text(b + NormalForm);
    report.Line(tLineKind::EQNSingle);
    c.PrintLambda();
    c.PrintPower("2");
    c.PrintFormulaText(" + p ");
    c.PrintDot();
    c.PrintLambda();
    c.PrintFormulaText(" + q  =  0");
    report.Text(kWith);
    ValueLine(report, "p", "", roots.p);
    ValueLine(report, "q", "", roots.q);
    report.Text(b + Formula);
    report.Line(tLineKind::EQN);
    c.PrintLambda();
    c.PrintIndex("1,2");
    c.PrintFormulaText(" = - ");
    c.PrintFraction("p", "2");
    c.PrintFormulaText(" \u00B1 ");
    c.BeginSqrt();
    c.PrintFormulaText("( ");
    c.PrintFraction("p", "2");
    c.PrintFormulaText(" )");
    c.PrintPower("2");
    c.PrintFormulaText(" - q");
    c.EndSqrt();
    report.Line(tLineKind::EQN);
    c.PrintEquivalent();
    c.PrintLambda();
    c.PrintIndex("1,2");
    c.PrintFormulaText(" = ");
    c.PrintNumber(-roots.p / 2);
    c.PrintFormulaText(" \u00B1 ");
    c.BeginSqrt();
    c.PrintNumber(roots.D);
    c.EndSqrt();
}

// A radicand that is a rounding residue of the terms it was formed from is a touching line: the inputs are
// single precision, so a line typed as a tangent leaves such a residue of either sign (a negative one the
// engine already writes as no point).
bool Touches(const tQuadratic& quadratic) {
    const double q2 = quadratic.q2, q1 = quadratic.q1, q0 = quadratic.q0;
    return IsResidueOf(q1 * q1 - 4 * q2 * q0, q1 * q1 + 4 * std::fabs(q2 * q0));
}

// "λᵢ = value ∈ [0; 1]" or "∉ [0; 1]".
void RootInInterval(tReportContext& report, std::string_view index, double t) {
    tCanvasReportProcedures& c = report.Canvas;
    ValueLine(report, "lambda", index, t);
    c.PrintFormulaText("  ");
    InUnitInterval(t) ? c.PrintIsElement() : c.PrintIsNotElement();
    c.PrintFormulaText(" [0; 1]");
}

// The point of root `index` (1 or 2): the object's own slot for its own root, the other root's point as the
// engine forms it.
tVector3f RootPoint(const tReportContext& report, const tLineForm& line, double t, bool own) {
    return own ? report.Own(1) : Narrow(line.P + t * line.d);
}

void ReportQuadric(tReportContext& report, int b, tSolid solid, bool segment) {
    report.WriteBack();
    const int lineEntry = IntersectionEntry(report, segment ? "SEGMENT" : "LINE");
    const int solidEntry = 3 - lineEntry;
    const tLineForm line = ReportLineForm(report, lineEntry);
    const tSphereForm sphere = solid == tSolid::Sphere ? ReportSphereForm(report, solidEntry) : tSphereForm{};
    const tAxialSolidForm cylinder =
        solid == tSolid::Cylinder ? ReportCylinderForm(report, solidEntry) : tAxialSolidForm{};
    const bool solidKnown = solid == tSolid::Sphere ? sphere.Recognised : cylinder.Recognised;
    if (!line.Recognised || !solidKnown) return;
    const tReportLineForm g = report.LineForm(lineEntry);
    const std::string_view label = segment ? "S" : "G";

    report.Text(b);
    report.GivenLine(label, g, "", "lambda", segment);
    if (solid == tSolid::Sphere)
        GivenSphere(report, "K", solidEntry, "");
    else
        GivenCylinder(report, "Z", solidEntry);

    report.Text(b + Substitute);
    const tQuadratic quadratic =
        solid == tSolid::Sphere ? SphereQuadratic(line, sphere) : CylinderQuadratic(line, cylinder);
    if (solid == tSolid::Sphere)
        SphereSubstitution(report, g, sphere);
    else
        CylinderSubstitution(report, line, cylinder);
    report.Text(b + Quadratic);
    if (solid == tSolid::Sphere) SphereAbbreviations(report, g, sphere);
    QuadraticLine(report, quadratic);

    const tQuadraticRoots roots = SolveQuadratic(quadratic);
    if (quadratic.q2 == 0 || NotFinite(quadratic.q2) || NotFinite(quadratic.q1) || NotFinite(quadratic.q0)) {
        report.Text(b + Degenerate);
        return;
    }
    NormalFormAndFormula(report, b, roots);
    if (!roots.Real) {
        report.Text(b + NoSolution);
        return;
    }
    if (NotFinite(roots.t1) || NotFinite(roots.t2)) {
        report.Text(b + Degenerate);
        return;
    }
    const bool firstRoot = report.Description().ends_with("_1");
    if (!segment) {
        if (Touches(quadratic)) {
            report.Text(b + Touching);
            ValueLine(report, "lambda", "", firstRoot ? roots.t1 : roots.t2);
            SubstitutionLine(report, label, g.P, firstRoot ? roots.t1 : roots.t2, g.v, report.Own(1), false);
            return;
        }
        report.Text(b + TwoPoints);
        ValueLine(report, "lambda", "1", roots.t1);
        ValueLine(report, "lambda", "2", roots.t2);
        SubstitutionLine(report, label, g.P, roots.t1, g.v, RootPoint(report, line, roots.t1, firstRoot),
                         false);
        SubstitutionLine(report, label, g.P, roots.t2, g.v, RootPoint(report, line, roots.t2, !firstRoot),
                         false);
        return;
    }
    report.Text(b + Solutions);
    RootInInterval(report, "1", roots.t1);
    RootInInterval(report, "2", roots.t2);
    const int inside = int(InUnitInterval(roots.t1)) + int(InUnitInterval(roots.t2));
    report.Text(inside == 0 ? b + NoneInside : inside == 1 ? b + OneInside : b + BothInside);
    if (InUnitInterval(roots.t1))
        SubstitutionLine(report, label, g.P, roots.t1, g.v, RootPoint(report, line, roots.t1, firstRoot),
                         true);
    if (InUnitInterval(roots.t2))
        SubstitutionLine(report, label, g.P, roots.t2, g.v, RootPoint(report, line, roots.t2, !firstRoot),
                         true);
}

} // namespace

void Report_IntersectionLineSphere(tReportContext& report) {
    ReportQuadric(report, 3700, tSolid::Sphere, false);
}

void Report_IntersectionLineCylinder(tReportContext& report) {
    ReportQuadric(report, 3800, tSolid::Cylinder, false);
}

void Report_IntersectionSegmentSphere(tReportContext& report) {
    ReportQuadric(report, 4200, tSolid::Sphere, true);
}

void Report_IntersectionSegmentCylinder(tReportContext& report) {
    ReportQuadric(report, 4300, tSolid::Cylinder, true);
}
