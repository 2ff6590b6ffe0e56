// Small tests and one card rule that the East-West rule sets and the planners share:
// following suit as a defender, partner's trump position, plan notes for ruffing suits and
// counts of top-honour tricks. The seat is curSeat, partner its partner; suits are tried
// spades, hearts, clubs, diamonds and curSuit and curSeat are kept unless a test says
// otherwise.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The seat follows to the suit led (curSuit := it): the chosen card, or its lowest when the top
// card chosen is not needed; undecided, its lowest card.
void followSuitLowOrOver(Flag& decided);

// The first suit other than the one given that both hands hold without our master sequence.
std::int32_t firstSuitBothHoldExcept(std::int32_t suit);

// A short suit partner is void in, the seat's queen third over a small fourth: noted and
// planned from the seat (chosenSuit kept).
bool planQueenThirdSuitPartnerVoid();

// An untouched nine-card side suit of the seat's ace over partner's six, king and queen out.
bool pickAceOverPartnerSixMissingKingQueen();

// The tricks the two hands' aces and kings take on top.
std::int32_t countTopHonourTricks();

// A planned suit other than the hand's evaluation suit with its king still out.
bool solidSuitMissingKing();
