// The distance reports of one formula: the length of a vector or segment, and the distance of a point or a
// sphere centre to a line, segment, plane, sphere centre or cylinder axis through the foot of the
// perpendicular.
#include "ReportsDistances.h"
#include "ReportsDistancesSteps.h"

#include "TavikCategories.h"

namespace {

// λ of the foot on a line (texts[0]), the foot on it (texts[1]) and the length (texts[2]); a zero text
// number joins its step to the one before.
void FootAndLength(tReportContext& report, tVectorSymbol X, const tVector3d& x, const tMeasuredLine& line,
                   std::string_view label, const int (&texts)[3], const tDistanceResult& result) {
    // Prints texts[0] to open the λ step. The "1" given to FootParameter matches the index under
    // which the callers printed the line, so the λ symbols read consistently.
    report.Text(texts[0]);
    const double lambda = FootParameter(report, "lambda", X, "1", x, line, true);
    // A zero here keeps the foot under the λ heading. Report_DistanceSphereCylinder passes {6902,
    // 0, 6903}, so λ and the foot share text 6902 and only the length gets its own text, 6903.
    if (texts[1] != 0) report.Text(texts[1]);
    // Passes the engine's second end point E2 along with the λ just printed, so the foot is tied
    // to the same result that LengthLines then measures.
    PointOnLine(report, label, line, lambda, result.E2);
    if (texts[2] != 0) report.Text(texts[2]);
    LengthLines(report, result);
}

// The parameter of the nearest point of a segment: λ < 0 takes its start (texts[1]), λ > 1 its end
// (texts[2]), otherwise the foot itself (texts[3]); texts[0] opens the step, texts[4] the length.
void ClampedFootAndLength(tReportContext& report, tVectorSymbol X, const tVector3d& x,
                          const tMeasuredLine& segment, const int (&texts)[5],
                          const tDistanceResult& result) {
    // Same opening as FootAndLength. The only difference in the FootParameter call is the final
    // false where the line version passes true.
    report.Text(texts[0]);
    const double lambda = FootParameter(report, "lambda", X, "1", x, segment, false);
    // The engine's test: everything that is not λ ≥ 0 (a NaN too) takes the start.
    double clamped = lambda;
    // Example with a segment: λ = −0.25 gives clamped 0 and texts[1]; λ = 1.6 gives clamped 1 and
    // texts[2]; λ = 0.4 keeps λ and prints texts[3].
    if (!(lambda >= 0)) {
        clamped = 0;
        report.Text(texts[1]);
    } else if (lambda > 1) {
        clamped = 1;
        report.Text(texts[2]);
    } else {
        report.Text(texts[3]);
    }
    // Only a changed value gets its own line: λ = 0.4 or exactly 0 prints nothing extra. A NaN λ
    // does get "λ = 0" here, because NaN != 0 is true.
    if (clamped != lambda) ScalarLine(report, "lambda", clamped);
    // The label "S" matches the GivenLine("S", …) with which the segment callers print the
    // segment.
    PointOnLine(report, "S", segment, clamped, result.E2);
    report.Text(texts[4]);
    LengthLines(report, result);
}

// "G:  " or "A:  " the line form of a measured line with index 1.
void GivenMeasuredLine(tReportContext& report, std::string_view label, const tMeasuredLine& line,
                       bool segment = false) {
    // Index "1" and parameter λ are fixed, so the axis reads like the line that FootAndLength's
    // FootParameter refers to with its "1".
    report.GivenLine(label, LineFormOf(line), "1", "lambda", segment);
}

} // namespace

// The result comes from WriteBackDistance before anything is printed, so the number at the end of
// the equation is result.L and not a value recomputed in this routine.
void Report_DistanceVector(tReportContext& report) {
    const tDistanceResult result = WriteBackDistance(report);
    tCanvasReportProcedures& c = report.Canvas;
    const tVector3f u = report.Input(1, 1);
    report.Text(4800);
    GivenVector(report, "v", "", u);
    report.Text(4801);
    report.Line(tLineKind::EQN);
    // The line reads "L = |v| = |column| = √(x² + y² + z²) = L". RootOfSquares supplies the root
    // of the vector's own components.
    c.PrintFormulaText("L = | ");
    c.PrintVectorLetter("v");
    c.PrintFormulaText(" |  =  ");
    c.PrintABS();
    c.PrintVector(u);
    c.PrintABS();
    c.PrintFormulaText("  =  ");
    report.RootOfSquares(u);
    c.PrintFormulaText("  =  ");
    c.PrintNumber(result.L);
}

// A segment's length is the length of its direction vector. LineForm(1) is printed with the
// segment flag set, then LengthLines prints the value held in result.
void Report_DistanceSegment(tReportContext& report) {
    const tDistanceResult result = WriteBackDistance(report);
    const tReportLineForm segment = report.LineForm(1);
    report.Text(4900);
    report.GivenLine("S", segment, "1", "lambda", true);
    report.Text(4901);
    LengthLines(report, result);
}

void Report_DistancePointLine(tReportContext& report) {
    const tDistanceResult result = WriteBackDistance(report);
    tDistanceEngine engine(report);
    // The point and the line come from the engine in double precision; Narrow only turns them into
    // the float vectors the canvas prints.
    const tVector3d P = engine.Point(1);
    const tMeasuredLine line = engine.Line(2);
    report.Text(5100);
    GivenVector(report, "p", "", Narrow(P));
    // The given line is shown in the object's own line form, while the foot is computed from the
    // engine's measured line, engine.Line(2).
    report.GivenLine("G", report.LineForm(2), "1", "lambda");
    FootAndLength(report, {"p", ""}, P, line, "G", {5101, 5102, 5103}, result);
}

