// The first situation groups of a side's second call after a suit bid, in the order the
// second call runs them: the opening rules (grand slam, penalty double of their game, the
// balancing rules of two passed hands, the early rules and partner's ace ask), the calls over
// the opponents' 1NT after our double or partner's defence, the advances of that defence,
// partner's redouble and the game raises, and the strong hands with the Michaels follow-ups,
// Jacoby 2NT and splinters.
//
// Each group works on the working values of the call (SecondCallContext) and guards its own
// rules by what is already decided; a group that makes the call itself sets callMade.
#pragma once

#include "engine/bidding/responses/second_call_context.h"

// A grand slam with a solid suit, the penalty double of their game, the long suit, escape and
// balancing calls of two passed hands, then the early rules of the second call. Fixes
// pendingDoubler.
void secondCallOpeningRules(SecondCallContext& ctx);

// Over their 1NT after our double or partner's conventional defence: the natural call when
// they redouble, silence against Brozel and transfers, and the raise of partner's defence.
void overTheirNotrumpSecondCall(SecondCallContext& ctx);

// The advances over their 1NT: the Cappelletti relay, the long suits, the other major and the
// doubles of their escape; a hand that meets none of them passes.
void advanceOverTheirNotrump(SecondCallContext& ctx);

// Partner has redoubled while the opponents' bid-rule flag stands: the escape of a hand whose
// side's last call was a pass or a double (it may pass itself and set callMade).
void redoubleEscapeRules(SecondCallContext& ctx);

// The middle block, while we are not standing doubled by our own pending double: their suit
// again after partner's redouble, the raises after partner's redouble, the call over their
// 3NT, no escape from their 3NT, the Truscott 3NT, the pre-emptive or game raise, and the
// competitive single raise by a passed hand.
void middleBlockRules(SecondCallContext& ctx);

// Slam with a long suit, the penalty double with both majors stopped, the Michaels follow-ups,
// the calls over their Jacoby 2NT and their four-level major, the cue raise, the ace ask with
// shortness, Jacoby 2NT, splinters, the Advanced continuation and the lead-directing doubles of
// a slam. Answers CallMade when the call is recorded here.
SecondCallResume strongHandAndMichaelsRules(SecondCallContext& ctx);
