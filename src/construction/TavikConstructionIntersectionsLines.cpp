// Intersections of two lines, a line and a segment, and two segments: λ·d1 − μ·d2 = P2 − P1 as a 3 × 3
// system classified by the solver.
#include "TavikConstructionFamilies.h"
#include "TavikConstructionIntersections.h"
#include "TavikConstructionSystems.h"

namespace {

// Lambda is the parameter on the first line and Mu the one on the second, read from the solver's r
// and g constants; both stay 0 when Point is false.
struct tLineLineSolution {
    bool Point = false; // the solver found exactly one common point
    double Lambda = 0, Mu = 0;
};

// Builds and triangulates the 3 × 3 system of the two lines, then solves it; any classification
// other than a single common point returns the empty solution.
tLineLineSolution SolveLineLine(const tConstructionCall& call, const tLineForm& first,
                                const tLineForm& second) {
    const tGaussMatrix matrix = LineLineSystem(first.P, first.d, second.P, second.d);
    const tGaussSolution solution = SolveGauss3x3(TriangulateGaussMatrix(matrix, 3, 3), call.BugReport());
    if (solution.SolutionType != SOLUTION_INTERSECTION_POINT) return {};
    return {true, solution.SolutionConstants.r, solution.SolutionConstants.g};
}

} // namespace

void UpdateConstruction_IntersectionLineLine(const tConstructionCall& call) {
    const tLineForm first = ReadLineForm(call, 1);
    const tLineForm second = ReadLineForm(call, 2);
    const tUnrecognisedInputReport report(call, "UpdateConstruction_IntersectionLineLine",
                                          first.Recognised && second.Recognised);
    const tLineLineSolution solution = SolveLineLine(call, first, second);
    // The point is taken on the first line at Lambda; Mu is not used for two unbounded lines.
    if (solution.Point)
        WritePointOnLine(call, first, solution.Lambda);
    else
        call.WriteNaN(1);
}

void UpdateConstruction_IntersectionLineSegment(const tConstructionCall& call) {
    // When entry 1 has category SEGMENT, lineEntry is 2, and 3 − 2 = 1 reads the segment from
    // entry 1.
    const int lineEntry = EntryOf(call, "LINE");
    const tLineForm line = ReadLineForm(call, lineEntry);
    const tLineForm segment = ReadLineForm(call, 3 - lineEntry);
    const tUnrecognisedInputReport report(call, "UpdateConstruction_IntersectionLineSegment",
                                          line.Recognised && segment.Recognised);
    const tLineLineSolution solution = SolveLineLine(call, line, segment);
    // Only Mu is bounded, because the line is unbounded and the segment covers 0 ≤ Mu ≤ 1; for
    // example Mu = 1.5 writes NaN, and a NaN Mu also fails the test.
    if (solution.Point && InUnitInterval(solution.Mu))
        WritePointOnLine(call, segment, solution.Mu);
    else
        call.WriteNaN(1);
}

void UpdateConstruction_IntersectionSegmentSegment(const tConstructionCall& call) {
    const tLineForm first = ReadLineForm(call, 1);
    const tLineForm second = ReadLineForm(call, 2);
    const tUnrecognisedInputReport report(call, "UpdateConstruction_IntersectionSegmentSegment",
                                          first.Recognised && second.Recognised);
    const tLineLineSolution solution = SolveLineLine(call, first, second);
    // Written as "outside" tests so that a NaN parameter carries through to a NaN point.
    const bool outside = solution.Lambda < 0 || solution.Lambda > 1 || solution.Mu < 0 || solution.Mu > 1;
    // Both parameters must lie in [0, 1]; the point is then taken on the second segment at Mu.
    if (solution.Point && !outside)
        WritePointOnLine(call, second, solution.Mu);
    else
        call.WriteNaN(1);
}
