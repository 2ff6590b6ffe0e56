// The small questions the lead by auction type asks of the opponents' calls and the leader's
// hand, the picks that choose a lead suit (into chosenSuit, true when found) and the lead
// makers that also set the card (curCardIndex) and the decided flag.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Tests.
bool otherSuitHasTopSequence(std::int32_t suit);
bool otherUnbidSuitIsSmallTripleton();
bool holdsOtherFourCardSuit();
bool allSuitsNamedInAuction();
bool bidSuitLacksTopHonour(std::int32_t suit);
bool holdsStrongTopInTheirSuit();
bool theirHighestSuitFromOtherCall();
bool theirTopSuitDiffersFromRebid();
bool strainBidByDeclarer(char strain);
bool dummyNeverBidContractStrain();
std::int32_t longestSuitBidByLeftOpponent();
std::int32_t voidSuitToShow();

// Picks.
bool pickUnbidKingDoubleton();
bool pickBidSuitJackTenDoubleton();
bool pickUnbidSmallFourCardSuit();
bool pickUnbidKingTripleton();
bool pickUnbidAceDoubleton();
bool pickUnbidFourCardSuitWithTwoBidSuits();
bool pickUnbidLowFourCardSuit();

// Lead makers.
void setLeadCardInChosenSuit();
void leadTrumpSecondOrFourth(Flag& decided);
void leadTrumpByParity(Flag& decided);
void pickUnbidSmallTripleton(Flag& decided);
// kind 1: a singleton below the queen; kind 2: a doubleton headed by the ten or lower (the
// queen or lower with allowHigh).
void pickUnbidShortSuit(bool allowHigh, std::int32_t kind, Flag& decided);
void pickUnbidTouchingHonourSuit(Flag& decided);
void leadSingletonInWeakTwoSuit(Flag& decided);
void switchToKingQueenOrDoubleton(std::int32_t top);
bool switchLeadWithinEqualPair();
bool leadOpponentsSuitWithAceSignal();
void leadControlSuitOrDummySuit(Flag& decided);
