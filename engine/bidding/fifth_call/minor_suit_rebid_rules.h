// The rebid after our side has named a minor and a second strain: support partner's recorded
// suit, repeat our own strain, answer new-minor forcing with notrump, or jump. A chooser: it
// never bids; the caller makes the call when `decided` comes back set.
#pragma once

// Reads our last call (or, with fromSavedCallE, our saved call E) against our recorded suit.
// Sets `strain` to 'b' at entry, then the chosen strain with decided := 1; may also write
// newBidLevel (with the jump-bid or jump-shift mark), raise our highest suit, or set
// keepContractMark (the call is to be a pass). The current suit is left as it was found.
void minorSuitRebidRules(bool fromSavedCallE, char& decided, char& strain);
