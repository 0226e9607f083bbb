// Camera glides, zoom guard, orbit drag, stereo eye positions, save/restore and the click-versus-drag test.
#include "TavikCameraProcedures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Computed in double, so the float inputs do not add rounding to the 1e-4 tolerances used below.
double Distance(const tVector3f& a, const tVector3f& b) {
    return std::sqrt(std::pow(double(a.x) - b.x, 2) + std::pow(double(a.y) - b.y, 2) +
                     std::pow(double(a.z) - b.z, 2));
}

// The angle of the eye above the horizontal plane through the look point, from the vertical offset
// and the horizontal distance.
double ElevationDegrees(const tVector3f& eye, const tVector3f& look) {
    const double h = std::hypot(double(eye.x) - look.x, double(eye.y) - look.y);
    return std::atan2(double(eye.z) - look.z, h) * 180 / M_PI;
}

TEST(Camera, StartsAtTheDefaultView) {
    tCamera camera;
    EXPECT_EQ(camera.GetPosition(), (tVector3f{94, 40, 61}));
    EXPECT_EQ(camera.GetLookPosition(), (tVector3f{0, 0, 0}));
    EXPECT_EQ(camera.ViewAngle, 45);
    EXPECT_EQ(camera.GetSavedPosition(), (tVector3f{94, 40, 61}));
    EXPECT_FALSE(camera.IsPositionMoveInProgress());
    EXPECT_FALSE(camera.IsLookPositionMoveInProgress());
    EXPECT_FALSE(camera.IsManualRotationInProgress());
}

TEST(Camera, SmoothEyeMoveTakesFifteenUpdatesAndEndsExactly) {
    tCamera camera;
    camera.SetPosition({0, 0, 100}, true);
    // A smooth set only records the target. The eye keeps its old position until Update runs.
    EXPECT_EQ(camera.GetPosition(), (tVector3f{94, 40, 61})) << "the eye waits for the first update";
    EXPECT_TRUE(camera.IsPositionMoveInProgress());
    for (int i = 1; i <= 14; ++i) {
        camera.Update();
        EXPECT_NE(camera.GetPosition(), (tVector3f{0, 0, 100})) << "update " << i;
        EXPECT_TRUE(camera.IsPositionMoveInProgress());
    }
    // The fifteenth update lands exactly on the target and ends the glide, and a further update
    // leaves the eye there.
    camera.Update();
    EXPECT_EQ(camera.GetPosition(), (tVector3f{0, 0, 100}));
    EXPECT_FALSE(camera.IsPositionMoveInProgress());
    camera.Update();
    EXPECT_EQ(camera.GetPosition(), (tVector3f{0, 0, 100}));
}

TEST(Camera, SmoothLookMoveSnapsWithinAHundredth) {
    tCamera camera;
    camera.SetLookPosition({0.05f, -0.3f, 1.5f}, true);
    camera.Update();
    // 0.05 / 15 leaves 0.0467 > 0.01, so x keeps gliding while nothing snaps early.
    EXPECT_NE(camera.GetLookPosition().x, 0.05f);
    // The count starts at 1 for the update already made. The limit of 100 only guards the loop
    // against a glide that never ends.
    int updates = 1;
    while (camera.IsLookPositionMoveInProgress() && updates < 100) {
        camera.Update();
        ++updates;
    }
    EXPECT_EQ(camera.GetLookPosition(), (tVector3f{0.05f, -0.3f, 1.5f}));
    EXPECT_EQ(updates, 15);
}

TEST(Camera, EyeComponentWithinATenthSnapsOnTheFirstStep) {
    tCamera camera;
    camera.SetPosition({94.5f, 40, 61}, true);
    camera.Update();
    // 0.5 / 15 = 0.033: after one step 0.467 is left, so it keeps moving; a 0.1 distance snaps at once.
    EXPECT_TRUE(camera.IsPositionMoveInProgress());
    tCamera near;
    // 0.09 is below the 0.1 snap distance, so the first update lands the eye on the target at
    // once.
    near.SetPosition({94.09f, 40, 61}, true);
    near.Update();
    EXPECT_EQ(near.GetPosition(), (tVector3f{94.09f, 40, 61}));
    EXPECT_FALSE(near.IsPositionMoveInProgress());
}

