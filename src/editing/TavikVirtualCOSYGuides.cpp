// Guides of the preview's views per category.
#include "TavikVirtualCOSYGuides.h"

#include "TavikCategories.h"
#include "TavikRounding.h"

#include <cmath>
#include <numbers>
#include <initializer_list>
#include <optional>
#include <utility>

// The column is shared by both views, so only the row depends on the view: Top takes RowTop and
// any other view takes RowSide. For example, {Column 100, RowTop 80, RowSide 120} in the side view
// gives (100, 120).
tCosyPoint CosyPointInView(const tCosyPixels& pixels, tCosyView view) {
    return {pixels.Column, view == tCosyView::Top ? pixels.RowTop : pixels.RowSide};
}

namespace {

// Directions stay in doubles so that rounding to pixels happens only once, in Offset.
struct tDirection {
    double X = 0, Y = 0;
};

// Guides come out in the order of the calls that write them, and that order is the drawing order
// CosyGuidesFor returns. In keeps a reference, so the input must outlive the writer.
class tGuideWriter {
  public:
    explicit tGuideWriter(const tCosyGuideInput& input) : In(input) {}

    // Handle and slider numbers count from 1, as in the category names, so k = 1 reads index 0.
    bool Has(int k) const { return In.Handles[static_cast<std::size_t>(k - 1)].Valid; }
    tCosyPoint H(int k) const { return CosyPointInView(In.Handles[static_cast<std::size_t>(k - 1)], In.View); }
    int L(int k) const { return In.SliderLengths[static_cast<std::size_t>(k - 1)]; }
    // The origin sits at the centre pixel of both views, (92, 92) for a 185-pixel view.
    static tCosyPoint O() { return {kCosyViewCentre, kCosyViewCentre}; }

    // Only Circle guides use a radius; every other kind keeps 0.
    void Add(tCosyGuideKind kind, uint32_t color, tCosyPoint a, tCosyPoint b, int radius = 0) {
        Guides.push_back({kind, color, a, b, radius});
    }
    void Arrow(uint32_t color, tCosyPoint a, tCosyPoint b) { Add(tCosyGuideKind::Arrow, color, a, b); }
    void Segment(uint32_t color, tCosyPoint a, tCosyPoint b) { Add(tCosyGuideKind::Segment, color, a, b); }

    // Arrow from the origin to handle k.
    void ArrowFromOrigin(uint32_t color, int k) {
        // Each helper checks the validity of its own handles, so a hidden handle drops only the
        // guides that touch it.
        if (Has(k)) Arrow(color, O(), H(k));
    }
    // Arrow from handle a to handle b.
    void ArrowBetween(uint32_t color, int a, int b) {
        if (Has(a) && Has(b)) Arrow(color, H(a), H(b));
    }
    void SegmentBetween(uint32_t color, int a, int b) {
        if (Has(a) && Has(b)) Segment(color, H(a), H(b));
    }

    // The unit direction e from handle 1 to handle 2 in this view; none when they share a pixel.
    std::optional<tDirection> E() const {
        // Only this view's pixels count. Two handles that differ only in the other view's row
        // therefore have no direction here. Example: H1 = (90, 90) and H2 = (93, 94) give dx = 3,
        // dy = 4, length 5, so e = (0.6, 0.8).
        if (!Has(1) || !Has(2)) return std::nullopt;
        const double dx = H(2).X - H(1).X, dy = H(2).Y - H(1).Y;
        const double length = std::hypot(dx, dy);
        if (length == 0) return std::nullopt;
        return tDirection{dx / length, dy / length};
    }
    // Turns e a quarter turn and keeps its length 1: (0.6, 0.8) becomes (−0.8, 0.6).
    static tDirection N(const tDirection& e) { return {-e.Y, e.X}; }
    // Each component is rounded half to even on its own. A negative length points against d.
    // Example: (90, 90) offset by 10 along (0.6, 0.8) gives (96, 98).
    static tCosyPoint Offset(tCosyPoint p, double length, const tDirection& d) {
        return {p.X + RoundHalfEven(length * d.X), p.Y + RoundHalfEven(length * d.Y)};
    }
    // The handles' distance in space, in pixels: both views' rows count.
    int D() const {
        const tCosyPixels& a = In.Handles[0];
        const tCosyPixels& b = In.Handles[1];
        const double dx = b.Column - a.Column, dyTop = b.RowTop - a.RowTop, dySide = b.RowSide - a.RowSide;
        return RoundHalfEven(std::sqrt(dx * dx + dyTop * dyTop + dySide * dySide));
    }

