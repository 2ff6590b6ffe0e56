// The side's sixth call when the partner's-double rule of the sixth call hands over: an ace ask
// with a long suit, the 5NT grand slam force, game and five-level bids in our suits, notrump
// with the opponents' suit held twice, raises, and a pass.
#pragma once

// Makes the acting seat's call itself: one bid through makeCall, or one pass. The first step
// that calls ends it. Leaves newBidLevel, curSuit (moved to our last call's suit, and put back
// only when a bid follows the weighing of our two strains), our highest suit named, the
// jump-bid note and the grand slam force notes as its steps set them.
void stageFiveContinuation();
