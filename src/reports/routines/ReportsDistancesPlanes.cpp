// The distance reports to planes: a line, cylinder axis or segment tested against the plane's normal with
// the dot product, two planes against each other with the cross product of their normals; what keeps a
// distance is measured along the perpendicular line from one of its points.
#include "ReportsDistances.h"
#include "ReportsDistancesSteps.h"

#include "TavikConstructionParallelism.h"
#include "TavikMath.h"

#include <cmath>

namespace {

// Offsets of a line or axis and a plane (line–plane, plane–cylinder).
enum tLinePlaneText : int {
    kLineCoordinates = 1,
    kLineDot = 2,
    kLineParallel = 3,
    kLinePerpendicular = 4, // … 7: the perpendicular line, λ, the foot, the length
    kLineAxis = 8,
    kLineCrossing = 9,
};

// v⃗₁ · n⃗ in symbols, with numbers, and its value.
void DotWithNormal(tReportContext& report, const tMeasuredLine& line, const tVector3f& n) {
    tCanvasReportProcedures& c = report.Canvas;
    report.Line(tLineKind::EQN);
    c.PrintVectorLetter("v");
    c.PrintIndex("1");
    c.PrintDot();
    c.PrintVectorLetter("n");
    c.PrintFormulaText("  =  ");
    c.PrintVector(Narrow(line.d));
    c.PrintDot();
    c.PrintVector(n);
    c.PrintFormulaText("  =  ");
    c.PrintNumber(Dot(line.d, Widen(n)));
}

bool RunsAlong(const tMeasuredLine& line, const tMeasuredPlaneCoordinates& plane) {
    return LineRunsAlongPlane(Widen(plane.n), plane.Sizes.Normal, line.P, line.d, line.ThroughTwoPoints);
}

// The line and the plane are printed already; the dot product decides, as in the engine.
void LineAndPlane(tReportContext& report, int start, const tMeasuredLine& line,
                  const tMeasuredPlaneCoordinates& plane, const tDistanceResult& result) {
    report.Text(start + kLineDot);
    DotWithNormal(report, line, plane.n);
    if (!RunsAlong(line, plane)) {
        report.Text(start + kLineCrossing);
        ZeroLength(report, result);
        return;
    }
    report.Text(start + kLineParallel);
    const int p = start + kLinePerpendicular;
    PerpendicularToPlane(report, {"p", "1"}, {"n", ""}, line.P, plane, {p, p + 1, p + 2, p + 3}, result);
}

void GivenMeasuredLine(tReportContext& report, std::string_view label, const tReportLineForm& form,
                       bool segment = false) {
    report.GivenLine(label, form, "1", "mu", segment);
}

} // namespace

void Report_DistanceLinePlane(tReportContext& report) {
    tDistanceEngine engine(report);
    const tDistanceResult result = engine.Result();
    const tMeasuredPlaneCoordinates plane = engine.Plane(2);
    report.Text(5800);
    GivenMeasuredLine(report, "G", report.LineForm(1));
    GivenPlane(report, 2, "", 5800 + kLineCoordinates, plane);
    LineAndPlane(report, 5800, engine.Line(1), plane, result);
}

void Report_DistancePlaneCylinder(tReportContext& report) {
    tDistanceEngine engine(report);
    const tDistanceResult result = engine.Result();
    const tMeasuredPlaneCoordinates plane = engine.Plane(1);
    const tMeasuredLine axis = engine.Axis(2);
    report.Text(6700);
    GivenPlane(report, 1, "", 6700 + kLineCoordinates, plane);
    GivenCylinder(report, 2, "1");
    report.Text(6700 + kLineAxis);
    GivenMeasuredLine(report, "A", LineFormOf(axis));
    LineAndPlane(report, 6700, axis, plane, result);
}

