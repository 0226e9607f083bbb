// The report routines of the constructions of objects (points on objects, objects through objects, centres,
// vector operations).
#pragma once

#include "TavikReportRoutine.h"

// A point on a line, segment or plane (its parameters put into the equation) or on a sphere (its angles put
// into the sphere coordinates) (block 1000).
void Report_PointOnObject(tReportContext& report);
// The vector from one point to another (block 1100).
void Report_VectorByPoints(tReportContext& report);
// A line or a segment through two points or through a point with a direction (blocks 1200, 1300).
void Report_LineOrSegment(tReportContext& report);
// The twelve planes through points, vectors and lines or from four numbers (block 1400).
void Report_Plane(tReportContext& report);
// The triangles and quadrangles from points, vectors, segments and triangles (blocks 1500, 1600).
void Report_Triangle(tReportContext& report);
void Report_Quadrangle(tReportContext& report);
// The spheres, also through four points with its linear system (block 1700).
void Report_Sphere(tReportContext& report);
// The cylinder and the circle from a point, a vector and a radius (blocks 1800, 1900).
void Report_Cylinder(tReportContext& report);
void Report_Circle(tReportContext& report);
// The centres of segments, triangles, quadrangles, spheres and circles (block 2100).
void Report_Center(tReportContext& report);
// The vector operations (blocks 2200 to 2600).
void Report_NormVector(tReportContext& report);
void Report_ScaleVector(tReportContext& report);
void Report_ArrowApex(tReportContext& report);
void Report_VectorAddition(tReportContext& report);
void Report_CrossProduct(tReportContext& report);
