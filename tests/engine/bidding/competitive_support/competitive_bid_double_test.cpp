#include "engine/bidding/competitive_support/competitive_bid_double.h"

#include <string>
#include <vector>

#include "tests/engine/core/auction_fixture.h"

namespace {

using CompetitiveBidDoubleTest = AuctionTest;

// North opens 1S and East overcalls 2C (or North's 2C stands): South doubles their bid only
// with the trump length for the level and the tricks, never partner's bid, and not once a
// redouble has been made.
TEST_F(CompetitiveBidDoubleTest, DoublesTheirBidWithTrumpLengthAndTricks) {
    struct Case {
        std::string why;
        std::string south;
        std::string secondCall;  // East's call after North's 1S
        bool redoubled;
        bool doubles;
    };
    const std::vector<Case> cases = {
        {"six solid clubs over their 2C", "2.K32.432.AKQJ98", "2c", false, true},
        {"three top clubs are too short at the two level", "542.K32.5432.AKQ", "2c", false, false},
        {"a redouble in the auction", "2.K32.432.AKQJ98", "2c", true, false},
        {"partner's own bid", "2.K32.432.AKQJ98", "P", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kNorth, "S:" + c.south + " - - -");
        if (c.secondCall == "P") {
            calls(kNorth, {"2c", "P"});
        } else {
            calls(kNorth, {"1s", c.secondCall});
        }
        actAs(kSouth);
        if (c.redoubled) g.redoublerLetter = 'W';
        const std::size_t before = g.auctionHistory.size();
        Flag decided = 0;
        doubleTheirCompetitiveBid(decided);
        EXPECT_EQ(decided, c.doubles ? 1 : 0);
        EXPECT_EQ(g.doublerLetter == 'S', c.doubles) << history();
        // The double enters the auction; the caller closes its bookkeeping.
        ASSERT_EQ(g.auctionHistory.size(), before + (c.doubles ? 1 : 0)) << history();
        if (c.doubles) {
            EXPECT_EQ(g.auctionHistory.back(), "Db");
        }
    }
}

}  // namespace
