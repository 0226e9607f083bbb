// Distances to planes: a line or cylinder axis parallel to the plane, a segment measured from its nearer
// end, and two parallel planes from a point of the first one next to the foot of the origin.
#include "TavikConstructionDistancesSteps.h"
#include "TavikConstructionFamilies.h"
#include "TavikConstructionParallelism.h"
#include "TavikMath.h"

#include <cmath>

namespace {

// Only a line parallel to the plane keeps a distance from it; every other line pierces it.
void DistanceParallelLineToPlane(const tConstructionCall& call, const tMeasuredLine& line,
                                 const tMeasuredPlaneCoordinates& plane) {
    if (LineRunsAlongPlane(Widen(plane.n), plane.Sizes.Normal, line.P, line.d, line.ThroughTwoPoints))
        WriteDistance(call, line.P, DistancePlaneFoot(line.P, plane));
    else
        WriteNoConnection(call);
}

} // namespace

void UpdateCalculation_DistanceLinePlane(const tConstructionCall& call) {
    DistanceParallelLineToPlane(call, ReadMeasuredLine(call, 1), ReadMeasuredPlaneCoordinates(call, 2));
}

void UpdateCalculation_DistancePlaneCylinder(const tConstructionCall& call) {
    DistanceParallelLineToPlane(call, ReadMeasuredCylinderAxis(call, 2),
                                ReadMeasuredPlaneCoordinates(call, 1));
}

void UpdateCalculation_DistanceSegmentPlane(const tConstructionCall& call) {
    const tMeasuredLine segment = ReadMeasuredLine(call, 1);
    const tMeasuredPlaneCoordinates plane = ReadMeasuredPlaneCoordinates(call, 2);
    const tVector3d n = Widen(plane.n);
    const tVector3d& S = segment.P;
    const tVector3d& e = segment.d;
    const double offset = double(plane.k) - Dot(n, S);

    if (LineRunsAlongPlane(n, plane.Sizes.Normal, S, e, segment.ThroughTwoPoints)) {
        if (PointLiesOnPlane(S, n, plane.k, plane.Sizes))
            WriteNoConnection(call); // the segment lies in the plane
        else
            WriteDistance(call, S, S + n * (offset / Dot(n, n)));
        return;
    }
    // Where the segment's line meets the plane; a NaN passes both tests and ends at S + e.
    const double lambda = offset / Dot(n, e);
    bool outside = false;
    if (lambda < 0 || std::isnan(lambda)) {
        WriteDistance(call, S, DistancePlaneFoot(S, plane));
        outside = true;
    }
    if (lambda > 1 || std::isnan(lambda)) {
        WriteDistance(call, S + e, DistancePlaneFoot(S + e, plane));
        outside = true;
    }
    if (!outside) WriteNoConnection(call);
}

void UpdateCalculation_DistancePlanePlane(const tConstructionCall& call) {
    const tMeasuredPlaneCoordinates first = ReadMeasuredPlaneCoordinates(call, 1);
    const tMeasuredPlaneCoordinates second = ReadMeasuredPlaneCoordinates(call, 2);
    if (!NormalsAreParallel(Widen(first.n), first.Sizes.Normal, Widen(second.n), second.Sizes.Normal)) {
        WriteNoConnection(call); // the planes cross
        return;
    }
    const tVector3f m = ReplaceZeroComponents(first.n);
    if (IsZeroVector(m)) {
        WriteNoConnection(call);
        return;
    }
    const double k = first.k != 0 ? double(first.k) / Length(Widen(m)) : double(kConstructionZeroReplacement);
    // A point of the first plane next to the foot of the perpendicular from the origin.
    const tVector3d E1 = Widen(NormalizeVector(m)) * k;
    WriteDistance(call, E1, DistancePlaneFoot(E1, second));
}
