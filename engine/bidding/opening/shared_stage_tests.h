// Small tests and actions of the opening and competitive bidding that the later stages and the
// shared rule sets ask as well: stoppers in the suits nobody or partner named, the length that
// covers the current call's level, the six-level slam bid in the agreed suit.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The first suit nobody has named (spades, hearts, diamonds, clubs) is stopped; false when all
// four are named. curSuit is restored.
bool firstUnbidSuitStopped();

// Partner's last bid of our side is a suit we hold at most two cards of, or our agreed suit
// with the current call at the five level or higher.
bool bidStrainIsFirstSuitOrUnstopped();

// The six- (or seven-) level slam bid in the agreed suit, by grand-slam-force steps at the
// Advanced level; made here unless the opponents' weak-two marks leave it to the caller.
void sixLevelSlamBid(char& strain, Flag& decided);

// 's', 'h' or 'd' for a suit with four of its top five cards the ten or better; '0' none.
char solidMajorOrDiamondSuit();

// The suits neither our last call nor our last bid named: shown 2 with the number of those two
// that are stopped, or shown 3 with the stopped suits of the whole hand. Nothing when skip.
void stoppedShownSuitPair(Flag skip, std::int32_t& shown, std::int32_t& stoppedSum);

// Our side's last call is in a suit the hand does not stop; curSuit is restored.
bool ourLastCallSuitUnstopped();

// The hand's length in the strain of our saved call D; 0 for no suit. curSuit is restored.
std::int32_t recordedStrainLength();

// A suit to show a second-round control in (its top card the king, or at most one card) after
// our side's last call; 'b' none. After spades, with the current call at most at the four level
// and a minor our highest suit, or below the four level and a major: spades, else hearts.
// Below the four level with a major our highest suit, after clubs or diamonds controlled:
// diamonds when they are controlled, else clubs. At the five level with diamonds our highest
// suit, after clubs controlled: clubs.
char secondRoundCueAfterLastCall();

// The hand holds enough cards in the current call's strain for its level (five at the one
// level down to one at the five level; diamonds stand for notrump).
bool lengthCoversCallLevel();

// Tens and nines of the hand under evaluation.
std::int32_t countNinesAndTens();