TEST(Camera, NonSmoothSetDoesNotEndARunningGlide) {
    tCamera camera;
    camera.SetPosition({0, 0, 100}, true);
    camera.Update();
    camera.SetPosition({1, 2, 3}, false);
    // A non-smooth set moves the eye at once, but the glide toward {0, 0, 100} keeps running.
    EXPECT_EQ(camera.GetPosition(), (tVector3f{1, 2, 3}));
    EXPECT_TRUE(camera.IsPositionMoveInProgress());
    // The old steps now lead past the target or away from it; the glide still ends on the target.
    for (int i = 0; i < 40 && camera.IsPositionMoveInProgress(); ++i) camera.Update();
    EXPECT_FALSE(camera.IsPositionMoveInProgress());
    EXPECT_EQ(camera.GetPosition(), (tVector3f{0, 0, 100}));

    tCamera away;
    away.SetPosition({0, 40, 61}, true);
    away.Update(); // x steps by -6.27 per update
    // Moving from 94 toward 0, the glide steps by 94 / 15 ≈ 6.27 per update. Jumping to -50, 50
    // past the target, makes the next step point away from it, and that update ends the glide on
    // the target.
    away.SetPosition({-50, 40, 61}, false);
    away.Update();
    EXPECT_FALSE(away.IsPositionMoveInProgress());
    EXPECT_EQ(away.GetPosition(), (tVector3f{0, 40, 61}));
}

TEST(Camera, GlideTowardsNonNumbersEnds) {
    const Single nan = std::numeric_limits<Single>::quiet_NaN();
    const Single inf = std::numeric_limits<Single>::infinity();
    tCamera camera;
    camera.SetPosition({nan, inf, -inf}, true);
    camera.SetLookPosition({nan, 0, 0}, true);
    // Targets of NaN or ±infinity must still end their glides within 30 updates, and the eye lands
    // on those exact values.
    for (int i = 0; i < 30; ++i) camera.Update();
    EXPECT_FALSE(camera.IsPositionMoveInProgress());
    EXPECT_FALSE(camera.IsLookPositionMoveInProgress());
    EXPECT_TRUE(std::isnan(camera.GetPosition().x));
    EXPECT_EQ(camera.GetPosition().y, inf);
    EXPECT_EQ(camera.GetPosition().z, -inf);

    // And back from a non-number to a number.
    camera.SetPosition({1, 2, 3}, true);
    for (int i = 0; i < 30; ++i) camera.Update();
    EXPECT_FALSE(camera.IsPositionMoveInProgress());
    EXPECT_EQ(camera.GetPosition(), (tVector3f{1, 2, 3}));
}

TEST(Camera, ZoomKeepsFiveUnitsFromTheLookPoint) {
    tCamera camera;
    camera.SetPosition({3, 3, 3}, false);
    // From (3, 3, 3), moving 8 toward the origin would end near (-1.62, -1.62, -1.62), within 5 of
    // the look point in every coordinate, so the eye does not move. Moving 8 away gives 3 + 8 / √3
    // in each coordinate.
    camera.ZoomCamera(-8);
    EXPECT_EQ(camera.GetPosition(), (tVector3f{3, 3, 3}));
    camera.ZoomCamera(8);
    const Single expected = static_cast<Single>(3 + 8 / std::sqrt(3.0));
    EXPECT_NEAR(camera.GetPosition().x, 7.6188f, 1e-4);
    EXPECT_EQ(camera.GetPosition(), (tVector3f{expected, expected, expected}));
    // One coordinate farther than 5 units is enough to allow the move.
    camera.SetPosition({0, 0, 20}, false);
    camera.ZoomCamera(-14);
    // From z = 20, moving 14 inward leaves z = 6, still more than 5 away, so the move is allowed.
    EXPECT_EQ(camera.GetPosition(), (tVector3f{0, 0, 6}));
    camera.ZoomCamera(-1);
    EXPECT_EQ(camera.GetPosition(), (tVector3f{0, 0, 6})) << "5 units away in every coordinate is too close";
}

TEST(Camera, ZoomWithTheEyeOnTheLookPointStaysPut) {
    tCamera camera;
    camera.SetPosition({0, 0, 0}, false);
    // With the eye on the look point there is no direction to move along, and the eye stays put
    // rather than becoming NaN.
    camera.ZoomCamera(8);
    EXPECT_EQ(camera.GetPosition(), (tVector3f{0, 0, 0}));
}

// The heading is measured about the origin's vertical axis. The tests that use it keep the look
// point at x = y = 0, or subtract its offset themselves.
double HeadingDegrees(const tVector3f& eye) {
    return std::atan2(double(eye.y), double(eye.x)) * 180 / M_PI;
}

