// South's first call directly over East's one-level suit opening (PBN, spades.hearts.diamonds.
// clubs): the take-out double, the cue bid or the pass.
#include <string>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class OverTheirSuitBidTest : public AuctionTest {
protected:
    // Both sides play weak twos at the Advanced level.
    void useConventions() {
        g.levelAdvanced = 1;
        g.nsTwoWeakBid = 1;
        g.ewWeakTwoBids = 1;
    }

    std::string southOver(const std::string& hand, std::string_view opening) {
        resetSharedGlobalForTests();
        useConventions();
        newBoard(kEast, "S:" + hand + " - - -");
        call(kEast, opening);
        actAs(kSouth);
        chooseCallNorthSouth();
        EXPECT_EQ(g.logicErrorFlag, 0);
        return history();
    }
};

TEST_F(OverTheirSuitBidTest, DoublesCueBidsAndPasses) {
    struct Case {
        std::string why;
        std::string hand;
        std::string_view opening;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // Nineteen points, both majors, 5-4-2-2 and a doubleton club: the take-out double.
        {"strong majors over 1C", "AKJ54.AQ43.KQ.32", "1c", "1c Db"},
        // A solid seven-card diamond suit and few losers cue-bids three of their major.
        {"solid diamonds over 1H", "A2.3.AKQ8765.K32", "1h", "1h 3h"},
        // Nothing to say.
        {"a weak hand", "8765.432.J54.432", "1h", "1h P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(southOver(c.hand, c.opening), c.expected);
    }
}

}  // namespace
