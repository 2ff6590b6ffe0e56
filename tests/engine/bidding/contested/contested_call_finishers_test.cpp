#include "engine/bidding/contested/contested_call_finishers.h"

#include <string>
#include <vector>

#include "tests/engine/core/auction_fixture.h"

namespace {

using ContestedCallFinishersTest = AuctionTest;

// The opponents have shown two suits (their recorded call and their last bid); North bids the
// longer of the other two (diamonds on equal length after their majors) when the length
// reaches the level: three cards up to the level of the table, four cards one level higher.
// The hands hold opening values, so that no bid is refused as a weak one.
TEST_F(ContestedCallFinishersTest, BetterOfTheUnbidSuitsByLengthAndLevel) {
    struct Case {
        std::string why;
        std::string north;
        std::string recorded;  // their recorded call, East's
        std::string last;      // their last bid, West's
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"four of each minor over their majors", "A2.32.KJ32.AQ432", "1s", "2h", "3c"},
        {"equal minors over their majors", "A32.32.KJ32.AQ32", "1s", "2h", "3d"},
        {"the four level needs more", "A32.32.KJ32.AQ32", "1s", "4h", "P"},
        {"three spades at the four level over their minors", "K32.32.AQ432.K32", "1d", "4c", "P"},
        {"three spades at the three level over their minors", "K32.32.AQ432.K32", "1d", "3c", "3s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        newBoard(kEast, "N:" + c.north + " - - -");
        calls(kEast, {c.recorded, "P", c.last});
        g.ewSavedCallA = {'\0', c.recorded[0], c.recorded[1], 'E'};
        g.ewLastBid = {'\0', c.last[0], c.last[1], 'W'};
        actAs(kNorth);
        char strain = kUnset;
        bidBetterOfUnbidSuits(strain);
        EXPECT_EQ(g.auctionHistory.back(), c.expected) << history();
    }
}

}  // namespace
