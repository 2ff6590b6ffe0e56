// The small card actions the play's rules end with, on the caller's decided flag: commit the
// top card of a suit, the lowest card of the chosen suit, the seat's card of the current suit,
// the top card from the trick's leader on, and the note of the side's chosen suit. Each that
// answers says whether it decided.
#pragma once

#include "engine/core/types.h"

namespace card_action {

// chosenSuit := suit and its top card, decided, whatever the seat holds there.
void commitSuit(Suit suit, Flag& decided);
// The same when curSeat holds a card of the suit; not decided (nothing set) when it holds none.
bool playTop(Suit suit, Flag& decided);
// The seat's card of curSuit by its holding (chooseLowestOrTopInSuit: lowest, or top);
// decided when it holds one. The second form sets curSuit to the suit first.
bool playInCurrent(Flag& decided);
bool playInCurrent(Suit suit, Flag& decided);
// The same, except that a suit outside 1..4 (curSuit := it all the same) is not decided and
// nothing is picked.
bool playInSuit(Suit suit, Flag& decided);
// The seat's lowest card of chosenSuit (curSuit := chosenSuit); decided when it holds one.
// The second form sets chosenSuit to the suit first.
bool lowestOfChosen(Flag& decided);
bool lowestOfChosen(Suit suit, Flag& decided);
// The top card of curSuit from the hand that led to the trick (resumeFromLeader keeping the
// suit); decided when it answers.
bool resumeTop(Flag& decided);
// The suit noted as the side's chosen suit: chosenSuitMemo := suit, suitChoiceFlags[1] := 1.
void noteChosenSuit(Suit suit);
// The note dropped: chosenSuitMemo := 0, suitChoiceFlags[1] := 0.
void clearChosenSuitNote();

// The suit the side plans to play, the seat it plans it for, and the plan's flag.
void notePlan(Suit suit, Seat seat, Flag flag = 1);

}  // namespace card_action
