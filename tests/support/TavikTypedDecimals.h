// Decimal inputs as the user types them: vectors of exact thousandths drawn at random, for the tests that
// check how stored (rounded) decimals are classified.
#pragma once

#include "TavikRandom.h"

#include <cstdint>
#include <cstdlib>

// A vector of exact thousandths: what the user typed, before it is stored.
struct tTyped {
    int64_t x = 0, y = 0, z = 0;
};

inline tTyped operator+(const tTyped& a, const tTyped& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline tTyped operator*(int64_t s, const tTyped& a) {
    return {s * a.x, s * a.y, s * a.z};
}
inline bool IsZero(const tTyped& a) {
    return a.x == 0 && a.y == 0 && a.z == 0;
}
inline tTyped Cross(const tTyped& a, const tTyped& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline int64_t Dot(const tTyped& a, const tTyped& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr int64_t kLimit = 100000; // ±100 in thousandths

inline bool InRange(const tTyped& a) {
    return std::llabs(a.x) <= kLimit && std::llabs(a.y) <= kLimit && std::llabs(a.z) <= kLimit;
}

class tTypist {
  public:
    explicit tTypist(uint32_t seed) : Rng(seed) {}
    // Thousandths in -limit … limit, in multiples of step.
    tTyped Vector(int64_t limit, int64_t step = 1) {
        const int l = int(limit / step);
        return {step * Rng.UniformInt(-l, l), step * Rng.UniformInt(-l, l), step * Rng.UniformInt(-l, l)};
    }
    int64_t Whole(int lo, int hi) { return Rng.UniformInt(lo, hi); }
    // A shift away from a configuration: mostly a few thousandths, so that the separations crowd just
    // above 1e-3, sometimes up to the size of the scene.
    tTyped Offset() {
        static constexpr int64_t kSizes[] = {3, 5, 10, 100, 5000, 50000};
        return Vector(kSizes[Rng.UniformInt(0, 5)]);
    }

  private:
    tRandomGenerator Rng;
};
