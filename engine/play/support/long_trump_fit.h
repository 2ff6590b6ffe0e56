// With a long trump fit and nine or more tricks to take: whether the side suits other than the
// one in hand are safe to run after trumps are drawn.
#pragma once

// The base suit is chosenSuit with useChosen, else curSuit; curSuit is left on it. True when the
// first and last other side suits that are easy (a master sequence, or short in a hand) were
// dealt with the top honours wherever both hands hold two or more. When true without useChosen,
// a suit the last trick was won in that partner can ruff is kept for the plan.
bool chooseSideSuitForPlay(bool useChosen);
