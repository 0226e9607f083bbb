// The drawing marks of a figure.
#include "TavikFigureMarks.h"

#include "TavikFigureBuilder.h"
#include "TavikMath.h"

#include <cmath>
#include <numbers>

namespace {

// Used for fills in black-and-white mode, where outlines and texts are black instead.
tFigureColor GreyFill() {
    return {0.6, 0.6, 0.6};
}

// Two unit vectors spanning the plane with normal n (n not zero).
void PlaneAxes(const tVector3f& n, tVector3f& e1, tVector3f& e2) {
    const tVector3f u = NormalizeVector(n);
    // The helper is z unless u is nearly parallel to z (|u.z| ≥ 0.9), where u × z would be close
    // to zero; x is used then.
    const tVector3f helper = std::fabs(u.z) < 0.9f ? tVector3f{0, 0, 1} : tVector3f{1, 0, 0};
    e1 = NormalizeVector(CrossProduct(u, helper));
    // u and e1 are orthonormal, so e2 needs no normalising. For example, n = (0,0,2) gives u =
    // (0,0,1), helper (1,0,0), e1 = (0,1,0) and e2 = (−1,0,0).
    e2 = CrossProduct(u, e1);
}

} // namespace

tFigureShape tFigurePen::Stroke(tFigureShapeKind Kind, double WidthMm) const {
    tFigureShape s;
    s.Kind = Kind;
    // The default colour is all zero, so black-and-white outlines are black.
    s.Stroke = BlackAndWhite ? tFigureColor{} : Color;
    s.StrokeWidth = Mm(WidthMm);
    return s;
}

void AddPageLine(const tFigurePen& Pen, std::vector<tFigureShape>& Out, tFigurePoint A, tFigurePoint B,
                 double WidthMm, bool Dashed) {
    tFigureShape s = Pen.Stroke(tFigureShapeKind::Line, WidthMm);
    s.Points = {A, B};
    s.Dashed = Dashed;
    Out.push_back(std::move(s));
}

void AddPageHead(const tFigurePen& Pen, std::vector<tFigureShape>& Out, tFigurePoint From, tFigurePoint Tip) {
    const double dx = Tip.x - From.x, dy = Tip.y - From.y, len = std::hypot(dx, dy);
    // A zero or NaN length fails the test, so no head is drawn.
    if (!(len > 0)) return;
    const double ux = dx / len, uy = dy / len;
    const double l = Pen.Mm(kFigureHeadLengthMm), w = Pen.Mm(kFigureHeadWidthMm);
    const tFigurePoint base{Tip.x - ux * l, Tip.y - uy * l};
    tFigureShape s = Pen.Stroke(tFigureShapeKind::Polygon, kFigureThinMm);
    // A triangle: the tip, and two corners w either side of the point l back from the tip, along
    // the perpendicular (−uy, ux).
    s.Points = {Tip, {base.x - uy * w, base.y + ux * w}, {base.x + uy * w, base.y - ux * w}};
    s.Filled = true;
    // The head is filled solid with its outline colour.
    s.Fill = s.Stroke;
    s.FillOpacity = 1;
    Out.push_back(std::move(s));
}

void AddPageText(const tFigurePen& Pen, std::vector<tFigureShape>& Out, tFigurePoint At, const std::string& Text,
                 double SizeMm, tFigureAnchor Anchor, const std::string& Subscript) {
    // An empty text adds no shape.
    if (Text.empty()) return;
    tFigureShape s;
    s.Kind = tFigureShapeKind::Text;
    s.Centre = At;
    s.Text = Text;
    s.Subscript = Subscript;
    s.Anchor = Anchor;
    s.FontSize = Pen.Mm(SizeMm);
    s.Filled = true;
    s.Fill = Pen.BlackAndWhite ? tFigureColor{} : Pen.Color;
    Out.push_back(std::move(s));
}

