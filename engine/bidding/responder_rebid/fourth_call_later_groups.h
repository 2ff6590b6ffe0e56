// The fourth call's own rule groups after the rebid block, in the order the driver runs them:
// partner's notrump, the fits and the two-over-one continuations; preference, strong hands and
// new suits; the jump to 2NT, the natural rebid again and the raises of partner's repeated suit;
// then the support rules, the raise tree, the game tries and the last own rule. Each acts only
// while no call is chosen.
#pragma once

#include "engine/bidding/responder_rebid/fourth_call_context.h"

// Partner's notrump, the raises of partner's suit, the two-over-one continuations, the passes
// with support and a weak hand and the slam moves with a solid side suit. Ends by reading our
// side's last bid again for the groups that follow.
FourthCallRoute notrumpFitAndTwoOverOneGroup(FourthCallContext& ctx);
// Preference between partner's suits, our repeated suit, strong hands, our side's cue bid, weak
// hands after partner's notrump, new and fourth suits and the answers after a redouble.
FourthCallRoute preferenceAndNewSuitGroup(FourthCallContext& ctx);
// The jump to 2NT, the pass after our redouble, the natural rebid again and the raises of
// partner's repeated suit.
FourthCallRoute twoNotrumpJumpAndRaiseGroup(FourthCallContext& ctx);
// Our side's notrump and four-card support with the raise tree, the game tries and late
// raises, and partner's 1NT over our major.
FourthCallRoute supportRaiseTreeAndGameTryGroup(FourthCallContext& ctx);
