// South's first call over the opponents' three- and four-level bids (PBN, S.H.D.C).
#include <string>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/core/auction_passes.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class OverTheirHighBidsTest : public AuctionTest {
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

TEST_F(OverTheirHighBidsTest, CueBidsAndDoublesOverTheirPreempt) {
    struct Case {
        std::string why;
        std::string hand;
        std::string_view opening;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // A weak hand passes over their pre-empt.
        {"nothing over three clubs", "8765.432.J54.432", "3c", "3c P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(southOver(c.hand, c.opening), c.expected);
    }
}

// A big balanced hand over their three-level pre-empt: notrump with their suit stopped, the
// take-out double without a stopper.
TEST_F(OverTheirHighBidsTest, BigHandsOverTheirPreempt) {
    // A flat 22 with K-J-x-x in their clubs bids three notrump ...
    EXPECT_EQ(southOver("AQ2.AK2.KQ2.KJ32", "3c"), "3c 3t");
    // ... and a balanced 21 with two small clubs doubles.
    EXPECT_EQ(southOver("AKQ2.AK2.KQ32.32", "3c"), "3c Db");
}

// In the pass-out seat over their four diamonds, partner a passed hand, the overcall rules find
// no call for 14 HCP with six spades and five clubs; the opening rules then choose the spades,
// bid at the cheapest level.
TEST_F(OverTheirHighBidsTest, TheOpeningRulesDecideWhenTheOvercallRulesFindNothing) {
    resetSharedGlobalForTests();
    g.levelAdvanced = 1;
    g.nsTwoWeakBid = 1;
    g.ewWeakTwoBids = 1;
    newBoard(kWest, "S:AKJ654.5.2.KQJ54 - - -");
    call(kWest, "4d");
    call(kNorth, "P");
    markPassedHand();
    call(kEast, "P");
    actAs(kSouth);
    chooseCallNorthSouth();
    EXPECT_EQ(g.logicErrorFlag, 0);
    EXPECT_EQ(history(), "4d P P 4s");
}

}  // namespace