    const tCosyGuideInput& In;
    std::vector<tCosyGuide> Guides;
};

// Gray outline of consecutive handles; each pair written as {a, b}.
void Outline(tGuideWriter& w, std::initializer_list<std::pair<int, int>> edges) {
    // Each edge is skipped on its own when either end is invalid.
    for (const auto& [a, b] : edges) w.SegmentBetween(kCosyGray, a, b);
}

// Cone and double cone: gray rays (or whole lines) through H1 at ±α about the axis, α after its round trip
// through pixels as the slider length.
void ConeGuides(tGuideWriter& w, bool wholeLines) {
    // The vector H1→H2 is rotated about H1 by +α and then −α, and each rotated end point is a
    // second point of the guide. α in degrees is ℓ1 × PW / S, which undoes CosySliderLength's S /
    // PW × position / 100. Example: ℓ1 = 37 and PW = 100 give 37 × 100 / 185 = 20°.
    if (w.Has(1) && w.Has(2)) {
        const tCosyPoint h1 = w.H(1), h2 = w.H(2);
        const double dx = h2.X - h1.X, dy = h2.Y - h1.Y;
        const double alpha =
            w.L(1) * static_cast<double>(CosyPlaneWidth(w.In.PlaneWidth)) / kCosyViewSize * std::numbers::pi / 180;
        // The standard rotation matrix is applied in pixel coordinates. The +α guide is written
        // before the −α guide.
        for (const double beta : {alpha, -alpha}) {
            const tCosyPoint through{h1.X + RoundHalfEven(dx * std::cos(beta) - dy * std::sin(beta)),
                                     h1.Y + RoundHalfEven(dx * std::sin(beta) + dy * std::cos(beta))};
            // A cone gets rays from its apex H1 outward; a double cone gets whole lines through
            // H1.
            w.Add(wholeLines ? tCosyGuideKind::Line : tCosyGuideKind::Ray, kCosyGray, h1, through);
        }
    }
    // The arrows are written after the gray guides, so they are drawn on top. They are written
    // even when the rays are left out.
    w.ArrowFromOrigin(kCosyRed, 1);
    w.ArrowBetween(kCosyBlue, 1, 2);
}

} // namespace

