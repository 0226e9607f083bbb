// Paints the coordinate-grid textures of the three coordinate planes and the striped axes texture.
#pragma once

#include <QImage>

enum class tGridPlane { XY, XZ, YZ };

// The 2048 × 2048 grid of one coordinate plane for a plane of PlaneWidth units: unit, 5- and 10-unit lines,
// the two axes with arrowheads and names (AxeDescription 1: x, y, z; 2: x1, x2, x3) and numbers every 10
// units. The XZ picture comes mirrored left to right, ready for the plane mesh.
// The colours of both themes are grey, so one 8-bit channel holds the picture (a quarter of the memory of
// a 32-bit one, with the same values); another Format paints the same picture in it.
QImage PaintPlaneGridTexture(tGridPlane Plane, int PlaneWidth, int AxeDescription, bool DarkMode,
                             QImage::Format Format = QImage::Format_Grayscale8);

// Horizontal stripes at every unit, stronger every 5 and 10 units, for a line of LineLength units over the
// texture's height of 4096 pixels. The stripes do not change across the picture, so it is made only
// Width pixels wide; sampled on a line it looks the same as the full square.
QImage PaintAxesGridTexture(int LineLength, bool DarkMode, int Width = 64,
                            QImage::Format Format = QImage::Format_Grayscale8);