TEST(Camera, DragTurnsHeadingAndElevationAtConstantDistance) {
    tCamera camera;
    camera.SetPosition({10, 10, 0}, false);
    camera.SetLookPosition({0, 0, -5}, false);
    camera.StartManualRotation(100, 100);
    EXPECT_TRUE(camera.IsManualRotationInProgress());
    // The eye starts at heading 45 degrees, 15 from the look point (√(200 + 25)). An 8-pixel drag
    // to the right turns the heading to 44 degrees, while the distance and elevation stay the
    // same.
    camera.ManualRotation(108, 100); // a = 4 -> heading -1 degree
    const tVector3f eye = camera.GetPosition();
    const tVector3f look{0, 0, -5};
    const double elevation = std::atan(5 / std::sqrt(200.0)) * 180 / M_PI;
    EXPECT_NEAR(Distance(eye, look), 15, 1e-4);
    EXPECT_NEAR(HeadingDegrees(eye), 44, 1e-4);
    EXPECT_NEAR(ElevationDegrees(eye, look), elevation, 1e-4);

    // Each drag step starts again from the saved position, it does not accumulate.
    camera.ManualRotation(108, 100);
    EXPECT_EQ(camera.GetPosition(), eye);

    camera.ManualRotation(100, 120); // b = 14 -> elevation +3.5 degrees
    EXPECT_NEAR(ElevationDegrees(camera.GetPosition(), look), elevation + 3.5, 1e-4);
    // The pointer is back at x = 100, and each step is measured from the start, so the heading
    // returns to 45 degrees.
    EXPECT_NEAR(HeadingDegrees(camera.GetPosition()), 45, 1e-4);
    EXPECT_NEAR(Distance(camera.GetPosition(), look), 15, 1e-4);
}

TEST(Camera, DragNudgesCoordinatesEqualToTheLookPoint) {
    // Eye level with the look point and on its x axis: y and z are nudged by 0.001 first, and the elevation
    // that then comes out as exactly 0 after the drag would be lifted to 0.001 degree.
    tCamera camera;
    camera.SetPosition({10, 0, 0}, false);
    camera.StartManualRotation(0, 0);
    camera.ManualRotation(8, 0);
    const tVector3f eye = camera.GetPosition();
    // Expected heading: the tilt atan(0.001 / 10) caused by the nudge on y, minus 1 degree for the
    // 8-pixel drag.
    EXPECT_NEAR(HeadingDegrees(eye), std::atan(0.001 / 10) * 180 / M_PI - 1, 1e-5);
    EXPECT_NEAR(ElevationDegrees(eye, {0, 0, 0}), std::atan(0.001 / std::hypot(10, 0.001)) * 180 / M_PI,
                1e-5);
}

TEST(Camera, DragRoundsHalvesToEven) {
    // 5 pixels * 0.5 = 2.5 rounds to 2 (heading -0.5 degree); 7 pixels = 3.5 rounds to 4 (-1 degree).
    struct Case {
        int pixels;
        double heading;
    };
    for (Case c : {Case{5, -0.5}, Case{7, -1.0}, Case{-5, 0.5}, Case{1, 0}, Case{3, -0.5}}) {
        tCamera camera;
        // y = 1e-3 differs from the look point's y, so no nudge applies and the start heading is
        // exactly atan(1e-4). For example, 3 pixels give 1.5, which rounds to 2 (-0.5 degree), and
        // 1 pixel gives 0.5, which rounds to 0.
        camera.SetPosition({10, 1e-3f, 3}, false);
        camera.StartManualRotation(0, 0);
        camera.ManualRotation(c.pixels, 0);
        const tVector3f eye = camera.GetPosition();
        EXPECT_NEAR(HeadingDegrees(eye) - std::atan(1e-4) * 180 / M_PI, c.heading, 1e-4) << c.pixels;
    }
}

TEST(Camera, LookPointBehindTheEyeInXTurnsTheRightWay) {
    tCamera camera;
    camera.SetLookPosition({10, 0, 0}, false);
    camera.SetPosition({0, 0, 1}, false);
    camera.StartManualRotation(0, 0);
    camera.ManualRotation(8, 0);
    const tVector3f eye = camera.GetPosition();
    // y is nudged to 0.001, which tilts the start heading by atan(0.001 / 10).
    const double start = 180 - std::atan(0.001 / 10) * 180 / M_PI;
    // The heading is measured about the look point at x = 10. It must drop by 1 degree, as it does
    // when the look point is ahead, and the eye keeps its distance √101.
    EXPECT_NEAR(std::atan2(double(eye.y), double(eye.x) - 10) * 180 / M_PI, start - 1, 1e-4);
    EXPECT_NEAR(Distance(eye, {10, 0, 0}), std::sqrt(101.0), 1e-4);
}

