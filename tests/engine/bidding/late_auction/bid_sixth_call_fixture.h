// A fixture for the sixth call's stage routine: the late-stage board, records and side flags
// of the rule-set fixture, then either some of the routine's rule groups run on the working
// values its entry reads (with the partnership estimate fixed), or the whole routine. The
// answer is the call recorded in the turn ("none" for no call, "many" for more than one).
#pragma once

#include <cstddef>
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
        const std::size_t before = g.auctionHistory.size();
        preamble();
        decided = 0;
        SixthCallContext c(decided);
        startSixthCall(c);
        for (RuleGroup group : list) group(c);
        return callSince(before);
    }

    // The whole stage routine, closing steps included.
    std::string routine() {
        const std::size_t before = g.auctionHistory.size();
        decided = 0;
        bidSixthCall(decided);
        return callSince(before);
    }

    // The call recorded since the history held `before` calls (a test may lay the auction's
    // earlier calls into the history after reach()).
    std::string callSince(std::size_t before) const {
        const std::size_t after = g.auctionHistory.size();
        if (after == before) return "none";
        if (after > before + 1) return "many";
        return g.auctionHistory.back();
    }

    Flag decided = 0;
};
