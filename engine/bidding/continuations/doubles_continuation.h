// The acting seat's call in a contested auction once the opponents have bid: a suit bid, a
// notrump bid, a pass of partner's double for penalties, or a plain pass. It reads the auction
// records of both sides and the hand, never the stage counter, so the second, third and fourth
// calls and the competitive support rules all run it as the next step of their cascades.
#pragma once

// Makes one call through makeCall or the pass bookkeeping, or ends without a call from the
// fallback when the acting seat comes back to it after choosing a strain undecided. A hand of
// 6 or more that a rule hands on (a long suit at their four-level contract, partner's double
// or their redouble with no suit of ours, a major after the right-hand opponent passed, middle
// values, 13 or more) is answered by its value, or by the strong answers, after the main path.
void continuationRulesWithDoubles();
