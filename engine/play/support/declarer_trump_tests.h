// Declarer's trump and winner tests: whether the trumps can be drawn or cashed, whether a suit
// runs to the contract, whether a ruff is still there and whether a plan armed on an earlier
// trick still holds; and the small rule that leads a trump (trumpLeadRule). curSeat is the
// seat; curSuit is put back unless said.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

bool partnerTrumpWinnerTest();
bool planPartnerQueenThirdAfterTrumps();
bool cashTopCardOfSuit(std::int32_t a, std::int32_t b);  // b when a is trumps
bool trumpSpotsEquivalentQueenTenOut();
bool partnerQueenDoubletonWorkAceLong();
bool partnerVoidLongSuitWinners();
bool longestSuitTopsToTrumps();  // chosenSuit := countedLongestSuit always
bool twoShortSuitsFacingDoubleton();
bool aceKingLongFitJackTenAccounted();
bool chosenSuitRuffsMakeContract();
bool establishSuitPlanForPartner();
bool partnerHonourOverSeatTest();
bool trumpAceOutPartnerShortTrumps();
bool pairedHonourSuitsTest();  // never true
bool memoSuitRunMakesContract();
bool shortSuitNoRuffTest();
bool kingJackInOneHand();  // curSuit
bool slamRuffArmTest();
bool planSeatHoldsPlanSuit();
bool lastSideSuitWinnersTest();
bool partnerTwoSuitsEntryTest();
// Leads a trump when the trump position asks for it (four rules); sets the decided flag when
// a card is fixed.
void trumpLeadRule(Flag& decided);
// The first suit other than trumps and x whose top cards are ours; curSuit is left on the last
// suit tried. The B form is the same test for longSuitOnlyTopCards.
bool otherSuitHasTopCards(std::int32_t x);
bool otherSuitHasTopCardsB(std::int32_t x);
bool noOtherTopCardsWhenSafe();
bool longSuitOnlyTopCards();
// Jack, queen, king and ace not accounted for in the first suit with three or more of them
// out (else in diamonds).
std::int32_t countTopHonoursOut();
