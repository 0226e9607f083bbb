// Deterministic procedural noise for the generated picture textures: gradient noise, fractal sums, cells.
#pragma once

#include <cstdint>

// The same seed gives the same values on every machine (integer hashing only, no library distributions).
class tNoise {
  public:
    explicit tNoise(uint32_t Seed) : Seed(Seed) {}

    // Gradient noise, about −1 … 1, zero at lattice points.
    double Noise3(double x, double y, double z) const;
    // Gradient noise that repeats after PeriodX lattice cells in x and PeriodY in y.
    double Noise2(double x, double y, int PeriodX, int PeriodY) const;

    // Fractal sums of Octaves layers, each of double frequency and Gain times the amplitude, normalised
    // to about −1 … 1. The 2D sum doubles the periods with the frequency, so it tiles like Noise2.
    double Fbm3(double x, double y, double z, int Octaves, double Gain = 0.5) const;
    double Fbm2(double x, double y, int PeriodX, int PeriodY, int Octaves, double Gain = 0.5) const;

    // Cellular noise: distances to the nearest and second-nearest feature point (one per lattice cell),
    // repeating like Noise2, and a hash of the nearest cell.
    struct tCells {
        double F1 = 0, F2 = 0;
        uint32_t CellHash = 0;
    };
    tCells Cells2(double x, double y, int PeriodX, int PeriodY) const;

    // A value 0 … 1 hashed from up to three whole numbers.
    double Hash01(int a, int b = 0, int c = 0) const;

  private:
    uint32_t Seed;
    uint32_t Hash(int a, int b, int c) const;
    double Noise2Salted(double x, double y, int PeriodX, int PeriodY, int Salt) const;
};
