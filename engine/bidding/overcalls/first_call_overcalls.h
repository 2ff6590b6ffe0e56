// The first call of a side over the opponents' bid: the overcall rules in the pass-out seat,
// the take-out double, cue bid or overcall over their suit, the first competitive rules, the
// entries over their jump shifts and high-level bids, and the calls over their game and
// three-level bids.
#pragma once

struct FirstCallState;

// Runs the competitive groups of the first call in order; leaves decided set when one chose a
// call (the first call's closing section records it), callMade when the competitive overcall
// rules recorded the whole call, neither when the seat is to pass.
void firstCallOverTheirBid(FirstCallState& s);
