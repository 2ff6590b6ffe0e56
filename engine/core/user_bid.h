// Recording the user's bid from the bidding box, and the bookkeeping of an insufficient bid:
// a misbid is refused and remembered, and the user's next bid must name the same strain at a
// sufficient level.
//
// The bidding box makes South the acting and evaluated seat, clears doubleMark and
// userCallPending, and hands a notrump bid to recordUserBid and a suit bid to
// recordUserSuitBid; a pass it records itself. The call being entered is in userCallLevel,
// userCallStrain and userCallMark.
#pragma once

// Marks the entered call as a misbid: misBidMark, the misbid count, and the strain and
// reference level the correction must beat (userCallCheckDigits). The contract is saved on
// the turn's first misbid over a North-South bid. Does nothing after a refused double.
void commitUserCall();

// Checks the entered bid against a pending misbid and the competitive rule, and makes it the
// current call when it passes; userCallPending := 1 when it is refused.
void acceptUserBid();

// Records the user's notrump bid.
void recordUserBid();

// Records the user's suit bid; unlike the notrump bid it also notes North-South's last-bid
// strain, and writes the side's last call after the double state is settled.
void recordUserSuitBid();
