// The declaring side's main rules in a suit contract: the frame that fixes the hand's long
// suit to establish and the trump counts, the head rules of the Advanced plan (trumps after a
// notrump overcall, the establishment step, the stop while a suit plan stands, the trump
// honours to cash or lead towards, the early trump and exit rules, partner's ruffs and the long
// suit while its ace is out), the low trump with two trumps out, the hand-over to the plan's
// trump-or-side-suit choice and the rules that follow the plan memos.
#pragma once

#include "engine/core/types.h"

// The seat under the cursor (curSeat) chooses its card: chosenSuit and chosenCardIndex with
// decided set when a rule decides. stop is set when a suit plan already stands and the
// establishment step did not decide: the caller skips the rest of its cascade. Both flags are
// only ever set. With decided set on entry no rule runs (playMemoF may still be filled).
void northDeclarerMainRules(Flag& decided, Flag& stop);
