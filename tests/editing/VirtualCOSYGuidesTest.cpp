// Guides of the preview's views: what each category draws between its handles, in which colours and order.
#include "TavikCategories.h"
#include "TavikVirtualCOSYGuides.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using K = tCosyGuideKind;
// Pixel of the scene origin in each view; every arrow that shows a point's position starts here.
constexpr tCosyPoint kO{92, 92};

// Builds a guide request: the given handles and slider lengths fill their slots from index 0, and
// the view defaults to the top view.
tCosyGuideInput Input(const std::string& category, std::vector<tCosyPixels> handles, std::vector<int> lengths = {},
                      tCosyView view = tCosyView::Top) {
    tCosyGuideInput in;
    in.Category = category;
    in.View = view;
    // Every slot starts without a place, so handles a category reads beyond those passed count as
    // missing rather than as stale pixels.
    for (auto& h : in.Handles) h.Valid = false;
    for (std::size_t i = 0; i < handles.size(); ++i) in.Handles[i] = handles[i];
    for (std::size_t i = 0; i < lengths.size(); ++i) in.SliderLengths[i] = lengths[i];
    return in;
}

// Expected guide for comparison; the radius stays 0 except for circles.
tCosyGuide G(K kind, uint32_t color, tCosyPoint a, tCosyPoint b, int radius = 0) {
    return {kind, color, a, b, radius};
}

} // namespace

TEST(VirtualCOSYGuidesTest, LinesSegmentsAndPlanes) {
    // In the top view a handle's point is its first two pixel values (h1 gives p1); the third
    // value is used only by the side view.
    const tCosyPixels h1{100, 60, 80}, h2{140, 120, 30}, h3{20, 170, 90};
    const tCosyPoint p1{100, 60}, p2{140, 120}, p3{20, 170};
    struct tCase {
        const char* Category;
        std::vector<tCosyGuide> Expected;
    };
    // All categories get the same three handles and use only those they need. A free vector runs
    // from handle 2 to handle 1. The point-point cuboid draws the rectangle whose corners mix the
    // two handles, e.g. (140, 60) takes p2's first value and p1's second. A point and an unknown
    // category both draw nothing.
    const tCase cases[] = {
        {kCategoryVector, {G(K::Arrow, kCosyRed, p2, p1)}},
        {kCategoryLinePointVector,
         {G(K::Line, kCosyGray, p1, p2), G(K::Arrow, kCosyRed, kO, p1), G(K::Arrow, kCosyBlue, p1, p2)}},
        {kCategoryLinePointPoint,
         {G(K::Line, kCosyGray, p1, p2), G(K::Arrow, kCosyRed, kO, p1), G(K::Arrow, kCosyBlue, kO, p2)}},
        {kCategorySegmentPointPoint,
         {G(K::Segment, kCosyGray, p1, p2), G(K::Arrow, kCosyRed, kO, p1), G(K::Arrow, kCosyBlue, kO, p2)}},
        {kCategorySegmentPointVector, {G(K::Segment, kCosyGray, p1, p2), G(K::Arrow, kCosyBlue, p1, p2)}},
        {kCategoryPlanePointVectorVector,
         {G(K::Arrow, kCosyRed, kO, p1), G(K::Arrow, kCosyBlue, p1, p2), G(K::Arrow, kCosyGreen, p1, p3)}},
        {kCategoryPlanePointPointPoint,
         {G(K::Arrow, kCosyRed, kO, p1), G(K::Arrow, kCosyBlue, kO, p2), G(K::Arrow, kCosyGreen, kO, p3)}},
        {kCategoryPlanePointVector, {G(K::Arrow, kCosyRed, kO, p1), G(K::Arrow, kCosyBlue, p1, p2)}},
        {kCategoryCuboidPointVectorDimension, {G(K::Arrow, kCosyBlue, p1, p2)}},
        {kCategoryCuboidPointPoint,
         {G(K::Segment, kCosyGray, p1, {140, 60}), G(K::Segment, kCosyGray, {140, 60}, p2),
          G(K::Segment, kCosyGray, p2, {100, 120}), G(K::Segment, kCosyGray, {100, 120}, p1)}},
        {kCategoryTrianglePointVectorVector,
         {G(K::Segment, kCosyGray, p1, p2), G(K::Segment, kCosyGray, p2, p3), G(K::Segment, kCosyGray, p3, p1),
          G(K::Arrow, kCosyBlue, p1, p2), G(K::Arrow, kCosyLime, p1, p3)}},
        {kCategoryPoint, {}},
        {"SOMETHING:NEW", {}},
    };
    // Whole vectors are compared, so kind, colour, endpoints and order must all match; the
    // category name labels a failure.
    for (const tCase& c : cases)
        EXPECT_EQ(CosyGuidesFor(Input(c.Category, {h1, h2, h3})), c.Expected) << c.Category;
}

