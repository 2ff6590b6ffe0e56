// Small suit tests that North's play tree asks on its way to the card.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

// The two suits other than the given one and trumps are headed by the seat's ten or lower.
bool otherSideSuitsLow(std::int32_t suit);
// A side suit where the seat's jack is third, partner short without the ace, the ace out and
// the seat's other side suits low, with partner's trumps under the seat's top trump: chosenSuit,
// planSuit and planSeat.
bool pickJackThirdSuitForPlan();
// An opponent still holding trumps has shown out of the first suit partner is void in.
bool opponentCanRuffPartnerVoidSuit();
// The side's planned solid suit and its other masters make the contract.
bool solidSuitMakesContract();
// A suit where both hands hold the king or ace on top, one with the ten second and four cards,
// the other low second, nothing from the ten up played. chosenSuit.
bool pickSuitTopHonoursWithTen();
// The seat's and partner's top five trumps hold exactly four cards from the ten up.
bool fourTrumpHonoursBetweenHands();
