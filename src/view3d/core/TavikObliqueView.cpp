// The textbook view's matrices, zoom and pan.
#include "TavikObliqueView.h"

#include <algorithm>
#include <cmath>

void tObliqueCamera::ZoomBy(double Factor) {
    if (!(Factor > 0) || !std::isfinite(Factor)) return;
    Zoom = static_cast<Single>(std::clamp(Zoom * Factor, double(kObliqueMinZoom), double(kObliqueMaxZoom)));
}

void tObliqueCamera::PanByPixels(double dx, double dy) {
    const double perUnit = kObliquePixelsPerUnit * Zoom;
    CentreU = static_cast<Single>(CentreU - dx / perUnit);
    CentreV = static_cast<Single>(CentreV + dy / perUnit);
}

tObliquePoint ObliqueUV(const tVector3f& p) {
    return {double(p.y) - double(p.x) / 2, double(p.z) - double(p.x) / 2};
}

tMatrix4f ObliqueView(const tObliqueCamera& Camera) {
    // View frame (X, Y, Z) = scene (y, x, z): u = X − Y/2, v = Z − Y/2, depth = −(X + 2Y + Z)/√6, so
    // that a point further along the scene's x axis (towards the viewer) lies nearer.
    const double k = 1.0 / std::sqrt(6.0);
    tMatrix4f m;
    m.m[0][0] = 1;
    m.m[0][1] = 0;
    m.m[0][2] = static_cast<Single>(-k);
    m.m[1][0] = -0.5f;
    m.m[1][1] = -0.5f;
    m.m[1][2] = static_cast<Single>(-2 * k);
    m.m[2][0] = 0;
    m.m[2][1] = 1;
    m.m[2][2] = static_cast<Single>(-k);
    m.m[3][0] = -Camera.CentreU;
    m.m[3][1] = -Camera.CentreV;
    m.m[3][2] = kObliqueDepthOffset;
    m.m[3][3] = 1;
    return m;
}

tMatrix4f ObliqueProjection(const tObliqueCamera& Camera, int Width, int Height) {
    const double perUnit = kObliquePixelsPerUnit * Camera.Zoom;
    const double w = std::max(Width, 1) / perUnit;
    const double h = std::max(Height, 1) / perUnit;
    return MatrixOrthoLH(static_cast<Single>(w), static_cast<Single>(h), 0, kObliqueFarPlane);
}
