// The acting seat's call in a contested auction once the opponents have bid: a suit bid, a
// notrump bid, a pass of partner's double for penalties, or a plain pass. It reads the auction
// records of both sides and the hand, never the stage counter, so the second, third and fourth
// calls and the competitive support rules all run it as the next step of their cascades.
#pragma once

// Makes one call through makeCall or the pass bookkeeping, or, from the fallback only, ends
// without a call when the acting seat comes back to it after choosing a strain undecided.
void continuationRulesWithDoubles();
