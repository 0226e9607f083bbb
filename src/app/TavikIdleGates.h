// The two gates of the idle loop: each opens when more than 20 ms of a millisecond clock have passed since
// it last opened (unsigned 32-bit difference, so the clock may wrap), and both open on the first call.
#pragma once

#include <cstdint>
#include <functional>

// A monotonic millisecond clock; injectable so that tests can step time by hand.
using tMillisecondClock = std::function<uint32_t()>;

// The default clock: milliseconds of a steady clock.
tMillisecondClock SteadyMillisecondClock();

class tIdleGate {
  public:
    static constexpr uint32_t kIntervalMs = 20;

    // True (and the gate's stamp set to Now) when the gate opens at Now.
    bool Open(uint32_t Now) {
        if (HasOpened && Now - Stamp <= kIntervalMs) return false;
        HasOpened = true;
        Stamp = Now;
        return true;
    }
    void Reset() { HasOpened = false; }

  private:
    bool HasOpened = false;
    uint32_t Stamp = 0;
};
