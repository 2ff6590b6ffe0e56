// Suits chosen by how the honours lie between the seat (curSeat) and its partner: a suit in
// which to duck a trick while keeping the honours over the opponents', a suit in which to
// unblock under partner's ace, and a suit to play by the side's plan of honour combinations.
#pragma once

#include <cstdint>

// A suit in which the side can give up a trick and keep its honours over the opponents'
// remaining honour; the suit is left in curSuit (chosenSuit is not written). False restores
// curSuit.
bool findSuitForDuck();
// findSuitForDuck finds a suit, and it is the trump suit; curSuit restored.
bool plannedSuitIsTrump();

// Small holding tests of curSuit or a given suit.
bool aceTenaceOverOneMissingHonour();
bool kingSecondOppositeJackTop(std::int32_t suit);
bool seatTenaceAbovePartnerTop(std::int32_t suit);
bool kingQueenSplitWithPartner(std::int32_t suit);

// A suit in which the seat must unblock under partner's ace: chosenSuit and chosenCardIndex
// (the top card, or the lowest when the seat's top card touches partner's second card).
bool findSuitForUnblock();

// The suit to play by the side's plan of honour combinations (restrict 1: never trumps in
// the scan); the suit is left in curSuit.
bool planSuitFromFlags(std::int32_t restrict);
// Adds the suit as first or second candidate of planSuitFromFlags when it qualifies.
void considerPlanSuit(std::int32_t& first, std::int32_t& second, std::int32_t suit);
// Whether curSuit fits one of partner's honour plans, and the six-level trump plan.
bool partnerHonourPlanRules();
bool slamHonourPlanRule();
