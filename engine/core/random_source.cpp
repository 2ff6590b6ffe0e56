#include "engine/core/random_source.h"

#include <random>

namespace {

// The 32-bit Mersenne Twister: fully specified by the standard, so a seed replays the same
// values with every standard library.
struct ShuffleSource {
    std::mt19937 engine;
    bool seeded = false;
};

ShuffleSource& source() {
    static ShuffleSource shared;
    return shared;
}

void seedFrom(std::uint64_t seed) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed),
                           static_cast<std::uint32_t>(seed >> 32)};
    source().engine.seed(sequence);
    source().seeded = true;
}

}  // namespace

void seedShuffleFromSystem() {
    std::random_device device;
    std::seed_seq sequence{device(), device(), device(), device(),
                           device(), device(), device(), device()};
    source().engine.seed(sequence);
    source().seeded = true;
}

void setShuffleSeed(std::uint64_t seed) {
    seedFrom(seed);
}

std::uint32_t drawShuffleValue() {
    if (!source().seeded) seedShuffleFromSystem();
    return static_cast<std::uint32_t>(source().engine());
}

std::uint32_t drawShuffleValueBelow(std::uint32_t bound) {
    if (bound == 0) return 0;
    // Values below the threshold would make the low remainders more likely than the high
    // ones: draw again. (2^32 - bound) mod bound is the count of such values.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t value = drawShuffleValue();
        if (value >= threshold) return value % bound;
    }
}
