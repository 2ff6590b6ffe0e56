// The card within one given suit, judged against a probe rank: towards partner's master,
// unblocking and honour combinations (the partnership list), or cashing a card that has become
// master (the cashing list). Callers loop over suits and ranks and stop once decided.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// curSuit := suit. When a rule fires the card is in chosenSuit / chosenCardIndex and decided is
// set; a rule that stops leaves decided as it was (it is not cleared on entry).
void playCardInSuit(bool partnership, std::int32_t suit, std::int32_t rank, Flag& decided);

// In curSuit every card from the ace down to the rank (ten to ace) has been played.
bool topCardsPlayedDownTo(std::int32_t rank);
// In curSuit partner's top card is the one just above the rank and every card above it has
// been played (rank nine to king).
bool partnerHoldsMasterAbove(std::int32_t rank);
// The seat's top card of the suit (committed), or its lowest card with tryLow.
void playTopOrLowInSuit(std::int32_t seat, std::int32_t suit, bool tryLow, Flag& decided);
