// Hand valuation: the high-card points, quick tricks and shape-adjusted points of each dealt
// hand, worked out once after the deal; the bidder's working values loaded from them; and the
// valuation questions the bidding rules ask about the hand under evaluation (the dealt hand of
// workHandSeat, loaded into workHand and counted into workSuitLengths): losing tricks, length
// points, the level of a pre-empt and the quality of the suit under the cursor (curSuit).
//
// Honours: ace 4, king 3, queen 2, jack 1 high-card points.
#pragma once

#include <cstdint>

// Loading the hand under evaluation.
void loadHandForEvaluation();  // dealtHands[workHandSeat] into workHand by suit, highest first
void countDealtSuitLengths();  // workSuitLengths from dealtHands[workHandSeat]
// For each seat in turn: quick tricks, shape-adjusted points and high-card points into
// seatHandValueB, seatPoints and seatHcp. Leaves workHandSeat at 4.
void evaluateAllHands();

// The bidder's values; each does nothing (and answers 0 or false) without an acting seat.
void loadBidderHandPoints();    // bidderPoints := the bidder's seatPoints
void loadBidderSupportValue();  // combinedPoints := the bidder's seatSuitQuality
// Writes the bidder's quick tricks to out and returns them.
std::int32_t bidderHonourTricks(std::int32_t& out);
void setBidderSideFlag();  // raises the flag of the bidder's side
bool bidderSideFlag();
bool ourSideVulnerable();
bool theirSideVulnerable();
bool theirSideBidFlag();          // the opponents' bid-rule mark
void saveContractAsSavedCallA();  // contractCall into the bidder's side's saved call A
// The user's strain answers the contract's strain as a transfer would: clubs by hearts,
// diamonds by spades, hearts by notrump, spades by clubs or hearts.
bool userStrainAnswersContract();

// Point counts of the hand under evaluation.
std::int32_t seatHighCardPoints();  // high-card points of dealtHands[workHandSeat]
// High-card points with one off for a 4-3-3-3 hand and length added for a long suit.
std::int32_t seatPointsForDeal();
// Quick tricks: A-K 2, A-Q 1½, A 1, K-Q 1, guarded K ½. Without strict, 1½ reads 1 at the
// Advanced level and 2 otherwise, other halves are dropped; with strict, halves are dropped
// and anything up to 1½ is 0.
std::int32_t quickTricks(bool strict);
std::int32_t losingTrickCount();  // in half losers: 2 is one loser
// High-card points plus the lengths of the two longest suits (or a shape's equivalent), when
// the hand is worth counting that way; else 0.
std::int32_t lengthPointsCount();
// The length points adjusted for honour combinations, bare honours, the first doubleton and
// the quick tricks.
std::int32_t adjustedLengthPointsCount();
// Level '1'..'6' of a pre-emptive opening in curSuit by quick tricks plus length and the
// bidder's vulnerability; '0' for no pre-empt.
char preemptLevelForHand();
std::int32_t lowBit(std::int32_t value);  // value AND 1

// Suit and shape questions on the hand under evaluation.
bool currentSuitHasFour();        // curSuit holds four or more cards
bool currentSuitFourOfTopFive();  // curSuit is headed by four of A, K, Q, J, 10
// Five or more cards; or four in a minor; or four of the top five in a major.
bool currentSuitHasFiveTop();
bool currentSuitHeadedByTwoHonours();  // curSuit headed by the ace or king, jack or better second
bool hasSixCardSuit();
std::int32_t notFour441();  // 0 for a 4-4-4-1 hand, else 1
// The greatest length beside a strictly longest suit, at most 4; 0 without a strictly
// longest suit.
std::int32_t secondSuitLengthCapped();
bool suitGoodForPreempt();  // curSuit is good enough to pre-empt in; sets curCardIndex to 1
// An ACOL strong two opening by our side: our side's strong-opening mark, or a first bid of
// two clubs (two diamonds with Benjamin twos).
bool acolStrongTwoOpening();
