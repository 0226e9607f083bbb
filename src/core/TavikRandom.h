// The program's one pseudo-random generator: seeded once per run, injectable (seeded) in tests.
#pragma once

#include <cstdint>
#include <random>

class tRandomGenerator {
  public:
    tRandomGenerator() : engine_(std::random_device{}()) {}
    explicit tRandomGenerator(uint32_t seed) : engine_(seed) {}

    // A uniform whole number in lo … hi (both included); lo > hi gives lo.
    int UniformInt(int lo, int hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(engine_);
    }
    // A uniform value in [0, 1).
    double UniformReal() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void Seed(uint32_t seed) { engine_.seed(seed); }

  private:
    std::mt19937 engine_;
};
