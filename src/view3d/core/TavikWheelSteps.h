// Wheel turns as zoom steps: one step per 120 units of wheel angle (one notch of a classic wheel), the rest
// kept for the next turn, so that touchpads, which send many small turns, zoom no faster than a wheel.
#pragma once

#include <cstdlib>

class tWheelSteps {
  public:
    static constexpr int kUnitsPerStep = 120;

    // Whole steps the turn completes (positive away from the user); turning back drops what was kept.
    int Take(int AngleDelta) {
        if ((AngleDelta > 0 && Remainder < 0) || (AngleDelta < 0 && Remainder > 0)) Remainder = 0;
        Remainder += AngleDelta;
        const int steps = Remainder / kUnitsPerStep;
        Remainder -= steps * kUnitsPerStep;
        return steps;
    }

  private:
    int Remainder = 0;
};
