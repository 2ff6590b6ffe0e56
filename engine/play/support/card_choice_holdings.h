// Yes-or-no tests about the two hands of a partnership (curSeat and its partner) that the card
// choosers and the play rules ask: the pair of suits a hand is down to, dummy's last suits,
// entries elsewhere and the partnership's top controls. A test that answers a suit says so.
#pragma once

#include <cstdint>

bool partnerSuitMark(std::int32_t suit);  // partner's shown-out mark in the suit
bool defenderVoidPartnerOutOfTrumps();
bool sideSuitHonourWithoutMaster();
bool otherSuitOfPairWins(std::int32_t a, std::int32_t b);
// Another suit (than curSuit, or chosenSuit with useChosen) where the side can win a trick.
bool partnerCanWinElsewhere(bool useChosen);
bool sideSuitSeatVoidPartnerHolds();
// Of a and cardChoiceMemo, the one not dealt to the side with ace and king: chosenSuit and
// cashPlan := (curSeat, it).
bool chooseSuitLackingAceKing(std::int32_t a);
bool pickShortSuitBesideMasterSequence();  // chosenSuit: the shorter of the pair
bool dummyEndingSuitTest();
bool pickDoubletonPairSuit();  // chosenSuit
bool shortSuitOutlastsTrumps();
bool aceLongSuitHonoursOut();
bool chooseCurrentSuitPartnerShownOut();  // chosenSuit := curSuit
bool dummyHeadsBelowSeatInPair();
bool masterWithPartnerInSuit(std::int32_t a, std::int32_t b);
std::int32_t guardedKingsWithoutPartnerAce();
bool partnershipControlsOverThree();
bool cardChoiceNeverTest();  // never true
bool aceSuitAfterOpponentsHighBid();
