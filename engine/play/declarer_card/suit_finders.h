// Suit finders of the declaring-side card choice: suits with a given honour pattern between
// the seat (curSeat) and its partner, and small tests of the named suit (chosenSuitMemo).
// Pickers take spades, hearts, clubs, diamonds in turn, answer the first suit that passes in
// chosenSuit and return true; a picker that finds nothing leaves chosenSuit as it was.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Five or fewer cards between the hands, both headed by the queen or higher with two or more
// each, the ace out and no card of the suit played.
bool pickShortSuitHonoursAceOut();
// A planned side suit in which the hands hold four top cards and partner one or two cards:
// answers the suit (0 none) and writes nothing.
std::int32_t pickPlannedSuitFourTopsPartnerShort();
// A side suit in which the seat holds exactly queen-jack and partner one card or none, after
// the ace fell under a card no higher than the ten, fewer than five played.
bool pickQueenJackDoubletonAfterAce();
// A finesse against the king of trumps lies over partner's ace.
bool trumpFinesseAgainstKing();
// A side suit the seat holds other than curSuit (chosenSuit with useChosen).
bool pickOtherSideSuitHeld(bool useChosen);
// A side suit in which both hands hold three cards headed by the jack or higher while the ace,
// king, ten and nine are all out.
bool pickThreeCardSuitsTopsOut();
// A side suit of six or fewer between the hands, the seat's fourth card the ten, the ace
// neither held nor played: chosenSuitMemo and chosenSuit.
bool pickSuitSolidToTenNoAce();
// The end-play trump test; when it decides, the plan (the defence's plan for a defender)
// notes the suit chosen for the seat.
void commitEndPlayTrumpPlan(Flag& decided);
// The suit that is neither trumps, chosenSuit nor the long suit to establish, when those three
// are different suits; 0 otherwise.
std::int32_t remainingFourthSuit();
// With partner holding chosenSuit: a side suit the seat is void in.
bool pickSeatVoidSuitPartnerHoldsChosen();
// In the named suit the seat's first or second card is the jack (or, once the jack is gone,
// the ten).
bool seatHoldsTopJackOrTenInNamedSuit();
// In the named suit partner's top card is the king, or the king fell and the seat's second
// card is the queen.
bool namedSuitKingPlaced();
