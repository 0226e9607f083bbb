// Which bounding spheres a view can see, and the screen rectangle a sphere can cover at most.
#include "TavikFrustum.h"

#include "TavikViewTransforms.h"

#include <algorithm>
#include <cmath>

tFrustum::tFrustum(const tMatrix4f& View, const tMatrix4f& Projection) {
    const tMatrix4f m = MatrixMultiply(View, Projection);
    // Clip coordinate k of a point p is p · column k; a plane is a sum of columns that is ≥ 0 inside.
    auto column = [&](int k, int row) { return double(m.m[row][k]); };
    // Left (w + x), bottom (w + y), near (z), right (w − x), top (w − y), far (w − z).
    for (int p = 0; p < 6; ++p) {
        double plane[4];
        for (int row = 0; row < 4; ++row) {
            switch (p) {
            case 0: plane[row] = column(3, row) + column(0, row); break;
            case 1: plane[row] = column(3, row) + column(1, row); break;
            case 2: plane[row] = column(2, row); break;
            case 3: plane[row] = column(3, row) - column(0, row); break;
            case 4: plane[row] = column(3, row) - column(1, row); break;
            default: plane[row] = column(3, row) - column(2, row); break;
            }
        }
        const double length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        for (int i = 0; i < 4; ++i) Planes[size_t(p)][size_t(i)] = length > 0 ? Single(plane[i] / length) : 0;
    }
}

bool tFrustum::MayBeVisible(const tBoundingSphere& Sphere) const {
    if (!(Sphere.Radius >= 0) || !std::isfinite(Sphere.Radius)) return true;
    const tVector3f& c = Sphere.Centre;
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) return true;
    for (const auto& p : Planes) {
        // A little slack for rounding: a sphere touching a plane stays.
        const double distance = double(p[0]) * c.x + double(p[1]) * c.y + double(p[2]) * c.z + p[3];
        if (distance < -(double(Sphere.Radius) * 1.001 + 1e-3)) return false;
    }
    return true;
}

void tPixelRect::Unite(const tPixelRect& Other) {
    if (Other.IsEmpty()) return;
    if (IsEmpty()) {
        *this = Other;
        return;
    }
    Left = std::min(Left, Other.Left);
    Top = std::min(Top, Other.Top);
    Right = std::max(Right, Other.Right);
    Bottom = std::max(Bottom, Other.Bottom);
}

bool ScreenRectOfSphere(const tBoundingSphere& Sphere, const tViewport& Viewport, const tMatrix4f& Projection,
                        const tMatrix4f& View, tPixelRect& Rect) {
    if (!(Sphere.Radius >= 0)) return false;
    const tMatrix4f identity = MatrixIdentity();
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (int corner = 0; corner < 8; ++corner) {
        const Single r = Sphere.Radius;
        const tVector3f p{Sphere.Centre.x + ((corner & 1) ? r : -r), Sphere.Centre.y + ((corner & 2) ? r : -r),
                          Sphere.Centre.z + ((corner & 4) ? r : -r)};
        // The cube must lie wholly in front of the near plane, or its picture is not the hull of its corners.
        if (!(Vec3ClipW(p, Projection, View, identity) > kNearPlane)) return false;
        const tVector3f s = Vec3Project(p, Viewport, Projection, View, identity);
        if (!std::isfinite(s.x) || !std::isfinite(s.y)) return false;
        left = std::min(left, double(s.x));
        right = std::max(right, double(s.x));
        top = std::min(top, double(s.y));
        bottom = std::max(bottom, double(s.y));
    }
    // Pixels whose centres may fall inside, with one pixel of room for rounding.
    auto clampInt = [](double v) { return int(std::clamp(v, -1e6, 1e6)); };
    Rect = {clampInt(std::floor(left)) - 1, clampInt(std::floor(top)) - 1, clampInt(std::ceil(right)) + 2,
            clampInt(std::ceil(bottom)) + 2};
    return true;
}

tMatrix4f ProjectionOfRect(const tMatrix4f& Projection, const tViewport& Viewport, const tPixelRect& Rect) {
    if (Viewport.Width <= 0 || Viewport.Height <= 0 || Rect.IsEmpty()) return Projection;
    const double w = Viewport.Width, h = Viewport.Height;
    // The rectangle in normalised device coordinates (y upwards).
    const double x0 = 2.0 * (Rect.Left - 1) / w - 1, x1 = 2.0 * (Rect.Right + 1) / w - 1;
    const double y0 = 1 - 2.0 * (Rect.Bottom + 1) / h, y1 = 1 - 2.0 * (Rect.Top - 1) / h;
    tMatrix4f s = MatrixIdentity();
    s.m[0][0] = Single(2 / (x1 - x0));
    s.m[3][0] = Single(-(x0 + x1) / (x1 - x0));
    s.m[1][1] = Single(2 / (y1 - y0));
    s.m[3][1] = Single(-(y0 + y1) / (y1 - y0));
    return MatrixMultiply(Projection, s);
}
