// The East-West rules' pickers of the suit to lead, to discard from or to plan with. Each scans
// spades, hearts, clubs, diamonds, tests the holdings of the seat (curSeat) and its partner,
// and answers the first suit that qualifies in chosenSuit (a card slot in chosenCardIndex where
// it says so). curSuit is put back unless a picker says otherwise.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Queen-high in both hands, three or more each with the nines, the ace and jack out, short fit.
bool pickSuitBothQueenHighMissingAce();
// The top honours split between the hands over small cards, four and three long, the side not
// dealt three of the top three.
bool pickSuitWithSplitTopHonours();
// A ten-card fit missing the queen, partner with the king or ace, the seat dealt four or fewer.
bool pickTenCardSuitMissingQueen();
// A nine-card fit with ace and jack out, king and queen gone, the seat's ten-nine second and
// third.
bool pickNineCardSuitWithTenNine();
// A side suit of small cards (or a singleton, or honours partner can ruff) the side does not
// control: chosenCardIndex := the acting hand's count (its lowest card).
bool pickSuitAndLowestCard();
// A side suit where the seat holds only small cards and partner small cards too, or partner's
// honour over small cards, while few high trumps have gone.
bool pickLowSuitBothHands();
// Early in the play, a short suit with length between the seat's dealt hand and partner.
bool pickShortSuitEarlyInPlay();
// A singleton (not the ace, not trumps, not controlled by the side) the seat can lead.
bool seatHasSingletonToPlay();
// The seat's singleton ace of a side suit with partner's jack third, the current fit short.
bool pickSingletonAceOppositeJack();
// A side suit where both hands hold one or two cards no higher than the ten: chosenCardIndex
// := the seat's last card.
bool pickShortLowSuitBothHands();
// A partner-ruff plan in the suit chooseCardWhenVoidOrSignal answers, with an entry to the
// seat in a planned side suit: chosenSuit and chosenCardIndex.
bool pickSuitForPartnerRuffEntry();
// chosenSuit := suit, chosenCardIndex := the lowest card of curSuit (the acting hand's count
// when the seat is declarer, else dummy's); found := true and suit := 4 to end the scan.
void answerSuitWithLowestCard(Suit& suit, bool& found);
// The last suit with at most three honours (jack up) in both hands' top four and fewer than six
// cards held with dummy; trumps and the planned suit count no honours. -1 when none.
std::int32_t lastSuitFewHonoursShort();
// Dummy's and the acting hand's held counts of the suit (any value but 1..3 reads suit 4).
std::int32_t heldCountWithDummy(Suit suit);
// The side controls curSuit: the seat holds its master, or (trumps drawn or notrump) the side
// holds its top cards.
bool suitControlledBySide();
// The same for a suit, left in curSuit; false for a suit outside 1..4.
bool suitControlledBySideFor(Suit suit);
// curSuit := suit; unless it is the suit led or the follow-suit weighing holds: chosenSuit :=
// it, found := true.
void answerSuitUnlessLed(Suit suit, bool& found);
// chosenSuit is a side suit of which the seat holds one card, not worth keeping.
bool singletonInChosenSuit();
// Lead the top of K-Q-J-10-9 (with a master elsewhere) or A-K-Q-J-10-9: curSuit and
// curCardIndex := 1, the suit noted for partner.
bool leadTopOfSolidSuit();
// A low singleton in a side suit the side does not control, safe to lead: curSuit := it and
// curCardIndex := 1 (left so).
bool findLowSingletonToLead();
// The seat holds the master of some suit (with `any` false: not trumps, not a suit the
// left-hand opponent is marked in), other than the current suit unless it beats the winner.
bool anySuitWithMaster(bool any);
