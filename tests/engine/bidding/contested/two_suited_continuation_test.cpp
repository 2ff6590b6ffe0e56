#include "engine/bidding/contested/two_suited_continuation.h"

#include <string>
#include <vector>

#include "tests/engine/core/auction_fixture.h"

namespace {

using TwoSuitedContinuationTest = AuctionTest;

// East opens 1H, South overcalls 2D and West passes: with four diamonds North raises, to game
// with 15 to 18 points of support and at the cheapest level with less or with slam values.
TEST_F(TwoSuitedContinuationTest, PartnersDiamondsRaisedByStrength) {
    struct Case {
        std::int32_t support;
        std::string expected;
    };
    const std::vector<Case> cases = {{16, "5d"}, {15, "5d"}, {13, "3d"}, {20, "3d"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.support);
        newBoard(kEast, "N:K32.432.AQ32.432 - - -");
        calls(kEast, {"1h", "2d", "P"});
        actAs(kNorth);
        g.combinedPoints = c.support;
        michaelsTwoHigherContinuation();
        EXPECT_EQ(g.auctionHistory.back(), c.expected) << history();
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

}  // namespace
