// South's first call in competition with points for the level (PBN, spades.hearts.diamonds.clubs).
#include <string>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class CompetitiveJumpsAndCuesTest : public AuctionTest {
protected:
    std::string southOver(const std::string& hand, std::string_view opening) {
        resetSharedGlobalForTests();
        g.levelAdvanced = 1;
        g.nsTwoWeakBid = 1;
        g.ewWeakTwoBids = 1;
        newBoard(kEast, "S:" + hand + " - - -");
        call(kEast, opening);
        actAs(kSouth);
        chooseCallNorthSouth();
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }
};

// An equal five-five above their three-level pre-empt bids its higher suit at a level set by
// its losers: eight half losers make it the cheapest level.
TEST_F(CompetitiveJumpsAndCuesTest, EqualTwoSuiterOverTheirThreeLevelBid) {
    EXPECT_EQ(southOver("AQ876.KQ876.A.32", "3c"), "3c 3s");
    // Below their suit the two-suiter has nothing to bid here.
    EXPECT_NE(southOver("2.A3.AQ876.KQ876", "3h"), "3h 4d");
}

}  // namespace
