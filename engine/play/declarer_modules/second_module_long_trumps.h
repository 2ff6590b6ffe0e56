// The second declarer module's rules for a long trump fit early in the play: the king second
// opposite the seat's jack, low towards partner's bare trump honour, the seat's own trump plan,
// the early plays for ruffs, establishment and partner's long suit, the trump above the lowest
// for ruffs, the trumps with a suit to cash, and the plays of a seat void in a side suit.
#pragma once

#include "engine/core/types.h"

// How the long-fit rules end: the group ends; the plan rules and late plan rules may still run
// (no rule ended the group and no card is fixed); or a card is fixed and only the late plan
// rules, which may still change it, run.
enum class LongTrumpEnd { groupEnds, planRules, latePlanRules };

// Runs for curSeat at the Advanced level in the first five tricks on a fit of ten or more
// trumps while the side plans trumps; decided is set when a rule fixes the card.
LongTrumpEnd secondModuleLongTrumpRules(Flag& decided);
