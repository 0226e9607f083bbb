// Colours of the notation: 24-bit values with red in the low byte, green in the middle and blue in the high
// byte.
#pragma once

#include <cstdint>

using tCanvasColor = uint32_t;

inline constexpr tCanvasColor kEditableNumberColor = 14058537; // red 41, green 132, blue 214
inline constexpr tCanvasColor kCanvasWhite = 0xFFFFFF;
inline constexpr tCanvasColor kCanvasBlack = 0x000000;
