// The search over the situation groups of a side's second call after a suit bid, run by the
// frame between its entry set-up and its common end. The groups run in this order, each guarding
// its own rules by the decided flag and returning at once when the call is made:
//   1 the opening rules, the pre-rules and the ace ask (pendingDoubler is fixed here);
//   2 our double of their 1NT and partner's defence to it; 3 the advances over their 1NT;
//   4 the redouble escape, on every path;
//   5 the middle block, only while pendingDoubler is false: stageRetryMark cleared before it,
//     stoppedSuits counted after it (on the other path too);
//   6 strong hands, Michaels follow-ups, Jacoby 2NT and splinters; 7 the opener's rebid after
//     partner's pass; 8 raises in competition; 9 competitive rebids after partner's pass;
//   10 the later groups, from the rebids over their bid to the limit raises, which pass the
//     join that sets passMark.
#pragma once

#include "engine/bidding/responses/second_call_context.h"

void searchSecondCallGroups(SecondCallContext& c);
