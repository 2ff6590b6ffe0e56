// The first call over the opponents' game and three-level bids: the long suit over their game,
// take-out doubles and cue bids over their pre-empts, the five-four major rules, the overcall
// rules over their four-level bid and the doubles and long suits at the four and five levels.
#pragma once

struct FirstCallState;

// Sets s.decided for a call chosen or recorded here; leaves it clear when the seat is to pass.
void firstCallOverHighBids(FirstCallState& s);
