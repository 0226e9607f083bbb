// The selection pulse on its own clock: the climb of the level, the flash drawn as one picture and cleared
// by a second, the rest after ten quiet seconds and the return on activity.
#include "TavikDrawList.h"
#include "TavikSelectionPulse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using P = tSelectionPulse;

// Runs the pulse on a clock stepping 1 ms from From to To, drawing a frame whenever one is due; returns the
// frame times.
std::vector<uint32_t> DrawDueFrames(P& pulse, uint32_t From, uint32_t To) {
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
        uint32_t PhaseMs;
        Single Level;
    };
    // 0.03 every 21 ms: 0.2 → 0.95 in 525 ms.
    const tCase cases[] = {{0, 0.2f},    {21, 0.23f},    {42, 0.26f}, {210, 0.5f},
                           {504, 0.92f}, {524, 0.9486f}, {525, 0.2f}, {546, 0.23f}};
    for (const tCase& c : cases) EXPECT_NEAR(P::ClimbLevel(c.PhaseMs), c.Level, 1e-4) << c.PhaseMs;
}

TEST(SelectionPulse, TheColourShowsForAShortFlashDrawnAtTheMiddleOfItsFade) {
    // The alpha 0.7 − 2·level stays visible up to about level 0.347: the first ~103 ms of 525.
    EXPECT_GE(P::FlashMs(), 100u);
    EXPECT_LE(P::FlashMs(), 105u);
    EXPECT_TRUE(SelectionColorShows(P::ClimbLevel(P::FlashMs() - 1)));
    EXPECT_FALSE(SelectionColorShows(P::ClimbLevel(P::FlashMs())));
    // Half the rest level's alpha: the mean of the fade from 0.3 to 0.
    EXPECT_NEAR(SelectionAlpha(P::FlashLevel()), SelectionAlpha(P::kRestLevel) / 2, 0.01);

    for (const uint32_t start : {1000u, 0xFFFFFF00u}) { // the second wraps around the 32-bit clock
        SCOPED_TRACE(start);
        P pulse;
        pulse.Activity(start);
        for (const uint32_t t : {0u, 50u, P::FlashMs() - 1, P::kPeriodMs, P::kPeriodMs + 60})
            EXPECT_EQ(pulse.Level(start + t), P::FlashLevel()) << t;
        EXPECT_EQ(pulse.Level(start + 300), P::ClimbLevel(300));
        EXPECT_FALSE(SelectionColorShows(pulse.Level(start + P::FlashMs())));
    }
}

TEST(SelectionPulse, EachFlashTakesOneFrameAndOneMoreClearsIt) {
    for (const uint32_t start : {5000u, 0xFFFFFE00u}) {
        SCOPED_TRACE(start);
        P pulse;
        pulse.Activity(start);
        const std::vector<uint32_t> frames = DrawDueFrames(pulse, start, start + 2 * P::kPeriodMs + 1);
        const uint32_t flash = P::FlashMs();
        const std::vector<uint32_t> expected = {start, start + flash, start + 525, start + 525 + flash,
                                                start + 1050};
        EXPECT_EQ(frames, expected);
        // About four frames a second, against 47 when every frame of the idle loop was drawn.
        EXPECT_LE(DrawDueFrames(pulse, start + 1051, start + 9051).size(), 4u * 8u);
    }
}

TEST(SelectionPulse, FramesDrawnForOtherReasonsCountAsPulseFrames) {
    P pulse;
    pulse.Activity(0);
    pulse.FrameDrawn(0, pulse.Level(0));
    // A frame drawn at 30 ms for a glide, still inside the flash: the clearing frame stays where it was.
    pulse.FrameDrawn(30, pulse.Level(30));
    EXPECT_FALSE(pulse.FrameDue(P::FlashMs() - 1));
    EXPECT_TRUE(pulse.FrameDue(P::FlashMs()));
    // A frame at 200 ms (colour gone) leaves nothing to clear: the next one is the next flash.
    pulse.FrameDrawn(200, pulse.Level(200));
    EXPECT_FALSE(pulse.FrameDue(P::kPeriodMs - 1));
    EXPECT_TRUE(pulse.FrameDue(P::kPeriodMs));
}

TEST(SelectionPulse, RestsAtTheBrightestLevelAfterTenQuietSecondsAndFlashesAgainOnActivity) {
    P pulse;
    const uint32_t start = 100;
    pulse.Activity(start);
    const std::vector<uint32_t> frames = DrawDueFrames(pulse, start, start + 60000);
    ASSERT_GE(frames.size(), 2u);
    // The last frame shows the rest level, drawn when the rest began; none after.
    EXPECT_EQ(frames.back(), start + P::kRestAfterMs);
    EXPECT_LT(frames[frames.size() - 2], start + P::kRestAfterMs);
    EXPECT_TRUE(pulse.IsResting(start + 20000));
    EXPECT_EQ(pulse.Level(start + 20000), P::kRestLevel);
    EXPECT_TRUE(SelectionColorShows(P::kRestLevel));
    uint32_t at = 0;
    EXPECT_FALSE(pulse.NextFrameTime(start + 59000, at));

    // Input: a frame at once, with a flash.
    const uint32_t input = start + 59000;
    pulse.Activity(input);
    EXPECT_FALSE(pulse.IsResting(input));
    EXPECT_TRUE(pulse.FrameDue(input));
    EXPECT_EQ(pulse.Level(input), P::FlashLevel());
    pulse.FrameDrawn(input, pulse.Level(input));
    EXPECT_TRUE(pulse.FrameDue(input + P::FlashMs()));
}

TEST(SelectionPulse, SteadyActivityDoesNotHoldThePulseStill) {
    P pulse;
    pulse.Activity(0);
    for (uint32_t t = 0; t <= 300; t += 10) pulse.Activity(t);
    EXPECT_EQ(pulse.Level(300), P::ClimbLevel(300));
    EXPECT_FALSE(pulse.IsResting(300 + P::kRestAfterMs - 1));
    EXPECT_TRUE(pulse.IsResting(300 + P::kRestAfterMs));
}

TEST(SelectionPulse, BeforeAnyActivityItRestsAfterOneFrame) {
    P pulse;
    EXPECT_TRUE(pulse.IsResting(12345));
    EXPECT_TRUE(pulse.FrameDue(12345));
    pulse.FrameDrawn(12345, pulse.Level(12345));
    EXPECT_FALSE(pulse.FrameDue(12400));
}

} // namespace
