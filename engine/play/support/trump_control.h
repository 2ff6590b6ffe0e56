// Trump control in a suit contract: whose trump count to use, whether the opponents still hold
// a high trump, whether it is time to draw trumps, whether the side's top trumps draw the
// opponents' last ones, and whether a side suit can be ruffed. Seat questions read curSeat;
// the acting seat is bidderSeat.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

std::int32_t trumpCountDummyOrOwn();
std::int32_t originalLengthDummyOrOwn(std::int32_t suit);
bool opponentsHoldHighTrump();
bool sideFlagPairTestA();      // left-hand opponent void in trumps, right-hand not
bool sideFlagPairTestB();      // right-hand opponent void in trumps, left-hand not
bool sideHasSuitFlag();        // either opponent void in trumps
bool rhoShownOutOfMemoSuit();  // curSuit := playMemoE
bool declarerCanRuffSafely();
void dummyTrumpCountInto(std::int32_t& count);
bool dummyHoldsTrump(std::int32_t d);

void noteTrumpDrawPlan();
bool shouldDrawTrumps();
bool isTimeToDrawTrumps();  // sets drawTrumpsFlag
// Draws trumps, cashes or leads the suit to establish when the position calls for it.
void drawTrumpOrCashRule(Flag& decided);
bool trumpsDrawableBySide();
void trumpDrawTest(Flag& flag);
// The side's top trumps can draw the opponents' last one, two or three trumps.
bool canDrawOutstandingTrumps();
bool sideSuitRuffAfterTrumpJack();
bool sideSuitRuffWithTopTrumps();
bool sideSuitLongerThanTrumps();
bool sideSuitNearTrumpCount();
bool seatVoidTrumpsCoverPartner();
bool trumpAndChosenBothHeld();
bool voidOutsideTrumpAndChosen();
std::int32_t findSuitOtherHandVoid();
bool notSideSuitStatC();
