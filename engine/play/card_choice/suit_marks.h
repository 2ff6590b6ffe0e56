// The card choosers' per-suit marks (a suit whose mark is set is not offered again), the memo
// suit they keep, and the small suit tests and finders that go with them.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Four marks, one per suit 1..4: 0, or the suit's own number when the suit is marked.
using SuitMarks = PerSuit<std::int32_t>;

// The cursor names a card position: curSeat, curSuit 1..4 and curCardIndex 1..13.
bool cursorIsCard();

// In chosenSuit (useChosen) or curSuit, the acting hand's cards, the cards played and dummy's
// cards make 13: every card of the suit is placed.
bool suitCountsAddUp(bool useChosen);

// Marks the suit in cardChoiceMemo; a memo outside 1..4 changes nothing.
void markMemoSuit(SuitMarks& marks);

// A defender clears all four marks; the declaring side keeps the mark of cardChoiceMemoB.
void clearSuitMarksExceptMemoB(SuitMarks& marks);

// The first side suit, spades, hearts, diamonds, clubs, in which the acting seat holds at least
// two more cards than dummy; 0 none.
std::int32_t sideSuitForLowCard();

// Partner's signal cards in curSuit ask for the suit (high-low normally, low-high reversed).
bool partnerSignalEncouragesSuit();

// Suit finders: chosenSuit := the suit found, curSuit kept.
bool findSuitWithoutMasterAllPlaced();
bool findSuitAceJackFourth();
bool findSuitDummyHigher(std::int32_t excludedSuit);  // the last such suit
bool findSuitAllPlacedDummyCovers();
bool findSuitSecondHonourPartner();

// Without a trump in the hand: a long suit the side cannot yet run (chosenSuit) beside a suit
// the side can run (curSuit left on it), the pair being the hand's two long suits.
// playRuleFlagA := 1 unless the suit's ace is out, the opponents cannot set the contract and
// both hands hold the queen or better in it.
bool findSuitToEstablishWithPartner();

// A side suit both hold, partner three or more, where the seat's top card and partner's top
// card are level and the honours do not yet all win: chosenSuit := it. Skips trumps and the
// suit current at entry.
bool findSuitToLeadTowardsPartner();

// The suit is chosenSuit and partner holds exactly two of it with the side's top cards, and no
// other suit can be cashed or set up first.
bool partnerDoubletonNoCash(std::int32_t suit);

// Dummy in notrump, curSuit and chosenSuit both held and the two suits partner is down to: the
// pair's planned suit can be voided (pickVoidableSideSuit). curSuit and chosenSuit are kept.
bool dummyPatternSuitTest();

// cardChoiceMemo := a suit partner has marked in which the seat holds the master and the few
// cards still out cannot beat the side's honours.
void setMemoSuitByOutstanding();

// The second-tier chooser's marking step: marks the memo suit and, once a suit other than the
// memo is longer than dummy's, plays its low card (or, on a reversed-signal notrump lead, its
// top card). suitMarked says whether the final step is to play the memo suit.
void markMemoSuitAndPlayLow(std::int32_t stage, std::int32_t suit, Flag& markOut, SuitMarks& marks,
                            Flag& suitMarked);