// A square of four handles gives eight guides, with the diagonal in the third slot and the last
// arrow running from H1 to H4.
TEST(VirtualCOSYGuidesTest, QuadrangleOutlineIncludesTheDiagonal) {
    const tCosyPixels h[] = {{10, 10, 0}, {50, 10, 0}, {50, 50, 0}, {10, 50, 0}};
    const auto guides =
        CosyGuidesFor(Input(kCategoryQuadranglePointVectorVectorVector, {h[0], h[1], h[2], h[3]}));
    // Stops the test before the fixed indices below could read past the end.
    ASSERT_EQ(guides.size(), 8u);
    EXPECT_EQ(guides[2], G(K::Segment, kCosyGray, {10, 10}, {50, 50})); // H1–H3
    EXPECT_EQ(guides[7], G(K::Arrow, kCosyFuchsia, {10, 10}, {10, 50}));
}

// The side view takes the first and third pixel values: h1 (100, 60, 80) becomes (100, 80) and h2
// becomes (140, 30).
TEST(VirtualCOSYGuidesTest, TheSideViewUsesItsOwnRows) {
    const auto guides = CosyGuidesFor(Input(kCategoryLinePointVector, {{100, 60, 80}, {140, 120, 30}}, {},
                                            tCosyView::Side));
    ASSERT_EQ(guides.size(), 3u);
    EXPECT_EQ(guides[0], G(K::Line, kCosyGray, {100, 80}, {140, 30}));
}

// A slider length of 37 becomes the circle's radius around h1, and the blue radius segment ends 37
// pixels to the right, at (137, 60).
TEST(VirtualCOSYGuidesTest, SphereRadiiFromTheSliderAndFromTheHandlesInSpace) {
    const auto byRadius = CosyGuidesFor(Input(kCategorySpherePointRadius, {{100, 60, 80}}, {37}));
    ASSERT_EQ(byRadius.size(), 3u);
    EXPECT_EQ(byRadius[0], G(K::Circle, kCosyGray, {100, 60}, {100, 60}, 37));
    EXPECT_EQ(byRadius[1], G(K::Arrow, kCosyRed, kO, {100, 60}));
    EXPECT_EQ(byRadius[2], G(K::Segment, kCosyBlue, {100, 60}, {137, 60}));

    // D counts all three pixel differences: (3, 4, 12) → 13, in both views alike.
    for (const tCosyView view : {tCosyView::Top, tCosyView::Side}) {
        // Neither handle's pixel in the current view decides the radius, so both views yield the
        // same 13.
        const auto byPoint =
            CosyGuidesFor(Input(kCategorySpherePointPoint, {{100, 60, 80}, {103, 64, 92}}, {}, view));
        ASSERT_EQ(byPoint.size(), 3u);
        EXPECT_EQ(byPoint[0].Kind, K::Circle);
        EXPECT_EQ(byPoint[0].Radius, 13);
    }
}

// The axis runs 40 pixels right from h1 to h2; guides across it lie at h1 ± radius·n, and lines
// along it get a second point 1000 pixels along e.
TEST(VirtualCOSYGuidesTest, ConeCylinderAndCircleAcrossTheAxis) {
    // Axis to the right: e = (1, 0), n = (0, 1).
    const tCosyPixels h1{50, 100, 100}, h2{90, 100, 100};
    // Radius 20: the lime segment spans (50, 120) to (50, 80), and the two grey lines run parallel
    // to the axis at y = 120 and y = 80, through x = 50 + 1000 = 1050.
    const auto cylinder = CosyGuidesFor(Input(kCategoryCylinderPointVectorRadius, {h1, h2}, {20}));
    ASSERT_EQ(cylinder.size(), 5u);
    EXPECT_EQ(cylinder[0], G(K::Segment, kCosyLime, {50, 120}, {50, 80}));
    EXPECT_EQ(cylinder[1], G(K::Line, kCosyGray, {50, 120}, {1050, 120}));
    EXPECT_EQ(cylinder[2], G(K::Line, kCosyGray, {50, 80}, {1050, 80}));

    // The lengths are the axis length 30 and radii 10 and 5: the lime base sits at x = 50 with
    // ±10, the fuchsia top at x = 50 + 30 = 80 with ±5, and the grey sides join the matching ends.
    const auto cone = CosyGuidesFor(Input(kCategoryConePointVectorLengthRadiusRadius, {h1, h2}, {30, 10, 5}));
    ASSERT_EQ(cone.size(), 6u);
    EXPECT_EQ(cone[0], G(K::Segment, kCosyLime, {50, 110}, {50, 90}));
    EXPECT_EQ(cone[1], G(K::Segment, kCosyFuchsia, {80, 105}, {80, 95}));
    EXPECT_EQ(cone[2], G(K::Segment, kCosyGray, {50, 110}, {80, 105}));
    EXPECT_EQ(cone[3], G(K::Segment, kCosyGray, {50, 90}, {80, 95}));

    // A circle draws only its diameter across the axis, ±15 around h1, plus its arrow.
    const auto circle = CosyGuidesFor(Input(kCategoryCirclePointVectorRadius, {h1, h2}, {15}));
    ASSERT_EQ(circle.size(), 2u);
    EXPECT_EQ(circle[0], G(K::Segment, kCosyLime, {50, 115}, {50, 85}));
}

