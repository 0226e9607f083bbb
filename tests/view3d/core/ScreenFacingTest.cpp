// The turn of triangles on screen: decided where it is plain, left open near the eye plane and for slivers.
#include "TavikScreenFacing.h"
#include "TavikViewTransforms.h"

#include <gtest/gtest.h>

namespace {

TEST(ScreenFacing, TurnFollowsTheCornerOrderAndTheSideSeenFrom) {
    const tMatrix4f identity = MatrixIdentity();
    const tVector3f a{-0.5f, -0.5f, 0.5f}, b{0.5f, -0.5f, 0.5f}, c{0, 0.5f, 0.5f};
    EXPECT_EQ(ScreenFacingOf(a, b, c, identity, 200, 100), tScreenFacing::CounterClockwise);
    EXPECT_EQ(ScreenFacingOf(a, c, b, identity, 200, 100), tScreenFacing::Clockwise);

    // A triangle in the scene's x–z plane seen from in front and from behind through the frame's own
    // projection turns the other way round.
    const tMatrix4f projection = FrameProjection(45, 320, 200);
    const tVector3f p = SceneToView({-10, 0, 0}), q = SceneToView({10, 0, 0}), r = SceneToView({0, 0, 10});
    const tMatrix4f front = MatrixMultiply(FrameView({0, -100, 0}, {0, 0, 0}), projection);
    const tMatrix4f back = MatrixMultiply(FrameView({0, 100, 0}, {0, 0, 0}), projection);
    const tScreenFacing seenFront = ScreenFacingOf(p, q, r, front, 320, 200);
    const tScreenFacing seenBack = ScreenFacingOf(p, q, r, back, 320, 200);
    ASSERT_NE(seenFront, tScreenFacing::Unsure);
    ASSERT_NE(seenBack, tScreenFacing::Unsure);
    EXPECT_NE(seenFront, seenBack);
}

TEST(ScreenFacing, DoubtfulTrianglesAreLeftOpen) {
    const tMatrix4f projection = FrameProjection(45, 320, 200);
    const tMatrix4f toClip = MatrixMultiply(FrameView({0, -100, 0}, {0, 0, 0}), projection);
    struct tCase {
        const char* What;
        tVector3f A, B, C;
    };
    const tCase cases[] = {
        {"a corner behind the eye", {-10, 0, 0}, {10, 0, 0}, {0, -150, 10}},
        {"a corner in the eye plane", {-10, 0, 0}, {10, 0, 0}, {0, -100, 10}},
        {"a sliver a hundredth of a pixel thick", {-10, 0, 0}, {10, 0, 0}, {0, 0, 0.002f}},
        {"all corners in one point", {1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
        {"a corner far off to the side", {-10, 0, 0}, {10, 0, 0}, {1e30f, 0, 10}},
    };
    for (const tCase& c : cases)
        EXPECT_EQ(ScreenFacingOf(SceneToView(c.A), SceneToView(c.B), SceneToView(c.C), toClip, 320, 200),
                  tScreenFacing::Unsure)
            << c.What;
}

} // namespace
