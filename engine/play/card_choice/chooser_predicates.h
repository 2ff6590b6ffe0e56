// Small tests and finders of the general card chooser.
#pragma once

#include <cstdint>

#include "engine/core/types.h"
#include "engine/play/card_choice/suit_marks.h"

// The seat's top card is strong for its length: A-x, K-x-x, Q-x-x-x, J-x-x-x-x or better.
bool topCardStrongForLength(std::int32_t suit);

// The first suit the seat (on the declaring side, the side) holds every outstanding card of:
// curSuit := it, curCardIndex := its lowest card. A defender holding such a master suit that
// dummy can still follow takes the first lower-numbered suit it holds instead.
bool pickRunningSuitLowCard();

// The first side suit other than excludedSuit, ten-high or lower, in which the seat is longer
// than dummy and does not hold a master it should cash: curSuit and curCardIndex := its lowest
// card. Late in the hand only when dummy still guards the entry suit or holds the suit found.
bool pickLowSuitLongerThanDummy(std::int32_t excludedSuit);

// The first side suit the seat holds in which an opponent showed out, the hand was dealt five
// or more, and the lowest card is below the jack: chosenSuit and curCardIndex := that card.
bool discardFromShownOutSuit();

// The first flagged suit, in the order spades, hearts, clubs, diamonds, the seat holds; 0 none.
std::int32_t firstHeldSuitAmong(Flag spades, Flag hearts, Flag clubs, Flag diamonds);

// The solid-suit marks of the seat's side: a suit whose run flag is set gets its number.
void readSolidSuitMarks(SuitMarks& marks);

// Exactly one solid-suit mark is set and the seat holds a second card of that suit.
bool singleSolidSuitHeldTwice(const SuitMarks& marks);

// Notrump: Q-x-x exactly (not Q-J), the jack unplayed, ace and king both outstanding.
bool queenThirdWithTopsOut(std::int32_t suit);

// A side suit headed A-Q or K-Q over low cards, four long; or the master over a queen-high
// second card and a low third: chosenSuit := it.
bool findHonourSequenceSuit();

// In chosenSuit, chosenCardIndex := the seat's lowest card from the ten up.
bool chooseLowestTenOrBetter();

// When the side holds every card out of a, the seat's master suit b beside it (or the reverse):
// chosenSuit := the suit to play.
bool masterSuitBesideRunningSuit(std::int32_t a, std::int32_t b);

// The seat's master of a (not yet running, partner not signalling it) asks for b: curSuit := b;
// or the same with a and b swapped.
bool otherSuitBesideUnsignalledMaster(std::int32_t a, std::int32_t b);

// After a card is led: the first suit other than k1 the seat can give a card from (a third card,
// or a suit nearly played out or marked by the left-hand opponent), k2 only when both hands
// hold three: curSuit := it.
bool pickSuitOutsideKeepSuits(std::int32_t k1, std::int32_t k2);

// The not-to-lead flag of the one other suit X is cleared when the seat holds nothing but suit
// and X. Flags are indexed by suit 1..4.
void clearNotToLeadFlagByPattern(std::int32_t suit, PerSuit<Flag>& notToLead);

// With equal lengths in a and b, a chosenSuit whose low cards beat both opponents switches to
// the other suit.
bool switchFromAllWinnerSuit(std::int32_t a, std::int32_t b);

// When the side has planned the current suit the seat holds: curSuit := suit, out := 1.
bool switchIfPlannedSuitHeld(std::int32_t suit, Flag& out);

// Holding only T and X, X's planned switch to T: outSuit := X.
bool plannedOtherSuitOfTwoSuiter(std::int32_t suit, Flag& out, std::int32_t& outSuit);

// The card at the cursor counts as a winner of the current suit with partner's and the played
// cards.
bool isTouchingWinnerCard();

// The candidate scan's choice when a suit was noted at an earlier trick (pendingSuit): one of
// the candidates (ranks by suit, 14 for none; slots by suit) by the order the noted suit and
// the seat mark give. curSuit and curCardIndex := the choice, selected := 1; an ace is not
// selected (its suit becomes firstCandidate instead). lastSuitLess is the scan's last suit
// minus one, compared with the solid-suit marks.
void selectCandidateWithPendingSuit(const PerSuit<std::int32_t>& ranks, std::int32_t pendingSuit,
                                    bool seatMark, std::int32_t lastSuitLess,
                                    const SuitMarks& solidMarks, const PerSuit<std::int32_t>& slots,
                                    Flag& selected, std::int32_t& firstCandidate);
