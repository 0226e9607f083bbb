// Pixel mapping of the preview's views and the viewpoints of its camera moves.
#include "TavikVirtualCOSYMapping.h"

#include "TavikRounding.h"

#include <algorithm>
#include <cmath>
#include <numbers>

int CosyPlaneWidth(int planeWidth) {
    return std::max(planeWidth, 1);
}

bool CosyPixelOfCoordinate(double v, int planeWidth, int& pixel) {
    if (!std::isfinite(v)) return false;
    const double p = v / CosyPlaneWidth(planeWidth) * kCosyViewSize + kCosyViewCentre;
    pixel = static_cast<int>(std::clamp<double>(std::nearbyint(p), -kCosyPixelLimit, kCosyPixelLimit));
    return true;
}

tCosyPixels CosyPixelsOfPoint(const tVector3f& p, int planeWidth) {
    tCosyPixels pixels;
    pixels.Valid = CosyPixelOfCoordinate(p.y, planeWidth, pixels.Column) &&
                   CosyPixelOfCoordinate(p.x, planeWidth, pixels.RowTop) &&
                   CosyPixelOfCoordinate(-static_cast<double>(p.z), planeWidth, pixels.RowSide);
    if (!pixels.Valid) pixels = {kCosyViewCentre, kCosyViewCentre, kCosyViewCentre, false};
    return pixels;
}

double CosyCoordinateOfPixel(int pixel, int planeWidth) {
    return static_cast<double>(pixel - kCosyViewCentre) / kCosyViewSize * CosyPlaneWidth(planeWidth);
}

int ClampToCosyView(int pixel) {
    return std::clamp(pixel, 0, kCosyViewSize - 1);
}

int CosySliderLength(double position, int planeWidth) {
    const double length = static_cast<double>(kCosyViewSize) / CosyPlaneWidth(planeWidth) * position / 100.0;
    if (!std::isfinite(length)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(length), -kCosyPixelLimit, kCosyPixelLimit));
}

namespace {

// 1.5 × PW at 45°, inversely proportional to the tangent of half the opening angle, so the whole plane
// stays in the picture at narrow angles and the eye comes down, but never onto the plane, at wide ones.
double ViewpointHeight(int planeWidth, int viewAngle) {
    constexpr double kDegree = std::numbers::pi / 180.0;
    const double angle = std::clamp(viewAngle, 1, 170) * kDegree;
    const double ratio = std::tan(22.5 * kDegree) / std::tan(angle / 2.0);
    return CosyPlaneWidth(planeWidth) * 1.5 * ratio;
}

} // namespace

tVector3f CosyTopViewpoint(int planeWidth, int viewAngle) {
    return {static_cast<Single>(CosyPlaneWidth(planeWidth) / 2.0), 0,
            static_cast<Single>(ViewpointHeight(planeWidth, viewAngle))};
}

tVector3f CosySideViewpoint(int planeWidth, int viewAngle) {
    return {static_cast<Single>(ViewpointHeight(planeWidth, viewAngle)), 0, 5};
}
