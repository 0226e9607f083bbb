// Which way round a triangle appears on screen, decided only where the rasteriser cannot see it otherwise.
#include "TavikScreenFacing.h"

#include <cmath>

namespace {

struct tWindowPoint {
    double x, y;
};

// The corner in pixels of the viewport (from its lower left corner), or false when it lies at or behind
// the eye plane.
bool ToWindow(const tVector3f& P, const tMatrix4f& M, double Width, double Height, tWindowPoint& Out) {
    auto column = [&](int c) {
        return double(P.x) * M.m[0][c] + double(P.y) * M.m[1][c] + double(P.z) * M.m[2][c] + double(M.m[3][c]);
    };
    const double w = column(3);
    if (!(w > 1e-6)) return false;
    Out = {(column(0) / w + 1) * Width / 2, (column(1) / w + 1) * Height / 2};
    return std::isfinite(Out.x) && std::isfinite(Out.y);
}

} // namespace

tScreenFacing ScreenFacingOf(const tVector3f& A, const tVector3f& B, const tVector3f& C, const tMatrix4f& ToClip,
                             double Width, double Height) {
    tWindowPoint a, b, c;
    if (!ToWindow(A, ToClip, Width, Height, a) || !ToWindow(B, ToClip, Width, Height, b) ||
        !ToWindow(C, ToClip, Width, Height, c))
        return tScreenFacing::Unsure;
    // Twice the signed area in square pixels, positive for a counter-clockwise turn.
    const double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // Snapping each corner by up to a sub-pixel changes the area by at most about the perimeter times that
    // step; rounding in the vertex shader adds a little more. A wide margin keeps every doubtful case.
    const double perimeter = std::hypot(b.x - a.x, b.y - a.y) + std::hypot(c.x - b.x, c.y - b.y) +
                             std::hypot(a.x - c.x, a.y - c.y);
    if (!(std::fabs(area) > 0.05 * perimeter + 0.5)) return tScreenFacing::Unsure;
    return area > 0 ? tScreenFacing::CounterClockwise : tScreenFacing::Clockwise;
}
