// The continuation rules of an auction our side opened with a strong two-bid (2C, or 2D under
// Benjamin twos), for the side's fourth or fifth call: sign off, bid game, try for slam (a cue
// bid, the ace ask, the grand-slam force) or bid a slam; in a few auctions double or pass.
#pragma once

// Makes at most one call for the acting seat; no call leaves keepContractMark set.
void strongTwoContinuationRules();
