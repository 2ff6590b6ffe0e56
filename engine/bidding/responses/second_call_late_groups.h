// The later situation groups of a side's second call after a suit bid, in the order the search
// runs them. Each reads and writes the working values of the call and answers where the search
// goes next: the next group, a named later entry, or out when the call has been made.
#pragma once

#include "engine/bidding/responses/second_call_context.h"
#include "engine/core/types.h"

// Competitive rebids: the balancing rebid under the raise switches, their jump overcall, the
// double of their 1NT, a side suit or our suit again, the free bid without negative doubles,
// the answer to their support double and the long-suit rebids.
SecondCallResume competitiveNewSuitRules(SecondCallContext& c);

// Strong hands in competition after our side's bid-rule mark, the follow-ups of a negative
// double, and the weak-two answers and splinters.
SecondCallResume strongHandInCompetitionGroup(SecondCallContext& c);

// The strong hand's own call in competition: a cue bid, a double, notrump or the long suit.
// Decides through decided and strain (and newBidLevel, or keepContractMark for no bid), or
// records a double itself; scratch is written by the overcall choice only.
void strongHandCompetitionRules(Flag& decided, Flag& scratch, char& strain);

// Over their four-level major, after our side's take-out mark, Drury, and two good suits.
// fromJoin enters at the join before the Drury rule, with passMark as the strong hand left it.
SecondCallResume overTheirFourLevelMajorRules(SecondCallContext& c, bool fromJoin);

// The seat that carries our side's mark: long suits, game tries, the double of their notrump
// game and the rebids of a long suit.
SecondCallResume markedSeatLongSuitRules(SecondCallContext& c);

// The raise for a marked partner, the splinter and Drury raises after partner's late opening,
// and the advances of partner's double of their weak notrump.
SecondCallResume markedPartnerRaiseRules(SecondCallContext& c);

// The advances after partner's notrump defence, the raise of our four-level bid, the answers
// to partner's jump shift or 2NT, the passed hands, and the competitive notrump rules.
SecondCallResume markedSeatAdvanceRules(SecondCallContext& c);

// After our redouble, the high-level advances, the notrump after partner's jump shift, the
// high-level passes, and the raises of partner's one-level major when the opponents are silent.
SecondCallResume afterOurRedoubleRules(SecondCallContext& c);
