// The report routines of the intersections.
#pragma once

#include "TavikReportRoutine.h"

// Two lines (block 3400): the 3 × 3 system in λ and μ and one closing paragraph per solution class.
void Report_IntersectionLineLine(tReportContext& report);

// A line and a segment (block 3500), two segments (block 4000): as two lines, then the segment scalars
// tested against [0; 1].
void Report_IntersectionLineSegment(tReportContext& report);
void Report_IntersectionSegmentSegment(tReportContext& report);
// A line or segment and a plane (blocks 3600, 4100): the 3 × 4 system for a parametric plane, the dot
// product of direction and normal for a plane in normal or coordinate form.
void Report_IntersectionLinePlane(tReportContext& report);
void Report_IntersectionSegmentPlane(tReportContext& report);
// A line or segment and a sphere or cylinder (blocks 3700, 3800, 4200, 4300): the quadratic in the line's
// scalar, its normal form and the solution formula; the twins "_1" and "_2" each write their own root.
void Report_IntersectionLineSphere(tReportContext& report);
void Report_IntersectionLineCylinder(tReportContext& report);
void Report_IntersectionSegmentSphere(tReportContext& report);
void Report_IntersectionSegmentCylinder(tReportContext& report);
// Two planes (block 4500): the 3 × 5 system of two parametric planes, else the 2 × 4 system of their
// coordinate forms.
void Report_IntersectionPlanePlane(tReportContext& report);
// A plane and a sphere (block 4600), two spheres (block 4700): the intersection circle in closed form.
void Report_IntersectionPlaneSphere(tReportContext& report);
void Report_IntersectionSphereSphere(tReportContext& report);
