// Honour and control counts of the hand under evaluation: aces, kings and queens, the
// high-card points of a suit, the honours of the side's agreed suit (its highest suit named),
// and the first- and second-round controls shown by cue bids in a slam auction.
//
// A king counts when it is the first or second card of its suit, a queen when it is among the
// first three. Suits are walked spades, hearts, clubs, diamonds unless a test says otherwise.
#pragma once

#include <cstdint>

#include "engine/core/hand_shape.h"  // aceCount and kingCount, shared with the play

// Counts over the hand under evaluation.
std::int32_t queenCount();  // suits with the queen among the first three cards
bool holdsAnyQueen();  // queenCount() would be at least 1
std::int32_t suitHcp();  // high-card points of curSuit (4-3-2-1); 0 for a suit out of range
// suitHcp of `suit` in the hand of the seat named by its letter ('N', 'E', 'S', 'W'), loading
// that hand and putting the hand under evaluation and curSuit back afterwards; any other
// letter uses the hand already loaded.
std::int32_t seatSuitHcp(char letter, std::int32_t suit);
std::int32_t partnershipHcp();  // seatHcp of curSeat's side (North-South for seats 1 and 3)
// From the dealt hands of curSeat and its partner: at least three of the queen, king and ace of
// the suit (with aceKingOnly: both the ace and the king), played or not. False for a seat or a
// suit out of range.
bool ourSideDealtTopHonours(std::int32_t suit, bool aceKingOnly);
std::int32_t hcpPlusShape();  // bidderHcp plus shortness in the opponents' suits
// Short honours outside trumps: Jx 1, Qx 2, QJ 3 for each such doubleton.
std::int32_t shortHonourCount();

// Honours in the agreed suit (the side's highest suit named).
bool holdsKingInOurHighestSuit();
bool holdsAgreedSuitQueen();
// Kings (the king first or second in a suit) enough for the suit our side has named: two or
// more; one with our suit a minor or none named; none only with our suit clubs. Four aces bid
// six at once only when this test fails.
bool kingCountSuitTest();
bool sideSuitHeadedByAceKing();  // a suit other than the agreed one is headed by A-K
// Enough aces and agreed-suit honours, and shortness where a minor needs it, to go slamming.
bool hasSlamControlsInOurSuit();

// Cue-bid controls. Strain letters 's', 'h', 'd', 'c' name a suit's control byte.
std::int32_t suitControlFlagByLetter(char strain);  // 1 while not cue-bid; 1 for other letters
void clearSuitControlFlag(char strain);  // a cue bid has shown the suit's first-round control
bool secondRoundControlShown(std::int32_t suit);  // suit 1..4; false out of range
bool partnerSuitSecondControlShown();
bool anySecondRoundControlShown();
bool sideSuitsSecondRoundShown();  // every side suit below the agreed major is controlled
bool allAcesAccountedFor();  // a cue-bid suit plus the hand's aces in the other three
bool allKingsAccountedFor();  // a cue-bid suit plus the hand's kings in the other three
bool threeAcesTwoUnshown();  // three aces, two of them in suits not yet cue-bid
std::int32_t firstSuitWithoutAce();  // 0 with a void or four aces
char firstUncontrolledSideSuit();  // a side suit of two cards or more headed by Q or lower; 'b'
bool hasTwoSideSuitControls();  // two aces or guarded kings outside the longest suit
// The strain just below the first suit, above the side's last call, that still lacks a
// first-round control; '0' when every suit tested is controlled.
char stepBelowUncontrolledSuit();
