// The random source of the shuffle: uniformly distributed unsigned 32-bit values.
//
// The program seeds it from the operating system at its first use; tests and benchmarks seed
// it with a number of their own so that a shuffle, and so a whole deal, can be replayed.
#pragma once

#include <cstdint>

// The next uniformly distributed value in 0 .. 2^32 - 1.
std::uint32_t drawShuffleValue();

// A uniformly distributed value in 0 .. bound - 1, without the bias of a plain remainder;
// 0 when bound is 0.
std::uint32_t drawShuffleValueBelow(std::uint32_t bound);

// Makes every later draw follow from seed: the same seed gives the same shuffles.
void setShuffleSeed(std::uint64_t seed);

// Seeds the source afresh from the operating system's entropy (what the program does).
void seedShuffleFromSystem();
