// South's first call over East's four- and five-level bids (PBN, spades.hearts.diamonds.clubs).
#include "engine/bidding/overcalls/competitive_entries.h"

#include <string>
#include <vector>

#include "engine/bidding/framework/stage_dispatch.h"
#include "engine/core/side_flags.h"
#include "tests/engine/bidding/framework/bidding_fixture.h"
#include "tests/engine/core/auction_fixture.h"

namespace {

class CompetitiveEntriesTest : public AuctionTest {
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

TEST_F(CompetitiveEntriesTest, OverTheirFiveLevelBid) {
    struct Case {
        std::string why;
        std::string hand;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // Twenty-two points, short in their clubs, a long suit worth eleven tricks: bid it.
        {"long spades", "AKQJ876.AK2.AK.2", "5c 5s"},
        // The same strength without the long suit doubles.
        {"strong and short", "AKQ2.AKJ2.AKQ2.2", "5c Db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(southOver(c.hand, "5c"), c.expected);
    }
}

// The unusual notrump over their four spades marks South as our side's competitor, as every
// bid of these entries does.
TEST_F(CompetitiveEntriesTest, TheUnusualNotrumpMarksTheSeat) {
    EXPECT_EQ(southOver(".KQ954.AKQ876.32", "4s"), "4s 4t");
    EXPECT_EQ(ourSeatMark(), 'S');
}

}  // namespace
