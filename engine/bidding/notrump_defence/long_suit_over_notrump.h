// The natural long-suit overcall of the opponents' notrump, and the two bids it is made of.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Bids the strictly longest suit at `level` ('1' the cheapest), as our side's last bid with our
// seat mark, and sets `decided`; with no longest suit only newBidLevel and `strain` change.
void bidLongestSuitAtLevel(char level, Flag& decided, char& strain);

// The three-level pre-empt in the longest suit, when the losers fit the vulnerability.
void preemptThreeInLongestSuit(Flag& decided, char& strain);

// The level the long-suit overcall below would bid the longest suit at: '4', '3' or '2', or '0'
// when it makes no bid (no strictly longest suit, or a hand that fits no level).
char longSuitOvercallLevel(std::int32_t strength);

// The long-suit overcall of their notrump by the suit's length and tricks (`strength` is the
// suit's length plus its playing tricks, or the caller's own figure): four, three, or, where no
// conventional defence claims the two level, two of the suit. Makes the call when it bids.
void longSuitOvercallOverNotrump(std::int32_t strength, Flag& decided, char& strain);
