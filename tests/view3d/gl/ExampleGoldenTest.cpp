// Golden pictures of the six built-in examples after their camera glides, rendered offscreen.
#include "GLTestSupport.h"

namespace {

class ExampleGoldenTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ExampleGoldenTest, MatchesItsGoldenPicture) {
    tGLWorld world(320, 200);
    K3D_REQUIRE_GL(world);
    ASSERT_TRUE(world.LoadExample(GetParam())) << world.Disk.GetErrorMessage();
    const QImage frame = world.Frame();
    EXPECT_TRUE(MatchesGolden(frame, std::string("example_") + GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleGoldenTest,
                         ::testing::Values("EXAMPLE_BEAR", "EXAMPLE_LINE", "EXAMPLE_POINTS",
                                           "EXAMPLE_PYRAMID", "EXAMPLE_SOLARSYSTEM", "EXAMPLE_SPHERES"));

TEST(ExampleFrames, SolarSystemShowsTheTexturedSunAndPlanets) {
    tGLWorld world(320, 200);
    K3D_REQUIRE_GL(world);
    ASSERT_TRUE(world.LoadExample("EXAMPLE_SOLARSYSTEM"));
    const QImage frame = world.Frame();
    // Many warm sun-coloured pixels and several differently coloured planets on the dark sky.
    int warm = 0, blue = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const tRgb p = PixelAt(frame, x, y);
            warm += p.r > 150 && p.g > 60 && p.b < 80 && p.r > p.g;
            blue += p.b > p.r + 30 && p.b > 80;
        }
    EXPECT_GT(warm, 2000);
    EXPECT_GT(blue, 5);
}

} // namespace
