// The textbook view's matrices: the projection u = y − x/2, v = z − x/2 through the device's row-vector
// pipeline, depth order, zoom and pan, and a click in the textbook view picking a point.
#include "TavikMath.h"
#include "TavikObjectsProcedures.h"
#include "TavikObliqueView.h"
#include "TavikPicking.h"
#include "TavikRandom.h"
#include "TavikSceneProcedures.h"
#include "TavikViewTransforms.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the oblique textbook projection, in which a scene point (x, y, z) lands at u = y − x/2, v
// = z − x/2. Screen carries a scene point through SceneToView and Vec3Project, using the oblique
// projection and view matrices on an 800 × 600 viewport. The results are compared with the pixel
// that u and v predict for the camera's zoom and centre. The tests also cover depth order along
// the projection direction, zoom clamping, panning, the pick ray and picking objects by a click.
constexpr int kW = 800, kH = 600;

tVector3f Screen(const tVector3f& scene, const tObliqueCamera& camera) {
    const tViewport vp{0, 0, kW, kH, 0, 1};
    // The world matrix is the identity, so only the oblique projection and view place the point.
    return Vec3Project(SceneToView(scene), vp, ObliqueProjection(camera, kW, kH), ObliqueView(camera),
                       MatrixIdentity());
}

struct tProjectionCase {
    tVector3f Scene;
    double u, v;
};

TEST(ObliqueView, ProjectsPointsAxisEndsAndSegmentEndsToTheirTextbookPlaces) {
    // Each case lists a scene point with its u and v. For example, (−4, 2, 1) gives u = 2 + 2 = 4
    // and v = 1 + 2 = 3. (4, 2, 2) gives u = 2 − 2 = 0 and v = 2 − 2 = 0, the same pixel as the
    // origin.
    const tProjectionCase cases[] = {
        {{0, 0, 0}, 0, 0},      {{2, 3, 4}, 2, 3},        {{1, 0, 0}, -0.5, -0.5}, {{0, 1, 0}, 1, 0},
        {{0, 0, 1}, 0, 1},      {{10, 0, 0}, -5, -5},     {{0, -7, 0}, -7, 0},     {{0, 0, 5}, 0, 5},
        {{-4, 2, 1}, 4, 3},     {{3, -1, 2.5f}, -2.5, 1}, {{4, 2, 2}, 0, 0},
    };
    // The second camera has a zoom other than 1 and a centre away from the origin, so the expected
    // formula checks both scaling and centring.
    for (const tObliqueCamera camera : {tObliqueCamera{}, tObliqueCamera{2.5f, 1, -2}}) {
        const double perUnit = kObliquePixelsPerUnit * camera.Zoom;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.Scene.x << " " << c.Scene.y << " " << c.Scene.z << " zoom "
                                            << camera.Zoom);
            const tObliquePoint uv = ObliqueUV(c.Scene);
            EXPECT_DOUBLE_EQ(uv.u, c.u);
            EXPECT_DOUBLE_EQ(uv.v, c.v);
            const tVector3f s = Screen(c.Scene, camera);
            EXPECT_NEAR(s.x, kW / 2.0 + (c.u - camera.CentreU) * perUnit, 0.01);
            // Screen y grows downwards, so a larger v gives a smaller y.
            EXPECT_NEAR(s.y, kH / 2.0 - (c.v - camera.CentreV) * perUnit, 0.01);
            // Every case must stay strictly inside the depth range (0, 1) of the viewport, so no
            // point is clipped.
            EXPECT_GT(s.z, 0);
            EXPECT_LT(s.z, 1);
        }
    }
}

TEST(ObliqueView, OneCentimetreIsOneUnitAtFullSize) {
    const tObliqueCamera camera;
    const tVector3f a = Screen({0, 0, 0}, camera), b = Screen({0, 1, 0}, camera), c = Screen({0, 0, 1}, camera);
    // 96 / 2.54 ≈ 37.795 pixels stand for one unit at zoom 1.
    EXPECT_NEAR(b.x - a.x, 96 / 2.54, 1e-3);
    EXPECT_NEAR(a.y - c.y, 96 / 2.54, 1e-3);
    // The x axis is drawn at 45° shortened by ½√2.
    const tVector3f x = Screen({1, 0, 0}, camera);
    // (1, 0, 0) has u = v = −0.5, so its pixel lies perUnit · √0.5 from the origin, to the left
    // and lower on the screen.
    EXPECT_NEAR(std::hypot(x.x - a.x, x.y - a.y), 96 / 2.54 * std::sqrt(0.5), 1e-3);
    EXPECT_LT(x.x, a.x);
    EXPECT_GT(x.y, a.y);
}

TEST(ObliqueView, PointsTowardsTheViewerLieNearer) {
    const tObliqueCamera camera;
    // Along the projection direction (2, 1, 1) a point lands on the same pixel but nearer.
    const tVector3f far = Screen({0, 0, 0}, camera), near = Screen({2, 1, 1}, camera);
    EXPECT_NEAR(far.x, near.x, 1e-3);
    EXPECT_NEAR(far.y, near.y, 1e-3);
    EXPECT_LT(near.z, far.z);
    // Moving along +x brings a point nearer the viewer, while moving along −y sends it farther
    // away.
    EXPECT_LT(Screen({5, 0, 0}, camera).z, far.z);
    EXPECT_GT(Screen({0, -5, 0}, camera).z, far.z);
}

