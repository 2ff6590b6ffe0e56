// Small routines of the response rules: the call makers for a double, the jump-shift level,
// the suit choosers and the answer to partner's redouble.
#pragma once

#include "engine/core/call_recording.h"
#include "engine/core/types.h"

// Doubles the current call for the acting seat and sets decided; the stage bookkeeping is the
// caller's. A double the auction does not allow is not made, and decided stays clear.
void decideDouble(Flag& decided);
// Doubles (or redoubles) and keeps the contract records of a call made outside makeCall.
void doubleOrSpecialCall();
// newBidLevel one level above the cheapest bid of strain, with the jump-shift mark.
void jumpShiftLevel(char strain);
// The strictly longest suit at the cheapest level; else a four-card suit, else a three-card
// one.
char longSuitOrFourCardSuit(Flag& decided);
// The answer when partner has redoubled the opponents' double of our suit: a raise, notrump, a
// long suit, a take-out answer, or a pass request.
void partnerRedoubleResponse(char& strain, Flag& decided, Flag& passRequested);
// Partner's major allows the Reverse Drury two clubs.
bool reverseDruryMajorTest();
// The diamonds hold more high-card points than the clubs.
bool diamondsStrongerThanClubs();
// A side suit, not our side's last-bid suit, headed by the ace, king, queen, jack and ten.
bool holdsSolidSideSuit();
// A strictly longest suit (or an equal two-suiter) and ten points.
bool hasLongSuitWithTenPoints();

// Hand and auction tests shared with other stages.
bool holdsTheirMajorOrBothMajors();
bool partnerJumpShiftOverTheirNotrump();
bool partnerBidOpponentsMajorAtThree();
// At least two suits of one card or none; count gets how many of the first two short suits
// are a bare king.
bool twoShortSuits(std::int32_t& count);
bool otherMajorRecordedAgainstUs();
bool singleControlOutsideOurSuit();
bool longestSuitHasQueen();
// Moves curSuit to the first suit our side has not named (0 when none fits).
void firstSuitOurSideHasNotNamed();
bool unbidSuitHonourTest();
bool weakHoldingInSavedCallSuit();
// The aces and kings our side has shown in the slam conversation; out untouched without an
// acting seat.
void storedAceCountOfSide(std::int32_t& out);
void storedKingCountOfSide(std::int32_t& out);
// Our 2C, then 4C, in a two-over-one auction with notrump as our saved call D.
bool twoClubFourClubSequence();
bool ourSideBidFourNotrump();
