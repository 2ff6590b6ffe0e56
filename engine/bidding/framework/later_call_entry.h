// What a seat's later call checks and keeps before its rules run, shared by the second and
// third calls after a suit bid.
#pragma once

// The current call is the last bid of the auction history (no level before any bid).
bool currentCallAgreesWithHistory();

// The first-call rules keep the side's first bid as its last bid; a bid the user made is not
// kept there. Partner's bid then stands as the side's last bid, so the rules read partner's
// suit and the declarer is the partner who named the strain first.
void keepPartnersBidAsOurLastBid();

// The start of a later call after a suit bid: the bid-state marks cleared; when the current
// call is out of step with the auction the seat passes and the answer is false (no bid can be
// placed safely); otherwise the contract is kept as the current call (a refused bid falls back
// on it), partner's bid stands as our last bid, the hand is valued, and the answer is true.
bool startLaterCallAfterSuitBid();
