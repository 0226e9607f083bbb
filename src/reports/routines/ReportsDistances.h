// The report routines of the lengths and distances.
#pragma once

#include "TavikReportRoutine.h"

// Two points (block 5000): the length of the difference of their position vectors; writes nothing back.
void Report_DistancePointPoint(tReportContext& report);

// ---- Write back distance, start and end point through the engine (blocks 4800 … 5500)
// The length of a vector: the bars around its column and the root of the squares.
void Report_DistanceVector(tReportContext& report);
// The length of a segment: the length of its direction vector.
void Report_DistanceSegment(tReportContext& report);
// A point and a line: λ of the foot as a stacked fraction, the foot, the length.
void Report_DistancePointLine(tReportContext& report);
// A point and a segment: as the line, with the start for λ < 0 and the end for λ > 1.
void Report_DistancePointSegment(tReportContext& report);
// A point and a plane: coordinate form, normal, the perpendicular line, its foot, the length.
void Report_DistancePointPlane(tReportContext& report);
// A point and a sphere: the distance to the centre.
void Report_DistancePointSphere(tReportContext& report);
// A point and a cylinder: the foot on the axis and the length.
void Report_DistancePointCylinder(tReportContext& report);

// ---- Print only (blocks 5600 … 7000): the object keeps what it holds
// Two lines, a line and a cylinder axis, two cylinder axes: the 3 × 3 system; parallel lines through the
// foot of the first line's point; skew lines through their common perpendicular.
void Report_DistanceLineLine(tReportContext& report);
void Report_DistanceLineCylinder(tReportContext& report);
void Report_DistanceCylinderCylinder(tReportContext& report);
// A line (or cylinder axis) and a segment: as two lines, with the segment's parameter tested against [0; 1].
void Report_DistanceLineSegment(tReportContext& report);
void Report_DistanceSegmentCylinder(tReportContext& report);
// A line (or cylinder axis) and a plane: only a parallel line keeps a distance.
void Report_DistanceLinePlane(tReportContext& report);
void Report_DistancePlaneCylinder(tReportContext& report);
// A segment and a plane: parallel, or the nearer end when its line meets the plane outside it.
void Report_DistanceSegmentPlane(tReportContext& report);
// Two planes: the cross product of the normals, then a point of the first and its foot on the second.
void Report_DistancePlanePlane(tReportContext& report);
// A sphere centre and a line, segment, plane, sphere or cylinder axis.
void Report_DistanceLineSphere(tReportContext& report);
void Report_DistanceSegmentSphere(tReportContext& report);
void Report_DistancePlaneSphere(tReportContext& report);
void Report_DistanceSphereSphere(tReportContext& report);
void Report_DistanceSphereCylinder(tReportContext& report);