TEST(VirtualCOSYGuidesTest, ConeRaysOpenSymmetricallyAboutTheAxis) {
    // α = ℓ1 × PW / S = 37 × 100 / 185 = 20°.
    const tCosyPixels h1{50, 100, 100}, h2{150, 100, 100};
    // h1 to h2 is 100 pixels, so each ray passes a point 100 pixels out at ±20°: 100·cos 20° ≈
    // 93.97 → 94 and 100·sin 20° ≈ 34.2 → 34, giving (144, 134) and (144, 66).
    const auto rays = CosyGuidesFor(Input(kCategoryConePointVectorAngle, {h1, h2}, {37}));
    ASSERT_EQ(rays.size(), 4u);
    const int dy = static_cast<int>(std::lround(100 * std::sin(20 * std::numbers::pi / 180)));
    const int dx = static_cast<int>(std::lround(100 * std::cos(20 * std::numbers::pi / 180)));
    EXPECT_EQ(rays[0], G(K::Ray, kCosyGray, {50, 100}, {50 + dx, 100 + dy}));
    EXPECT_EQ(rays[1], G(K::Ray, kCosyGray, {50, 100}, {50 + dx, 100 - dy}));
    // The double cone draws the same two directions as full lines through h1 instead of rays.
    const auto lines = CosyGuidesFor(Input(kCategoryDoubleConePointVectorAngle, {h1, h2}, {37}));
    EXPECT_EQ(lines[0].Kind, K::Line);
    EXPECT_EQ(lines[1].Kind, K::Line);
}

// Where handle 1 and 2 share a pixel of a view there is no direction across the axis: only the arrows stay.
TEST(VirtualCOSYGuidesTest, GuidesAcrossAnUndefinedAxisAreLeftOut) {
    // Both handles sit at (50, 100) in the top view but at rows 40 and 90 in the side view, where
    // the axis has a direction.
    const tCosyPixels h1{50, 100, 40}, h2{50, 100, 90}; // same pixel in the top view only
    for (const char* category : {kCategoryCylinderPointVectorRadius, kCategoryConePointVectorLengthRadiusRadius,
                                 kCategoryCirclePointVectorRadius}) {
        // One list of lengths serves all three categories: cylinder and circle read only the
        // first, the cone reads all three.
        const auto top = CosyGuidesFor(Input(category, {h1, h2}, {20, 10, 5}));
        for (const tCosyGuide& g : top) EXPECT_EQ(g.Kind, K::Arrow) << category;
        const auto side = CosyGuidesFor(Input(category, {h1, h2}, {20, 10, 5}, tCosyView::Side));
        EXPECT_GT(side.size(), top.size()) << category;
    }
}

// Handle 2 loses its place after the request is built, so the line and the blue arrow, which need
// both handles, drop out; only handle 1's red position arrow remains.
TEST(VirtualCOSYGuidesTest, HandlesWithoutAPlaceDrawNoGuides) {
    tCosyGuideInput in = Input(kCategoryLinePointVector, {{100, 60, 80}, {140, 120, 30}});
    in.Handles[1].Valid = false;
    const auto guides = CosyGuidesFor(in);
    ASSERT_EQ(guides.size(), 1u);
    EXPECT_EQ(guides[0], G(K::Arrow, kCosyRed, kO, {100, 60}));
}
