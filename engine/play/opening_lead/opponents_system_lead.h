// The main lead against notrump, read from the opponents' system (Stayman, transfers, their
// notrump range, weak hands at the slam level) and the leader's honours, and its small lead
// picks. A pick answers in chosenSuit (and curCardIndex where said) and returns true; false
// leaves them alone.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Clears the flag and chooses the lead into chosenSuit / curCardIndex; when it chooses,
// curSuit := chosenSuit and the card is recorded.
void chooseLeadByOpponentsSystem(Flag& decided);

// The one suit both unbid and four or more long in the hand under evaluation; 0 otherwise.
std::int32_t onlyUnbidFourCardSuit();

// The first unbid suit, not chosenSuit, held as exactly J-T-x: card 1.
bool pickUnbidJackTenTripleton();

// Spades, then hearts (unbid, not chosenSuit), held as exactly T-9-x or J-T-x, when our side
// did not use Stayman: card 1.
bool pickMajorTouchingTripleton();

// The first unbid suit, not chosenSuit, of exactly three cards headed by the nine or lower in
// the hand under evaluation: card 2.
bool pickUnbidLowTripletonForSecond();

// The opponents rebid notrump at the three level or lower after a suit of theirs: the
// auction reads it gives never match together, so the answer is always false and the lead
// rule it would guard never applies.
bool theirSuitBeforeNotrumpRebid();

// Of the three suits other than the longest, the strictly longest; 0 when shared.
std::int32_t longestOtherSuit();

// Diamonds, clubs, hearts, spades: the first suit other than the longest with three or more
// cards headed by the ten or lower; 0 none.
std::int32_t lowSuitFromDiamondsUp();

// The first unbid suit of three or four cards headed by the ten or lower: the top of touching
// cards, else the second. A minor is passed over against their notrump while chosenSuit is a
// major with the ten or better second.
void leadUnbidSmallSuit(Flag& decided);

// The last unbid suit, not chosenSuit, of exactly three cards headed by the nine or lower,
// unless we face their strong two: card 2.
bool pickLastUnbidLowTripleton();

// Every other suit with three in sequence from the ten or better, chosenSuit moving with each
// find: card 1.
bool pickTopSequenceSuit();

// Spades, then hearts (not chosenSuit) headed by touching cards from the ten: card 1, a later
// find replacing an earlier one.
bool pickMajorWithTouchingTop();

// The first suit held other than chosenSuit and the suits of the opponents' last bid and
// first call: its lowest card.
bool pickOtherSuitHeld();
