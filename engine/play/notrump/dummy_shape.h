// Dummy's hand as the notrump lead rules see it: where dummy sits, its short suits and voids,
// the suits in which it holds no high card, and the suit that carries its only entry. The seat
// asked about is curSeat; none of these moves curSeat or curSuit. Finders write chosenSuit
// and answer true; otherwise they write nothing.
#pragma once

#include <cstdint>

// Dummy is curSeat's left-hand opponent; false for a seat outside 1..4.
bool dummyIsOnLeft();
// The first suit in which dummy holds exactly two cards (one card); 0 when none.
std::int32_t dummyFirstDoubletonSuit();
std::int32_t dummyFirstSingleCardSuit();
// A suit of curSeat's headed by the jack or better opposite dummy's shortness: two cards
// opposite dummy's singleton, else three opposite its doubleton; 0 when none.
std::int32_t honourSuitOppositeDummyShortness();
// Dummy is now void in two suits or more.
bool dummyVoidInTwoSuits();
// Dummy's strictly shortest suit with its first void counted as thirteen cards; 0 on a tie.
std::int32_t dummyShortestSuitSkippingFirstVoid();
// In two suits or more outside its long suit, dummy holds nothing above the ten.
bool dummyWeakOutsideLongSuit();
// Two of dummy's first five cards of chosenSuit are the ten or higher.
bool dummyTwoHighCardsInChosenSuit();

// Finders.
// Neither dummy nor curSeat holds a card above the ten in curSuit: chosenSuit := curSuit.
bool noHonourAboveTenInCurrentSuit();
// The first suit other than the argument (0 excludes none) that dummy holds topped by the nine
// or lower; the second form excludes the strain of the acting side's last bid.
bool dummyLowSuitOtherThan(std::int32_t excludedSuit);
bool dummyLowSuitOtherThanOurBid();
// The first suit, not the defence's target nor dummy's long suit, that dummy was dealt fewer
// than four of and holds nothing above the jack in.
bool findShortSuitWithoutDummyHonour();
// With dummy dealt two cards or fewer in two suits and the opening lead in one of them: the
// other one.
bool otherDummyShortSuitThanLed();
// Dummy's long suit lacks the ace that the seat on lead was dealt, and dummy's only other
// master is a singleton: that suit, dummy's only entry outside its long suit.
bool dummySingletonMasterOnlyEntry();
// Dummy has a long suit and one other ace over curSeat's king, and no honour above the jack in
// the two remaining suits: the ace suit, to attack it before dummy's long suit runs.
bool findDummySuitToAttack();
