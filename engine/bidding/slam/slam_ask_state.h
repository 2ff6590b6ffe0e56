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
// Our side places the contract itself: the slam conversation is over and no ask is open, so
// partner does not take the contract on.
void endSlamConversationWithOurContract();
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

// Strain steps of the conversation (letters c < d < h < s < t; 'b' none).
// The strain one step (steps 1) or two steps (any other value) above the current call's
// strain: d, h, s, t step to h, s, t, c and to s, t, c, d; clubs and anything else give 'b'.
char stepAboveCallStrain(std::int32_t steps);
// The next strain above the strain of our side's last call, stepping over the agreed suit
// (the highest suit our side has named): c to d (h over agreed diamonds), d to h (s over
// agreed hearts), h to s ('b' with spades agreed), s to t (c with spades agreed), t to c;
// 'b' after anything else.
char nextStepSkippingAgreedSuit();
// The asking step (nextStepSkippingAgreedSuit, read as the agreed suit where the step sits
// just below it) ranks below `strain`; never with a notrump step or no step.
bool askStepBelowStrain(char strain);
