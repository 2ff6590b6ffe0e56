// South's first call over East's game or three-level opening (PBN, spades.hearts.diamonds.clubs).
#include <string>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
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

TEST_F(OverTheirHighBidsTest, LongSuitsCueBidsAndDoubles) {
    struct Case {
        std::string why;
        std::string hand;
        std::string_view opening;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // Eight hearts to the nine fifth, void in spades, three aces and two kings: six.
        {"eight hearts over four spades", ".AKQT9876.A32.AK", "4s", "4s 6h"},
        // Seven hearts: the cheapest heart bid.
        {"seven hearts over four spades", ".AKQT987.A32.AK2", "4s", "4s 5h"},
        // A balanced 22 with four clubs over their three clubs cue-bids ...
        {"22 with four clubs", "AQ2.AK2.KQ2.KJ32", "3c", "3c 4c"},
        // ... and with three clubs doubles.
        {"22 with three clubs", "AQ32.AK2.KQ2.KJ3", "3c", "3c Db"},
        // A weak hand passes over their pre-empt.
        {"nothing over three clubs", "8765.432.J54.432", "3c", "3c P"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(southOver(c.hand, c.opening), c.expected);
    }
}

}  // namespace
