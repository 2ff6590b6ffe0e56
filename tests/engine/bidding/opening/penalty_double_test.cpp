#include "engine/bidding/opening/penalty_double.h"

#include <string>
#include <vector>

#include "tests/engine/core/auction_fixture.h"

namespace {

using PenaltyDoubleTest = AuctionTest;

// A slam is doubled with the trump ace and king; a grand slam with the trump ace alone.
TEST_F(PenaltyDoubleTest, SlamDoubleWithTheTrumpAce) {
    struct Case {
        std::string south;
        std::string contract;
        bool doubles;
    };
    const std::vector<Case> cases = {
        {"AK32.432.432.432", "6s", true},
        {"A432.432.432.432", "6s", false},
        {"A432.432.432.432", "7s", true},
        {"AK32.432.432.432", "6t", false},  // notrump only through the void tests
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.south + " against " + c.contract);
        newBoard(kEast, "S:" + c.south + " - - -");
        calls(kEast, {c.contract});
        actAs(kSouth);
        std::int32_t kind = 0;
        Flag decided = 0;
        considerPenaltyDouble(kind, decided);
        EXPECT_EQ(decided, c.doubles ? 1 : 0);
        EXPECT_EQ(history(), c.doubles ? c.contract + " Db" : c.contract);
        EXPECT_EQ(g.logicErrorFlag, 0);
    }
}

// Their slam already doubled by partner: the trump ace and king find no double to make, and
// nothing is decided (no redouble of partner's double is tried, no logic error).
TEST_F(PenaltyDoubleTest, NoSlamDoubleOverPartnersDouble) {
    newBoard(kEast, "S:AK32.432.432.432 - - -");
    calls(kEast, {"6s", "P", "P", "X", "P"});
    ASSERT_EQ(history(), "6s P P Db P");
    actAs(kSouth);
    std::int32_t kind = 0;
    Flag decided = 0;
    considerPenaltyDouble(kind, decided);
    EXPECT_EQ(decided, 0);
    EXPECT_EQ(history(), "6s P P Db P");
    EXPECT_EQ(g.logicErrorFlag, 0);
}

// Nothing is doubled before anybody has bid, nor over partner's bid.
TEST_F(PenaltyDoubleTest, NoDoubleWithoutTheirContract) {
    newBoard(kSouth, "S:AKQJ.AKQ.AKQ.AKQ - - -");
    actAs(kSouth);
    std::int32_t kind = 0;
    Flag decided = 0;
    considerPenaltyDouble(kind, decided);
    EXPECT_EQ(decided, 0);
    EXPECT_TRUE(g.auctionHistory.empty());

    newBoard(kNorth, "S:AK32.AK2.432.432 - - -");
    calls(kNorth, {"6s", "P"});
    actAs(kSouth);
    considerPenaltyDouble(kind, decided);
    EXPECT_EQ(decided, 0);
}

}  // namespace
