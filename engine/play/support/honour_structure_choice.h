// Suit choice from where the honours lie, for a seat (curSeat) that must lead or switch: a
// suit the side owns outright, a suit where partner's honour is master once the seat's top
// card is counted, a blank ace, a king-jack or king-queen holding for a switch. The choosers
// answer in chosenSuit; some record a plan (planSeat, planSuit).
#pragma once

#include <cstdint>

#include "engine/core/types.h"

bool chooseSuitByHonourStructure();
bool chooseRunningSuit();
bool findKingOverPartnerQueenSuit();
bool chosenSuitHeldWithPartnerEntry();
bool findBlankAceOrLeadSuit();
bool partnerMasterSuitHighest();
bool partnerMasterSuitPlan();
bool partnerEntrySuitOutsideBidSuit();
// The suit to switch to by the seat's honours; 0 none.
std::int32_t pickHonourSuitForSwitch();
// A suit-preference signal, or the lowest card, by the current suit, the contract's strain and
// the switch suit.
void switchSignalBySuit(Flag& decided);
// The signal card of curSuit into chosenCardIndex when it decides; the slot.
std::int32_t signalCardIntoAnswer(Flag& decided);
bool weakTwoSuitAfterHighThirdHand();
