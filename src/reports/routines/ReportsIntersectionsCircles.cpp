// The reports of the intersection circles of a plane with a sphere and of two spheres: the distance that
// decides the case, then the circle's centre, normal and radius as the engine wrote them.
#include "ReportsIntersections.h"
#include "ReportsIntersectionsGiven.h"
#include "TavikConversionProcedures.h"

#include <cmath>

using namespace intersection_reports;

namespace {

constexpr int kAnd = 3; // "und"

// A circle whose squared radius is a rounding residue of the sphere's is a touching point: a plane or sphere
// typed to touch leaves such a residue of the single-precision inputs.
bool RadiusIsZero(double radius, double sphereRadius) {
    // Compares the square of the circle's radius with twice the sphere's squared radius through
    // IsResidueOf, so a circle whose radius is left only as a rounding trace counts as a single
    // touching point rather than a circle.
    return IsResidueOf(radius * radius, 2 * sphereRadius * sphereRadius);
}

// "<letter><index> = " and a vector's column.
void VectorLine(tReportContext& report, std::string_view letter, std::string_view index, const tVector3f& v) {
    report.Line(tLineKind::EQN);
    report.Canvas.PrintEquation_VECTOR(letter, index, v);
}

// The circle as written: centre M, normal n⃗ and radius r_S.
void Summary(tReportContext& report, int text) {
    report.Text(text);
    PointLine(report, "M", report.Own(1));
    VectorLine(report, "n", "", report.Own(2));
    ValueLine(report, "r", "S", report.Own(3).x);
}

// The normal and a point of the plane in entry k, read as the engine reads them.
bool PlaneNormalAndPoint(const tReportContext& report, int k, tVector3f& n, tVector3f& A) {
    // Reads slots 1 to 3 of entry k, and slot 4 only for the coordinate form, so every category
    // this report accepts is covered by the same three reads.
    const std::string category = report.InputCategory(k);
    const tVector3f s1 = report.Input(k, 1), s2 = report.Input(k, 2), s3 = report.Input(k, 3);
    A = s1;
    // For three points the normal is the cross product of p2 − p1 and p3 − p1, formed in double
    // and narrowed back to float; a category not listed here returns false and ends the report.
    if (category == "PLANE:POINT_VECTOR_VECTOR")
        n = CrossProduct(s2, s3);
    else if (category == "PLANE:POINT_POINT_POINT")
        n = Narrow(Cross(Widen(s2) - Widen(s1), Widen(s3) - Widen(s1)));
    else if (category == "PLANE:POINT_VECTOR")
        n = s2;
    else if (category == "PLANE:COORDINATES") {
        // A is cleared before the conversion because ConvertPlaneCoordinatesToPointVector fills
        // both the point A and the normal n from the four coefficients.
        A = ZeroVector();
        ConvertPlaneCoordinatesToPointVector(s1, s2, s3, report.Input(k, 4), A, n);
    } else
        return false;
    return true;
}

} // namespace

