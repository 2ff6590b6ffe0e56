// The call actions the competitive rules share: the double read as take-out or penalty.
#include "engine/bidding/opening/competitive_actions.h"

#include <vector>

#include "tests/engine/core/auction_fixture.h"

namespace {

using CompetitiveActionsTest = AuctionTest;

// The double of their bid: for take-out below game in a suit, for penalty over a major game.
// Their double of partner's bid is redoubled, as the double record makes it. Their bid already
// doubled by partner, or doubled and redoubled, allows no call of the kind: nothing is
// recorded, nothing decided, and no logic error is raised.
TEST_F(CompetitiveActionsTest, TheDoubleOfTheirBidOnlyWhereTheLawsAllowIt) {
    struct Case {
        const char* name;
        std::vector<const char*> before;  // from West, the dealer
        const char* auction;
        Flag decided;
        Flag takeout;
    };
    const std::vector<Case> cases = {
        {"their 2h: take-out", {"P", "P", "1d", "2h", "P", "P"}, "P P 1d 2h P P Db", 1, 1},
        {"their 4h: penalty", {"P", "P", "1d", "4h", "P", "P"}, "P P 1d 4h P P Db", 1, 0},
        {"their 2h redoubled",
         {"P", "P", "1d", "2h", "P", "P", "X", "XX", "P", "P"},
         "P P 1d 2h P P Db RD P P",
         0,
         0},
        {"their double of partner's 1h: redoubled", {"1h", "X"}, "1h Db RD", 1, 1},
        {"their 2h doubled by partner", {"P", "P", "1d", "2h", "X", "P"}, "P P 1d 2h Db P", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBoard(kWest);
        Seat seat = kWest;
        for (const char* text : c.before) {
            call(seat, text);
            seat = seat % 4 + 1;
        }
        actAs(kEast);
        g.auctionFlagD = 0;
        Flag decided = 0;
        doubleTakeoutOrPenalty(decided);
        EXPECT_EQ(decided, c.decided);
        EXPECT_EQ(history(), c.auction);
        EXPECT_EQ(g.auctionFlagD, c.takeout);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

}  // namespace
