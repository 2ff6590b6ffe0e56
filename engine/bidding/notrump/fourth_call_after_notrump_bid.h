// A side's fourth call when its auction began with a notrump bid: the continuations after
// partner's 1NT and our response (Lebensohl, transfers and Stayman with or without
// interference, the answers to the opponents' defences, notrump raises, slam tries and ace
// asks).
#pragma once

// Chooses and records exactly one call for the acting seat (bidderSeat, actingLetter).
void bidFourthCallAfterNotrumpBid();