void Report_IntersectionPlaneSphere(tReportContext& report) {
    // WriteBack comes before any early return, so the object gets the engine's values even when
    // the report stops at the recognition check.
    report.WriteBack();
    const int planeEntry = IntersectionEntry(report, "PLANE");
    tVector3f n, A;
    const bool planeKnown = PlaneNormalAndPoint(report, planeEntry, n, A);
    // 3 − planeEntry is the other entry: plane in entry 1 puts the sphere in entry 2, and plane in
    // entry 2 puts it in entry 1.
    const tSphereForm sphere = ReportSphereForm(report, 3 - planeEntry);
    if (!planeKnown || !sphere.Recognised) return;
    tCanvasReportProcedures& c = report.Canvas;

    report.Text(4600);
    GivenPlane(report, "E", planeEntry, "", "lambda", "mu");
    GivenSphere(report, "K", 3 - planeEntry, "");

    const tVector3f unit = NormalizeVector(n);
    const tVector3d u = Widen(unit);
    // Both projections onto the unit normal are taken in double; their difference is the signed
    // distance from the sphere's centre to the plane.
    const double onCentre = Dot(u, sphere.C), onPlane = Dot(u, Widen(A));
    // The absolute value makes e independent of which way the normal points. Example: n = (0,0,2),
    // p = (0,0,1), m = (0,0,3) give n0 = (0,0,1), 3 − 1 = 2, so e = 2.
    const double e = std::fabs(onCentre - onPlane);
    report.Text(4601);
    VectorLine(report, "n", "", n);
    VectorLine(report, "p", "", A);
    report.Line(tLineKind::EQN);
    c.PrintVectorLetter("n");
    c.PrintIndex("0");
    c.PrintFormulaText(" = ");
    c.BeginNumerator();
    c.PrintVectorLetter("n");
    c.EndNumerator();
    c.BeginDenominator();
    c.PrintFormulaText("| ");
    c.PrintVectorLetter("n");
    c.PrintFormulaText(" |");
    c.EndDenominator();
    c.PrintFormulaText("  =  ");
    c.PrintVector(unit);

    report.Text(4602);
    report.Line(tLineKind::EQNSingle);
    c.PrintFormulaText("e = | ");
    c.PrintVectorLetter("n");
    c.PrintIndex("0");
    c.PrintDot();
    c.PrintVectorLetter("m");
    c.PrintFormulaText(" - ");
    c.PrintVectorLetter("n");
    c.PrintIndex("0");
    c.PrintDot();
    c.PrintVectorLetter("p");
    c.PrintFormulaText(" |  =  | ");
    c.PrintNumber(onCentre);
    c.PrintFormulaText(" - ");
    // The subtracted term can be negative, so it is bracketed to keep "− (−x)" readable.
    c.PrintNumberWithBracketsIfNegative(onPlane);
    c.PrintFormulaText(" |  =  ");
    c.PrintNumber(e);
    report.Text(4603);
    ValueLine(report, "e", "", e);
    ValueLine(report, "r", "", sphere.r);

    // The cases as the engine decides them: r < e has no circle; a plane without a normal none either.
    const bool invalid = NotFinite(e) || NotFinite(sphere.r) || (!(sphere.r < e) && NotFinite(report.Own(1)));
    if (invalid) {
        report.Text(4609);
        return;
    }
    // NaN values never reach this comparison because the invalid test above has already returned
    // for them.
    if (sphere.r < e) {
        report.Text(4604);
        return;
    }
    // The touching case shows the point M alone before the summary; the r² − e² derivation is
    // skipped.
    if (RadiusIsZero(report.Own(3).x, sphere.r)) {
        report.Text(4605);
        PointLine(report, "M", report.Own(1));
        Summary(report, 4608);
        return;
    }
    report.Text(4606);
    report.Line(tLineKind::EQN);
    c.PrintFormulaText("M = ");
    c.PrintVectorLetter("m");
    c.PrintFormulaText(" + ( ");
    c.PrintVectorLetter("n");
    c.PrintIndex("0");
    c.PrintDot();
    c.PrintVectorLetter("p");
    c.PrintFormulaText(" - ");
    c.PrintVectorLetter("n");
    c.PrintIndex("0");
    c.PrintDot();
    c.PrintVectorLetter("m");
    c.PrintFormulaText(" ) ");
    c.PrintDot();
    c.PrintVectorLetter("n");
    c.PrintIndex("0");
    c.PrintFormulaText("  =  ");
    c.PrintVector(report.Own(1));
    report.Text(4607);
    report.Line(tLineKind::EQN);
    c.PrintFormulaText("r");
    c.PrintIndex("S");
    c.PrintFormulaText(" = ");
    c.BeginSqrt();
    c.PrintFormulaText("r");
    c.PrintPower("2");
    c.PrintFormulaText(" - e");
    c.PrintPower("2");
    c.EndSqrt();
    c.PrintFormulaText("  =  ");
    c.BeginSqrt();
    c.PrintNumberWithBracketsIfNegative(sphere.r);
    c.PrintPower("2");
    c.PrintFormulaText(" - ");
    c.PrintNumber(e);
    c.PrintPower("2");
    c.EndSqrt();
    c.PrintFormulaText("  =  ");
    // The printed radius is the engine's stored value, not recomputed from r and e. With r = 5 and
    // e = 2, the line reads √(25 − 4) followed by the engine's √21.
    c.PrintNumber(report.Own(3).x);
    Summary(report, 4608);
}

