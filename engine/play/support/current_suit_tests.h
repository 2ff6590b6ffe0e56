// Small questions about one suit of the seat under the cursor (curSeat), its partner or the
// dummy, about the cards played in it, and about the shape of one hand. None decides a play;
// a few leave a suit in chosenSuit or curSuit as each says.
#pragma once

#include <cstdint>

bool isSuitNoted();  // the opening-lead flag (suitFlagsF) of curSuit; diamonds for no suit
// 0 while the ace of curSuit is unplayed; otherwise the lowest card of the unbroken run of
// played cards from the ace down (the master card is one below it).
std::int32_t playedRunBelowAce();
bool ourSideShortInChosenSuit();    // combined length of chosenSuit six or less
std::int32_t dummyFirstVoidSuit();  // first suit the dummy no longer holds; 0 none
std::int32_t combinedLengthLessOwn(bool useChosen);
// curSuit := establishSuit, curCardIndex := 1 (left so); chosenCardIndex := 1 when the seat
// holds the suit.
bool takeEstablishSuitTopCard();
std::int32_t ledSuitIfSingleLeft();  // the acting seat led and has one card left there
bool theirSuitHeldAndMostlyPlayed();
bool threeSuitsVoidOrSingleMaster();
bool dummyWinsForFollowPlan();
bool seatTopCardOverDummy();
bool compareSecondCardsWithDummy();
bool sideLacksTopCardsWithCardsOut();
bool trumpTenaceWithFourTrumps();
bool hasTenaceSideSuitBesideTwoSolid();
bool masterPlanSuitWithLowSideSuit();
bool otherSuitWhenTwoSuited(bool useTrumps);
bool fewStoppedSuits();
bool aceSuitFitsChosenSuit();
bool seatOrPartnerHasEntry();
bool memoSuitLongerThanChosen();
bool dummyMasterJustAboveDoubleton();
// Dummy's touching top cards of curSuit: rank gets dummy's card just below the run (0 none);
// true when the seat's top card is below the run.
bool dummyTopSequence(std::int32_t& rank);
bool partnerAceTenaceTest();
bool leadThroughWithoutCash();
