// Dot product and angles: placeholder until the family is written; its descriptions are catalogued and
// dispatch here, and these empty routines leave the objects untouched. The family's author replaces this
// file.
#include "TavikConstructionFamilies.h"

void UpdateCalculation_DotProduct(const tConstructionCall&) {}
void UpdateCalculation_AngleVectorVector(const tConstructionCall&) {}
void UpdateCalculation_AngleVectorLine(const tConstructionCall&) {}
void UpdateCalculation_AngleVectorSegment(const tConstructionCall&) {}
void UpdateCalculation_AngleVectorPlane(const tConstructionCall&) {}
void UpdateCalculation_AngleVectorCylinder(const tConstructionCall&) {}
void UpdateCalculation_AngleLineLine(const tConstructionCall&) {}
void UpdateCalculation_AngleLineSegment(const tConstructionCall&) {}
void UpdateCalculation_AngleLinePlane(const tConstructionCall&) {}
void UpdateCalculation_AngleLineCylinder(const tConstructionCall&) {}
void UpdateCalculation_AngleSegmentSegment(const tConstructionCall&) {}
void UpdateCalculation_AngleSegmentPlane(const tConstructionCall&) {}
void UpdateCalculation_AngleSegmentCylinder(const tConstructionCall&) {}
void UpdateCalculation_AnglePlanePlane(const tConstructionCall&) {}
void UpdateCalculation_AnglePlaneCylinder(const tConstructionCall&) {}
void UpdateCalculation_AngleCylinderCylinder(const tConstructionCall&) {}
