// The report of a point placed on a line, segment, plane or sphere: the object's equation, the point's
// parameters put into it and the point the engine places there.
#include "ReportsConstructions.h"
#include "ReportsConstructionsCommon.h"

#include "TavikCategories.h"

using namespace objectreports;

namespace {

// "  =  " and the point the engine wrote, ending a formula line.
void EqualsPoint(tReportContext& report) {
    // These are written onto the current formula line and start no new line, so they follow
    // whatever the caller printed last.
    report.Canvas.PrintFormulaText("  =  ");
    report.Canvas.PrintVector(report.Own(1));
}

void OnLineOrSegment(tReportContext& report, bool segment) {
    tCanvasReportProcedures& c = report.Canvas;
    // The object is the first input, and the parameter lambda is read from the x component of own
    // slot 3.
    const tReportLineForm line = report.LineForm(1);
    const double lambda = report.Own(3).x;
    // Texts 1003 and 1004 are used for a segment, and 1000 and 1002 for a line.
    report.Text(segment ? 1003 : 1000);
    report.GivenLine(segment ? "S" : "G", line, "", "lambda", segment);
    report.Text(segment ? 1004 : 1002);
    ScalarGiven(report, "lambda", lambda);
    report.Line(tLineKind::EQN);
    segment ? c.PrintEquation_SEGMENT_PointScalarVector(line.P, lambda, line.v)
            : c.PrintEquation_LINE_PointScalarVector(line.P, lambda, line.v);
    EqualsPoint(report);
}

void OnParametricPlane(tReportContext& report, bool threePoints) {
    tCanvasReportProcedures& c = report.Canvas;
    // The plane's three slots come from input 1. Lambda and mu are taken from the x components of
    // own slots 3 and 5.
    const tVector3f s1 = report.Input(1, 1), s2 = report.Input(1, 2), s3 = report.Input(1, 3);
    const double lambda = report.Own(3).x, mu = report.Own(5).x;
    report.Text(1005);
    report.SymbolsThenNumbers(
        "E",
        [&] {
            threePoints
                ? c.PrintEquation_PLANE_PointPointPoint({"p", "1"}, {"p", "2"}, {"p", "3"}, "lambda", "mu")
                : c.PrintEquation_PLANE_PointVectorVector({"p", ""}, {"v", "1"}, {"v", "2"}, "lambda", "mu");
        },
        [&] {
            threePoints ? c.PrintEquation_PLANE_PointPointPoint(s1, s2, s3, "lambda", "mu")
                        : c.PrintEquation_PLANE_PointVectorVector(s1, s2, s3, "lambda", "mu");
        });
    report.Text(1007);
    ScalarGiven(report, "lambda", lambda);
    ScalarGiven(report, "mu", mu);
    report.Line(tLineKind::EQN);
    // The parameters are put into the numeric form, and the point the engine placed follows the
    // "=".
    threePoints ? c.PrintEquation_PLANE_PointScalarPointScalarPoint(s1, lambda, s2, mu, s3)
                : c.PrintEquation_PLANE_PointScalarVectorScalarVector(s1, lambda, s2, mu, s3);
    EqualsPoint(report);
}

// The normal form has no parameters, so only the plane and the engine's point from slot 1 are
// printed.
void OnNormalFormPlane(tReportContext& report) {
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f p = report.Input(1, 1), n = report.Input(1, 2);
    report.Text(1008);
    report.SymbolsThenNumbers(
        "E",
        [&] {
            c.PrintEquation_PLANE_PointVector(tVectorSymbol{"p", ""}, tVectorSymbol{"n", ""});
        },
        [&] { c.PrintEquation_PLANE_PointVector(p, n); });
    report.Text(1009);
    PointGiven(report, "P", report.Own(1));
}

// The foot of the perpendicular from the origin: the normal, the perpendicular line, its scalar and the foot.
void OnCoordinatePlane(tReportContext& report) {
    tCanvasReportProcedures& c = report.Canvas;
    // The x components of input slots 1 to 3 form the normal n = (a, b, c), and slot 4 holds the
    // constant k.
    const tVector3f n{report.Input(1, 1).x, report.Input(1, 2).x, report.Input(1, 3).x};
    const double k = report.Input(1, 4).x;
    const tVector3f origin{};
    // Lambda is k divided by |n|². For example, n=(1,2,2) and k=9 give 9/9 = 1, so the foot is
    // (1,2,2).
    const double lambda = k / (double(n.x) * n.x + double(n.y) * n.y + double(n.z) * n.z);
    report.Text(1010);
    report.Line(tLineKind::EQNSingle);
    c.PrintFormulaText("E:  ");
    c.PrintEquation_PLANE_Coordinates(n.x, n.y, n.z, k);
    report.Text(1011);
    VectorGiven(report, "n", "", n);
    report.Text(1012);
    report.SymbolsThenNumbers(
        "L",
        [&] {
            c.PrintEquation_LINE_PointVector(tVectorSymbol{"0", ""}, tVectorSymbol{"n", ""}, "lambda");
        },
        [&] { c.PrintEquation_LINE_PointVector(origin, n, "lambda"); });
    report.Text(1013);
    report.Line(tLineKind::EQNSingle);
    // Half a row of extra space is added above the symbolic fraction.
    ExtraSpace(report, 0.5);
    c.PrintEquation_LambdaForDistancePointPlane("d", tVectorSymbol{"n", ""}, tVectorSymbol{"0", ""});
    // The fraction with columns above and below its bar reaches further than one formula line.
    report.Line(tLineKind::EQN);
    // Three rows are added before the numeric fraction and 2.5 rows after it, to make room for the
    // columns stacked above and below its bar.
    ExtraSpace(report, 3);
    c.PrintEquivalent();
    c.PrintEquation_LambdaForDistancePointPlane(k, n, origin);
    c.PrintFormulaText("  =  ");
    c.PrintNumber(lambda);
    ExtraSpace(report, 2.5);
    report.Text(1014);
    report.Line(tLineKind::EQN);
    c.PrintEquation_LINE_PointScalarVector(origin, lambda, n);
    // The point printed after "=" is the engine's slot 1; it is not computed here as the origin
    // plus λ·n.
    EqualsPoint(report);
}

void OnSphere(tReportContext& report) {
    tCanvasReportProcedures& c = report.Canvas;
    // The sphere's category, taken from input 1, decides which form GivenSphere prints and how r
    // is derived.
    const std::string category = report.InputCategory(1);
    const tVector3f m = report.Input(1, 1), s2 = report.Input(1, 2);
    const tVector3f phi = report.Own(2), theta = report.Own(3);
    // Phi and theta come from the x components of own slots 2 and 3, and the radius from slot 5.
    const double r = report.Own(5).x;
    report.Text(1015);
    GivenSphere(report, "K", category, m, s2);

    report.Text(1016);
    VectorGiven(report, "m", "", m);
    report.Line(tLineKind::EQNSingle);
    c.PrintFormulaText("r = ");
    // A point-radius sphere prints "r = " directly followed by the number. The other two forms
    // first show the norm that the radius comes from.
    if (category == kCategorySpherePointVector) {
        c.PrintFormulaText("| ");
        PrintVectorSymbol(c, "v");
        c.PrintFormulaText(" |  =  ");
    } else if (category == kCategorySpherePointPoint) {
        c.PrintFormulaText("| ");
        PrintVectorSymbol(c, "p");
        c.PrintFormulaText(" - ");
        PrintVectorSymbol(c, "m");
        c.PrintFormulaText(" |  =  ");
    }
    c.PrintNumber(r);

    report.Text(1017);
    report.Line(tLineKind::EQN);
    c.PrintVectorLetter("x");
    c.PrintFormulaText(" = ");
    PrintVectorSymbol(c, "m");
    c.PrintFormulaText(" + r ");
    c.PrintDot();
    c.PrintVectorWithSphereCoordinates();
    // Texts 2 and 3 introduce the two angles, which are printed in degrees.
    report.Text(2);
    ScalarGiven(report, "phi", phi.x, "°");
    report.Text(3);
    ScalarGiven(report, "theta", theta.x, "°");
    report.Text(1019);

    report.Text(1018);
    report.Line(tLineKind::EQN);
    c.PrintVectorLetter("x");
    c.PrintFormulaText(" = ");
    c.PrintVector(m);
    c.PrintFormulaText(" + ");
    // A negative radius is printed in brackets so that its sign does not run into the "+".
    c.PrintNumberWithBracketsIfNegative(r);
    c.PrintFormulaText(" ");
    c.PrintDot();
    c.PrintVectorWithSphereCoordinates(phi, theta);
    EqualsPoint(report);
}

} // namespace

void Report_PointOnObject(tReportContext& report) {
    report.WriteBack();
    if (!ConstructionInputsFit(report)) return;
    // The kind of the first input picks the report. A category that is not listed here prints
    // nothing after the fit check.
    const std::string category = report.InputCategory(1);
    if (category == kCategoryLinePointVector || category == kCategoryLinePointPoint)
        OnLineOrSegment(report, false);
    else if (category == kCategorySegmentPointVector || category == kCategorySegmentPointPoint)
        OnLineOrSegment(report, true);
    else if (category == kCategoryPlanePointVectorVector)
        OnParametricPlane(report, false);
    else if (category == kCategoryPlanePointPointPoint)
        OnParametricPlane(report, true);
    else if (category == kCategoryPlanePointVector)
        OnNormalFormPlane(report);
    else if (category == kCategoryPlaneCoordinates)
        OnCoordinatePlane(report);
    else if (category == kCategorySpherePointRadius || category == kCategorySpherePointVector ||
             category == kCategorySpherePointPoint)
        OnSphere(report);
}
