// Intersections: placeholder until the family is written; its descriptions are catalogued and dispatch here,
// and these empty routines leave the objects untouched. The family's author replaces this file.
#include "TavikConstructionFamilies.h"

void UpdateConstruction_IntersectionLineLine(const tConstructionCall&) {}
void UpdateConstruction_IntersectionLineSegment(const tConstructionCall&) {}
void UpdateConstruction_IntersectionLinePlane(const tConstructionCall&) {}
void UpdateConstruction_IntersectionLineSphere(const tConstructionCall&) {}
void UpdateConstruction_IntersectionLineCylinder(const tConstructionCall&) {}
void UpdateConstruction_IntersectionLineCone(const tConstructionCall&) {}
void UpdateConstruction_IntersectionSegmentSegment(const tConstructionCall&) {}
void UpdateConstruction_IntersectionSegmentPlane(const tConstructionCall&) {}
void UpdateConstruction_IntersectionSegmentSphere(const tConstructionCall&) {}
void UpdateConstruction_IntersectionSegmentCylinder(const tConstructionCall&) {}
void UpdateConstruction_IntersectionSegmentCone(const tConstructionCall&) {}
void UpdateConstruction_IntersectionPlanePlane(const tConstructionCall&) {}
void UpdateConstruction_IntersectionPlaneSphere(const tConstructionCall&) {}
void UpdateConstruction_IntersectionSphereSphere(const tConstructionCall&) {}
