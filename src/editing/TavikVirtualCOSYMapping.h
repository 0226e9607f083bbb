// The preview's two flat views: scene coordinates to view pixels and back, slider lengths in pixels, and the
// camera viewpoints that match the view being worked in.
#pragma once

#include "TavikData.h"

// Side of a view in pixels, and the pixel of the origin (column and row) in both views.
inline constexpr int kCosyViewSize = 185;
inline constexpr int kCosyViewCentre = kCosyViewSize / 2;
// Pixels stay within ±kCosyPixelLimit however far outside the view a point lies, so that drawing and
// integer arithmetic on them stay safe.
inline constexpr int kCosyPixelLimit = 100000;

enum class tCosyView { Top, Side };

// A scene point in the views: its column (shared by both views) and its row in each view. Not valid when a
// coordinate is not a number or infinite; the point then has no place in the views.
struct tCosyPixels {
    int Column = kCosyViewCentre;
    int RowTop = kCosyViewCentre;
    int RowSide = kCosyViewCentre;
    bool Valid = true;
    friend bool operator==(const tCosyPixels&, const tCosyPixels&) = default;
};

// The plane width the mapping divides by: at least 1.
int CosyPlaneWidth(int planeWidth);

// round(v / PW × S + c), half to even; false for a coordinate that is not finite.
bool CosyPixelOfCoordinate(double v, int planeWidth, int& pixel);
tCosyPixels CosyPixelsOfPoint(const tVector3f& p, int planeWidth);

// Back from pixels: (pixel − c) / S × PW.
double CosyCoordinateOfPixel(int pixel, int planeWidth);
// x from the top view's row, y from the column, z from the side view's row.
inline double CosyXOfRowTop(int row, int planeWidth) {
    return CosyCoordinateOfPixel(row, planeWidth);
}
inline double CosyYOfColumn(int column, int planeWidth) {
    return CosyCoordinateOfPixel(column, planeWidth);
}
inline double CosyZOfRowSide(int row, int planeWidth) {
    return -CosyCoordinateOfPixel(row, planeWidth);
}

// A handle's centre may not leave its view: 0 … S − 1.
int ClampToCosyView(int pixel);

// Length in pixels of a slider value given in hundredths: round(S / PW × position / 100).
int CosySliderLength(double position, int planeWidth);

// Where the eye goes while the user works in a view; the look point stays at the origin. The height above
// the plane grows as the opening angle narrows and is 1.5 × PW at the default angle of 45°; it stays
// finite and positive for every opening angle (angles outside 1° … 170° count as the nearer end), and the
// eye never stands straight above the look point.
tVector3f CosyTopViewpoint(int planeWidth, int viewAngle);
tVector3f CosySideViewpoint(int planeWidth, int viewAngle);
