// Fourth hand with partner winning the trick: overtaking, unblocking, cashing and signalling
// when the seat follows, the discard or the ruff when it cannot, the defenders' suit-preference
// signal under an opponent's winner, and the hand-over to the void rules after a ruff.
#pragma once

#include "engine/play/east_west/play_context.h"
#include "engine/play/following/fourth_hand_state.h"

// Tries the rules in order (from the second rule, the declarer's doubleton, when
// fromDoubletonRule is set). True when a rule ended the fourth-hand rule set, with a card at the
// cursor or with the decided flag clear; false when the next rule group is to be tried.
bool fourthHandPartnerWinningRules(PlayContext& ctx, const FourthHand& f, bool fromDoubletonRule);
