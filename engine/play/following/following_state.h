// The values the following-play driver fixes once at entry, before its first rule, and hands
// to every rule set it runs, with the decided flag's context.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

struct FollowingState {
    Suit trumps = kNoSuit;         // 0 in notrump
    Suit led = kNoSuit;            // the suit of the card led to this trick
    Seat partner = kNoSeat;        // dummy for declarer, declarer for dummy
    std::int32_t tricks = 0;       // completed tricks
    bool trumpsAccounted = false;  // every trump is played or held by the seat's side
    bool defender = false;
    bool plannedLed = false;     // the side has planned the suit led
    std::int32_t ourLength = 0;  // the suit led in the acting hand and dummy as dealt
    char bidLevel = ' ';         // the opponents' last bid: level, strain, bidder
    char bidStrain = ' ';
    char bidderLetter = ' ';
    std::int32_t cardsOnTrick = 0;  // cards already played to this trick
};
