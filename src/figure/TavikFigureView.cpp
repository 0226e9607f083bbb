// Projection and clipping of a figure's view.
#include "TavikFigureView.h"

#include "TavikCameraProcedures.h"
#include "TavikObliqueView.h"
#include "TavikViewTransforms.h"

#include <algorithm>
#include <cmath>

namespace {

struct tClip {
    // Homogeneous clip coordinates; w defaults to 1.
    double x = 0, y = 0, z = 0, w = 1;
};

tClip Lerp(const tClip& a, const tClip& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

// The nearest depth a perspective figure shows: the renderer's near plane.
constexpr double kNearW = kNearPlane;

// The point is used as a row vector (x, y, z, 1), multiplied by View and then by Projection in
// double. Row 3 of each matrix carries the translation.
tClip ToClip(const tFigureView& v, const tVector3f& ScenePoint) {
    const tVector3f p = SceneToView(ScenePoint);
    double h[4];
    for (int c = 0; c < 4; ++c)
        h[c] = p.x * double(v.View.m[0][c]) + p.y * double(v.View.m[1][c]) + p.z * double(v.View.m[2][c]) +
               double(v.View.m[3][c]);
    tClip r;
    double* out[4] = {&r.x, &r.y, &r.z, &r.w};
    for (int c = 0; c < 4; ++c)
        *out[c] = h[0] * double(v.Projection.m[0][c]) + h[1] * double(v.Projection.m[1][c]) +
                  h[2] * double(v.Projection.m[2][c]) + h[3] * double(v.Projection.m[3][c]);
    return r;
}

bool InFront(const tFigureView& v, const tClip& c) {
    // A parallel projection has no eye, so every point counts as in front. In a perspective, w
    // must reach the near plane.
    return v.Oblique || c.w >= kNearW;
}

tFigurePoint ToPage(const tFigureView& v, const tClip& c) {
    // Maps x/w and y/w from −1..1 onto pixels, with y flipped so the page grows downward. For
    // example, x/w 0 at Width 800 gives 400, and y/w 1 gives 0, the top.
    return {(1.0 + c.x / c.w) * v.Width / 2.0, (1.0 - c.y / c.w) * v.Height / 2.0};
}

} // namespace

tFigureView tFigureView::Perspective(const tCamera& Camera, int Width, int Height) {
    tFigureView v;
    // Sizes below 1 are raised to 1, so the page never has zero width or height.
    v.Width = std::max(Width, 1);
    v.Height = std::max(Height, 1);
    v.View = FrameView(Camera.GetPosition(), Camera.GetLookPosition());
    v.Projection = FrameProjection(Camera.ViewAngle, v.Width, v.Height);
    return v;
}

tFigureView tFigureView::Schraegbild(const tObliqueCamera& Camera, int Width, int Height) {
    tFigureView v;
    v.Width = std::max(Width, 1);
    v.Height = std::max(Height, 1);
    v.View = ObliqueView(Camera);
    v.Projection = ObliqueProjection(Camera, v.Width, v.Height);
    v.Oblique = true;
    return v;
}

std::optional<tFigureView::tProjected> tFigureView::Project(const tVector3f& ScenePoint) const {
    const tClip c = ToClip(*this, ScenePoint);
    if (!InFront(*this, c) || !std::isfinite(c.x) || !std::isfinite(c.y)) return std::nullopt;
    // The second value is the depth z/w.
    return tProjected{ToPage(*this, c), c.z / c.w};
}

std::optional<std::pair<tFigurePoint, tFigurePoint>> tFigureView::ProjectSegment(const tVector3f& A,
                                                                                 const tVector3f& B) const {
    tClip a = ToClip(*this, A), b = ToClip(*this, B);
    const bool inA = InFront(*this, a), inB = InFront(*this, b);
    // With both ends behind the near plane nothing shows. Otherwise the end behind is moved along
    // the segment in clip space to w = kNearW. For example, w values of −1 and 3 with a near plane
    // of 1 give t = 0.5.
    if (!inA && !inB) return std::nullopt;
    if (!inA) a = Lerp(a, b, (kNearW - a.w) / (b.w - a.w));
    if (!inB) b = Lerp(b, a, (kNearW - b.w) / (a.w - b.w));
    return std::pair{ToPage(*this, a), ToPage(*this, b)};
}

// The polygon is clipped against the plane w = kNearW, one edge at a time.
std::vector<tFigurePoint> tFigureView::ProjectPolygon(const std::vector<tVector3f>& ScenePoints) const {
    std::vector<tClip> in;
    for (const tVector3f& p : ScenePoints) in.push_back(ToClip(*this, p));
    std::vector<tClip> kept;
    for (size_t i = 0; i < in.size(); ++i) {
        const tClip& cur = in[i];
        const tClip& next = in[(i + 1) % in.size()];
        const bool inCur = InFront(*this, cur), inNext = InFront(*this, next);
        // Each vertex in front is kept, and each edge that crosses the plane adds its crossing
        // point. In a parallel projection every vertex is kept.
        if (inCur) kept.push_back(cur);
        if (inCur != inNext) kept.push_back(Lerp(cur, next, (kNearW - cur.w) / (next.w - cur.w)));
    }
    std::vector<tFigurePoint> out;
    // Fewer than three points left enclose no area, so an empty list is returned.
    if (kept.size() < 3) return out;
    for (const tClip& c : kept) out.push_back(ToPage(*this, c));
    return out;
}

// Gives the page length of a step of Direction, scaled by Direction's own length, taken at Point;
// it is 0 when either end does not project.
double tFigureView::PixelsPerUnitAt(const tVector3f& Point, const tVector3f& Direction) const {
    const auto a = Project(Point);
    const auto b = Project({Point.x + Direction.x, Point.y + Direction.y, Point.z + Direction.z});
    if (!a || !b) return 0;
    return std::hypot(b->At.x - a->At.x, b->At.y - a->At.y);
}

std::optional<std::pair<tFigurePoint, tFigurePoint>> ClipSegmentToRect(tFigurePoint A, tFigurePoint B,
                                                                       double Left, double Top, double Right,
                                                                       double Bottom) {
    // Liang–Barsky.
    const double dx = B.x - A.x, dy = B.y - A.y;
    double t0 = 0, t1 = 1;
    // Rows p and q stand for the left, right, top and bottom edges, with Top above Bottom because
    // page y grows downward. For example, A (−10, 5) and B (10, 5) on a 0..100 rectangle give t0 =
    // 0.5, which clips to (0, 5) and (10, 5).
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {A.x - Left, Right - A.x, A.y - Top, Bottom - A.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // A segment parallel to an edge and outside it misses the rectangle.
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment enters across that edge, which raises t0; a positive p
        // means it leaves, which lowers t1.
        if (p[i] < 0) {
            t0 = std::max(t0, t);
        } else {
            t1 = std::min(t1, t);
        }
        // When the interval empties, no part of the segment lies inside.
        if (t0 > t1) return std::nullopt;
    }
    return std::pair{tFigurePoint{A.x + t0 * dx, A.y + t0 * dy}, tFigurePoint{A.x + t1 * dx, A.y + t1 * dy}};
}

