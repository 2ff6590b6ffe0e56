// What a seat's later call checks and keeps before its rules run, shared by the second and
// third calls after a suit bid.
#pragma once

// The current call is the last bid of the auction history (no level before any bid).
bool currentCallAgreesWithHistory();

// The first-call rules keep the side's first bid as its last bid; a bid the user made is not
// kept there. Partner's bid then stands as the side's last bid, so the rules read partner's
// suit and the declarer is the partner who named the strain first.
void keepPartnersBidAsOurLastBid();
