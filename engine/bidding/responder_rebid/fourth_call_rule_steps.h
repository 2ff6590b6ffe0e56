// Small steps the rule blocks of a side's fourth call share: a pass decided, the fourth suit
// forcing prepared, the higher of two equal long suits, the jump-shift suit, the four-card suit
// of a five-four hand, the aces over partner's cue bid, and the slam try in the agreed strain.
// A step writes only the decided flag and strain the caller gives it and the record's marks it
// names; the caller makes the call.
#pragma once

#include "engine/core/types.h"

// A pass decided: decided := 1 and keepContractMark := 1, so that the caller's call is a pass.
void decidePass(Flag& decided);

// The fourth suit at the cheapest level (strain 'b' when every suit is named). A minor, hearts,
// or spades over a two-level suit or after our jump shift over hearts is marked as fourth suit
// forcing (the side's strong mark, the asker's letter and the alert); otherwise the side is no
// longer game forcing.
void prepareFourthSuitForcing(char& strain);

// The higher of two equal suits of five or more at the cheapest level, settled ('0' when the
// hand has no such pair): newBidLevel := '1', bidDecidedFlag := 1, decided := 1.
void bidHigherOfEqualLongSuits(Flag& decided, char& strain);

// A new suit of three or more cards for a game-forcing jump shift, beside our last bid and
// saved call A: below our last bid only with four of partner's suit (three when our last bid
// is hearts or higher), above it unless the opponents bid it last. The jump is prepared and
// the side marked strong and game forcing; 'b' and nothing changed when no suit fits.
char chooseJumpShiftSuit();

// The four-card suit of a five-four hand, spades, hearts, diamonds, clubs, beside the strain of
// our last call; '0' when the hand is not five-four or has none.
char otherFourCardSuitOfFiveFour();

// Partner's cue bid skipped suits between our saved call E and his call: those suits are held
// by our aces (hearts over diamonds, hearts and diamonds over clubs).
bool skippedSuitAcesHeld();

// The slam try in the agreed strain `strain`: a 4NT ace ask with the values and the fit, else
// the level of the try (cheapest, or five); decided := 1 in every case.
void fourthCallSlamTryRules(char& strain, Flag& decided);
