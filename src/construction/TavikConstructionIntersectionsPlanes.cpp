// Intersections with planes: a line or segment with a parametric plane (3 × 4 system) or a plane in normal
// form (closed formula), and two planes (3 × 5 system of two parametric planes, else 2 × 4 system of their
// coordinate forms).
#include "TavikConstructionDistancesInputs.h"
#include "TavikConstructionFamilies.h"
#include "TavikConstructionIntersections.h"
#include "TavikConstructionParallelism.h"
#include "TavikConstructionSystems.h"
#include "TavikConversionProcedures.h"
#include "TavikMath.h"

#include <cmath>

namespace {

// λ of the common point of the line P + λ·d and the parametric plane A + s·u + t·w; false when the solver
// classifies the pair as anything but one point.
bool LineMeetsParametricPlane(const tLineForm& line, const tPlaneForm& plane, double& lambda) {
    const tGaussMatrix matrix = LinePlaneSystem(line.P, line.d, plane.A, plane.u, plane.w);
    const tGaussSolution solution = SolveGauss3x4(TriangulateGaussMatrix(matrix, 3, 4));
    if (solution.SolutionType != SOLUTION_INTERSECTION_POINT) return false;
    lambda = solution.SolutionConstants.r;
    return true;
}

bool IsFinite(const tVector3f& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A line with an infinite coordinate or without a direction is no line: the solver's formulas divide by
// entries its zero tests let through, which happens only for degenerate planes.
void WriteLine(const tConstructionCall& call, const tVector3f& point, const tVector3f& direction) {
    const bool noDirection = direction.x == 0 && direction.y == 0 && direction.z == 0;
    if (!IsFinite(point) || !IsFinite(direction) || noDirection) {
        call.WriteNaN(1);
        call.WriteNaN(2);
        return;
    }
    call.Write(1, point);
    call.Write(2, direction);
}

} // namespace

void UpdateConstruction_IntersectionLinePlane(const tConstructionCall& call) {
    const int lineEntry = EntryOf(call, "LINE");
    const tLineForm line = ReadLineForm(call, lineEntry);
    const tPlaneForm plane = ReadPlaneForm(call, 3 - lineEntry);
    const tUnrecognisedInputReport report(call, "UpdateConstruction_IntersectionLinePlane",
                                          line.Recognised && plane.Recognised);
    if (plane.Parametric) {
        double lambda = 0;
        if (LineMeetsParametricPlane(line, plane, lambda))
            WritePointOnLine(call, line, lambda);
        else
            call.WriteNaN(1);
        return;
    }
    // A line meets the plane unless it runs parallel to it; n·d of a line typed parallel to the plane is
    // a rounding residue, which would put the point some 1e8 units away.
    if (!LineRunsAlongPlane(plane.n, 0, line.P, line.d, line.ThroughTwoPoints))
        WritePointOnLine(call, line, (plane.k - Dot(plane.n, line.P)) / Dot(plane.n, line.d));
    else
        call.WriteNaN(1);
}

void UpdateConstruction_IntersectionSegmentPlane(const tConstructionCall& call) {
    const int segmentEntry = EntryOf(call, "SEGMENT");
    const tLineForm segment = ReadLineForm(call, segmentEntry);
    const tPlaneForm plane = ReadPlaneForm(call, 3 - segmentEntry);
    const tUnrecognisedInputReport report(call, "UpdateConstruction_IntersectionSegmentPlane",
                                          segment.Recognised && plane.Recognised);
    double lambda = 0;
    bool meets = false;
    if (plane.Parametric) {
        meets = LineMeetsParametricPlane(segment, plane, lambda);
    } else {
        meets = !LineRunsAlongPlane(plane.n, 0, segment.P, segment.d, segment.ThroughTwoPoints);
        if (meets) lambda = (plane.k - Dot(plane.n, segment.P)) / Dot(plane.n, segment.d);
    }
    if (meets && InUnitInterval(lambda))
        WritePointOnLine(call, segment, lambda);
    else
        call.WriteNaN(1);
}

void UpdateConstruction_IntersectionPlanePlane(const tConstructionCall& call) {
    const tPlaneForm first = ReadPlaneForm(call, 1);
    const tPlaneForm second = ReadPlaneForm(call, 2);
    const tUnrecognisedInputReport report(call, "UpdateConstruction_IntersectionPlanePlane",
                                          first.Recognised && second.Recognised);

    if (first.Parametric && second.Parametric) {
        const tGaussMatrix matrix = PlanePlaneSystem(first.A, first.u, first.w, second.A, second.u, second.w);
        const tGaussSolution solution = SolveGauss3x5(TriangulateGaussMatrix(matrix, 3, 5), call.BugReport());
        if (solution.SolutionType != SOLUTION_INTERSECTION_LINE) {
            WriteLine(call, NaNVector(), NaNVector());
            return;
        }
        const tVector4f& c = solution.SolutionConstants;
        const tVector4f& f = solution.SolutionFactors;
        WriteLine(call, Narrow(first.A + double(c.r) * first.u + double(c.g) * first.w),
                  Narrow(double(f.r) * first.u + double(f.g) * first.w));
        return;
    }

    const tMeasuredPlaneCoordinates p1 = ReadMeasuredPlaneCoordinates(call, 1);
    const tMeasuredPlaneCoordinates p2 = ReadMeasuredPlaneCoordinates(call, 2);
    const tGaussMatrix matrix =
        CoordinatePlanesSystem(p1.n, p1.k, p1.Sizes, p2.n, p2.k, p2.Sizes);
    const tGaussSolution solution = SolveGauss2x4(TriangulateGaussMatrix(matrix, 2, 4));
    if (solution.SolutionType != SOLUTION_INTERSECTION_LINE) {
        WriteLine(call, NaNVector(), NaNVector());
        return;
    }
    const tVector4f& c = solution.SolutionConstants;
    const tVector4f& f = solution.SolutionFactors;
    WriteLine(call, {c.r, c.g, c.b}, {f.r, f.g, f.b});
}
