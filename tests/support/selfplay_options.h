// The self-play driver's options for a test run: seed, deals, scoring, the engine at South, and
// the plain habits (calls and cards only) when asked.
#pragma once

#include <cstdint>

#include "bench/selfplay.h"

inline selfplay::Options selfPlayOptions(std::uint64_t seed, int deals, bool chicago,
                                         bool engineSouth, bool plain) {
    selfplay::Options options;
    options.seed = seed;
    options.deals = deals;
    options.chicago = chicago;
    options.engineSouth = engineSouth;
    if (plain) options.habits = selfplay::plainHabits();
    return options;
}
