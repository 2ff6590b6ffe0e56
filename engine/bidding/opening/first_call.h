// The first call of a side that has not yet bid: openings at every level, pre-empts and the
// notrump ranges, chosen by rule groups and recorded by the closing block.
#pragma once

#include <cstdint>

// Chooses and records the acting seat's call. `stoppedSuits` is the caller's scratch storage.
void bidFirstCall(std::int32_t& stoppedSuits);
