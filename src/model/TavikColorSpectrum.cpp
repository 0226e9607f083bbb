// Builds the colour spectrum picture and picks random colours from it.
#include "TavikColorSpectrum.h"

#include <cmath>

namespace {

constexpr double kFirstHue = 300.0; // magenta in column 0
constexpr double kHueStep = 1.5;    // degrees per column
constexpr int kSaturatedRow = 50;
constexpr double kTopSaturation = 0.04;    // row 0 is almost, not quite, white
constexpr double kBottomBrightness = 0.17; // row 99

// Scales a 0 … 1 channel to a byte, rounding to the nearest integer in the current rounding mode
// and clamping to 0 … 255; with the default mode 0.5 gives 127.5, which rounds to 128.
uint8_t ToByte(double channel) {
    const double v = std::nearbyint(channel * 255.0);
    return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
}

// Hue in degrees, saturation and value 0 … 1 to RGB 0 … 1.
void HsvToRgb(double hue, double s, double v, double& r, double& g, double& b) {
    // Splits the hue into 60-degree sectors; fmod brings hues past 360 back into range, e.g. 450
    // becomes 90, so h = 1.5, sector 1 and f = 0.5.
    const double h = std::fmod(hue, 360.0) / 60.0;
    const int sector = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    // p is the lowest channel of the sector; q falls and t rises with f across the sector.
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0:
        r = v, g = t, b = p;
        break;
    case 1:
        r = q, g = v, b = p;
        break;
    case 2:
        r = p, g = v, b = t;
        break;
    case 3:
        r = p, g = q, b = v;
        break;
    case 4:
        r = t, g = p, b = v;
        break;
    default:
        r = v, g = p, b = q;
        break;
    }
}

// Column 238 is black, and columns 239 … 261 are a grey ramp from white in row 0 to black in row
// 99. In the hue columns, rows 0 … 50 raise saturation at full value, e.g. row 25 gives 0.04 +
// 0.96 · 0.5 = 0.52. Rows 51 … 99 keep full saturation and lower value down to 0.17 in row 99.
tRGB8 ComputePixel(int x, int y) {
    if (x == tColorSpectrum::kBlackColumn) return {0, 0, 0};
    if (x >= tColorSpectrum::kGreyFirstColumn) {
        const uint8_t grey = ToByte(1.0 - double(y) / (tColorSpectrum::kHeight - 1));
        return {grey, grey, grey};
    }
    double saturation = 1.0, value = 1.0;
    if (y <= kSaturatedRow) {
        saturation = kTopSaturation + (1.0 - kTopSaturation) * double(y) / kSaturatedRow;
    } else {
        const double t = double(y - kSaturatedRow) / (tColorSpectrum::kHeight - 1 - kSaturatedRow);
        value = 1.0 - (1.0 - kBottomBrightness) * t;
    }
    double r = 0, g = 0, b = 0;
    // Column x gets hue 300 + 1.5x. Column 40 reaches 360 and wraps to 0, and column 237 gives
    // 655.5, which wraps to 295.5.
    HsvToRgb(kFirstHue + kHueStep * x, saturation, value, r, g, b);
    return {ToByte(r), ToByte(g), ToByte(b)};
}

} // namespace

// Allocates 262 · 100 · 3 = 78600 bytes and fills them row by row, three bytes a pixel, the same
// order Pixel reads.
tColorSpectrum::tColorSpectrum() : Rgb(static_cast<std::size_t>(kWidth) * kHeight * 3) {
    std::size_t i = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const tRGB8 p = ComputePixel(x, y);
            Rgb[i++] = p.r;
            Rgb[i++] = p.g;
            Rgb[i++] = p.b;
        }
}

tRGB8 tColorSpectrum::Pixel(int x, int y) const {
    // Coordinates outside the picture give a default tRGB8, which is all zero.
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return {};
    // For example pixel (1, 1) starts at byte (1 · 262 + 1) · 3 = 789.
    const std::size_t i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 3;
    return {Rgb[i], Rgb[i + 1], Rgb[i + 2]};
}

const tColorSpectrum& ColorSpectrum() {
    // A function-local static, so the picture is computed once, on the first call; C++ makes that
    // first initialisation thread-safe.
    static const tColorSpectrum picture;
    return picture;
}

tVector4f GenerateRandomColorFromSpectrum(tRandomGenerator& rng) {
    const int x = rng.UniformInt(0, tColorSpectrum::kWidth - 1);
    // Rows 30 … 69 (100 − 30 − 1 = 69) leave out the palest top rows and the darkest bottom rows.
    // The columns still include black and the grey strip.
    const int y = rng.UniformInt(30, tColorSpectrum::kHeight - 30 - 1);
    const tRGB8 p = ColorSpectrum().Pixel(x, y);
    // Each channel is scaled back to 0 … 1, and every generated colour gets alpha 0.8.
    return {static_cast<Single>(p.r / 255.0), static_cast<Single>(p.g / 255.0),
            static_cast<Single>(p.b / 255.0), 0.8f};
}
