// Distances: placeholder until the family is written; its descriptions are catalogued and dispatch here,
// and these empty routines leave the objects untouched. The family's author replaces this file.
#include "TavikConstructionFamilies.h"

void UpdateCalculation_DistanceVector(const tConstructionCall&) {}
void UpdateCalculation_DistanceSegment(const tConstructionCall&) {}
void UpdateCalculation_DistancePointPoint(const tConstructionCall&) {}
void UpdateCalculation_DistancePointLine(const tConstructionCall&) {}
void UpdateCalculation_DistancePointSegment(const tConstructionCall&) {}
void UpdateCalculation_DistancePointPlane(const tConstructionCall&) {}
void UpdateCalculation_DistancePointSphere(const tConstructionCall&) {}
void UpdateCalculation_DistancePointCylinder(const tConstructionCall&) {}
void UpdateCalculation_DistanceLineLine(const tConstructionCall&) {}
void UpdateCalculation_DistanceLineSegment(const tConstructionCall&) {}
void UpdateCalculation_DistanceLinePlane(const tConstructionCall&) {}
void UpdateCalculation_DistanceLineSphere(const tConstructionCall&) {}
void UpdateCalculation_DistanceLineCylinder(const tConstructionCall&) {}
void UpdateCalculation_DistanceSegmentSegment(const tConstructionCall&) {}
void UpdateCalculation_DistanceSegmentPlane(const tConstructionCall&) {}
void UpdateCalculation_DistanceSegmentSphere(const tConstructionCall&) {}
void UpdateCalculation_DistanceSegmentCylinder(const tConstructionCall&) {}
void UpdateCalculation_DistancePlanePlane(const tConstructionCall&) {}
void UpdateCalculation_DistancePlaneSphere(const tConstructionCall&) {}
void UpdateCalculation_DistancePlaneCylinder(const tConstructionCall&) {}
void UpdateCalculation_DistanceSphereSphere(const tConstructionCall&) {}
void UpdateCalculation_DistanceSphereCylinder(const tConstructionCall&) {}
void UpdateCalculation_DistanceCylinderCylinder(const tConstructionCall&) {}
