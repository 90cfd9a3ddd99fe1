#pragma once
// The game's random numbers: one seeded generator (--seed N), so headless runs repeat.
// Main thread only; worker threads keep generators of their own seeded from seed().

#include <cstdint>

namespace engine {

class Random {
  public:
    static void setSeed(std::uint64_t seed);
    static std::uint64_t seed();
    /// Uniform in [0, 1).
    static float value();
    /// Uniform float in [min, max).
    static float range(float min, float max);
    /// Uniform integer in [min, max) (max exclusive); min when the range is empty.
    static int range(int min, int max);
};

}  // namespace engine
