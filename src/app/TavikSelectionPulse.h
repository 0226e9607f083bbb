// The pulse of the selection look over time: which level a frame draws, when the pulse needs its next
// frame, and the rest at the brightest level after a quiet spell.
#pragma once

#include "TavikData.h"

#include <cstdint>

// The level climbs from 0.2 to 0.95 in 525 ms and falls back, as it always did with one frame every 21 ms
// (0.03 a frame); it now follows the clock, so the pulse keeps its pace at any frame rate. The selection
// colour only shows at the start of each climb, while its alpha (0.7 − 2·level) is above the alpha test:
// a flash of about 100 ms that fades out, then nothing for the rest of the period. A flash that short is
// seen by its total light, not by its steps, so it is drawn as one picture at the middle of the fade and a
// second one that clears it: two frames a period instead of 25, with the same look. After kRestAfterMs
// without activity (input, camera movement, a change of the objects) the level stays at the brightest and
// no frame is asked for until the next activity, from which the pulse starts again with a flash.
class tSelectionPulse {
  public:
    static constexpr uint32_t kPeriodMs = 525;
    static constexpr Single kLowest = 0.2f;
    static constexpr Single kHighest = 0.95f;
    // Rest level: the most opaque selection colour.
    static constexpr Single kRestLevel = kLowest;
    static constexpr uint32_t kRestAfterMs = 10000;

    // The level of the climb PhaseMs into a period (0 … kPeriodMs − 1).
    static Single ClimbLevel(uint32_t PhaseMs);
    // How long the selection colour shows at the start of each climb, in ms.
    static uint32_t FlashMs();
    // The level the whole flash is drawn with: the middle of its fade.
    static Single FlashLevel();

    // Input, a camera movement or a change of the objects at Now.
    void Activity(uint32_t Now);
    bool IsResting(uint32_t Now) const;
    // The level a frame drawn at Now shows.
    Single Level(uint32_t Now) const;
    // A frame was drawn at Now with DrawnLevel (frames drawn for other reasons count too).
    void FrameDrawn(uint32_t Now, Single DrawnLevel);
    // When the pulse needs its next frame; false when it needs none (resting, the rest level shown).
    bool NextFrameTime(uint32_t Now, uint32_t& At) const;
    bool FrameDue(uint32_t Now) const;

  private:
    uint32_t Phase(uint32_t Time) const { return (Time - PhaseStart) % kPeriodMs; }

    uint32_t PhaseStart = 0;
    uint32_t LastActivity = 0;
    bool Active = false;
    bool FrameSeen = false;
    uint32_t LastFrame = 0;
    Single LastLevel = kRestLevel;
    // The rest level is on screen since the rest began.
    bool RestShown = false;
};
