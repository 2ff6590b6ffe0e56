// The card of East or West when the seat holds none of the suit led: ruff, over-ruff, throw a
// loser, discard a signal or unblock, for a defender or the declaring side, in second, third or
// fourth position.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Clears decided at entry; on return it tells whether a card was chosen, the card being the one
// at the cursor (curSeat, curSuit, curCardIndex). A seat that can follow plays its lowest card
// of the suit led. The result carries nothing the callers use.
std::int32_t playWhenVoidInSuitLed(Flag& decided);

// Partner wins the trick with the ace, with the king once the ace has gone, or with a lower
// card once every higher card of its suit has gone. Unless the card is the ace, and when
// curSuit names a suit, curSuit := the winning suit and curCardIndex := where the card just
// above the winner stands among the played cards (13 when absent).
bool partnerWinningCardIsMaster();

// curSeat's lowest card of curSuit above dummy's top card: curCardIndex and chosenCardIndex
// := its slot and true; false (curCardIndex := 1) when none.
bool pickCardAboveDummyTop();

// curSuit := the suit led. The card winning the trick belongs to the unbroken run of played
// cards of that suit headed by the ace.
bool winningCardTopsPlayedRun();
