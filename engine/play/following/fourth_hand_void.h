// Fourth hand void in the suit led while partner is not winning: the declaring side's
// discards and ruffs on the early tricks, and the defenders' signalling discards.
#pragma once

#include "engine/play/east_west/play_context.h"
#include "engine/play/following/fourth_hand_state.h"

// Runs only for a seat void in the suit led with partner not winning, and then always ends the
// fourth-hand rule set (true): with a card, a plan only, or nothing (the side's plan memo is
// then put back as it was). False when the group does not apply.
bool fourthHandVoidRules(PlayContext& ctx, const FourthHand& f);