void AddSegment(const tFigurePen& Pen, std::vector<tFigureShape>& Out, const tVector3f& A, const tVector3f& B,
                bool ClipToView) {
    auto seg = Pen.View.ProjectSegment(A, B);
    // Clipping to the page can also drop the segment, when it lies wholly outside.
    if (seg && ClipToView) seg = ClipSegmentToRect(seg->first, seg->second, 0, 0, Pen.View.Width, Pen.View.Height);
    if (seg) AddPageLine(Pen, Out, seg->first, seg->second, kFigureLineMm);
}

void AddArrow(const tFigurePen& Pen, std::vector<tFigureShape>& Out, const tVector3f& From, const tVector3f& To,
              bool HeadAtStart) {
    const auto a = Pen.View.Project(From), b = Pen.View.Project(To);
    // If either end fails to project, only a plain segment is drawn, with no head.
    if (!a || !b) {
        AddSegment(Pen, Out, From, To);
        return;
    }
    const double dx = b->At.x - a->At.x, dy = b->At.y - a->At.y, len = std::hypot(dx, dy);
    const double head = Pen.Mm(kFigureHeadLengthMm);
    // The shaft stops where the head begins, so the line's end does not show past the tip.
    auto inset = [&](tFigurePoint p, double sx, double sy) {
        // The shaft is shortened by 80 % of the head length; for example, len 100 px and head 10
        // px give k = 0.08, an 8 px pull-back. If the arrow is no longer than its head, there is
        // no shaft and only the head or heads are drawn.
        const double k = len > head ? head * 0.8 / len : 0;
        return tFigurePoint{p.x + sx * dx * k, p.y + sy * dy * k};
    };
    if (len > head) {
        const tFigurePoint s = HeadAtStart ? inset(a->At, 1, 1) : a->At;
        const tFigurePoint e = inset(b->At, -1, -1);
        AddPageLine(Pen, Out, s, e, kFigureLineMm);
    }
    AddPageHead(Pen, Out, a->At, b->At);
    // A double arrow gets a second head at From, pointing back along the line.
    if (HeadAtStart) AddPageHead(Pen, Out, b->At, a->At);
}

void AddCross(const tFigurePen& Pen, std::vector<tFigureShape>& Out, const tVector3f& At) {
    const auto p = Pen.View.Project(At);
    if (!p) return;
    const double c = Pen.Mm(kFigureCrossMm);
    // Two diagonals, each reaching c to either side of the projected point.
    AddPageLine(Pen, Out, {p->At.x - c, p->At.y - c}, {p->At.x + c, p->At.y + c}, kFigureLineMm);
    AddPageLine(Pen, Out, {p->At.x - c, p->At.y + c}, {p->At.x + c, p->At.y - c}, kFigureLineMm);
}

void AddFace(const tFigurePen& Pen, std::vector<tFigureShape>& Out, const std::vector<tVector3f>& Corners,
             bool Filled) {
    std::vector<tFigurePoint> page = Pen.View.ProjectPolygon(Corners);
    // Fewer than three projected corners add nothing.
    if (page.size() < 3) return;
    tFigureShape s = Pen.Stroke(tFigureShapeKind::Polygon, kFigureLineMm);
    s.Points = std::move(page);
    s.Filled = Filled;
    s.Fill = Pen.BlackAndWhite ? GreyFill() : Pen.Color;
    s.FillOpacity = kFigureFillOpacity;
    Out.push_back(std::move(s));
}

std::vector<tVector3f> CirclePoints(const tVector3f& Centre, const tVector3f& Normal, double Radius, int Count) {
    tVector3f e1, e2;
    PlaneAxes(Normal, e1, e2);
    std::vector<tVector3f> points;
    for (int i = 0; i < Count; ++i) {
        // Count evenly spaced points, starting at Centre + Radius·e1 and turning towards e2.
        const double t = 2 * std::numbers::pi * i / Count;
        const double c = std::cos(t) * Radius, s = std::sin(t) * Radius;
        points.push_back({static_cast<Single>(Centre.x + c * e1.x + s * e2.x),
                          static_cast<Single>(Centre.y + c * e1.y + s * e2.y),
                          static_cast<Single>(Centre.z + c * e1.z + s * e2.z)});
    }
    return points;
}

