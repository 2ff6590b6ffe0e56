// The strain (and sometimes the level) of the bidder's next bid in notrump and minor-suit
// auctions at the sixth call, with a few rules for the eighth call and later: back to our
// major, a minor slam or game, notrump, a splinter, the ace ask, or the request to keep the
// contract. It makes no call: the caller bids the chosen strain, passes when keepContractMark is
// set, and applies its own tests while the strain is still 'b'.
#pragma once

// The caller sets `strain` to 'b' first; a rule that applies writes its strain there (and may
// set newBidLevel, keepContractMark, our side's marks and alert flags); the first rule that
// applies ends the routine, and with none the strain is left as it was.
void sixthCallStrainChoice(char& strain);
