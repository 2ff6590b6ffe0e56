// A fixture for the sixth call's stage routine: the late-stage board, records and side flags
// of the rule-set fixture, then either some of the routine's rule groups run on the working
// values its entry reads (with the partnership estimate fixed), or the whole routine. The
// answer is the call recorded in the turn ("none" for no call, "many" for more than one).
#pragma once

#include <initializer_list>
#include <string>

#include "engine/bidding/late_auction/bid_sixth_call.h"
#include "engine/bidding/late_auction/bid_sixth_call_context.h"
#include "engine/bidding/late_auction/bid_sixth_call_rules.h"
#include "tests/engine/bidding/late_auction/sixth_call_rule_set_fixture.h"

class BidSixthCallTest : public SixthCallRuleSetTest {
protected:
    using RuleGroup = void (*)(SixthCallContext&);

    // The groups given run in order on the values the entry reads; `decided` keeps the flag.
    std::string groups(std::initializer_list<RuleGroup> list) {
        preamble();
        decided = 0;
        SixthCallContext c(decided);
        startSixthCall(c);
        for (RuleGroup group : list) group(c);
        return madeCall();
    }

    // The whole stage routine, closing steps included.
    std::string routine() {
        decided = 0;
        bidSixthCall(decided);
        return madeCall();
    }

    Flag decided = 0;
};
