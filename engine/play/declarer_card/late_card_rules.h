// The declaring-side card choice's late rules by plan and level: partner's ruffs against the
// setting trick, slam plays with a planned singleton, the major-suit trump contracts after
// the opponents' bid, the draw-trumps timing, the plan suit cashed after eight rounds, and the
// play towards the establishment suit.
#pragma once

#include "engine/play/declarer_card/card_choice_state.h"

// Where the card choice goes on: the late plan rules and the default, or straight to the last
// trump rules.
enum class LateCardNext { LatePlanRules, LastTrumpRules };

// Runs while the choice is undecided, a suit having been named at the card-within-suit stage.
LateCardNext lateRulesByPlanAndLevel(DeclarerCardChoice& c);