TEST(Camera, DragNeverPassesTheClampedElevation) {
    for (int direction : {1, -1}) {
        tCamera camera;
        camera.StartManualRotation(0, 0);
        // Each call is measured from the start, so the sweep tries totals up to 2000 pixels, and
        // no total may pass 89.9 degrees in either direction.
        for (int y = 0; y <= 2000; y += 50) {
            camera.ManualRotation(0, direction * y);
            const double elevation = ElevationDegrees(camera.GetPosition(), camera.GetLookPosition());
            EXPECT_LE(std::fabs(elevation), 89.9 + 1e-3) << y;
        }
        EXPECT_NEAR(ElevationDegrees(camera.GetPosition(), camera.GetLookPosition()), direction * 89.9, 1e-3);
    }
}

TEST(Camera, DragWorksWithTheEyeStraightAboveTheLookPoint) {
    tCamera camera;
    camera.SetPosition({0, 0, 50}, false);
    camera.StartManualRotation(0, 0);
    camera.ManualRotation(40, -100);
    const tVector3f eye = camera.GetPosition();
    EXPECT_FALSE(std::isnan(eye.x) || std::isnan(eye.y) || std::isnan(eye.z));
    // The drag keeps the eye at its distance of 50 from the look point.
    EXPECT_NEAR(Distance(eye, {0, 0, 0}), 50, 1e-3);
    // Both x and y are nudged to 0.001, so the drag starts at just below 90 degrees; up by 70 * 0.25.
    const double start = std::atan(50 / std::hypot(0.001, 0.001)) * 180 / M_PI;
    EXPECT_NEAR(ElevationDegrees(eye, {0, 0, 0}), start - 17.5, 1e-3);
}

TEST(Camera, DragWithTheEyeOnTheLookPointStaysFinite) {
    tCamera camera;
    camera.SetPosition({0, 0, 0}, false);
    camera.StartManualRotation(0, 0);
    // Here every coordinate equals the look point's, so all three are nudged, and the result must
    // stay finite.
    camera.ManualRotation(30, 30);
    const tVector3f eye = camera.GetPosition();
    EXPECT_TRUE(std::isfinite(eye.x) && std::isfinite(eye.y) && std::isfinite(eye.z));
    // Far from the origin the 0.001 nudge is lost in single precision; the eye must still not turn to NaN.
    camera.SetPosition({1e9f, 1e9f, 1e9f}, false);
    camera.SetLookPosition({1e9f, 1e9f, 1e9f}, false);
    camera.StartManualRotation(0, 0);
    camera.ManualRotation(30, 30);
    EXPECT_EQ(camera.GetPosition(), (tVector3f{1e9f, 1e9f, 1e9f}));
}

TEST(Camera, MovesWithoutADragOnlyRecordThePointer) {
    tCamera camera;
    camera.StartManualRotation(0, 0);
    camera.StopManualRotation();
    // After StopManualRotation the eye does not move. The pointer is still recorded, and since it
    // is 300 pixels from the start, picking is refused.
    camera.ManualRotation(300, 300);
    EXPECT_EQ(camera.GetPosition(), (tVector3f{94, 40, 61}));
    EXPECT_FALSE(camera.PickingAfterRotationAllowed());
}

TEST(Camera, StartingADragEndsTheEyeGlideButNotTheLookGlide) {
    tCamera camera;
    camera.SetPosition({0, 0, 100}, true);
    camera.SetLookPosition({1, 1, 1}, true);
    camera.Update();
    const tVector3f eye = camera.GetPosition();
    // Starting a drag stops the eye glide where it stands and saves that point as the drag's
    // starting position. The look glide continues, and the next Update leaves the eye where it is.
    camera.StartManualRotation(5, 5);
    EXPECT_FALSE(camera.IsPositionMoveInProgress());
    EXPECT_TRUE(camera.IsLookPositionMoveInProgress());
    EXPECT_EQ(camera.GetSavedPosition(), eye);
    camera.Update();
    EXPECT_EQ(camera.GetPosition(), eye);
}

