// A fixture for the convention tail of the fourth call and the rule blocks it shares with the
// convention rules (support, slam and suit choice), on the convention rules' set-up. The outcome
// is read back as the call made ("4h", "Db"), the pass wanted ("pass"), the call chosen but not
// made ("h@1": strain and the level left in newBidLevel), or "none".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "tests/engine/bidding/responder_rebid/convention_rules_fixture.h"

class ConventionTailTest : public ConventionRulesTest {
protected:
    // As the convention rules' set-up, with no strain chosen yet.
    void southHolds(std::string_view hand, std::int32_t combined) {
        ConventionRulesTest::southHolds(hand, combined);
        strain_ = kNoStrain;
    }

    // The outcome of a run: the call made, the pass wanted, the call chosen, or "none".
    std::string outcome() const {
        if (g.auctionHistory.size() > before_) return g.auctionHistory.back();
        if (passWanted_) return "pass";
        if (callChosen_) return std::string{strain_, '@', g.newBidLevel};
        return "none";
    }

    // The calls South made in the run.
    std::size_t callsMade() const { return g.auctionHistory.size() - before_; }

    char strain_ = kNoStrain;
};
