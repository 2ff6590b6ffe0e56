// The third to sixth calls of the side that defended against the opponents' 1NT. The stage
// routines of those calls ask these routines, which only choose: they leave the strain (and
// sometimes newBidLevel and our side's marks) and set the decided flags, or set the pass flag;
// the caller makes the call. With no defence switch of ours that answers, nothing is set.
#pragma once

#include "engine/core/types.h"

// The third call, usually the defender's rebid after partner's answer.
void notrumpDefenceRebid(Flag& decided, Flag& passFlag, char& strain);

// The fourth call.
void notrumpDefenceContinuation(Flag& passFlag, char& strain);

// The fifth call.
void defenceFifthCallChoice(Flag& passFlag, char& strain);

// The sixth call: `flag` := 1 when our side plays Cappelletti, Astro, D.O.N.T. or Brozel; the
// sixth-call routine then makes no call of its own for this case.
void defenceSixthCallPass(Flag& flag);
