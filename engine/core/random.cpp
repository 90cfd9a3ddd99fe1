/*
 * Draws from one shared Mersenne Twister, so the same seed and the same order of calls repeat the
 * same values; uniqueHex leaves that sequence alone.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {
std::uint64_t gSeed = 1;
std::mt19937_64& generator() {
    static std::mt19937_64 g(gSeed);
    return g;
}
}  // namespace

void Random::setSeed(std::uint64_t seed) {
    gSeed = seed;
    generator().seed(seed);
}

std::uint64_t Random::seed() {
    return gSeed;
}

float Random::value() {
    return std::uniform_real_distribution<float>(0.f, 1.f)(generator());
}

float Random::range(float min, float max) {
    // Written so that a NaN bound also returns min; no number is drawn then.
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(generator());
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both its ends, hence max - 1: range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(generator());
}

std::string Random::uniqueHex(std::size_t digits) {
    static const char* hex = "0123456789abcdef";
    std::random_device device;
    std::string id;
    id.reserve(digits);
    for (std::size_t i = 0; i < digits; ++i) id += hex[device() & 15u];
    return id;
}

}  // namespace engine
