// The later-call rules of an ACOL auction: one call chosen from the hand's points, its lengths
// in the side's suits and the shape of the auction so far, and made (a bid, a double or a pass).
#pragma once

// Makes exactly one call for the acting seat, a pass when no rule applies.
void laterCallAcolRules();
// Rebids our last bid's strain: at the three level with a jump (marking the jump bid over a
// low call), else at the cheapest level; the strain becomes the side's highest suit named.
void rebidOurLastStrain(bool jump);
// 2NT with fewer than ten points, else 3NT (a jump shift when one level above the call).
void notrumpBidByHcp();
