// The notrump bidder's third call through the stage dispatch: whole auctions from South's 1NT,
// with South's third call chosen as the auction loop chooses it.
#include "engine/bidding/notrump_rebid/third_call_after_notrump_bid.h"

#include <string>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "tests/engine/bidding/notrump_rebid/notrump_rebid_fixture.h"

namespace {

using ThirdCallAfterNotrumpBidTest = NotrumpRebidTest;

TEST_F(ThirdCallAfterNotrumpBidTest, TheRebidAnswersPartnersNotrumpInvitations) {
    struct Case {
        const char* name;
        const char* hand;
        std::vector<std::string_view> auction;
        const char* whole;
    };
    const std::vector<Case> cases = {
        // Partner's invitation: 17 with a five-card suit goes to game, a flat 15 passes.
        {"accepts 2NT", "AQ2.K32.KQ432.Q2", {"1t", "P", "2t", "P"}, "1t P 2t P 3t"},
        {"declines 2NT", "AQ32.K32.KQ2.J32", {"1t", "P", "2t", "P"}, "1t P 2t P P"},
        // Partner's quantitative 4NT with a maximum: 6NT.
        {"accepts 4NT", "AQ32.KQ2.KJ2.Q32", {"1t", "P", "4t", "P"}, "1t P 4t P 6t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auctionSoFar(c.hand, c.auction);
        ASSERT_EQ(g.nsCallStage, 2);
        chooseCallNorthSouth();
        EXPECT_EQ(history(), c.whole);
    }
}

}  // namespace
