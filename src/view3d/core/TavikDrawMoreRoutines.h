// Drawing routines of the categories beyond variables, points, planes and spheres: vectors, lines and
// segments, solids, flat figures, measurements and texts (registered in the routine table).
#pragma once

#include "TavikDrawRoutines.h"

#include <string>
#include <string_view>

void DrawVector(const tDrawContext& c);
void DrawVectorSelection(const tDrawContext& c);
void DrawLine(const tDrawContext& c);
void DrawLineSelection(const tDrawContext& c);
void DrawSegment(const tDrawContext& c);
void DrawSegmentSelection(const tDrawContext& c);

void DrawCylinder(const tDrawContext& c);
void DrawCylinderSelection(const tDrawContext& c);
void DrawFrustumCone(const tDrawContext& c);
void DrawFrustumConeSelection(const tDrawContext& c);
void DrawAngleCone(const tDrawContext& c); // cones and double cones by opening angle
void DrawAngleConeSelection(const tDrawContext& c);
void DrawCuboid(const tDrawContext& c);
void DrawCuboidSelection(const tDrawContext& c);

void DrawPolygon(const tDrawContext& c); // triangles and quadrangles
void DrawPolygonSelection(const tDrawContext& c);
void DrawCircle(const tDrawContext& c);
void DrawCircleSelection(const tDrawContext& c);

void DrawDistance(const tDrawContext& c);
void DrawDistanceSelection(const tDrawContext& c);
void DrawAngle(const tDrawContext& c);
void DrawAngleSelection(const tDrawContext& c);

void DrawText2D(const tDrawContext& c);
void DrawText2DSelection(const tDrawContext& c);
void DrawText3D(const tDrawContext& c);
void DrawText3DSelection(const tDrawContext& c);
void DrawAxisScale(const tDrawContext& c);
void DrawNothing(const tDrawContext& c);

// A measured value as shown next to its measurement: three decimals after rounding to five significant
// digits, scientific once more than five digits stand before the separator, never "-0.000"; Separator
// (UTF-8) replaces the decimal point.
std::string FormatMeasureValue(double Value, std::string_view Separator);
