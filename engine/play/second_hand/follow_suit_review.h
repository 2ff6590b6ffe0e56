// The second hand's review of the follow-suit choice: with the master of the suit led in
// notrump or once trumps are drawn, the card chooseCardInSuitLed picks is kept, replaced by a
// cheap winner or low card, or replaced by a card of the review's own.
#pragma once

#include "engine/play/east_west/play_context.h"

// Runs the review for the seat playing second (curSeat; curSuit the suit led). Leaves the card
// at the cursor with ctx.decided set, or the flag clear for the rules that follow.
void reviewFollowSuitChoice(PlayContext& ctx);
