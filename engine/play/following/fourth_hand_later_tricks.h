// Fourth hand following on later tricks: the declaring side winning or ducking with masters,
// the defenders' play to a trump lead, and their play against dummy's long suit.
#pragma once

#include "engine/play/east_west/play_context.h"
#include "engine/play/following/fourth_hand_state.h"

// Tries the rules in order; true when a rule ended the fourth-hand rule set. False also when
// the last rule hands the choice on to the rules that follow (partner winning, discards).
bool fourthHandLaterTrickRules(PlayContext& ctx, const FourthHand& f);

// The last rule's hand-over of a defender holding the marked card when the trick would not set
// the contract: the partner-winning rules then start from their second rule.
bool fourthHandHandsOnPastFirstPartnerRule(const FourthHand& f);
