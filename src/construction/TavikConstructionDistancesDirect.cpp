// The distances given by one formula: the length of a vector or segment, and the distances of a point or a
// sphere centre to a point, line, segment, plane, sphere centre or cylinder axis.
#include "TavikConstructionDistancesSteps.h"
#include "TavikConstructionFamilies.h"

// The end point is the start plus the components, so the value is the length of the components,
// measured between the stored single-precision points. For example, start (1, 2, 3) with
// components (3, 4, 0) ends at (4, 6, 3), which gives 5. An input that is not a "VECTOR" reads as
// zeros, which gives 0 at the origin.
void UpdateCalculation_DistanceVector(const tConstructionCall& call) {
    const tVector3d start = ReadMeasuredVectorStart(call, 1);
    WriteDistance(call, start, start + ReadMeasuredVectorComponents(call, 1));
}

void UpdateCalculation_DistanceSegment(const tConstructionCall& call) {
    // Every line and segment form gives a start and a direction; an unknown form reads as zeros,
    // which gives 0.
    const tMeasuredLine segment = ReadMeasuredLine(call, 1);
    // The two-point form has its end stored; it is taken as it stands rather than as S + (B − S).
    const tVector3d end =
        call.InputCategory(1) == "SEGMENT:POINT_POINT" ? Widen(call.Input(1, 2)) : segment.P + segment.d;
    WriteDistance(call, segment.P, end);
}

void UpdateCalculation_DistancePointPoint(const tConstructionCall& call) {
    WriteDistance(call, ReadMeasuredPoint(call, 1), ReadMeasuredPoint(call, 2));
}

// The foot lies on the whole line, not on a part of it, so the parameter is not clamped.
void UpdateCalculation_DistancePointLine(const tConstructionCall& call) {
    const tVector3d P = ReadMeasuredPoint(call, 1);
    const tMeasuredLine line = ReadMeasuredLine(call, 2);
    WriteDistance(call, P, DistanceFoot(P, line.P, line.d));
}

// The foot is clamped to the segment's ends. For example, S = (0, 0, 0), e = (2, 0, 0) and X = (3,
// 1, 0) give t = 1.5, which is clamped to 1, so the foot is (2, 0, 0) and the value is √2.
void UpdateCalculation_DistancePointSegment(const tConstructionCall& call) {
    const tVector3d P = ReadMeasuredPoint(call, 1);
    const tMeasuredLine segment = ReadMeasuredLine(call, 2);
    WriteDistance(call, P, DistanceClampedFoot(P, segment.P, segment.d));
}

void UpdateCalculation_DistancePointPlane(const tConstructionCall& call) {
    const tVector3d P = ReadMeasuredPoint(call, 1);
    WriteDistance(call, P, DistancePlaneFoot(P, ReadMeasuredPlaneCoordinates(call, 2)));
}

// Only the centre is read, so a point on the sphere measures the radius, not 0.
void UpdateCalculation_DistancePointSphere(const tConstructionCall& call) {
    WriteDistance(call, ReadMeasuredPoint(call, 1), ReadMeasuredSphereCentre(call, 2));
}

void UpdateCalculation_DistancePointCylinder(const tConstructionCall& call) {
    const tVector3d P = ReadMeasuredPoint(call, 1);
    const tMeasuredLine axis = ReadMeasuredCylinderAxis(call, 2);
    WriteDistance(call, P, DistanceFoot(P, axis.P, axis.d));
}

// The centre goes to slot 2 and the foot on the line to slot 3, even though the line is input 1.
void UpdateCalculation_DistanceLineSphere(const tConstructionCall& call) {
    const tMeasuredLine line = ReadMeasuredLine(call, 1);
    const tVector3d C = ReadMeasuredSphereCentre(call, 2);
    WriteDistance(call, C, DistanceFoot(C, line.P, line.d));
}

void UpdateCalculation_DistanceSegmentSphere(const tConstructionCall& call) {
    const tMeasuredLine segment = ReadMeasuredLine(call, 1);
    const tVector3d C = ReadMeasuredSphereCentre(call, 2);
    WriteDistance(call, C, DistanceClampedFoot(C, segment.P, segment.d));
}

void UpdateCalculation_DistancePlaneSphere(const tConstructionCall& call) {
    // The plane is input 1 and the sphere input 2, but slot 2 still receives the centre.
    const tVector3d C = ReadMeasuredSphereCentre(call, 2);
    WriteDistance(call, C, DistancePlaneFoot(C, ReadMeasuredPlaneCoordinates(call, 1)));
}

void UpdateCalculation_DistanceSphereSphere(const tConstructionCall& call) {
    WriteDistance(call, ReadMeasuredSphereCentre(call, 1), ReadMeasuredSphereCentre(call, 2));
}

// The value is the distance from the centre to the axis line; the cylinder's radius and extent
// play no part.
void UpdateCalculation_DistanceSphereCylinder(const tConstructionCall& call) {
    const tVector3d C = ReadMeasuredSphereCentre(call, 1);
    const tMeasuredLine axis = ReadMeasuredCylinderAxis(call, 2);
    WriteDistance(call, C, DistanceFoot(C, axis.P, axis.d));
}
