// The selection pulse's level over time and the frames it asks for.
#include "TavikSelectionPulse.h"

#include "TavikDrawList.h"

namespace {
// Wrap-safe: true when a is at or after b on the 32-bit millisecond clock.
bool NotBefore(uint32_t a, uint32_t b) {
    return static_cast<int32_t>(a - b) >= 0;
}
} // namespace

Single tSelectionPulse::ClimbLevel(uint32_t PhaseMs) {
    return kLowest + (kHighest - kLowest) * static_cast<Single>(PhaseMs % kPeriodMs) /
                         static_cast<Single>(kPeriodMs);
}

uint32_t tSelectionPulse::FlashMs() {
    static const uint32_t flash = [] {
        uint32_t phase = 0;
        while (phase < kPeriodMs && SelectionColorShows(ClimbLevel(phase))) ++phase;
        return phase;
    }();
    return flash;
}

Single tSelectionPulse::FlashLevel() {
    return ClimbLevel(FlashMs() / 2);
}

void tSelectionPulse::Activity(uint32_t Now) {
    // A rest ended: the pulse starts again with a flash. During a pulse the phase runs on, so that steady
    // input does not hold it still.
    if (IsResting(Now)) {
        PhaseStart = Now;
        FrameSeen = false; // the flash is due at once
    }
    LastActivity = Now;
    Active = true;
    RestShown = false;
}

bool tSelectionPulse::IsResting(uint32_t Now) const {
    return !Active || !NotBefore(LastActivity + kRestAfterMs - 1, Now);
}

Single tSelectionPulse::Level(uint32_t Now) const {
    if (IsResting(Now)) return kRestLevel;
    const uint32_t phase = Phase(Now);
    return phase < FlashMs() ? FlashLevel() : ClimbLevel(phase);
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
    const uint32_t phase = Phase(LastFrame);
    if (!FrameSeen) {
        At = Now;
    } else if (SelectionColorShows(LastLevel)) {
        // The flash (or the rest level) is on screen: clear it when the flash is over.
        At = phase < FlashMs() ? LastFrame + (FlashMs() - phase) : LastFrame;
    } else {
        // Nothing of the colour on screen: the next flash.
        At = LastFrame + (kPeriodMs - phase);
    }
    const uint32_t restAt = LastActivity + kRestAfterMs;
    if (!NotBefore(restAt, At)) At = restAt;
    return true;
}

bool tSelectionPulse::FrameDue(uint32_t Now) const {
    uint32_t at = 0;
    return NextFrameTime(Now, at) && NotBefore(Now, at);
}