void Report_IntersectionSphereSphere(tReportContext& report) {
    report.WriteBack();
    const tSphereForm first = ReportSphereForm(report, 1);
    const tSphereForm second = ReportSphereForm(report, 2);
    if (!first.Recognised || !second.Recognised) return;
    tCanvasReportProcedures& c = report.Canvas;

    report.Text(4700);
    GivenSphere(report, "K1", 1, "1");
    GivenSphere(report, "K2", 2, "2");

    // Runs from the first centre to the second. Its length e is the distance between the centres,
    // and its direction is the normal of the circle's plane.
    const tVector3d between = second.C - first.C;
    const double e = Length(between);
    report.Text(4701);
    report.Line(tLineKind::EQNSingle);
    c.PrintFormulaText("e = | ");
    c.PrintVectorLetter("m");
    c.PrintIndex("2");
    c.PrintFormulaText(" - ");
    c.PrintVectorLetter("m");
    c.PrintIndex("1");
    c.PrintFormulaText(" |  =  ");
    c.PrintNumber(e);
    report.EmptyLine();
    report.Texts({4702, 4703, 4704, 4705});
    report.EmptyLine();
    report.Text(4706);
    ValueLine(report, "e", "", e);
    report.Line(tLineKind::EQNSingle);
    c.PrintFormulaText("r");
    c.PrintIndex("1");
    c.PrintFormulaText(" + r");
    c.PrintIndex("2");
    c.PrintFormulaText(" = ");
    c.PrintNumber(first.r + second.r);
    report.Text(kAnd);
    report.Line(tLineKind::EQNSingle);
    c.PrintFormulaText("| r");
    c.PrintIndex("1");
    c.PrintFormulaText(" - r");
    c.PrintIndex("2");
    c.PrintFormulaText(" | = ");
    c.PrintNumber(std::fabs(first.r - second.r));

    // Identical spheres share every point: the engine writes no circle for them, and neither is a touching
    // point or a circle of the sphere's radius.
    if (e == 0 && first.r == second.r) {
        report.Text(4708);
        return;
    }
    // Covers every other case in which the engine wrote no usable centre or radius.
    if (NotFinite(report.Own(1)) || NotFinite(report.Own(3).x)) {
        report.Text(4707);
        return;
    }
    report.Text(RadiusIsZero(report.Own(3).x, first.r) ? 4709 : 4710);

    const tVector3f unit = Narrow(between * (1 / e));
    // Gives the distance from m1 along n0 to the circle's plane. Example: m1 = (0,0,0), m2 =
    // (0,0,4), r1 = r2 = 3 gives λ = (9 − 9 + 16)/8 = 2 and r_S = √(9 − 4) = √5.
    const double lambda = (first.r * first.r - second.r * second.r + e * e) / (2 * e);
    report.Text(4711);
    VectorLine(report, "n", "", Narrow(between));
    VectorLine(report, "n", "0", unit);
    report.Text(4712);
    report.Line(tLineKind::EQN);
    c.PrintFormulaText("g:  ");
    c.PrintEquation_LINE_PointVector(Narrow(first.C), unit, "lambda");
    report.Text(4713);
    report.Line(tLineKind::EQN);
    c.PrintLambda();
    c.PrintFormulaText(" = ");
    c.BeginNumerator();
    c.PrintFormulaText("r");
    c.PrintIndex("1");
    c.PrintPower("2");
    c.PrintFormulaText(" - r");
    c.PrintIndex("2");
    c.PrintPower("2");
    c.PrintFormulaText(" + e");
    c.PrintPower("2");
    c.EndNumerator();
    c.BeginDenominator();
    c.PrintFormulaText("2 ");
    c.PrintDot();
    c.PrintFormulaText("e");
    c.EndDenominator();
    c.PrintFormulaText("  =  ");
    c.PrintNumber(lambda);
    report.Text(4714);
    // Substitutes λ into g but prints the engine's centre Own(1) as the result, so the report and
    // the object show the same point.
    SubstitutionLine(report, "M", Narrow(first.C), lambda, unit, report.Own(1), false);
    report.Line(tLineKind::EQN);
    c.PrintFormulaText("r");
    c.PrintIndex("S");
    c.PrintFormulaText(" = ");
    c.BeginSqrt();
    c.PrintFormulaText("r");
    c.PrintIndex("1");
    c.PrintPower("2");
    c.PrintFormulaText(" - ");
    c.PrintLambda();
    c.PrintPower("2");
    c.EndSqrt();
    c.PrintFormulaText("  =  ");
    c.PrintNumber(report.Own(3).x);
    Summary(report, 4715);
}