// The category is matched by exact string. An unknown category falls through every branch and
// returns no guides. Within each branch, gray guides are written first, so the coloured arrows are
// drawn over them.
std::vector<tCosyGuide> CosyGuidesFor(const tCosyGuideInput& input) {
    tGuideWriter w(input);
    const std::string& c = input.Category;
    if (c == kCategoryVector) {
        // The arrow runs from handle 2 to handle 1, so its head is at handle 1.
        w.ArrowBetween(kCosyRed, 2, 1);
    } else if (c == kCategoryLinePointVector || c == kCategoryLinePointPoint) {
        if (w.Has(1) && w.Has(2)) w.Add(tCosyGuideKind::Line, kCosyGray, w.H(1), w.H(2));
        w.ArrowFromOrigin(kCosyRed, 1);
        // The two line categories differ only in handle 2: it is drawn as a direction from H1 or
        // as a point from the origin.
        if (c == kCategoryLinePointVector)
            w.ArrowBetween(kCosyBlue, 1, 2);
        else
            w.ArrowFromOrigin(kCosyBlue, 2);
    } else if (c == kCategorySegmentPointPoint) {
        w.SegmentBetween(kCosyGray, 1, 2);
        w.ArrowFromOrigin(kCosyRed, 1);
        w.ArrowFromOrigin(kCosyBlue, 2);
    } else if (c == kCategorySegmentPointVector) {
        w.SegmentBetween(kCosyGray, 1, 2);
        w.ArrowBetween(kCosyBlue, 1, 2);
    } else if (c == kCategoryPlanePointVectorVector) {
        w.ArrowFromOrigin(kCosyRed, 1);
        w.ArrowBetween(kCosyBlue, 1, 2);
        w.ArrowBetween(kCosyGreen, 1, 3);
    } else if (c == kCategoryPlanePointPointPoint) {
        w.ArrowFromOrigin(kCosyRed, 1);
        w.ArrowFromOrigin(kCosyBlue, 2);
        w.ArrowFromOrigin(kCosyGreen, 3);
    } else if (c == kCategoryPlanePointVector) {
        w.ArrowFromOrigin(kCosyRed, 1);
        w.ArrowBetween(kCosyBlue, 1, 2);
    } else if (c == kCategorySpherePointRadius) {
        if (w.Has(1)) {
            // A Circle reads only A and Radius, so H1 is passed twice. The blue segment runs ℓ1
            // pixels to the right of H1 to show the radius.
            w.Add(tCosyGuideKind::Circle, kCosyGray, w.H(1), w.H(1), w.L(1));
            w.ArrowFromOrigin(kCosyRed, 1);
            w.Segment(kCosyBlue, w.H(1), {w.H(1).X + w.L(1), w.H(1).Y});
        }
    } else if (c == kCategorySpherePointVector || c == kCategorySpherePointPoint) {
        // The radius is D, the spatial distance, not the distance in this view.
        if (w.Has(1) && w.Has(2)) w.Add(tCosyGuideKind::Circle, kCosyGray, w.H(1), w.H(1), w.D());
        w.ArrowFromOrigin(kCosyRed, 1);
        if (c == kCategorySpherePointVector)
            w.ArrowBetween(kCosyBlue, 1, 2);
        else
            w.ArrowFromOrigin(kCosyBlue, 2);
    } else if (c == kCategoryConePointVectorLengthRadiusRadius) {
        // Example with e = (1, 0), n = (0, 1), H1 = (50, 92), ℓ1 = 40, ℓ2 = 10 and ℓ3 = 5: end =
        // (90, 92), a1 = (50, 102), a2 = (50, 82), b1 = (90, 97), b2 = (90, 87). The lime and
        // fuchsia segments are the two diameters, and the gray sides join their ends. Without e,
        // only the arrows are written.
        if (const auto e = w.E()) {
            const tDirection n = tGuideWriter::N(*e);
            const tCosyPoint h1 = w.H(1);
            const tCosyPoint end = tGuideWriter::Offset(h1, w.L(1), *e);
            const tCosyPoint a1 = tGuideWriter::Offset(h1, w.L(2), n), a2 = tGuideWriter::Offset(h1, -w.L(2), n);
            const tCosyPoint b1 = tGuideWriter::Offset(end, w.L(3), n), b2 = tGuideWriter::Offset(end, -w.L(3), n);
            w.Segment(kCosyLime, a1, a2);
            w.Segment(kCosyFuchsia, b1, b2);
            w.Segment(kCosyGray, a1, b1);
            w.Segment(kCosyGray, a2, b2);
        }
        w.ArrowFromOrigin(kCosyRed, 1);
        w.ArrowBetween(kCosyBlue, 1, 2);
    } else if (c == kCategoryConePointVectorAngle) {
        ConeGuides(w, false);
    } else if (c == kCategoryDoubleConePointVectorAngle) {
        ConeGuides(w, true);
    } else if (c == kCategoryCylinderPointVectorRadius) {
        if (const auto e = w.E()) {
            const tDirection n = tGuideWriter::N(*e);
            const tCosyPoint h1 = w.H(1);
            const tCosyPoint a1 = tGuideWriter::Offset(h1, w.L(1), n), a2 = tGuideWriter::Offset(h1, -w.L(1), n);
            w.Segment(kCosyLime, a1, a2);
            // A Line covers the whole view, so 1000 pixels along e only gives a second point far
            // enough away that rounding barely tilts the line.
            w.Add(tCosyGuideKind::Line, kCosyGray, a1, tGuideWriter::Offset(a1, 1000, *e));
            w.Add(tCosyGuideKind::Line, kCosyGray, a2, tGuideWriter::Offset(a2, 1000, *e));
        }
        w.ArrowFromOrigin(kCosyRed, 1);
        w.ArrowBetween(kCosyBlue, 1, 2);
    } else if (c == kCategoryCuboidPointVectorDimension) {
        // This category has only the blue arrow, with no outline.
        w.ArrowBetween(kCosyBlue, 1, 2);
    } else if (c == kCategoryCuboidPointPoint) {
        if (w.Has(1) && w.Has(2)) {
            const tCosyPoint p1 = w.H(1), p2 = w.H(2);
            // H1 and H2 are opposite corners of an axis-aligned rectangle, and the list repeats p1
            // to close it. Example: (10, 20) and (50, 60) give (10, 20) → (50, 20) → (50, 60) →
            // (10, 60) → (10, 20).
            const tCosyPoint corners[] = {p1, {p2.X, p1.Y}, p2, {p1.X, p2.Y}, p1};
            for (int i = 0; i < 4; ++i) w.Segment(kCosyGray, corners[i], corners[i + 1]);
        }
    } else if (c == kCategoryTrianglePointPointPoint || c == kCategoryTrianglePointVectorVector) {
        Outline(w, {{1, 2}, {2, 3}, {3, 1}});
        if (c == kCategoryTrianglePointVectorVector) {
            w.ArrowBetween(kCosyBlue, 1, 2);
            w.ArrowBetween(kCosyLime, 1, 3);
        }
    } else if (c == kCategoryQuadranglePointPointPointPoint || c == kCategoryQuadranglePointVectorVectorVector) {
        // The diagonal 1–3 is drawn along with the four sides, which makes five edges.
        Outline(w, {{1, 2}, {2, 3}, {1, 3}, {3, 4}, {4, 1}});
        if (c == kCategoryQuadranglePointVectorVectorVector) {
            w.ArrowBetween(kCosyBlue, 1, 2);
            w.ArrowBetween(kCosyLime, 1, 3);
            w.ArrowBetween(kCosyFuchsia, 1, 4);
        }
    } else if (c == kCategoryCirclePointVectorRadius) {
        if (const auto e = w.E()) {
            const tDirection n = tGuideWriter::N(*e);
            // The lime diameter of 2 × ℓ1 lies across the axis through H1.
            w.Segment(kCosyLime, tGuideWriter::Offset(w.H(1), w.L(1), n), tGuideWriter::Offset(w.H(1), -w.L(1), n));
        }
        w.ArrowBetween(kCosyBlue, 1, 2);
    }
    // Moving the guides out leaves the writer's vector empty; the writer ends with this call
    // anyway.
    return std::move(w.Guides);
}