// Texts 5201 to 5205 map onto ClampedFootAndLength's five slots: opening, start (λ < 0), end (λ >
// 1), inside, length.
void Report_DistancePointSegment(tReportContext& report) {
    const tDistanceResult result = WriteBackDistance(report);
    tDistanceEngine engine(report);
    const tVector3d P = engine.Point(1);
    report.Text(5200);
    GivenVector(report, "p", "", Narrow(P));
    report.GivenLine("S", report.LineForm(2), "1", "lambda", true);
    ClampedFootAndLength(report, {"p", ""}, P, engine.Line(2), {5201, 5202, 5203, 5204, 5205}, result);
}

void Report_DistancePointPlane(tReportContext& report) {
    const tDistanceResult result = WriteBackDistance(report);
    tDistanceEngine engine(report);
    const tVector3d P = engine.Point(1);
    const tMeasuredPlaneCoordinates plane = engine.Plane(2);
    report.Text(5300);
    GivenVector(report, "p", "", Narrow(P));
    // The plane's normal is printed as "n". PerpendicularToPlane takes four texts for its steps
    // and ends with the length held in result.
    GivenPlane(report, 2, "", 5301, plane);
    PerpendicularToPlane(report, {"p", ""}, {"n", ""}, P, plane, {5302, 5303, 5304, 5305}, result);
}

// Only the sphere's centre counts, so there is no foot step. The length comes straight from the
// written-back result.
void Report_DistancePointSphere(tReportContext& report) {
    const tDistanceResult result = WriteBackDistance(report);
    tDistanceEngine engine(report);
    report.Text(5400);
    GivenVector(report, "p", "", Narrow(engine.Point(1)));
    GivenSphere(report, 2, "", engine.Centre(2));
    report.Text(5401);
    LengthLines(report, result);
}

void Report_DistancePointCylinder(tReportContext& report) {
    const tDistanceResult result = WriteBackDistance(report);
    tDistanceEngine engine(report);
    const tVector3d P = engine.Point(1);
    const tMeasuredLine axis = engine.Axis(2);
    report.Text(5500);
    GivenVector(report, "p", "", Narrow(P));
    // The cylinder gets index "1" because its axis is the line that FootAndLength measures against
    // with index "1".
    GivenCylinder(report, 2, "1");
    report.Text(5501);
    GivenMeasuredLine(report, "A", axis);
    FootAndLength(report, {"p", ""}, P, axis, "A", {5502, 5503, 5504}, result);
}

// Print-only blocks (5600 and up) never call WriteBackDistance. The result comes from
// engine.Result(), and the sphere's centre "m" stands in for the point.
void Report_DistanceLineSphere(tReportContext& report) {
    tDistanceEngine engine(report);
    const tDistanceResult result = engine.Result();
    const tVector3d C = engine.Centre(2);
    report.Text(5900);
    report.GivenLine("G", report.LineForm(1), "1", "lambda");
    GivenSphere(report, 2, "", C);
    FootAndLength(report, {"m", ""}, C, engine.Line(1), "G", {5901, 5902, 5903}, result);
}

// The segment is object 1 and the sphere object 2. The centre is clamped to the segment exactly as
// a point would be.
void Report_DistanceSegmentSphere(tReportContext& report) {
    tDistanceEngine engine(report);
    const tDistanceResult result = engine.Result();
    const tVector3d C = engine.Centre(2);
    report.Text(6300);
    report.GivenLine("S", report.LineForm(1), "1", "lambda", true);
    GivenSphere(report, 2, "", C);
    ClampedFootAndLength(report, {"m", ""}, C, engine.Line(1), {6301, 6302, 6303, 6304, 6305}, result);
}

void Report_DistancePlaneSphere(tReportContext& report) {
    tDistanceEngine engine(report);
    const tDistanceResult result = engine.Result();
    const tMeasuredPlaneCoordinates plane = engine.Plane(1);
    const tVector3d C = engine.Centre(2);
    report.Text(6600);
    GivenPlane(report, 1, "", 6601, plane);
    GivenSphere(report, 2, "", C);
    // The centre "m" takes the point's place in the perpendicular to the plane, with texts 6602 to
    // 6605 for its steps.
    PerpendicularToPlane(report, {"m", ""}, {"n", ""}, C, plane, {6602, 6603, 6604, 6605}, result);
}

void Report_DistanceSphereSphere(tReportContext& report) {
    tDistanceEngine engine(report);
    const tDistanceResult result = engine.Result();
    report.Text(6800);
    // The indices "1" and "2" keep the two centres apart in print. The distance is then the
    // result's length with no further step.
    GivenSphere(report, 1, "1", engine.Centre(1));
    GivenSphere(report, 2, "2", engine.Centre(2));
    report.Text(6801);
    LengthLines(report, result);
}

void Report_DistanceSphereCylinder(tReportContext& report) {
    tDistanceEngine engine(report);
    const tDistanceResult result = engine.Result();
    // Here the sphere is object 1 and the cylinder object 2, the reverse of the line and plane
    // cases.
    const tVector3d C = engine.Centre(1);
    const tMeasuredLine axis = engine.Axis(2);
    report.Text(6900);
    GivenSphere(report, 1, "", C);
    GivenCylinder(report, 2, "1");
    report.Text(6901);
    GivenMeasuredLine(report, "A", axis);
    FootAndLength(report, {"m", ""}, C, axis, "A", {6902, 0, 6903}, result);
}
