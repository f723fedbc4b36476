#pragma once
// Random: the game's one source of random numbers (the contest records' model number, and any later
// draw). It is seeded, so a run with the same seed draws the same numbers: the headless host keeps the
// fixed seed, so driver scripts are deterministic; the desktop host installs one seeded from the
// system's entropy. Tests install their own (a seed of their choice, or a subclass that answers fixed
// values) through Installed<Random>; nothing installed gives the fixed-seed stand-in.
//
// The generator is SplitMix64: small, fast, and its output is the same on every platform and
// standard library, unlike the distributions of <random>.
#include <cstdint>

#include "platform/core/Installed.h"

namespace platform {

class Random : public Installed<Random> {
  public:
    static constexpr uint64_t kFixedSeed = 0x4D44565F53454544ull;

    explicit Random(uint64_t seed = kFixedSeed) : state_(seed) {}
    virtual ~Random() = default;
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    // The stand-in while nothing is installed: the fixed seed, drawn from for the whole process.
    static Random& installedFallback();
    // A seed from the system's entropy (the desktop host's).
    static uint64_t entropySeed();

    // A number from 0 up to but not including 1, with 53 random bits.
    virtual double next();
    // Starts the sequence again from seed.
    void reseed(uint64_t seed) { state_ = seed; }

  private:
    uint64_t state_;
};

}  // namespace platform
