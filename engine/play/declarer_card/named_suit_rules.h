// The named-suit rules of the declaring-side card choice: before any card within the named
// suit is chosen, a suit that can no longer be played is cleared, winners are cashed once
// trumps are drawn, and the lead of the ace of trumps or of a solid trump holding is settled.
#pragma once

#include "engine/play/declarer_card/card_choice_state.h"

// Tried while c.decided is clear. Leaves chosenSuit at the named suit for the card within it.
void namedSuitRules(DeclarerCardChoice& c);

// Neighbours of these rules.
// Partner holds one trump and the contract is safe: the first side suit whose top cards are
// broken by one card with four or more held (chosenSuit); curSuit kept.
bool pickSuitWithPartnerSingleTrump();
// curSuit := the suit (kept so); the seat's top card two above its third with four or more
// cards, trumps located or fewer than eight played, and three high cards among the top cards.
bool chosenSuitBrokenSequenceTest(std::int32_t suit);
// In the suit of planMemoB partner's ace lies over the seat's ten or jack with exactly one of
// the honours between them still out.
bool aceOppositeFinesseCardOneHonourOut();
