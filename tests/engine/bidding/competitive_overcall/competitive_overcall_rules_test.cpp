// South's competitive overcall over East's opening (PBN, spades.hearts.diamonds.clubs).
#include <string>

#include "engine/bidding/competitive_overcall/competitive_overcall_rules.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class CompetitiveOvercallRulesTest : public AuctionTest {
protected:
    std::string southOver(const std::string& hand, std::string_view opening) {
        resetSharedGlobalForTests();
        newBoard(kEast, "S:" + hand + " - - -");
        call(kEast, opening);
        actAs(kSouth);
        competitiveOvercallRules(0);
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }
};

struct PreemptCase {
    const char* hand;
    const char* expected;
};

// Over their three-heart pre-empt, hands short of the double's values or of shortness in
// hearts pass and keep the contract.
TEST_F(CompetitiveOvercallRulesTest, DoubleOrPassOverTheirThreeLevelPreempt) {
    const PreemptCase cases[] = {
        // The same values with three hearts: no shortness, pass.
        {"AK32.432.KQ2.KJ2", "3h P"},
        // A shapely minimum without the values: pass.
        {"KQ32.2.Q832.J832", "3h P"},
    };
    for (const PreemptCase& c : cases) {
        SCOPED_TRACE(c.hand);
        EXPECT_EQ(southOver(c.hand, "3h"), c.expected);
        if (std::string(c.expected) == "3h P") {
            EXPECT_EQ(g.keepContractMark, 1);
        }
    }
}

// An eight-card spade suit with a void in their hearts reaches the long-suit proposal even
// without the points, and the spade bid stands as our side's first bid.
TEST_F(CompetitiveOvercallRulesTest, EightCardSuitWithVoidInTheirSuitBidsIt) {
    const std::string auction = southOver("KQJ98765..432.32", "1h");
    ASSERT_EQ(auction.substr(0, 3), "1h ");
    EXPECT_EQ(auction.back(), 's');
    EXPECT_EQ(g.nsLastBid[kCallStrain], 's');
    EXPECT_EQ(g.lastCallerLetter, 'S');
}

// A flat hand with no long suit has nothing to say over their one-level opening: pass.
TEST_F(CompetitiveOvercallRulesTest, FlatHandPassesAndKeepsTheContract) {
    EXPECT_EQ(southOver("Q32.432.K432.J32", "1h"), "1h P");
    EXPECT_EQ(g.keepContractMark, 1);
}

}  // namespace
