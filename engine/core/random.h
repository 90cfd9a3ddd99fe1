#pragma once
// The game's random numbers: one seeded generator (--seed N), so headless runs repeat.
// Main thread only; worker threads keep generators of their own seeded from seed().

#include <cstddef>
#include <cstdint>
#include <string>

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

    /// Hexadecimal digits from the system's entropy source, not the seeded generator: for
    /// identifiers that must differ between runs (a device, a session). Any thread.
    static std::string uniqueHex(std::size_t digits);
};

}  // namespace engine
