// Fourth suit forcing in the fourth call: the bid of the one suit nobody has named, which asks
// partner to describe his hand further and marks our side's strong bid.
#pragma once

#include "engine/core/types.h"

// Marks the fourth-suit bid (the side's strong bid, the bidder's letter in auctionCharD, the
// "4th Suit Forcing" alert when its switch is on) and gives the fourth suit, 'b' when not just
// one suit is unbid. The caller writes the level.
char showFourthSuitForcing();

// The shared rules' fourth suit forcing: decided := 1, the marks above, our side's highest suit
// back to none and the fourth suit in `strain` at the cheapest level; after partner's 1H a jump
// to 2S with fewer than four spades (game forcing), and spades after our clubs with four of them
// a natural bid (the marks taken back).
void bidFourthSuitForcing(char& strain, Flag& decided);
