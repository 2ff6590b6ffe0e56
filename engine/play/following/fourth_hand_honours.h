// Fourth hand following with honours: the declaring side's first trick in notrump (holding up
// or taking the honours, partner's short ace), the side's marked honour suit, and the card the
// driver marked in advance.
#pragma once

#include "engine/play/east_west/play_context.h"
#include "engine/play/following/fourth_hand_state.h"

// Tries the honour rules in order; true when a rule ended the fourth-hand rule set (with a card,
// or with the flag clear after playing nothing).
bool fourthHandHonourRules(PlayContext& ctx, const FourthHand& f);
