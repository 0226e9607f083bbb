// Mapping between the points of a spectrum control and the pixels of the colour spectrum picture.
#include "TavikSpectrumPlacement.h"

#include "TavikRounding.h"

#include <algorithm>
#include <cmath>

namespace {

int ScaledIndex(int Value, int From, int To) {
    const int scaled = RoundHalfEven(static_cast<double>(Value) * To / From);
    // A control wider than the picture would round its last column one past the picture's edge.
    return std::clamp(scaled, 0, To - 1);
}

uint8_t ChannelByte(Single Channel) {
    const double v = std::isnan(Channel) ? 0.0 : std::clamp(static_cast<double>(Channel), 0.0, 1.0);
    return static_cast<uint8_t>(RoundHalfEven(v * 255.0));
}

} // namespace

tSpectrumPick PickSpectrumColor(int X, int Y, int ControlWidth, int ControlHeight) {
    const int width = std::max(1, ControlWidth), height = std::max(1, ControlHeight);
    tSpectrumPick pick;
    pick.Point = {std::clamp(X, 0, width - 1), std::clamp(Y, 0, height - 1)};
    pick.Clamped = pick.Point.X != X || pick.Point.Y != Y;
    pick.Pixel = {ScaledIndex(pick.Point.X, width, tColorSpectrum::kWidth),
                  ScaledIndex(pick.Point.Y, height, tColorSpectrum::kHeight)};
    pick.Color = ColorSpectrum().Pixel(pick.Pixel.X, pick.Pixel.Y);
    return pick;
}

tRGB8 SpectrumColorFromChannels(Single R, Single G, Single B) {
    return {ChannelByte(R), ChannelByte(G), ChannelByte(B)};
}

std::optional<tSpectrumPoint> FindSpectrumColor(tRGB8 Color, int ControlWidth, int ControlHeight) {
    const int width = std::max(1, ControlWidth), height = std::max(1, ControlHeight);
    const tColorSpectrum& picture = ColorSpectrum();
    // Scanning backwards, the first match is the last one row by row. Both scans stay inside their bounds.
    for (int y = height - 1; y >= 0; --y) {
        const int row = ScaledIndex(y, height, tColorSpectrum::kHeight);
        for (int x = width - 1; x >= 0; --x)
            if (picture.Pixel(ScaledIndex(x, width, tColorSpectrum::kWidth), row) == Color) return {{x, y}};
    }
    for (int y = tColorSpectrum::kHeight - 1; y >= 0; --y)
        for (int x = tColorSpectrum::kWidth - 1; x >= 0; --x)
            if (picture.Pixel(x, y) == Color)
                return {{ScaledIndex(x, tColorSpectrum::kWidth, width),
                         ScaledIndex(y, tColorSpectrum::kHeight, height)}};
    return std::nullopt;
}
