// The start of the play: declarer found from the auction, dummy's lengths and points at the
// start, the play's planning notes, and the first trick's set-up position by position; and the
// first card of a seat played out without the trees. The final contract, declarer and the
// loading of the hands in play are facts of the record, in engine/core/final_contract.h.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Prepares the play for the card of the first trick at trickPosition (called again before
// each card of the first trick, and for a replay of the cards).
void startPlayPhase();

// The acting seat plays its penalty card's suit, or the top card of its first suit that holds
// cards, and the card is compared with the trick (or recorded as the lead).
void playFirstCardOfSeat();
