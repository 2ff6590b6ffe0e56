// The support and competition rules of the fourth call after a suit start, with the opponents
// in the auction: long suits and shapely hands after their bid or double, raises and cue bids
// over their competition, penalty doubles of their high contracts, and a redouble after their
// double of partner's 1NT. The block makes its call itself.
#pragma once

#include "engine/core/types.h"

// Makes the call (a bid, a double or a redouble) and saves it, or sets `pass` and makes none.
// A call made leaves `pass` as it was.
void fourthCallSupportRules(Flag& pass);

// Bids our side's highest suit at the cheapest level and saves the call.
void bidOurTopSuitCheapest();

// The partnership can compete: the opponents have a last bid at the four level or lower, not
// both partner's and our right-hand opponent's passes since our bids, our saved call A names a
// strain, 17 combined points, and 20 when the longest suit is a minor.
bool competingStrengthCheck();