TEST(ObliqueView, ZoomIsClampedAndPanFollowsTheMouse) {
    tObliqueCamera camera;
    // The factor multiplies the zoom, which is clamped to [kObliqueMinZoom, kObliqueMaxZoom].
    camera.ZoomBy(1000);
    EXPECT_EQ(camera.Zoom, kObliqueMaxZoom);
    camera.ZoomBy(1e-6);
    EXPECT_EQ(camera.Zoom, kObliqueMinZoom);
    // A factor of zero, a negative factor and NaN must leave the zoom at the minimum it already
    // has.
    camera.ZoomBy(0);
    camera.ZoomBy(-2);
    camera.ZoomBy(std::nan(""));
    EXPECT_EQ(camera.Zoom, kObliqueMinZoom);

    camera = {};
    const tVector3f before = Screen({2, 3, 4}, camera);
    // Panning moves the whole picture by exactly the given pixels, in screen coordinates.
    camera.PanByPixels(40, -25);
    const tVector3f after = Screen({2, 3, 4}, camera);
    EXPECT_NEAR(after.x - before.x, 40, 1e-2);
    EXPECT_NEAR(after.y - before.y, -25, 1e-2);
}

TEST(ObliqueView, ThePickRayRunsAlongTheProjectionDirection) {
    tPickView view;
    view.Viewport = {0, 0, kW, kH, 0, 1};
    view.Projection = ObliqueProjection({}, kW, kH);
    view.View = ObliqueView({});
    ASSERT_TRUE(IsParallelProjection(view.Projection));
    const tVector3f s = Screen({2, 3, 4}, {});
    const tPickRay ray = ComputePickRay(static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y)), view);
    // Scene direction −(2, 1, 1) is view −(1, 2, 1).
    const double k = 1 / std::sqrt(6.0);
    EXPECT_NEAR(ray.Direction.x, -1 * k, 1e-4);
    EXPECT_NEAR(ray.Direction.y, -2 * k, 1e-4);
    EXPECT_NEAR(ray.Direction.z, -1 * k, 1e-4);
    // The ray passes within a pixel of the point (2, 3, 4).
    const tVector3f p = SceneToView({2, 3, 4});
    const tVector3f o{p.x - ray.Origin.x, p.y - ray.Origin.y, p.z - ray.Origin.z};
    const double along = o.x * ray.Direction.x + o.y * ray.Direction.y + o.z * ray.Direction.z;
    // The perpendicular distance comes from Pythagoras, o·o − along². It is clamped at 0 so
    // rounding cannot give the square root of a negative number.
    const double off = std::sqrt(std::max(0.0, double(DotProduct(o, o)) - along * along));
    EXPECT_GT(along, 0);
    // The click pixel was rounded, so the ray may miss by up to about half a pixel on each axis.
    // 1.5 pixels in units leaves room for that.
    EXPECT_LT(off, 1.0 / kObliquePixelsPerUnit * 1.5);
}

TEST(ObliqueView, AClickInTheTextbookViewPicksThePointUnderTheMouse) {
    tRandomGenerator rng;
    tObjectControls store(rng);
    store.DeleteAllObjects();
    const std::string a = store.CreateNewObject("A", "POINT");
    store.SetVector(a, 1, {2, 3, 4}, false);
    const std::string b = store.CreateNewObject("B", "POINT");
    store.SetVector(b, 1, {0, -3, 0}, false);
    // C lies on A's line of sight, behind it: both are under the mouse.
    const std::string c = store.CreateNewObject("C", "POINT");
    // (−2, 1, 2) = A − 2·(2, 1, 1), which gives the same u = 2 and v = 3 as A, but farther away.
    store.SetVector(c, 1, {-2, 1, 2}, false);
    tScene scene;
    tPicker picker;
    tPickView view;
    view.Viewport = {0, 0, kW, kH, 0, 1};
    view.Projection = ObliqueProjection({}, kW, kH);
    view.View = ObliqueView({});
    const tVector3f at = Screen({2, 3, 4}, {});
    const auto hits = picker.PickObjects(store, DrawSizesOf(scene), view, static_cast<int>(std::lround(at.x)),
                                         static_cast<int>(std::lround(at.y)));
    // Both points under the ray are returned in creation order, not by depth.
    EXPECT_EQ(hits, (std::vector<std::string>{"A", "C"}));
    const tVector3f bAt = Screen({0, -3, 0}, {});
    // B has u = −3 and v = 0, so its pixel is apart from A's and picks only B.
    EXPECT_EQ(picker.PickObjects(store, DrawSizesOf(scene), view, static_cast<int>(std::lround(bAt.x)),
                                 static_cast<int>(std::lround(bAt.y))),
              std::vector<std::string>{"B"});
    // No object projects near the top-left corner pixel.
    EXPECT_TRUE(picker.PickObjects(store, DrawSizesOf(scene), view, 5, 5).empty());
}

} // namespace
