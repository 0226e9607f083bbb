// Rounding to whole numbers with halves going to the even neighbour, safe for any input.
#pragma once

#include <cmath>
#include <cstdint>

// Rounds half to even (std::nearbyint under the default rounding mode). Non-finite or out-of-range
// values give 0 instead of undefined behaviour.
inline int64_t RoundHalfEvenToInt64(double v) {
    if (!std::isfinite(v) || v >= 9.2e18 || v <= -9.2e18) return 0;
    return static_cast<int64_t>(std::nearbyint(v));
}

inline int RoundHalfEven(double v) {
    if (!std::isfinite(v) || v >= 2147483647.0 || v <= -2147483648.0) return 0;
    return static_cast<int>(std::nearbyint(v));
}
