// The second half of the declaring side's side-suit rules in North's tree: the trump lead on
// a long fit with the trump majority, the queen finesse and the top trump of the side's trump
// plan, dummy's master opposite partner's void, the slam ruffs, and declarer's choice between
// cashing, crossing and drawing trumps.
#pragma once

#include "engine/play/leading/north_decision.h"

// Runs while d.decided is clear. A card chosen is left in chosenSuit / chosenCardIndex with
// d.decided set.
void runDrawTrumpsRules(NorthDecision& d);
