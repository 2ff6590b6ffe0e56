// Jump tests of the user's bid: whether South's bid skipped a level over the bid before it
// (contractCall) or over a reference call of the side, as a jump shift, a jump overcall, a
// jump raise or a splinter does. One test also records a weak jump overcall. They work for the
// acting seat, South while the user's calls are read.
#pragma once

#include <cstdint>

// The bid before the current call was an opponent's, and the current call is no cheapest bid
// one level up over it: its strain ranks at or below the opponent's, or it is not one level
// higher. False when the bid before was our side's.
bool overcallNotOneLevelUp();

// The user's bid skipped a level over the bid before it: two levels up, or one level up in a
// strain ranking above it.
bool userBidIsJumpOverContract();

// The user's bid is a jump over a reference call: type 1 and 2 our last bid, 3 saved call A,
// 4 saved call D, 5 saved call E, any other type the bid before the user's call. Records
// South's weak jump overcall where the hand is one.
bool userBidIsJumpOver(std::int32_t type);

// The opponents play weak twos and their last bid is a two-level bid in a suit other than
// clubs, in an auction partner opened or in which partner is the recorded bidder.
bool theirWeakTwoBid();
