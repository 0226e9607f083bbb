// Triangulation of the area that closed polygons enclose (non-zero winding), with the GLU tessellator.
#pragma once

#include "TavikGlyphOutlines.h"

#include <vector>

// Three points per triangle, each triangle counter-clockwise; crossings of the polygons become new points.
// Empty when the polygons enclose nothing.
std::vector<tGlyphPoint> TriangulateContours(const std::vector<std::vector<tGlyphPoint>>& Contours);
