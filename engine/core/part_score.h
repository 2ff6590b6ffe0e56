// The part-score adjustment of a computer seat's new bid under rubber scoring.
//
// A side with a part score toward the current game needs fewer levels for game: once a new
// bid has been placed above the current call, the adjustment may lower it to the cheapest
// level over the contract, set it to the two or three level, or refuse it when partner's
// contract already makes game (the seat then passes). It never raises a bid.
#pragma once

// True when the adjustment does not apply to the bid being made (no score kept, Chicago
// scoring, or an auction whose conventional sequence must not be disturbed).
bool partScoreAdjustmentSkipped();

// The adjustment itself; run last when a bid is fitted to the auction.
void adjustBidForPartScore();

// Refuses the bid when partner holds the contract: partner's contract stands as the current
// call and the seat passes. Does nothing when the contract is not partner's.
void keepPartnersContract();

// Puts the current call at the cheapest level over the contract.
void bidCheapestOverContract();

// A competitive raise of partner's three-level or higher contract over the opponents'
// three-level bid.
bool isCompetitiveRaiseOfPartner();
