// A plain RGBA picture in memory (row 0 at the top), the form in which generated textures leave the core.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct tColorRGBA {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const tColorRGBA&, const tColorRGBA&) = default;
};

struct tImageRGBA {
    int Width = 0;
    int Height = 0;
    std::vector<tColorRGBA> Pixels; // Width × Height, row by row from the top

    tImageRGBA() = default;
    tImageRGBA(int width, int height, tColorRGBA fill = {})
        : Width(width), Height(height),
          Pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}

    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    tColorRGBA& At(int x, int y) {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
    const tColorRGBA& At(int x, int y) const {
        return Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(Width) +
                      static_cast<std::size_t>(x)];
    }
};
