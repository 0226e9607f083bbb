// What the view volume keeps (spheres wholly outside go, partly visible ones stay), the screen rectangle a
// sphere can cover, and the view volume of a part of the screen.
#include "TavikFrustum.h"
#include "TavikViewTransforms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Eye 100 units before the origin on view −x… seen in view coordinates: the camera stands at scene
// (0, −100, 0), i.e. view (−100, 0, 0), and looks at the origin; 640 × 480 pixels, 45°.
struct tView {
    tMatrix4f View = FrameView({0, -100, 0}, {0, 0, 0});
    tMatrix4f Projection = FrameProjection(45, 640, 480);
    tViewport Viewport{0, 0, 640, 480, 0, 1};
};

// A view-coordinate point that projects onto pixel (x, y) at the given distance from the eye.
tVector3f PointAtPixel(const tView& v, Single x, Single y, Single Distance) {
    const tPixelRay ray = ComputePixelRay(int(x), int(y), v.Viewport, v.Projection, v.View);
    const tVector3f d = Vec3Normalize(ray.Direction);
    return {ray.Origin.x + d.x * Distance, ray.Origin.y + d.y * Distance, ray.Origin.z + d.z * Distance};
}

TEST(Frustum, KeepsWhatTheViewCanSeeAndDropsWhatLiesWhollyOutside) {
    const tView v;
    const tFrustum frustum(v.View, v.Projection);
    const tVector3f left = PointAtPixel(v, 0, 240, 100);
    const tVector3f farRight = PointAtPixel(v, 2000, 240, 100);
    struct {
        const char* name;
        tBoundingSphere sphere;
        bool visible;
    } cases[] = {
        {"at the look point", {{0, 0, 0}, 1}, true},
        {"centre on the left edge, half in view", {left, 2}, true},
        {"centre just beyond the left edge, reaching in", {{left.x, left.y - 3, left.z}, 5}, true},
        {"far beyond the right edge", {farRight, 5}, false},
        {"behind the eye", {{-200, 0, 0}, 10}, false},
        {"around the eye", {{-100, 0, 0}, 10}, true},
        {"beyond the far plane", {{200000, 0, 0}, 10}, false},
        {"high above the view", {{0, 0, 5000}, 10}, false},
        {"no size known", {{0, 0, 5000}, -1}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frustum.MayBeVisible(c.sphere), c.visible);
    }
}

TEST(Frustum, ScreenRectangleHoldsTheSpheresPicture) {
    const tView v;
    const tBoundingSphere sphere{PointAtPixel(v, 400, 100, 80), 3};
    tPixelRect rect;
    ASSERT_TRUE(ScreenRectOfSphere(sphere, v.Viewport, v.Projection, v.View, rect));
    EXPECT_LT((rect.Right - rect.Left) * (rect.Bottom - rect.Top), 640 * 480 / 20) << "a small sphere, a small part";
    const tMatrix4f identity = MatrixIdentity();
    // Points on the sphere in all directions project into the rectangle.
    for (int i = 0; i < 26; ++i) {
        const int dx = i % 3 - 1, dy = i / 3 % 3 - 1, dz = i / 9 % 3 - 1;
        const Single len = std::sqrt(Single(dx * dx + dy * dy + dz * dz));
        if (len == 0) continue;
        const tVector3f p{sphere.Centre.x + 3 * dx / len, sphere.Centre.y + 3 * dy / len,
                          sphere.Centre.z + 3 * dz / len};
        const tVector3f s = Vec3Project(p, v.Viewport, v.Projection, v.View, identity);
        EXPECT_GE(s.x, rect.Left);
        EXPECT_LT(s.x, rect.Right);
        EXPECT_GE(s.y, rect.Top);
        EXPECT_LT(s.y, rect.Bottom);
    }
    // A sphere reaching behind the near plane has no bounded picture.
    EXPECT_FALSE(ScreenRectOfSphere({{-99, 0, 0}, 3}, v.Viewport, v.Projection, v.View, rect));
    EXPECT_FALSE(ScreenRectOfSphere({{0, 0, 0}, -1}, v.Viewport, v.Projection, v.View, rect));
}

TEST(Frustum, VolumeOfAScreenPartHoldsJustThatPart) {
    const tView v;
    const tPixelRect part{100, 50, 200, 150};
    const tFrustum frustum(v.View, ProjectionOfRect(v.Projection, v.Viewport, part));
    struct {
        const char* name;
        Single x, y;
        bool visible;
    } cases[] = {
        {"middle of the part", 150, 100, true},
        {"just inside its left edge", 101, 100, true},
        {"just inside its bottom edge", 150, 149, true},
        {"well left of it", 60, 100, false},
        {"well below it", 150, 200, false},
        {"the view's centre", 320, 240, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frustum.MayBeVisible({PointAtPixel(v, c.x, c.y, 90), 0.01f}), c.visible);
    }
}

