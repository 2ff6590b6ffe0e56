#include "engine/bidding/fifth_call/fifth_call_fallback_rules.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/side_flags.h"
#include "tests/engine/bidding/fifth_call/fifth_call_fallback_fixture.h"

namespace {

using FifthCallFallbackRulesTest = FifthCallFallbackTest;

// The entry reads its working values once and tries its groups in order: the first rule that
// fires makes exactly one call for South, and the caller's decided flag is written only where a
// rule says so (the aces ask with the caller's flag).
TEST_F(FifthCallFallbackRulesTest, FirstRuleThatFiresMakesTheOneCall) {
    struct Case {
        std::string_view hand;
        std::vector<std::string> auction;
        std::string_view lastBid, savedA, lastCall, savedD;
        bool strongBidMark, twoOverOne, jumpBid, gameForcing;
        std::int32_t combined;
        std::string_view expected;
        Flag decided;
    };
    const Case cases[] = {
        // Rule 15: short in partner's rebid hearts with 16 HCP: 3NT.
        {"AQ92.7.AQ53.KJ42", {"1h", "P", "1s", "P", "2h", "P"}, "1sS", "1hN", "2hN", "2hN",
         false, false, false, false, 24, "3t", 0},
        // Rule 18 comes before the two-over-one jump auction (whose rule 55 would pass this
        // hand): two-over-one with 16 and the unbid spades stopped: notrump.
        {"AK32.KQ32.AJ32.2", {"1c", "P", "2h", "P", "3c", "P"}, "2hS", "1cN", "3cN", "2hS", true,
         true, true, false, 18, "3t", 0},
        // Rule 71: game forcing with few losers: the aces ask with the caller's flag.
        {"AKQJ2.AKQ2.A2.A2", {"1d", "P", "1s", "P", "2d", "P", "2h", "P", "3s", "P"}, "1sS",
         "1dN", "3sN", "2hS", false, false, false, true, 30, "4c", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        southHolds(c.hand, 0, c.combined);
        auctionSoFar(c.auction);
        records(c.lastBid, c.savedA, c.lastCall, c.savedD);
        g.nsStrongBidMark = c.strongBidMark;
        if (c.twoOverOne) setOurTwoOverOne();
        if (c.jumpBid) setOurJumpBid();
        g.nsGameForcing = c.gameForcing;
        const std::size_t before = g.auctionHistory.size();
        Flag decided = 0;
        fifthCallFallbackRules(decided);
        EXPECT_EQ(madeCall(), c.expected);
        EXPECT_EQ(g.auctionHistory.size(), before + 1);
        EXPECT_EQ(decided, c.decided);
    }
}

}  // namespace
