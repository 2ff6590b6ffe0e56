// The fourth call's convention rules: the first rule block the fourth-call driver runs, for the
// situations that follow a conventional or competitive sequence (ace asks, redoubles, our
// defence to their 1NT, support doubles, new-minor forcing, Drury, forcing 1NT, Jacoby 2NT,
// inverted minors and the like).
#pragma once

#include "engine/bidding/responder_rebid/convention_context.h"
#include "engine/core/types.h"

// callChosen: a call is chosen for the main rules to make; passWanted: the side should not bid
// on; decided: the call is made and the driver returns at once. decided is cleared on entry.
void fourthCallConventionRules(Flag& callChosen, Flag& passWanted, Flag& decided);

// Reads the block's situation values, once, in the block's order.
void loadConventionWorkingValues(ConventionContext& c);
