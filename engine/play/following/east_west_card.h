// The following-play driver: the card a computer seat plays second, third or fourth to a
// trick (East or West, North when North-South defend, the user's seat on a hint).
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Chooses the card of the acting seat (curSeat, already made the acting seat with its hand
// loaded) and leaves it at the cursor: curSeat, curSuit, curCardIndex. The caller commits it.
// Returns the exit's result, which callers pass on.
std::int32_t playEastWestCard();

// The driver's common exit: with decided set the cursor card stands; otherwise it chooses the
// card (the void-suit choice when the seat cannot follow, else the general card chooser),
// keeping to the suit led whenever the seat holds it. Always leaves a legal card. Stores
// whether the trumps are accounted for in trickEndSkipFlag first. Returns decided.
std::int32_t finishEastWestCardChoice(Flag& decided);
