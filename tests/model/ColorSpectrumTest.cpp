// The colour spectrum picture and the random colours of new objects.
#include "TavikColorSpectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Every test reads the same picture through this helper, so the pixel expectations below all
// describe one shared spectrum.
const tColorSpectrum& Picture() {
    return ColorSpectrum();
}

} // namespace

// The picture is 262 columns by 100 rows with three bytes per pixel, so 78600 bytes in all.
TEST(ColorSpectrum, Is262By100RgbPixels) {
    EXPECT_EQ(Picture().Bytes().size(), 262u * 100u * 3u);
    // Row-major layout: pixel (x, y) starts at (y * 262 + x) * 3.
    const auto& bytes = Picture().Bytes();
    const tRGB8 p = Picture().Pixel(57, 83);
    // Worked offset for pixel (57, 83): (83 * 262 + 57) * 3 = 21803 * 3 = 65409, and the next two
    // bytes hold green and blue.
    const std::size_t i = (83u * 262u + 57u) * 3u;
    EXPECT_EQ((tRGB8{bytes[i], bytes[i + 1], bytes[i + 2]}), p);
    // Reads outside the picture, whether past the last column or above row 0, give black instead
    // of failing.
    EXPECT_EQ(Picture().Pixel(262, 0), (tRGB8{0, 0, 0}));
    EXPECT_EQ(Picture().Pixel(0, -1), (tRGB8{0, 0, 0}));
}

// Row 50 is the fully saturated row. The hues step 60° every 40 columns, starting at magenta in
// column 0.
TEST(ColorSpectrum, SaturatedRowRunsThroughTheHuesFromMagenta) {
    struct Case {
        int column;
        tRGB8 expected;
        const char* hue;
    };
    const Case cases[] = {
        {0, {255, 0, 255}, "magenta"}, {40, {255, 0, 0}, "red"},     {80, {255, 255, 0}, "yellow"},
        {120, {0, 255, 0}, "green"},   {160, {0, 255, 255}, "cyan"}, {200, {0, 0, 255}, "blue"},
    };
    for (const Case& c : cases) EXPECT_EQ(Picture().Pixel(c.column, 50), c.expected) << c.hue;
    // 1.5° per column: column 20 is halfway from magenta to red.
    EXPECT_EQ(Picture().Pixel(20, 50), (tRGB8{255, 0, 128}));
}

// Column 40 is the red column. Its top pixel keeps red at 255 with the other channels just below
// white, and its bottom pixel is red scaled to about 43 of 255.
TEST(ColorSpectrum, BrightnessGoesFromAlmostWhiteToAboutOneSixth) {
    const tRGB8 top = Picture().Pixel(40, 0);
    EXPECT_EQ(top.r, 255);
    EXPECT_GE(std::min(top.g, top.b), 235) << "almost white";
    EXPECT_LT(std::min(top.g, top.b), 255) << "but not quite";
    const tRGB8 bottom = Picture().Pixel(40, 99);
    // 0.17 * 255 is about 43.4, and the tolerance of 3 allows for rounding in the picture.
    EXPECT_NEAR(bottom.r, 0.17 * 255, 3);
    EXPECT_EQ(bottom.g, 0);
    // Saturation grows monotonically down to row 50, brightness falls after it.
    for (int y = 1; y <= 99; ++y) {
        const tRGB8 above = Picture().Pixel(120, y - 1), here = Picture().Pixel(120, y);
        if (y <= 50)
            EXPECT_LE(here.r, above.r) << "row " << y;
        else
            EXPECT_LE(here.g, above.g) << "row " << y;
    }
}

// After the hue columns comes one black column (238), then 23 grey columns (239 to 261). These run
// from white at the top row to black at the bottom row.
TEST(ColorSpectrum, EndsWithABlackColumnAndAGreyRamp) {
    for (int y = 0; y < 100; ++y) EXPECT_EQ(Picture().Pixel(238, y), (tRGB8{0, 0, 0})) << "row " << y;
    for (int x = 239; x < 262; ++x) {
        EXPECT_EQ(Picture().Pixel(x, 0), (tRGB8{255, 255, 255}));
        EXPECT_EQ(Picture().Pixel(x, 99), (tRGB8{0, 0, 0}));
        const tRGB8 mid = Picture().Pixel(x, 50);
        EXPECT_EQ(mid.r, mid.g);
        EXPECT_EQ(mid.g, mid.b);
    }
}

TEST(RandomSpectrumColor, ComesFromRowsThirtyToSixtyNineWithAlphaPointEight) {
    // The allowed set holds every colour in rows 30 to 69 across all 262 columns, so the black
    // column and grey ramp are valid draws too.
    std::set<std::tuple<int, int, int>> allowed;
    for (int y = 30; y < 70; ++y)
        for (int x = 0; x < 262; ++x) {
            const tRGB8 p = Picture().Pixel(x, y);
            allowed.insert({p.r, p.g, p.b});
        }
    tRandomGenerator rng(12345);
    bool sawGreyStrip = false;
    for (int i = 0; i < 2000; ++i) {
        const tVector4f c = GenerateRandomColorFromSpectrum(rng);
        // The alpha is compared exactly, so the generator must produce exactly 0.8f.
        EXPECT_EQ(c.a, 0.8f);
        const int r = static_cast<int>(std::nearbyint(c.r * 255)),
                  g = static_cast<int>(std::nearbyint(c.g * 255)),
                  b = static_cast<int>(std::nearbyint(c.b * 255));
        // Channels must be byte values divided by 255, so rounding back to a byte loses nothing.
        EXPECT_EQ(c.r, static_cast<Single>(r / 255.0));
        ASSERT_TRUE(allowed.count({r, g, b})) << r << " " << g << " " << b;
        if (r == g && g == b) sawGreyStrip = true;
    }
    EXPECT_TRUE(sawGreyStrip) << "the black column and grey ramp are part of the choice";
}

// Two generators with the same seed must give the same sequence of colours.
TEST(RandomSpectrumColor, IsReproducibleWithTheSameSeed) {
    tRandomGenerator a(7), b(7);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(GenerateRandomColorFromSpectrum(a), GenerateRandomColorFromSpectrum(b));
}
