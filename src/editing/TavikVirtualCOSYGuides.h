// The guides the preview draws over its axes: for each category the lines, arrows and circles that connect
// the handles, as drawing commands in the pixels of one view.
#pragma once

#include "TavikVirtualCOSYConfiguration.h"
#include "TavikVirtualCOSYMapping.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Colours with red in the low byte, green in the middle byte and blue in the high byte.
inline constexpr uint32_t kCosyGray = 0x808080;
inline constexpr uint32_t kCosyRed = 0x0000FF;
inline constexpr uint32_t kCosyBlue = 0xFF0000;
inline constexpr uint32_t kCosyGreen = 0x008000;
inline constexpr uint32_t kCosyLime = 0x00FF00;
inline constexpr uint32_t kCosyFuchsia = 0xFF00FF;

struct tCosyPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const tCosyPoint&, const tCosyPoint&) = default;
};

enum class tCosyGuideKind {
    Segment, // A to B
    Arrow,   // A to B with an open head at B
    Line,    // the whole line through A and B
    Ray,     // from A through B to the border
    Circle,  // about A with Radius
};

struct tCosyGuide {
    tCosyGuideKind Kind = tCosyGuideKind::Segment;
    uint32_t Color = kCosyGray;
    tCosyPoint A, B;
    int Radius = 0;
    friend bool operator==(const tCosyGuide&, const tCosyGuide&) = default;
};

struct tCosyGuideInput {
    std::string Category;
    tCosyView View = tCosyView::Top;
    // The centres of handles 1 … 5; guides that need a handle whose pixels are not valid (hidden, or a
    // coordinate that is not a number) are left out.
    std::array<tCosyPixels, kCosyHandleCount> Handles{};
    // ℓ1 … ℓ5: the values of sliders 1 … 5 as lengths in pixels.
    std::array<int, kCosySliderCount> SliderLengths{};
    int PlaneWidth = 100;
};

// The pixel of a handle (or of the origin) in one view: its column and the row of that view.
tCosyPoint CosyPointInView(const tCosyPixels& pixels, tCosyView view);

// The guides of the category in drawing order; none for a category without guides. Where a guide needs the
// direction from handle 1 to handle 2 and both lie on the same pixel of the view, it is left out.
std::vector<tCosyGuide> CosyGuidesFor(const tCosyGuideInput& input);
