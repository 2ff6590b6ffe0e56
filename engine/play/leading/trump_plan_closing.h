// The closing rules of the trump plan: run when its opening and main rules left the card open.
#pragma once

#include "engine/play/leading/trump_plan_state.h"

// Slam plays, an early switch to a side suit, the plays of a seat that is not declarer, and
// last the choice between drawing with the master trump and a low trump. Sets t.decided when a
// rule chooses; it may also end without a card.
void trumpPlanClosingRules(TrumpPlan& t);
