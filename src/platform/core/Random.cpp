/*
 * Steps a 64-bit state by a fixed odd constant per draw and mixes a copy into the result, so the
 * state alone determines the sequence.
 */
#include "platform/core/Random.h"

#include <random>

namespace platform {

Random& Random::installedFallback() {
    static Random fixed;
    return fixed;
}

uint64_t Random::entropySeed() {
    std::random_device device;
    return (uint64_t(device()) << 32) ^ uint64_t(device());
}

double Random::next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Keeps the top 53 bits; the largest result is 1 - 2^-53.
    return double(z >> 11) * 0x1.0p-53;
}

}  // namespace platform
