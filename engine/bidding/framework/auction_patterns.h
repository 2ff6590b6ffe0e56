// Notes the bidding rules leave about the auction: the side has asked with Stayman, and the
// opponents' suit in which the hand is void (for the slam and opening-lead rules).
#pragma once

// The acting side has asked with Stayman, with the "Stayman Response" alert.
void markSideUsedStayman();

// The first suit (spades, hearts, clubs, diamonds) in which the hand is void, that is neither
// the opponents' highest suit nor the current strain, and that dummy's seat has bid (their
// saved call A or their last bid): noted in opponentsCueBidSuit, true. opponentsCueBidFlag is
// cleared in every case.
bool detectOpponentsSuitCueBid();
