// The selection pulse on its own clock: the level over time, the few frames it asks for, the rest after
// ten quiet seconds and the return at the brightest level.
#include "TavikDrawList.h"
#include "TavikSelectionPulse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Runs the pulse on a clock stepping 1 ms from From to To, drawing a frame whenever one is due; returns the
// frame times.
std::vector<uint32_t> DrawDueFrames(tSelectionPulse& pulse, uint32_t From, uint32_t To) {
    std::vector<uint32_t> frames;
    for (uint32_t t = From; t != To; ++t) {
        if (!pulse.FrameDue(t)) continue;
        pulse.FrameDrawn(t, pulse.Level(t));
        frames.push_back(t);
    }
    return frames;
}

TEST(SelectionPulse, TheLevelClimbsAsWithAFrameEveryTwentyOneMillisecondsAndFallsBack) {
    struct tCase {
        uint32_t AfterMs;
        Single Level;
    };
    // 0.03 every 21 ms: 0.2 → 0.95 in 525 ms.
    const tCase cases[] = {{0, 0.2f}, {21, 0.23f}, {42, 0.26f}, {210, 0.5f}, {504, 0.92f}, {524, 0.9486f},
                           {525, 0.2f}, {546, 0.23f}, {1050, 0.2f}};
    for (const uint32_t start : {1000u, 0xFFFFFF00u}) { // the second wraps around the 32-bit clock
        tSelectionPulse pulse;
        pulse.Activity(start);
        for (const tCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "start " << start << ", after " << c.AfterMs << " ms");
            EXPECT_NEAR(pulse.Level(start + c.AfterMs), c.Level, 1e-4);
        }
    }
}

TEST(SelectionPulse, FramesComeWhileTheColourShowsAndOnceMoreToClearIt) {
    tSelectionPulse pulse;
    const uint32_t start = 5000;
    pulse.Activity(start);
    const std::vector<uint32_t> frames = DrawDueFrames(pulse, start, start + 2 * 525 + 1);
    // Per rise: the colour at 0, 40 and 80 ms (still showing), cleared at 120 ms; nothing until the next rise.
    const std::vector<uint32_t> expected = {start,       start + 40,  start + 80,  start + 120,
                                            start + 525, start + 565, start + 605, start + 645,
                                            start + 1050};
    EXPECT_EQ(frames, expected);
    for (const uint32_t t : {start, start + 40, start + 80}) EXPECT_TRUE(SelectionColorShows(pulse.Level(t)));
    EXPECT_FALSE(SelectionColorShows(pulse.Level(start + 120)));
    // From 25 frames a second while it shows, about eight a second on average.
    EXPECT_LE(DrawDueFrames(pulse, start + 1051, start + 9000).size(), 8u * 8u);
}

TEST(SelectionPulse, FramesDrawnForOtherReasonsCountAsPulseFrames) {
    tSelectionPulse pulse;
    pulse.Activity(0);
    pulse.FrameDrawn(0, pulse.Level(0));
    // A frame drawn at 30 ms for a glide: the next pulse frame is 40 ms after that one.
    pulse.FrameDrawn(30, pulse.Level(30));
    EXPECT_FALSE(pulse.FrameDue(69));
    EXPECT_TRUE(pulse.FrameDue(70));
    // A frame at 200 ms (colour gone) leaves nothing to clear: the next one is the next rise.
    pulse.FrameDrawn(200, pulse.Level(200));
    EXPECT_FALSE(pulse.FrameDue(524));
    EXPECT_TRUE(pulse.FrameDue(525));
}

TEST(SelectionPulse, RestsAtTheBrightestLevelAfterTenQuietSecondsAndComesBackOnActivity) {
    tSelectionPulse pulse;
    const uint32_t start = 100;
    pulse.Activity(start);
    std::vector<uint32_t> frames = DrawDueFrames(pulse, start, start + 60000);
    ASSERT_FALSE(frames.empty());
    // The last frame shows the rest level, drawn when the rest began; none after.
    EXPECT_EQ(frames.back(), start + tSelectionPulse::kRestAfterMs);
    EXPECT_LT(frames[frames.size() - 2], start + tSelectionPulse::kRestAfterMs);
    EXPECT_TRUE(pulse.IsResting(start + 20000));
    EXPECT_EQ(pulse.Level(start + 20000), tSelectionPulse::kRestLevel);
    EXPECT_TRUE(SelectionColorShows(tSelectionPulse::kRestLevel));
    uint32_t at = 0;
    EXPECT_FALSE(pulse.NextFrameTime(start + 59000, at));

    // Input: a frame at once, the pulse going on from the rest level.
    const uint32_t input = start + 59000;
    pulse.Activity(input);
    EXPECT_FALSE(pulse.IsResting(input));
    EXPECT_TRUE(pulse.FrameDue(input));
    EXPECT_EQ(pulse.Level(input), tSelectionPulse::kRestLevel);
    EXPECT_NEAR(pulse.Level(input + 21), 0.23f, 1e-4);
}

TEST(SelectionPulse, SteadyActivityDoesNotHoldThePulseStill) {
    tSelectionPulse pulse;
    pulse.Activity(0);
    for (uint32_t t = 0; t <= 300; t += 10) pulse.Activity(t);
    EXPECT_NEAR(pulse.Level(300), 0.2f + 0.75f * 300.0f / 525.0f, 1e-4);
    EXPECT_FALSE(pulse.IsResting(300 + tSelectionPulse::kRestAfterMs - 1));
    EXPECT_TRUE(pulse.IsResting(300 + tSelectionPulse::kRestAfterMs));
}

TEST(SelectionPulse, BeforeAnyActivityItRestsAfterOneFrame) {
    tSelectionPulse pulse;
    EXPECT_TRUE(pulse.IsResting(12345));
    EXPECT_TRUE(pulse.FrameDue(12345));
    pulse.FrameDrawn(12345, pulse.Level(12345));
    EXPECT_FALSE(pulse.FrameDue(12400));
}

} // namespace
