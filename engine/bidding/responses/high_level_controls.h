// Control counts and call makers for the answers to partner's high-level suit bid: side aces,
// kings and short suits outside partner's suit, the slam shape, and the 4NT ask and the
// cheapest raise made at once.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Suits other than partner's whose top card has `rank` (for the king, also the second card).
std::int32_t sideSuitHonourCount(Rank rank);
// Suits other than partner's that hold exactly `length` cards.
std::int32_t sideSuitLengthCount(std::int32_t length);
// A singleton or a king outside partner's suit.
bool secondRoundSideControl();
// Voids and aces outside partner's suit enough to drive to slam.
bool enoughFirstRoundControls();
// Shortness beside support, A-Q-x side suits and long ace-headed side suits: three or more.
bool goodSlamShape();
// Makes the 4NT ace ask now, partner's suit agreed.
void bidBlackwoodNow();
// Makes the cheapest raise of partner's suit now.
void raisePartnerNow();
