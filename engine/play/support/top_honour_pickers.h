// Suit pickers by the seat's top honours, the tests that measure runs of top cards (the
// seat's run from the ace, the run of played cards from the highest one) and how they join
// partner's top card, and small tests of the notrump rules. The seat is curSeat.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// Pickers: the first suit (spades, hearts, clubs, diamonds) that fits goes to chosenSuit;
// curSuit is kept.
// The seat heads the suit with the ace and dummy does not control it.
bool pickSuitHeadedByAce();
// Ace-king on top, except the suit being established while trumps are being drawn.
bool pickSuitHeadedByAceKing();
// Ace-king-queen on top; the side is marked as running the suit.
bool pickSuitHeadedByAceKingQueen();
bool pickSuitHeadedByGuardedKing();
bool pickSuitAcePlayedHonoursLeft();
bool pickSuitPartnerKingNoAces();
// A suit the seat is void in that partner can cash: chosenSuitMemo (chosenSuit ends at the
// last suit tried).
bool pickVoidPlannedSuitPartnerTops();

// Sequence tests.
std::int32_t topSequenceFromAce();
std::int32_t playedRunBelow(std::int32_t rank);
// chosenSuit is left at the last suit tried that has a run from the ace.
bool sequenceJoinsPartnerTop();
bool partnerTopBelowPlayedRun();
bool aceQueenWithThird();
bool sideOwnsThreeTopsInSingletonSuit();
bool dummyQueenInCountedSuit();

// Tests of the notrump rules.
bool lhoLedThisTrick();
bool lhoLedCurrentSuit();
bool bothOpponentsShownOut();
bool opponentsReachWithSuitLength();
bool opponentsCanRunSuit();

// Runs a suit of the master sequence beside a suit whose honours are split.
bool runSuitAfterHonourSplit(Flag& decided);
bool continueMasterSequenceSuit(std::int32_t x, Flag& decided);
