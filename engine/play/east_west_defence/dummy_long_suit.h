// The dummy's longest suit by the cards it still holds.
#pragma once

#include <cstdint>

// The suit with strictly more cards than each other suit by dummyHeldCounts; 0 when the
// longest length is shared.
std::int32_t strictlyLongestSuitByCount();