void Report_DistanceSegmentPlane(tReportContext& report) {
    tDistanceEngine engine(report);
    const tDistanceResult result = engine.Result();
    tCanvasReportProcedures& c = report.Canvas;
    const tMeasuredLine segment = engine.Line(1);
    const tMeasuredPlaneCoordinates plane = engine.Plane(2);
    const tVector3d n = Widen(plane.n);
    report.Text(6200);
    GivenMeasuredLine(report, "S", report.LineForm(1), true);
    GivenPlane(report, 2, "", 6201, plane);
    report.Text(6202);
    DotWithNormal(report, segment, plane.n);

    if (RunsAlong(segment, plane)) {
        if (PointLiesOnPlane(segment.P, n, plane.k, plane.Sizes)) {
            report.Text(6203);
            ZeroLength(report, result);
            return;
        }
        report.Text(6204);
        PerpendicularToPlane(report, {"p", "1"}, {"n", ""}, segment.P, plane, {6205, 6206, 6207, 6208},
                             result);
        return;
    }
    // Where the segment's line meets the plane.
    const double offset = double(plane.k) - Dot(n, segment.P), along = Dot(n, segment.d);
    const double mu = offset / along;
    report.Text(6209);
    report.Line(tLineKind::EQN);
    c.PrintMu();
    c.PrintFormulaText(" = ");
    c.BeginNumerator();
    c.PrintFormulaText("d - ");
    c.PrintVectorLetter("n");
    c.PrintDot();
    c.PrintVectorLetter("p");
    c.PrintIndex("1");
    c.EndNumerator();
    c.BeginDenominator();
    c.PrintVectorLetter("n");
    c.PrintDot();
    c.PrintVectorLetter("v");
    c.PrintIndex("1");
    c.EndDenominator();
    c.PrintFormulaText("  =  ");
    c.BeginNumerator();
    c.PrintNumber(plane.k);
    c.PrintFormulaText(" - ");
    c.PrintNumberWithBracketsIfNegative(Dot(n, segment.P));
    c.EndNumerator();
    c.BeginDenominator();
    c.PrintNumber(along);
    c.EndDenominator();
    c.PrintFormulaText("  =  ");
    c.PrintNumber(mu);

    // The engine's order: μ < 0 (or NaN) takes the start, then μ > 1 (or NaN) the end, so NaN ends there.
    const bool atEnd = mu > 1 || std::isnan(mu);
    const bool atStart = !atEnd && mu < 0;
    if (!atEnd && !atStart) {
        report.Text(6212);
        ZeroLength(report, result);
        return;
    }
    const tVector3d X = atEnd ? segment.P + segment.d : segment.P;
    report.Text(atEnd ? 6211 : 6210);
    GivenVector(report, "q", "", Narrow(X));
    PerpendicularToPlane(report, {"q", ""}, {"n", ""}, X, plane, {6213, 6214, 6215, 6216}, result);
}

void Report_DistancePlanePlane(tReportContext& report) {
    tDistanceEngine engine(report);
    const tDistanceResult result = engine.Result();
    tCanvasReportProcedures& c = report.Canvas;
    const tMeasuredPlaneCoordinates first = engine.Plane(1), second = engine.Plane(2);
    report.Text(6500);
    GivenPlane(report, 1, "1", 6501, first);
    GivenPlane(report, 2, "2", 6501, second);
    report.Text(6502);
    report.Line(tLineKind::EQN);
    c.PrintCrossProduct("n", "n", "1", "2");
    // The numbers on a line of their own: three wide columns do not fit beside the symbols.
    report.Line(tLineKind::EQN);
    c.PrintCrossProduct(first.n, second.n);
    c.PrintFormulaText("  =  ");
    c.PrintVector(Narrow(Cross(Widen(first.n), Widen(second.n))));

    if (!NormalsAreParallel(Widen(first.n), first.Sizes.Normal, Widen(second.n), second.Sizes.Normal)) {
        report.Text(6503);
        ZeroLength(report, result);
        return;
    }
    if (IsZeroVector(ReplaceZeroComponents(first.n))) {
        report.Text(6509);
        ZeroLength(report, result);
        return;
    }
    report.Text(6504);
    GivenVector(report, "q", "", result.E1);
    PerpendicularToPlane(report, {"q", ""}, {"n", "2"}, Widen(result.E1), second, {6505, 6506, 6507, 6508},
                         result);
}
