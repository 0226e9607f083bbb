// Deterministic procedural noise for the generated picture textures: gradient noise, fractal sums, cells.
#include "TavikNoise.h"

#include <cmath>
#include <initializer_list>

namespace {

// The quintic 6t⁵ − 15t⁴ + 10t³ has zero slope and curvature at 0 and 1, so neighbouring cells
// join without creases; Fade(0.5) = 0.125 · (0.5 · (3 − 15) + 10) = 0.5.
double Fade(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}
double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
// Maps i into 0 … period − 1 even for negative i, since % keeps the sign: Wrap(−1, 4) gives −1 + 4
// = 3. A period of zero or less leaves i as it is, so that axis never repeats.
int Wrap(int i, int period) {
    if (period <= 0) return i;
    const int m = i % period;
    return m < 0 ? m + period : m;
}

// The twelve edge directions of a cube: gradients of equal length without axis bias.
constexpr double kGrad3[12][3] = {{1, 1, 0},  {-1, 1, 0},  {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                                  {1, 0, -1}, {-1, 0, -1}, {0, 1, 1},  {0, -1, 1},  {0, 1, -1}, {0, -1, -1}};

// Sixteen unit gradients evenly spread around the circle.
constexpr double kGrad2[16][2] = {
    {1.0, 0.0},  {0.9238795, 0.3826834},   {0.7071068, 0.7071068},   {0.3826834, 0.9238795},
    {0.0, 1.0},  {-0.3826834, 0.9238795},  {-0.7071068, 0.7071068},  {-0.9238795, 0.3826834},
    {-1.0, 0.0}, {-0.9238795, -0.3826834}, {-0.7071068, -0.7071068}, {-0.3826834, -0.9238795},
    {0.0, -1.0}, {0.3826834, -0.9238795},  {0.7071068, -0.7071068},  {0.9238795, -0.3826834}};

} // namespace

// Starts from the seed spread by a multiply, then folds in each of the three numbers in turn with
// multiply-and-shift mixing; negative numbers enter as their unsigned bit patterns, so results
// depend only on the integers and the seed.
uint32_t tNoise::Hash(int a, int b, int c) const {
    uint32_t h = Seed * 0x9E3779B9u;
    for (uint32_t v : {static_cast<uint32_t>(a), static_cast<uint32_t>(b), static_cast<uint32_t>(c)}) {
        h ^= v + 0x7F4A7C15u + (h << 6) + (h >> 2);
        h *= 0x85EBCA6Bu;
        h ^= h >> 13;
        h *= 0xC2B2AE35u;
        h ^= h >> 16;
    }
    return h;
}

// Dividing by 2³² puts every hash in [0, 1): 1 itself is never reached.
double tNoise::Hash01(int a, int b, int c) const {
    return Hash(a, b, c) / 4294967296.0;
}

// Each of the eight lattice corners around the point picks a gradient by hash and dots it with the
// point's offset from that corner. The faded weights then blend the eight values. At a lattice
// point the offset to its own corner is zero and the faded weights select only that corner, so the
// result is zero there.
double tNoise::Noise3(double x, double y, double z) const {
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    const double dx = x - fx, dy = y - fy, dz = z - fz;
    auto corner = [&](int cx, int cy, int cz) {
        // The hash modulo 12 picks one of the cube-edge gradients.
        const double* g = kGrad3[Hash(ix + cx, iy + cy, iz + cz) % 12];
        return g[0] * (dx - cx) + g[1] * (dy - cy) + g[2] * (dz - cz);
    };
    const double u = Fade(dx), v = Fade(dy), w = Fade(dz);
    const double x00 = Lerp(corner(0, 0, 0), corner(1, 0, 0), u),
                 x10 = Lerp(corner(0, 1, 0), corner(1, 1, 0), u);
    const double x01 = Lerp(corner(0, 0, 1), corner(1, 0, 1), u),
                 x11 = Lerp(corner(0, 1, 1), corner(1, 1, 1), u);
    return Lerp(Lerp(x00, x10, v), Lerp(x01, x11, v), w);
}

// A fixed salt, which is also the salt of octave 0 in Fbm2.
double tNoise::Noise2(double x, double y, int PeriodX, int PeriodY) const {
    return Noise2Salted(x, y, PeriodX, PeriodY, 0x51ED);
}

// Only the hash inputs are wrapped, while dx and dy stay relative to the unwrapped cell, so
// corners one period apart share a gradient: with PeriodX = 4, x = 4.3 hashes cells 0 and 1, just
// like x = 0.3.
double tNoise::Noise2Salted(double x, double y, int PeriodX, int PeriodY, int Salt) const {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double dx = x - fx, dy = y - fy;
    auto corner = [&](int cx, int cy) {
        // The low four bits choose one of the sixteen circle directions.
        const double* g = kGrad2[Hash(Wrap(ix + cx, PeriodX), Wrap(iy + cy, PeriodY), Salt) & 15];
        return g[0] * (dx - cx) + g[1] * (dy - cy);
    };
    const double u = Fade(dx), v = Fade(dy);
    // Unit gradients give values within ±√2/2; scale to about ±1.
    return 1.41421356 * Lerp(Lerp(corner(0, 0), corner(1, 0), u), Lerp(corner(0, 1), corner(1, 1), u), v);
}

// Octave weights run 1, Gain, Gain², …; dividing by their sum gives a weighted average, and the
// factor 1.6 widens it back towards ±1. With 3 octaves and Gain 0.5, norm = 1.75. Zero or fewer
// octaves give 0.
double tNoise::Fbm3(double x, double y, double z, int Octaves, double Gain) const {
    double sum = 0, amplitude = 1, norm = 0, f = 1;
    for (int o = 0; o < Octaves; ++o) {
        // Each octave is shifted so that lattice zeros do not line up.
        sum += amplitude * Noise3(x * f + o * 17.31, y * f + o * 9.13, z * f + o * 3.71);
        norm += amplitude;
        amplitude *= Gain;
        f *= 2;
    }
    return norm > 0 ? sum / norm * 1.6 : 0;
}

// f stays an integer so that PeriodX · f is a whole period: octave o repeats after PeriodX · f of
// its own cells, which is PeriodX input units, so the whole sum tiles with the periods of Noise2.
double tNoise::Fbm2(double x, double y, int PeriodX, int PeriodY, int Octaves, double Gain) const {
    double sum = 0, amplitude = 1, norm = 0;
    int f = 1;
    for (int o = 0; o < Octaves; ++o) {
        // Each octave has its own gradients so that lattice zeros do not line up.
        sum += amplitude * Noise2Salted(x * f, y * f, PeriodX * f, PeriodY * f, 0x51ED + o);
        norm += amplitude;
        amplitude *= Gain;
        f *= 2;
    }
    return norm > 0 ? sum / norm * 1.6 : 0;
}

// Each lattice cell holds one feature point at a hashed offset inside it; the nearest two must lie
// in the 3 × 3 block around the point's cell. Hashes use wrapped cell numbers but positions use
// the unwrapped ones, so the pattern repeats with the periods. The 1e9 start means "none yet";
// nine candidates always replace both.
tNoise::tCells tNoise::Cells2(double x, double y, int PeriodX, int PeriodY) const {
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    tCells r;
    r.F1 = r.F2 = 1e9;
    for (int cy = -1; cy <= 1; ++cy) {
        for (int cx = -1; cx <= 1; ++cx) {
            const int wx = Wrap(ix + cx, PeriodX), wy = Wrap(iy + cy, PeriodY);
            const double px = ix + cx + Hash01(wx, wy, 0xCE11), py = iy + cy + Hash01(wx, wy, 0xCE12);
            const double d = std::hypot(px - x, py - y);
            // A new nearest point pushes the old nearest down to second place.
            if (d < r.F1) {
                r.F2 = r.F1;
                r.F1 = d;
                r.CellHash = Hash(wx, wy, 0xCE13);
            } else if (d < r.F2) {
                r.F2 = d;
            }
        }
    }
    return r;
}
