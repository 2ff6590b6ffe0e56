// The fifth call's early rules: the auctions that grow out of conventions (the defences to 1NT,
// Lebensohl, Stayman continuations, new-minor forcing, Drury, the forcing 1NT, Jacoby 2NT, the
// ace asks and their replies, inverted minors, Acol, support doubles and Michaels), tried before
// the fifth call's own rules.
#pragma once

#include "engine/core/types.h"

// Clears the three flags and sets `strain` to 'b', then tries the early rules in order. On
// return: `passWanted` set, the caller records a pass; `returnAtOnce` set, the call is made and
// saved and the caller returns without its closing steps; `decided` set, a call is made and the
// caller runs its closing steps; none set, the caller goes on with its own rules.
void fifthCallEarlyRules(Flag& decided, Flag& passWanted, Flag& returnAtOnce, char& strain);