void AddCircle(const tFigurePen& Pen, std::vector<tFigureShape>& Out, const tVector3f& Centre,
               const tVector3f& Normal, double Radius, bool Filled, double WidthMm) {
    // A zero normal, or a radius that is not positive (NaN included), draws nothing.
    if (IsZeroVector(Normal) || !(Radius > 0)) return;
    tFigureShape s = Pen.Stroke(tFigureShapeKind::Ellipse, WidthMm);
    s.Filled = Filled;
    s.Fill = Pen.BlackAndWhite ? GreyFill() : Pen.Color;
    s.FillOpacity = kFigureFillOpacity;
    if (!Pen.View.Oblique) {
        // A perspective turns the circle into an ellipse whose centre is not the centre's image: draw it
        // through its points instead.
        s.Kind = tFigureShapeKind::Polygon;
        s.Points = Pen.View.ProjectPolygon(CirclePoints(Centre, Normal, Radius));
        if (s.Points.size() >= 3) Out.push_back(std::move(s));
        return;
    }
    // A parallel projection maps the circle to the ellipse with the conjugate semi-diameters a and b.
    tVector3f e1, e2;
    PlaneAxes(Normal, e1, e2);
    const auto c = Pen.View.Project(Centre);
    const auto p1 = Pen.View.Project(AddVectors(Centre, ScaleVector(e1, static_cast<Single>(Radius))));
    const auto p2 = Pen.View.Project(AddVectors(Centre, ScaleVector(e2, static_cast<Single>(Radius))));
    // If any of the three points fails to project, the circle is dropped.
    if (!c || !p1 || !p2) return;
    const double ax = p1->At.x - c->At.x, ay = p1->At.y - c->At.y;
    const double bx = p2->At.x - c->At.x, by = p2->At.y - c->At.y;
    // Semi-axes: square roots of the eigenvalues of M·Mᵀ with M = [a b].
    const double s00 = ax * ax + bx * bx, s01 = ax * ay + bx * by, s11 = ay * ay + by * by;
    // The eigenvalues are mean ± diff. For example, a = (3,0) and b = (0,1) give s00 = 9, s01 = 0,
    // s11 = 1, so mean 5 and diff 4, giving Rx = 3, Ry = 1 and Angle 0.
    const double mean = (s00 + s11) / 2, diff = std::hypot((s00 - s11) / 2, s01);
    s.Centre = c->At;
    // Clamping at zero keeps rounding from taking the square root of a tiny negative.
    s.Rx = std::sqrt(std::max(0.0, mean + diff));
    s.Ry = std::sqrt(std::max(0.0, mean - diff));
    // The direction of the larger semi-axis in degrees; since page y points down, a positive angle
    // turns clockwise.
    s.Angle = 0.5 * std::atan2(2 * s01, s00 - s11) * 180 / std::numbers::pi;
    Out.push_back(std::move(s));
}

void AddHull(const tFigurePen& Pen, std::vector<tFigureShape>& Out, const std::vector<tVector3f>& Points) {
    std::vector<tFigurePoint> page;
    for (const tVector3f& p : Points)
        if (const auto q = Pen.View.Project(p)) page.push_back(q->At);
    // Only points that project take part; the outline is the hull of their images.
    page = ConvexHull(std::move(page));
    if (page.size() < 3) return;
    tFigureShape s = Pen.Stroke(tFigureShapeKind::Polygon, kFigureLineMm);
    s.Points = std::move(page);
    s.Filled = true;
    s.Fill = Pen.BlackAndWhite ? GreyFill() : Pen.Color;
    s.FillOpacity = kFigureFillOpacity;
    Out.push_back(std::move(s));
}