TEST(Camera, PickingIsAllowedWithinFivePixels) {
    struct Case {
        int dx, dy;
        bool allowed;
    };
    // The limit is 5 pixels on each axis: ±5 is still a click, and 6 in any direction is a drag.
    for (Case c : {Case{0, 0, true}, Case{5, -5, true}, Case{-5, 5, true}, Case{6, 0, false},
                   Case{0, -6, false}, Case{-6, 0, false}, Case{0, 6, false}}) {
        tCamera camera;
        camera.StartManualRotation(200, 300);
        camera.ManualRotation(200 + c.dx, 300 + c.dy);
        EXPECT_EQ(camera.PickingAfterRotationAllowed(), c.allowed) << c.dx << "," << c.dy;
    }
    tCamera extreme;
    // INT_MIN is written as -2147483647 - 1 because the literal 2147483648 does not fit in int.
    // The span to INT_MAX exceeds the int range, and the test still expects a drag.
    extreme.StartManualRotation(-2147483647 - 1, 0);
    extreme.ManualRotation(2147483647, 0);
    EXPECT_FALSE(extreme.PickingAfterRotationAllowed());
}

TEST(Camera, StereoEyesStandAcrossTheHorizontalLineOfSight) {
    tCamera camera;
    camera.SetPosition({10, 0, 5}, false);
    camera.SetLookPosition({0, 0, 1}, false);
    // The horizontal line of sight from (10, 0, 5) runs along -x, so with a separation of 2 each
    // eye moves 1 along y, and each look point moves with its eye.
    EXPECT_EQ(camera.GetPositionLeftEye(2), (tVector3f{10, -1, 5}));
    EXPECT_EQ(camera.GetPositionRightEye(2), (tVector3f{10, 1, 5}));
    EXPECT_EQ(camera.GetLookPositionLeftEye(2), (tVector3f{0, -1, 1}));
    EXPECT_EQ(camera.GetLookPositionRightEye(2), (tVector3f{0, 1, 1}));

    camera.SetPosition({3, 4, 0}, false);
    camera.SetLookPosition({0, 0, 0}, false);
    const tVector3f left = camera.GetPositionLeftEye(1.3f);
    // The horizontal direction to the look point is (-3, -4) / 5. The left eye moves half of 1.3
    // along (4, -3) / 5, so the two eyes end up 1.3 apart.
    EXPECT_NEAR(left.x, 3 + 0.65 * 4 / 5, 1e-6);
    EXPECT_NEAR(left.y, 4 - 0.65 * 3 / 5, 1e-6);
    EXPECT_NEAR(Distance(left, camera.GetPositionRightEye(1.3f)), 1.3, 1e-6);
}

TEST(Camera, StereoEyesCoincideStraightAboveTheLookPoint) {
    tCamera camera;
    camera.SetPosition({2, 3, 40}, false);
    camera.SetLookPosition({2, 3, 0}, false);
    // With no horizontal line of sight there is no sideways direction, so both eyes and both look
    // points stay on the centre points.
    EXPECT_EQ(camera.GetPositionLeftEye(1.3f), (tVector3f{2, 3, 40}));
    EXPECT_EQ(camera.GetPositionRightEye(1.3f), (tVector3f{2, 3, 40}));
    EXPECT_EQ(camera.GetLookPositionLeftEye(1.3f), (tVector3f{2, 3, 0}));
    EXPECT_EQ(camera.GetLookPositionRightEye(1.3f), (tVector3f{2, 3, 0}));
}

TEST(Camera, SaveAndRestoreBothPoints) {
    tCamera camera;
    camera.SetPosition({1, 2, 3}, false);
    camera.SetLookPosition({4, 5, 6}, false);
    camera.SavePosition();
    camera.SaveLookPosition();
    camera.SetPosition({7, 8, 9}, false);
    camera.SetLookPosition({0, 0, 0}, false);
    // A non-smooth restore applies at once. The smooth restore of the look point only starts a
    // glide, which needs 15 updates to reach the saved point.
    camera.RestorePosition(false);
    EXPECT_EQ(camera.GetPosition(), (tVector3f{1, 2, 3}));
    camera.RestoreLookPosition(true);
    EXPECT_EQ(camera.GetLookPosition(), (tVector3f{0, 0, 0}));
    for (int i = 0; i < 15; ++i) camera.Update();
    EXPECT_EQ(camera.GetLookPosition(), (tVector3f{4, 5, 6}));
    EXPECT_FALSE(camera.IsLookPositionMoveInProgress());
}

} // namespace
