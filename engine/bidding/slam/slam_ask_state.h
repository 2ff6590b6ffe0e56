// The side's slam conversation: the step it has reached (nsSlamAskState / ewSlamAskState),
// the aces and kings an answer has shown, and the counting of the acting hand's aces and
// kings. Everything acts for the acting seat's side; without an acting seat nothing changes.
#pragma once

#include <cstdint>

#include "engine/core/types.h"

void clearSlamAskState();  // no conversation: ' '
// The conversation has reached its decision: slamSequenceDone := 1, the state := ' ', and the
// caller's decided flag := 1.
void endSlamConversation(Flag& decided);
void setSlamAskStep1();
void setSlamAskStep2();
void setSlamAskStep3();
void setSlamAskStep4();

void setAcesShown(std::int32_t count);
void setKingsShown(std::int32_t count);

// Counts the aces (13: the ace on top) or kings (12: the king first or second) of the hand
// under evaluation, stores the count as the side's aces or kings shown and gives it; any
// other rank counts nothing and stores nothing. Leaves curSuit at 4.
std::int32_t countAndStoreAcesOrKings(Rank rank);

// The next strain above our side's last call, stepping over the agreed suit (our highest suit)
// where it is the next one: clubs give diamonds (hearts over agreed diamonds), diamonds hearts
// (spades), hearts spades ('b' over agreed spades), spades notrump (clubs with spades agreed),
// notrump clubs; 'b' after any other call.
char nextStepSkippingAgreedSuit();
// The cheapest step (nextStepSkippingAgreedSuit), or the agreed suit where it comes right after
// the step, ranks below `strain`: a control ask in `strain` passes over the cheapest step.
bool askStepBelowStrain(char strain);
