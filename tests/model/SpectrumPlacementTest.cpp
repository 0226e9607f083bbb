// Picking colours from spectrum controls of both panel sizes and placing the selector on a colour.
#include "TavikSpectrumPlacement.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

struct tControl {
    const char* Label;
    int Width, Height;
};
// The scene panel's and the appearance panel's controls.
constexpr tControl kControls[] = {{"scene panel", 261, 98}, {"appearance panel", 214, 98}};

const tColorSpectrum& Picture() {
    return ColorSpectrum();
}

TEST(SpectrumPlacement, PointsAreHeldInsideTheControlAndScaledToThePicture) {
    struct tCase {
        const char* Label;
        int X, Y;
        tSpectrumPoint Held;
        bool Clamped;
    };
    for (const tControl& control : kControls) {
        SCOPED_TRACE(control.Label);
        const int right = control.Width - 1, bottom = control.Height - 1;
        const tCase cases[] = {
            {"top left", 0, 0, {0, 0}, false},
            {"inside", 100, 40, {100, 40}, false},
            {"beyond the right edge", control.Width + 200, 40, {right, 40}, true},
            {"one past the right edge", control.Width, 40, {right, 40}, true},
            {"left of the picture", -15, 40, {0, 40}, true},
            {"below", 100, control.Height + 3, {100, bottom}, true},
            {"above and right", 5000, -5000, {right, 0}, true},
        };
        for (const tCase& c : cases) {
            const tSpectrumPick pick = PickSpectrumColor(c.X, c.Y, control.Width, control.Height);
            EXPECT_EQ(pick.Point, c.Held) << c.Label;
            EXPECT_EQ(pick.Clamped, c.Clamped) << c.Label;
            EXPECT_EQ(pick.Color, Picture().Pixel(pick.Pixel.X, pick.Pixel.Y)) << c.Label;
        }
        // The corners of the control are the corners of the picture.
        EXPECT_EQ(PickSpectrumColor(right, bottom, control.Width, control.Height).Pixel,
                  (tSpectrumPoint{tColorSpectrum::kWidth - 1, tColorSpectrum::kHeight - 1}));
    }
}

TEST(SpectrumPlacement, DraggingBeyondTheRightEdgeKeepsTheColourOfTheLastColumn) {
    for (const tControl& control : kControls) {
        for (int y : {0, 30, 97}) {
            const tSpectrumPick beyond =
                PickSpectrumColor(control.Width + 40, y, control.Width, control.Height);
            EXPECT_EQ(beyond.Pixel.X, tColorSpectrum::kWidth - 1) << control.Label;
            EXPECT_EQ(beyond.Color,
                      PickSpectrumColor(control.Width - 1, y, control.Width, control.Height).Color);
        }
    }
}

TEST(SpectrumPlacement, AControlLargerThanThePictureNeverLooksPastIt) {
    // Rounding the last column of a wide control up would read one pixel beyond the picture (black).
    const tSpectrumPick pick = PickSpectrumColor(599, 0, 600, 300);
    EXPECT_EQ(pick.Pixel.X, tColorSpectrum::kWidth - 1);
    EXPECT_EQ(pick.Color, Picture().Pixel(tColorSpectrum::kWidth - 1, 0));
    EXPECT_EQ(pick.Color, (tRGB8{255, 255, 255}));
}

TEST(SpectrumPlacement, ChannelsBecomeBytesHeldToTheirRange) {
    struct tCase {
        Single Value;
        uint8_t Byte;
    };
    // 0.5 is the one channel a float holds that lands exactly on a half (127.5).
    const tCase cases[] = {{0, 0},
                           {1, 255},
                           {0.5f, 128},
                           {0.2f, 51},
                           {-0.2f, 0},
                           {1.7f, 255},
                           {std::numeric_limits<float>::quiet_NaN(), 0},
                           {std::numeric_limits<float>::infinity(), 255}};
    for (const tCase& c : cases) EXPECT_EQ(SpectrumColorFromChannels(c.Value, 0, 0).r, c.Byte) << c.Value;
    EXPECT_EQ(SpectrumColorFromChannels(0.2f, 0.4f, 0.6f), (tRGB8{51, 102, 153}));
}

TEST(SpectrumPlacement, TheSelectorGoesWherePickingGivesTheSameColour) {
    for (const tControl& control : kControls) {
        SCOPED_TRACE(control.Label);
        for (int y = 0; y < control.Height; y += 11)
            for (int x = 0; x < control.Width; x += 13) {
                const tRGB8 color = PickSpectrumColor(x, y, control.Width, control.Height).Color;
                const auto spot = FindSpectrumColor(color, control.Width, control.Height);
                ASSERT_TRUE(spot.has_value()) << x << "," << y;
                ASSERT_EQ(PickSpectrumColor(spot->X, spot->Y, control.Width, control.Height).Color, color)
                    << x << "," << y;
            }
    }
}

TEST(SpectrumPlacement, TheLastMatchRowByRowInsideTheControl) {
    for (const tControl& control : kControls) {
        SCOPED_TRACE(control.Label);
        // Black is the whole black column and the foot of the grey ramp: the last match is in the bottom
        // row and never outside the control, however the picture's edge is rounded.
        const auto black = FindSpectrumColor({0, 0, 0}, control.Width, control.Height);
        ASSERT_TRUE(black.has_value());
        EXPECT_EQ(black->Y, control.Height - 1);
        EXPECT_LT(black->X, control.Width);
        // White is the top of the grey ramp, whose last column is the control's last.
        const auto white = FindSpectrumColor({255, 255, 255}, control.Width, control.Height);
        ASSERT_TRUE(white.has_value());
        EXPECT_EQ(*white, (tSpectrumPoint{control.Width - 1, 0}));
    }
}

TEST(SpectrumPlacement, AColourNotInThePictureHasNoSpot) {
    for (const tControl& control : kControls)
        EXPECT_FALSE(FindSpectrumColor({1, 2, 3}, control.Width, control.Height).has_value())
            << control.Label;
}

TEST(SpectrumPlacement, AColourOnlyInAColumnTheNarrowControlSkipsGetsTheNearestSpot) {
    const tControl narrow = kControls[1];
    std::set<int> reached;
    for (int x = 0; x < narrow.Width; ++x)
        reached.insert(PickSpectrumColor(x, 50, narrow.Width, narrow.Height).Pixel.X);
    // A saturated hue of a skipped column that no other pixel of the picture repeats.
    for (int column = 0; column < tColorSpectrum::kHueColumns; ++column) {
        if (reached.count(column)) continue;
        const tRGB8 color = Picture().Pixel(column, 50);
        int occurrences = 0;
        for (int y = 0; y < tColorSpectrum::kHeight; ++y)
            for (int x = 0; x < tColorSpectrum::kWidth; ++x) occurrences += Picture().Pixel(x, y) == color;
        if (occurrences != 1) continue;
        const auto spot = FindSpectrumColor(color, narrow.Width, narrow.Height);
        ASSERT_TRUE(spot.has_value());
        EXPECT_NEAR(spot->X, column * 214.0 / 262.0, 0.5);
        EXPECT_EQ(spot->Y, 49);
        return;
    }
    FAIL() << "no skipped column with a unique colour";
}

} // namespace
