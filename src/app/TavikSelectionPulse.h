// The pulse of the selection look over time: which level a frame draws, when the pulse needs its next
// frame, and the rest at the brightest level after a quiet spell.
#pragma once

#include "TavikData.h"

#include <cstdint>

// The level climbs from 0.2 to 0.95 in 525 ms and falls back, as it always did with one frame every 21 ms
// (0.03 a frame). It now follows the clock, so frames may come at any rate and the pulse looks the same.
// The selection colour is only visible in the first fifth of each rise (SelectionColorShows); frames that
// would look alike are not asked for: while the colour shows, one every kFrameIntervalMs; once it has
// faded, one more that clears it, then none until the next rise. After kRestAfterMs without activity
// (input, camera movement, a change of the objects) the level stays at the brightest and no frame is asked
// for until the next activity, from which the pulse starts again at that level.
class tSelectionPulse {
  public:
    static constexpr uint32_t kPeriodMs = 525;
    static constexpr Single kLowest = 0.2f;
    static constexpr Single kHighest = 0.95f;
    // Rest level: the most opaque selection colour.
    static constexpr Single kRestLevel = kLowest;
    // While the colour shows: 25 frames a second.
    static constexpr uint32_t kFrameIntervalMs = 40;
    static constexpr uint32_t kRestAfterMs = 10000;

    // Input, a camera movement or a change of the objects at Now.
    void Activity(uint32_t Now);
    bool IsResting(uint32_t Now) const;
    // The level a frame drawn at Now shows.
    Single Level(uint32_t Now) const;
    // A frame was drawn at Now with Level (frames drawn for other reasons count too).
    void FrameDrawn(uint32_t Now, Single DrawnLevel);
    // When the pulse needs its next frame; false when it needs none (resting, rest frame drawn).
    bool NextFrameTime(uint32_t Now, uint32_t& At) const;
    bool FrameDue(uint32_t Now) const;

  private:
    uint32_t PhaseStart = 0;
    uint32_t LastActivity = 0;
    bool Active = false;
    bool FrameSeen = false;
    uint32_t LastFrame = 0;
    Single LastLevel = kRestLevel;
    // The rest level is on screen since the rest began.
    bool RestShown = false;
};
