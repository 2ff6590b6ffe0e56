// Where the acting seat stands in the auction: who made the opponents' last bid, third and
// fourth seat after passes, silent opponents, who redoubled; the two recorders of the side's
// saved call A; and the pair of suits left over from two named suits.
#pragma once

#include <cstdint>

#include "engine/core/auction_records.h"  // lastOpponentBidByRho, lastOpponentBidByLho

bool passedHandFacingOpponentsBid();  // a passed hand facing an opponent's natural bid
// The current call, at the five level or below, is in the suit the opponents have bid, made
// by an opponent, and our side has not called yet.
bool opponentsOwnSuitUncontested();
bool opponentsSilentAndWeBidLast();  // both opponents passed hands, and we bid last ourselves
bool openingStrengthUnmarked();  // 13 points, no seat mark of ours, nothing in our way

// Position after passes.
// Fourth seat after three passes (the balancing seat); notes the seat in balancingSeatLetter.
bool setBalancingFlag();
bool isThirdSeatAfterTwoPasses();  // not balancing, and the first two seats have passed
bool dealerPassedAndLhoPassed();

// Redoubles by the first seat of each side (North for North-South, East for East-West).
bool ourFirstSeatRedoubled();
bool theirFirstSeatRedoubled();

// The side's saved call A. Nothing happens without an acting seat.
void recordContractAsSideBid();  // the current call
void recordLastCallAsSideBid();  // the side's last call

// The two suits other than two different suits a and b (1..4), the smaller first; 0 and 0
// for equal or out-of-range suits.
void shownSuitPairForAuction(std::int32_t a, std::int32_t b, std::int32_t& first,
                             std::int32_t& second);

// The opponents' last bid is at the three level or higher and they carry no seat mark.
bool theirHighBidUnmarked();

// The suit a transfer in the strain of our saved call A shows: 'd' gives 'h', 'h' gives 's',
// 's' gives 'c', 't' gives 'd'; any other strain gives 'b'.
char nextHigherSuitLetter();

// The suit ranking next above the strain of the current bid: clubs give diamonds, diamonds
// hearts, hearts spades and spades clubs; 'b' after notrump or with no bid.
char nextSuitAboveContractStrain();

// The opponents' last bid is in notrump and still stands as their notrump auction: they carry
// a seat mark, or their transfer is pending (auctionFlagC set, auctionFlagB clear).
bool theirNotrumpBidMarked();

// The Michaels bidder sits on the other side from the acting seat.
bool bidderLetterIsOpponent();

// The suit a transfer in the contract's strain (fromContract) or in our side's last call
// shows; clubs when that call is redoubled against D.O.N.T. or Brozel, whose redouble asks
// for clubs; 'b' when the strain shows none.
char transferTargetOfCall(bool fromContract);
// The same strain read as the step above the call, the name the opening and framework rules
// use for it.
inline char stepTargetStrain(bool useContract) { return transferTargetOfCall(useContract); }
