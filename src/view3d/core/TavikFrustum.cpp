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

tScreenCover::tScreenCover(const tViewport& Viewport, const tMatrix4f& Projection, const tMatrix4f& View)
    : X(Viewport.X), Y(Viewport.Y), Width(Viewport.Width), Height(Viewport.Height) {
    const tMatrix4f m = MatrixMultiply(View, Projection);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) M[r][c] = m.m[r][c];
}

bool tScreenCover::RectOfSphere(const tBoundingSphere& Sphere, tPixelRect& Rect) const {
    const double r = Sphere.Radius;
    const tVector3f& c = Sphere.Centre;
    if (!(r >= 0) || !std::isfinite(r) || !std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z))
        return false;
    double centre[4];
    for (int k = 0; k < 4; ++k) centre[k] = c.x * M[0][k] + c.y * M[1][k] + c.z * M[2][k] + M[3][k];
    double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
    for (int corner = 0; corner < 8; ++corner) {
        const double sx = (corner & 1) ? r : -r, sy = (corner & 2) ? r : -r, sz = (corner & 4) ? r : -r;
        double clip[4];
        for (int k = 0; k < 4; ++k) clip[k] = centre[k] + sx * M[0][k] + sy * M[1][k] + sz * M[2][k];
        // The cube must lie wholly in front of the near plane, or its picture is not the hull of its corners.
        if (!(clip[3] > kNearPlane)) return false;
        const tScreenPoint s = ToScreen(clip[0], clip[1], clip[3]);
        if (!std::isfinite(s.x) || !std::isfinite(s.y)) return false;
        left = std::min(left, s.x);
        right = std::max(right, s.x);
        top = std::min(top, s.y);
        bottom = std::max(bottom, s.y);
    }
    // Pixels whose centres may fall inside, with one pixel of room for rounding.
    auto clampInt = [](double v) { return int(std::clamp(v, -1e6, 1e6)); };
    Rect = {clampInt(std::floor(left)) - 1, clampInt(std::floor(top)) - 1, clampInt(std::ceil(right)) + 2,
            clampInt(std::ceil(bottom)) + 2};
    return true;
}

bool tScreenCover::Footprint(const tVector3f* Points, size_t Count, std::vector<tScreenPoint>& Out) const {
    Out.clear();
    struct tClip {
        double x, y, z, w;
    };
    std::vector<tClip> front, behind;
    for (size_t i = 0; i < Count; ++i) {
        const tVector3f& p = Points[i];
        double c[4];
        for (int k = 0; k < 4; ++k) c[k] = p.x * M[0][k] + p.y * M[1][k] + p.z * M[2][k] + M[3][k];
        if (!std::isfinite(c[0]) || !std::isfinite(c[1]) || !std::isfinite(c[2]) || !std::isfinite(c[3])) return false;
        // Clip depth runs from 0 at the near plane to w at the far one.
        (c[2] >= 0 ? front : behind).push_back({c[0], c[1], c[2], c[3]});
    }
    auto project = [&](const tClip& c) {
        // In front of the near plane w is at least the near distance; anything else is no perspective here.
        if (!(c.w > 1e-6)) return false;
        Out.push_back(ToScreen(c.x, c.y, c.w));
        return std::isfinite(Out.back().x) && std::isfinite(Out.back().y);
    };
    for (const tClip& f : front) {
        if (!project(f)) return false;
        for (const tClip& b : behind) {
            const double t = f.z / (f.z - b.z);
            if (!project({f.x + t * (b.x - f.x), f.y + t * (b.y - f.y), 0, f.w + t * (b.w - f.w)})) return false;
        }
    }
    return true;
}

bool ScreenRectOfSphere(const tBoundingSphere& Sphere, const tViewport& Viewport, const tMatrix4f& Projection,
                        const tMatrix4f& View, tPixelRect& Rect) {
    return tScreenCover(Viewport, Projection, View).RectOfSphere(Sphere, Rect);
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
