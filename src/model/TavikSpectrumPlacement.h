// Picking a colour from a control that shows the colour spectrum picture stretched to its own size, and
// finding the spot of such a control where a given colour lies.
#pragma once

#include "TavikColorSpectrum.h"
#include "TavikData.h"

#include <optional>

struct tSpectrumPoint {
    int X = 0, Y = 0;
    friend bool operator==(const tSpectrumPoint&, const tSpectrumPoint&) = default;
};

struct tSpectrumPick {
    // The point held inside the control (0 … width − 1, 0 … height − 1).
    tSpectrumPoint Point;
    // The point lay outside the control and had to be moved in.
    bool Clamped = false;
    // The pixel of the picture under the point and its colour.
    tSpectrumPoint Pixel;
    tRGB8 Color;
};

// The colour under point (X, Y) of a control of ControlWidth × ControlHeight pixels (both at least 1):
// the point is first held inside the control, then scaled to the picture and rounded half to even.
tSpectrumPick PickSpectrumColor(int X, int Y, int ControlWidth, int ControlHeight);

// A colour with channels 0 … 1 as the picture stores it: each channel rounded half to even, held to
// 0 … 255 (NaN counts as 0).
tRGB8 SpectrumColorFromChannels(Single R, Single G, Single B);

// Where the selector of a control goes for a colour: the last spot of the control, row by row, whose pick
// gives exactly this colour. A colour that only lies on pixels no spot reaches (a control narrower than
// the picture skips some columns) gets the spot nearest to the last such pixel. Empty when the picture
// does not hold the colour; the selector then goes to the top-left corner.
std::optional<tSpectrumPoint> FindSpectrumColor(tRGB8 Color, int ControlWidth, int ControlHeight);
