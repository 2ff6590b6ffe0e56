// Recording the user's call for North-South, so that North's later calls find South's call
// where they expect a partner's call: the user's call as the side's saved call A or as the
// side's recorded bid, a transfer, a two-over-one, the notrump response code, and whether the
// call fixes the side's agreed suit (its highest suit named).
//
// South is the acting seat while these run. The current call (callLevel, callStrain,
// callBidder) already holds the user's bid; contractCall still holds the bid before it until
// saveContract copies the current call there.
#pragma once

// The side's saved call A := the user's call (level, strain and the call's mark).
void saveUserCallAsSavedCallA();

// The notrump response code from the level of our last bid: '1', '2' or '3' set it to 1, 2
// or 3; any other level leaves it. Gives the level character.
char setNotrumpResponseCodeFromLastBid();

// The user's transfer bid: unless the bid-rule flag auctionFlagB is set, alerts the transfer,
// marks the notrump sequence (auctionFlagC), records the bid as the side's bid and as the
// contract, and asks the user to consult the manual after an opponent's double.
void markUserTransferCall();

// A new suit at the two level ranking below our last bid's suit is a two-over-one: records it
// and answers true; false for anything else.
bool markUserTwoOverOne();

// The user's call becomes the contract; a bid (not South's pass) also becomes the side's bid,
// South the last caller, and may fix the agreed suit.
void recordUserBidAsSideBid();

// Whether the user's call fixes the side's agreed suit (Rules 1 to 8).
void recordAgreedSuitAfterUserCall();
