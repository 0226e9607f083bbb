// The colour spectrum picture (hues, brightness, black and grey strip) and the random colour of new objects.
#pragma once

#include "TavikData.h"
#include "TavikRandom.h"

#include <cstdint>
#include <vector>

struct tRGB8 {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const tRGB8&, const tRGB8&) = default;
};

class tColorSpectrum {
  public:
    static constexpr int kWidth = 262;
    static constexpr int kHeight = 100;
    static constexpr int kHueColumns = 238; // columns 0 … 237 hold hues
    static constexpr int kBlackColumn = 238;
    static constexpr int kGreyFirstColumn = 239; // … 261: grey ramp

    tColorSpectrum();

    // Pixel at column x (0 … 261), row y (0 … 99); black outside the picture.
    tRGB8 Pixel(int x, int y) const;
    // Row-major RGB bytes, 3 per pixel, kWidth * kHeight pixels (ready for an RGB888 image).
    const std::vector<uint8_t>& Bytes() const { return Rgb; }

  private:
    std::vector<uint8_t> Rgb;
};

// The one picture of the program (immutable, built on first use).
const tColorSpectrum& ColorSpectrum();

// A random colour from rows 30 … 69 of the picture (any column), channels 0 … 1, alpha 0.8.
tVector4f GenerateRandomColorFromSpectrum(tRandomGenerator& rng);
