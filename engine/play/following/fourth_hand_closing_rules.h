// The last rules of the fourth hand: the defenders' count signal on a low doubleton (reversed
// by the reversed-signal convention), the remaining ruffs, the defenders' ducks and wins against
// declarer's honours and the opening leader's continuations, the declaring side's last rules,
// and finally win or duck.
#pragma once

#include "engine/play/east_west/play_context.h"
#include "engine/play/following/fourth_hand_state.h"

// Tries the rules in order; the last rule always ends the fourth-hand rule set, so the answer
// is true unless the position is not a fourth hand (nothing led).
bool fourthHandClosingRules(PlayContext& ctx, const FourthHand& f);
