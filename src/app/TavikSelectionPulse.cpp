// The selection pulse's level over time and the frames it asks for.
#include "TavikSelectionPulse.h"

#include "TavikDrawList.h"

namespace {
// Wrap-safe: true when a is at or after b on the 32-bit millisecond clock.
bool NotBefore(uint32_t a, uint32_t b) {
    return static_cast<int32_t>(a - b) >= 0;
}
} // namespace

void tSelectionPulse::Activity(uint32_t Now) {
    // A rest ended: the pulse goes on from the level it rested at. During a pulse the phase runs on, so
    // that steady input does not hold it still.
    if (IsResting(Now)) PhaseStart = Now;
    LastActivity = Now;
    Active = true;
    RestShown = false;
}

bool tSelectionPulse::IsResting(uint32_t Now) const {
    return !Active || !NotBefore(LastActivity + kRestAfterMs - 1, Now);
}

Single tSelectionPulse::Level(uint32_t Now) const {
    if (IsResting(Now)) return kRestLevel;
    const uint32_t phase = (Now - PhaseStart) % kPeriodMs;
    return kLowest + (kHighest - kLowest) * static_cast<Single>(phase) / static_cast<Single>(kPeriodMs);
}

void tSelectionPulse::FrameDrawn(uint32_t Now, Single DrawnLevel) {
    FrameSeen = true;
    LastFrame = Now;
    LastLevel = DrawnLevel;
    if (IsResting(Now) && DrawnLevel == kRestLevel) RestShown = true;
}

bool tSelectionPulse::NextFrameTime(uint32_t Now, uint32_t& At) const {
    if (IsResting(Now)) {
        // One frame that shows the rest level, then nothing.
        if (RestShown) return false;
        At = Now;
        return true;
    }
    const uint32_t restAt = LastActivity + kRestAfterMs;
    if (!FrameSeen) {
        At = Now;
    } else if (SelectionColorShows(LastLevel)) {
        // Fading: the next step, or the frame that clears it.
        At = LastFrame + kFrameIntervalMs;
    } else {
        // Nothing of the colour on screen: the next rise.
        const uint32_t phase = (LastFrame - PhaseStart) % kPeriodMs;
        At = LastFrame + (kPeriodMs - phase);
    }
    if (!NotBefore(restAt, At)) At = restAt;
    return true;
}

bool tSelectionPulse::FrameDue(uint32_t Now) const {
    uint32_t at = 0;
    return NextFrameTime(Now, at) && NotBefore(Now, at);
}