TEST(PixelRect, UnitesRectanglesAndIgnoresEmptyOnes) {
    tPixelRect r;
    r.Unite({});
    EXPECT_TRUE(r.IsEmpty());
    r.Unite({10, 20, 30, 40});
    r.Unite({5, 25, 12, 60});
    r.Unite({100, 100, 100, 200}); // empty
    EXPECT_EQ(r.Left, 5);
    EXPECT_EQ(r.Top, 20);
    EXPECT_EQ(r.Right, 30);
    EXPECT_EQ(r.Bottom, 60);
}

} // namespace

namespace {

// The pixel a view-coordinate point projects to.
tScreenPoint Pixel(const tView& v, const tVector3f& p) {
    const tVector3f s = Vec3Project(p, v.Viewport, v.Projection, v.View, MatrixIdentity());
    return {s.x, s.y};
}

bool Holds(const std::vector<tScreenPoint>& Points, const tScreenPoint& p, double Room) {
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (const tScreenPoint& q : Points)
        left = std::min(left, q.x), right = std::max(right, q.x), top = std::min(top, q.y), bottom = std::max(bottom, q.y);
    return p.x >= left - Room && p.x <= right + Room && p.y >= top - Room && p.y <= bottom + Room;
}

} // namespace

TEST(ScreenCover, FootprintOfPointsWhollyInFrontIsTheirPixels) {
    const tView v;
    const tScreenCover cover(v.Viewport, v.Projection, v.View);
    const tVector3f points[] = {PointAtPixel(v, 100, 50, 80), PointAtPixel(v, 300, 400, 120), PointAtPixel(v, 500, 60, 90)};
    std::vector<tScreenPoint> footprint;
    ASSERT_TRUE(cover.Footprint(points, 3, footprint));
    ASSERT_EQ(footprint.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const tScreenPoint expected = Pixel(v, points[i]);
        EXPECT_NEAR(footprint[size_t(i)].x, expected.x, 1e-3);
        EXPECT_NEAR(footprint[size_t(i)].y, expected.y, 1e-3);
    }
}

// A segment from before the eye to far behind it: its picture is cut where it crosses the near plane, and
// every point of it that can be seen lies within the footprint.
TEST(ScreenCover, FootprintIsCutAtTheNearPlane) {
    const tView v;
    const tScreenCover cover(v.Viewport, v.Projection, v.View);
    const tVector3f ahead = PointAtPixel(v, 400, 300, 50);
    const tVector3f behind{-300, 40, -30}; // 200 units behind the eye, off to the side
    const tVector3f points[] = {ahead, behind};
    std::vector<tScreenPoint> footprint;
    ASSERT_TRUE(cover.Footprint(points, 2, footprint));
    ASSERT_EQ(footprint.size(), 2u) << "the point ahead and the crossing of the near plane";
    for (int i = 0; i <= 100; ++i) {
        const Single t = Single(i) / 100;
        const tVector3f p{ahead.x + t * (behind.x - ahead.x), ahead.y + t * (behind.y - ahead.y),
                          ahead.z + t * (behind.z - ahead.z)};
        if (!(Vec3ClipW(p, v.Projection, v.View, MatrixIdentity()) > kNearPlane)) break;
        EXPECT_TRUE(Holds(footprint, Pixel(v, p), 0.01)) << "t = " << t;
    }
    // Wholly behind the near plane: nothing to paint.
    const tVector3f back[] = {behind, {-250, 0, 0}};
    ASSERT_TRUE(cover.Footprint(back, 2, footprint));
    EXPECT_TRUE(footprint.empty());
    const tVector3f lost[] = {ahead, {NAN, 0, 0}};
    EXPECT_FALSE(cover.Footprint(lost, 2, footprint));
}

TEST(ScreenCover, SphereRectangleMatchesTheFreeFunction) {
    const tView v;
    const tScreenCover cover(v.Viewport, v.Projection, v.View);
    for (const tBoundingSphere& s : {tBoundingSphere{{0, 0, 0}, 5}, tBoundingSphere{PointAtPixel(v, 600, 20, 200), 30},
                                     tBoundingSphere{{-99, 0, 0}, 3}}) {
        tPixelRect a, b;
        const bool fast = cover.RectOfSphere(s, a);
        EXPECT_EQ(fast, ScreenRectOfSphere(s, v.Viewport, v.Projection, v.View, b));
        if (fast) {
            EXPECT_EQ(a, b);
        }
    }
}
