// Suit finders and tests of the card choice when void, of the signal step and of the general
// card chooser. Finders answer the first suit, spades, hearts, clubs, diamonds, in chosenSuit
// (trumps skipped unless said) and keep curSuit.
#pragma once

#include <cstdint>

#include "engine/play/card_choice/suit_marks.h"

// The first suit, spades, hearts, clubs, diamonds, in which the queen, king or ace is not
// accounted for, curSeat holds cards, the side has planned it and the hand and dummy hold more
// than six cards: chosenSuit := it, true. curSuit is kept.
bool findSuitOpponentsHoldHonour();

// The seat holds at least 8 - level cards of chosenSuit (seven at the one level, two at the
// six); never at the seven level.
bool holdsLengthForContractLevel();

// In dummy's first void suit (curSuit for the test): cashing the seat's master, or its top card,
// or its long cards against dummy, sets the contract.
bool cashingDummyVoidSuitSetsContract();

// countedLongestSuit, when dummy was dealt five or more headed by a king second and the seat
// was dealt three or fewer, nine-high: chosenSuit := it.
bool pickShortSuitBelowDummyKing();

// A suit dummy was dealt two or fewer of, the seat five or more ten-less, still held: the old
// curSuit is marked as led by the seat, and the cursor goes to the suit's lowest card.
bool pickLongLowSuitDummyShort();

// Spades (then hearts when spades is chosenSuit), not chosenSuit, dummy not holding the master:
// the seat's queen over a played jack, or its A-J where the jack is unseen. curSuit := it and it
// is recorded as the seat's signal suit.
bool signalQueenOverPlayedJack();

bool chosenSuitIsTrumpOrSingleton();

// The suits marked as signalled in curSeat's block of seatSuitMarksC: out := the suit number.
void suitsSignalledBySeat(SuitMarks& marks);

// The acting hand's counts of the suits whose solid-run flag is set for the seat's side.
void readSolidSuitHoldCounts(SuitMarks& counts);

// Releases keep counts: a suit that makes up the hand with the tricks and trumps, and from the
// tenth trick on one more, the smallest.
void releaseOneKeepCount(SuitMarks& counts);

// The first suit (trumps included) the seat holds every outstanding card of.
bool findFullyAccountedSuit();

// A two-suited acting hand against dummy: the suit dummy is void in and the hand is at least as
// long in; chosenSuit and chosenCardIndex := its lowest card.
bool pickSuitAgainstDummyCounts();

// A two-suited acting hand: the suit dummy is void in when dummy holds only one of them.
bool pickSuitByCountsWithDummy();

// With one side suit left and partner winning a trick the seat cannot follow, the winning card
// is just above partner's second card of curSuit.
bool partnerWinsJustAboveSecondCard();

bool topThreeHoldTenToQueen();
bool jackTopOfLongSuitFourthCard();
bool trumpsMakeContract();
bool partnerHonourWithLength();
bool chosenSuitHasTouchingTop();

// A side suit other than curSuit where the seat holds the master and a second card, with more
// than the last card out: chosenSuit := it.
bool findOtherSuitWithMasterToCash();

bool pickDoubletonPartnerVoidSuit();

// The card-choice suit rules may discard from the suit.
bool suitMayBeDiscarded(std::int32_t suit);

// Finders on the suits the side has planned (sidePlannedCurrentSuit), by the honours still out.
bool findSuitAllHonoursAccounted();
bool findSuitWithAllHonoursHeld();  // the same with the trump suit tried too
bool findLongSuitMissingAce();
bool findLongSuitKingQueenHeld();
bool findPlannedSuitQueenOut();
bool findSuitPartnerAceKingOut();  // playRuleFlagF := 1
// A planned suit with partner's short honour over the seat's, nothing played yet:
// chosenSuitMemo := it and the first suitChoiceFlags byte set.
bool findPlannedSuitPartnerHonour();

// The suit other than curSuit whose lowest card in the acting hand is lowest (trumps by their
// top card); chosenSuit cleared first.
bool pickSuitWithLowestSmallCard();

// A side suit other than excludedSuit in which the seat holds three or more and the master the
// side does not run, and the seat's card chooseSuitForSeat picks is below the eight.
bool findMasterSuitWithLowCardAt(std::int32_t excludedSuit);

// The two side suits other than the planSuitCount suit are both planned and headed by the
// side's ace, king and queen.
bool otherPairSuitsBothStrong();

// Partner holds the master of the planSuitCount suit and no master outside it.
bool partnerMasterOfPlanSuitOnly();

// Partner holds trumps and one side suit (left in chosenSuit) in which the seat holds two or
// more and partner at least as many, and the side can afford partner's ruffs there: its ace
// and king of the suit still stand, or the opponents' trumps are drawn with both hands holding
// trumps, or else the opponents cannot set the contract with one more trick.
bool partnerCanRuffChosenSuit();

// A doubleton to lead for partner's ruff beside the suit the seat is void in.
bool pickDoubletonForPartnerRuff();
