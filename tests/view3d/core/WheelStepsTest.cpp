// Wheel turns become zoom steps by their angle: one per 120 units, small turns add up, turning back starts
// afresh.
#include "TavikWheelSteps.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct tWheelCase {
    const char* Name;
    std::vector<int> Turns;
    std::vector<int> Steps; // after each turn
};

TEST(WheelSteps, TurnsBecomeStepsByTheirAngle) {
    const std::vector<tWheelCase> cases = {
        {"one notch away and one back", {120, -120}, {1, -1}},
        {"a fast wheel sends two notches at once", {240}, {2}},
        {"touchpad: fifteen small turns make one step", {8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"what is left counts towards the next step", {100, 100, 40}, {0, 1, 1}},
        {"turning back drops the part already turned", {100, -30, -90}, {0, 0, -1}},
        {"no turn, no step", {0}, {0}},
    };
    for (const tWheelCase& c : cases) {
        tWheelSteps wheel;
        for (size_t i = 0; i < c.Turns.size(); ++i) EXPECT_EQ(wheel.Take(c.Turns[i]), c.Steps[i]) << c.Name << ", turn " << i;
    }
}

} // namespace
