// Colour arithmetic and pixel loops shared by the generators of the picture textures.
#pragma once

#include "TavikImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

struct tRGB {
    double r = 0, g = 0, b = 0;
};

inline tRGB Hex(uint32_t rgb) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}
inline double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
inline double Smoothstep(double e0, double e1, double x) {
    const double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline tRGB Mix(const tRGB& a, const tRGB& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline tRGB Scale(const tRGB& a, double f) {
    return {a.r * f, a.g * f, a.b * f};
}
inline tRGB Add(const tRGB& a, const tRGB& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}

inline tColorRGBA ToPixel(const tRGB& c, double alpha = 1) {
    auto q = [](double v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255)); };
    return {q(c.r), q(c.g), q(c.b), q(alpha)};
}

struct tColorStop {
    double t;
    tRGB c;
};

// Piecewise linear colour ramp over stops in ascending t; clamps outside.
inline tRGB Ramp(std::initializer_list<tColorStop> stops, double t) {
    const tColorStop* s = stops.begin();
    if (t <= s[0].t) return s[0].c;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= s[i].t) return Mix(s[i - 1].c, s[i].c, (t - s[i - 1].t) / (s[i].t - s[i - 1].t));
    }
    return s[stops.size() - 1].c;
}

struct tSpherePoint {
    double x, y, z;   // on the unit sphere, z towards the north pole (top row)
    double latitude;  // radians, +π/2 at the top row
    double longitude; // radians, 0 … 2π along the row
};

// An equirectangular picture: every pixel asks Shade for the colour of its point on the sphere.
template <typename F> tImageRGBA RenderSphereMap(int width, int height, F shade) {
    tImageRGBA image(width, height);
    for (int y = 0; y < height; ++y) {
        const double theta = 3.141592653589793 * (y + 0.5) / height;
        for (int x = 0; x < width; ++x) {
            const double lon = 6.283185307179586 * (x + 0.5) / width;
            const tSpherePoint p{std::sin(theta) * std::cos(lon), std::sin(theta) * std::sin(lon),
                                 std::cos(theta), 1.5707963267948966 - theta, lon};
            image.At(x, y) = ToPixel(shade(p));
        }
    }
    return image;
}

// A tile: every pixel asks Shade for the colour at (s, t) in [0, 1)², s to the right, t downwards.
template <typename F> tImageRGBA RenderTile(int width, int height, F shade) {
    tImageRGBA image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.At(x, y) = ToPixel(shade((x + 0.5) / width, (y + 0.5) / height));
    return image;
}
