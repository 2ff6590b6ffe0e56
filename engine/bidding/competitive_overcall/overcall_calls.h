// The calls the competitive overcall rules make: a double of their bid, a pass that marks a
// passed hand, the marked bids, the cheapest notrump and the unusual notrump.
#pragma once

#include "engine/core/types.h"

// The seat doubles their bid; a low double between two passed hands is noted in auctionCharC.
void doubleTheirBid();
// The seat passes, marking a passed hand while its left-hand opponent has not passed; sets flag.
void passAndMark(Flag& flag);
// The seat bids `strain` (at the cheapest level when `cheapest`) and the call is marked decided.
void bidAndMarkDecided(bool cheapest, char strain);
// The seat bids `strain` at newBidLevel and it stands as our side's last bid.
void bidWithMark(char strain);
// The seat bids `strain` at newBidLevel and our seat mark is noted after the call.
void bidMarkAfter(char strain);
// The seat bids notrump at the cheapest level, a natural notrump start for our side.
void bidCheapestNotrump();
// The unusual notrump for the minors: cheapest over a three-level bid or between passed hands at
// the one level, else a jump.
void unusualNotrumpBid();
