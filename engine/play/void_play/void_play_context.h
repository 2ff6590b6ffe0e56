// What the void-play rules fix when the seat to play holds none of the suit led.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct VoidPlay {
    Suit led = kNoSuit;
    Suit trumps = kNoSuit;  // 0 in notrump
    Seat partner = kNoSeat;
    Seat dummy = kNoSeat;
    int position = 0;  // the seat's place in the trick, 2 to 4
    std::int32_t tricks = 0;
    bool defender = false;
    bool trumpsPlaced = false;
};
